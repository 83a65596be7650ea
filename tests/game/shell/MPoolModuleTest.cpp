/*
 * Checks which table the pool hands out when the caller names none: the level table follows the
 * level module's ladder, the product table follows whether the monthly event is open. SetUp boots
 * the modules involved and loads one-row tables whose contents tell which table answered. The test
 * changes the modules' state between requests, so the choice has to be made anew at each request.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/core/V.h"
#include "framework/data/VSheetDataPool.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MLevelModule.h"
#include "game/base/MPoolModule.h"
#include "game/base/tables/LevelSheetData.h"
#include "game/base/tables/ProductSheetData.h"
#include "game/events/MMonthlyModule.h"
#include "tests/framework/core/EntryFixture.h"

namespace Lurix {
namespace {

class OpenableMonthly : public MMonthlyModule {
  public:
    // Set by the test in place of the real opening condition, and closed by default.
    bool open = false;
    bool monthlyIsOpen() override { return open; }
};

// The game's table pool in place of the framework's, with a table of each kind under each name.
class MPoolModuleTest : public EntryTest {
  protected:
    void SetUp() override {
        EntryTest::SetUp();
        TestEntry::extraModules = [](VEntry& e) {
            e.AddModule(std::make_shared<MArchiveModule>());
            e.AddModule(std::make_shared<MPoolModule>());
            e.AddModule(std::make_shared<MLevelModule>());
            e.AddModule(std::make_shared<OpenableMonthly>());
        };
        Boot();
        for (const char* name :
             {"AllLevels", "ExpertLevels", "ChristmasLevels", "FestivalLevels", "MonthlyLevels"}) {
            Load("Lurix.LevelSheetData", name);
        }
        Load("Lurix.ProductSheetData", "product_A");
        Load("Lurix.ProductSheetData", "product_B");
    }
    // One row whose key tells the table apart: the length of its name.
    void Load(const std::string& type, const std::string& name) {
        engine::Json json = {
            {"type", type}, {"name", name}, {"rows", {{{"key", static_cast<int>(name.size())}}}}};
        // product_A and product_B are both nine characters long, so their keys are equal. This
        // field carries the name itself and tells them apart.
        json["rows"][0]["googleplay"] = name;
        ASSERT_NE(V::PoolModule()->GetLogic<VSheetDataPool>()->LoadFromJson(json), nullptr) << name;
    }
};

TEST_F(MPoolModuleTest, UnnamedLevelAndProductTablesFollowTheGame) {
    // The pool is asked for by the framework's type and must still answer with the game's own.
    EXPECT_EQ(V::PoolModule()->GetLogic<VSheetDataPool>()->GetType().name(), "MSheetDataPool");
    // The five level names differ in length, so the key identifies the table. ActivityLevels
    // expects 15, the length of "ChristmasLevels".
    const struct {
        ELevel ladder;
        size_t nameLength;
    } ladders[] = {{ELevel::AllLevels, 9},
                   {ELevel::ExpertLevels, 12},
                   {ELevel::ActivityLevels, 15},
                   {ELevel::FestivalLevels, 14},
                   {ELevel::MonthlyLevels, 13}};
    for (const auto& c : ladders) {
        // The loop leaves the ladder at MonthlyLevels, so the request by name after it must give 9
        // and not 13.
        V::Module<MLevelModule>()->e_level = c.ladder;
        const auto table = V::SheetData<LevelSheetData>();
        ASSERT_EQ(table->rows().size(), 1u);
        EXPECT_EQ(static_cast<size_t>(table->rows()[0]->key), c.nameLength) << static_cast<int>(c.ladder);
    }
    // A name given by the caller is taken as it is.
    EXPECT_EQ(V::SheetData<LevelSheetData>("AllLevels")->rows()[0]->key, 9);

    auto* monthly = V::Module<OpenableMonthly>().get();
    EXPECT_EQ(V::SheetData<ProductSheetData>()->rows()[0]->googleplay, "product_B");
    // Opening the event switches the unnamed request from product_B to product_A. A request for
    // product_B by name still gets product_B.
    monthly->open = true;
    EXPECT_EQ(V::SheetData<ProductSheetData>()->rows()[0]->googleplay, "product_A");
    EXPECT_EQ(V::SheetData<ProductSheetData>("product_B")->rows()[0]->googleplay, "product_B");
}

}  // namespace
}  // namespace Lurix
