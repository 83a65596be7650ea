// The level module's combo groups at launch.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/core/V.h"
#include "framework/data/VSheetDataPool.h"
#include "framework/resources/VPoolModule.h"
#include "game/levels/MLevelModule.h"
#include "game/shell/MArchiveModule.h"
#include "tests/framework/core/EntryFixture.h"

namespace Lurix {
namespace {

class MLevelModuleTest : public EntryTest {
  protected:
    void SetUp() override {
        EntryTest::SetUp();
        TestEntry::extraModules = [](VEntry& e) {
            e.AddModule(std::make_shared<MArchiveModule>());
            e.AddModule(std::make_shared<MLevelModule>());
        };
        Boot();
    }
};

std::vector<std::pair<int32_t, int32_t>> Groups() {
    std::vector<std::pair<int32_t, int32_t>> out;
    for (const auto& g : V::ArchiveModule<MArchiveModule>()->currentComboGroup()) out.emplace_back(g.comboKey, g.comboNum);
    return out;
}

TEST_F(MLevelModuleTest, ComboGroupsAreAddedForNewRowsAndKeptForOldOnes) {
    const auto levels = V::Module<MLevelModule>();
    // No Combo table: nothing happens.
    levels->InitComboGroupData();
    EXPECT_TRUE(Groups().empty());

    engine::Json table = {{"type", "Lurix.ComboSheetData"}, {"name", "1"}, {"rows", engine::Json::array()}};
    for (int key : {10001, 10002, 10003}) table["rows"].push_back({{"key", key}, {"times", 3}});
    ASSERT_NE(V::PoolModule()->GetLogic<VSheetDataPool>()->LoadFromJson(table), nullptr);
    V::ArchiveModule<MArchiveModule>()->setCurrentComboGroup({ComboGroup{10002, 4}, ComboGroup{10009, 1}});
    levels->InitComboGroupData();
    const std::vector<std::pair<int32_t, int32_t>> expected = {{10002, 4}, {10009, 1}, {10001, 0}, {10003, 0}};
    EXPECT_EQ(Groups(), expected);
    levels->InitComboGroupData();
    EXPECT_EQ(Groups(), expected) << "a second run adds nothing";
}

}  // namespace
}  // namespace Lurix
