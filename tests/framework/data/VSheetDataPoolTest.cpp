// The table pool's filing and lookup, and the access point's never-null table.
#include <gtest/gtest.h>

#include "framework/core/V.h"
#include "framework/data/VSheetDataPool.h"
#include "framework/resources/VPoolModule.h"
#include "tests/framework/core/EntryFixture.h"
#include "tests/framework/data/SheetTables.h"
#include "tests/support/LogCapture.h"

namespace Lurix {
namespace {

using namespace testing_tables;
using testing_support::LogCapture;

// Files tables built from JSON in the booted pool and reads them back through V::SheetData or
// GetSheet. SetUp must boot first, because the pool it keeps is the one registered during the
// boot. File stores a table under a path made from its name, and that path can later be used to
// unload it. The two ways of reading differ on a miss: GetSheet gives null, while V::SheetData
// logs an error and gives an empty table.
class VSheetDataPoolTest : public EntryTest {
  protected:
    void SetUp() override {
        EntryTest::SetUp();
        TestEntry::extraModules = nullptr;
        Boot();
        // The pool module registers the table pool.
        pool = V::PoolModule()->GetLogic<VSheetDataPool>();
    }
    std::shared_ptr<VSheetDataBase> File(const std::string& type, const std::string& name,
                                         const std::vector<int32_t>& keys = {1}) {
        return pool->LoadFromJson(TableJson(type, name, keys),
                                  "zuvu_config/assets/vbundles/xlsxassets/" + name);
    }
    std::shared_ptr<VSheetDataPool> pool;
};

TEST_F(VSheetDataPoolTest, AccessBeforeFilingGivesAnEmptyTableAndAnError) {
    LogCapture log;
    const auto table = V::SheetData<NumberSheetData>("");
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->rows().empty());
    EXPECT_EQ(log.Messages(engine::LogLevel::Error),
              std::vector<std::string>{"无法获取数据表 Lurix.Test.NumberSheetData"});
    // Filed nowhere: a later lookup still finds nothing.
    EXPECT_EQ(pool->GetSheet<NumberSheetData>(""), nullptr);

    const auto filed = File("Lurix.Test.NumberSheetData", "Numbers");
    // The earlier miss is not remembered: the same call now gives the filed table.
    EXPECT_EQ(V::SheetData<NumberSheetData>(""), filed);
    EXPECT_EQ(V::SheetData<NumberSheetData>(), filed);
}

// The empty table outlives the call, so a loop straight over its rows reads live memory.
TEST_F(VSheetDataPoolTest, TheEmptyTableOfAMissingOneOutlivesTheCall) {
    LogCapture log;
    // The returned shared pointer is a temporary that dies with this statement, so the weak
    // pointer stays alive only if something else owns the table.
    const std::weak_ptr<NumberSheetData> first = V::SheetData<NumberSheetData>("NoSuch");
    EXPECT_FALSE(first.expired());
    // A named and an unnamed miss on one class give the same empty table.
    EXPECT_EQ(first.lock(), V::SheetData<NumberSheetData>());
    int rows = 0;
    // Before C++23 the temporary pointer is released before the loop body runs, and only the
    // reference to the rows remains. The table therefore needs another owner during the loop.
    for (const auto& row : V::SheetData<NumberSheetData>()->rows()) rows += row != nullptr;
    EXPECT_EQ(rows, 0);
}

TEST_F(VSheetDataPoolTest, NamedAssetsOfOneClass) {
    const auto all = File("Lurix.Test.LadderSheetData", "AllLevels");
    const auto expert = File("Lurix.Test.LadderSheetData", "ExpertLevels");
    // An empty name picks the table of the class that was filed first.
    EXPECT_EQ(V::SheetData<LadderSheetData>(""), all);
    EXPECT_EQ(V::SheetData<LadderSheetData>("ExpertLevels"), expert);

    LogCapture log;
    const auto missing = V::SheetData<LadderSheetData>("NoSuchLevels");
    ASSERT_NE(missing, nullptr);
    EXPECT_TRUE(missing->rows().empty());
    EXPECT_NE(missing, all);
    // Two errors for one miss: the class has filed tables, so the pool reports the missing name,
    // and then the access point reports that it has no table to give. With nothing filed for the
    // class, as in the first test, only the second appears.
    EXPECT_EQ(log.Messages(engine::LogLevel::Error),
              (std::vector<std::string>{"无法获取 Lurix.Test.LadderSheetData 类型的数据表 NoSuchLevels",
                                        "无法获取数据表 Lurix.Test.LadderSheetData"}));
}

TEST_F(VSheetDataPoolTest, BaseClassFindsTheFirstFiledDerivedClass) {
    File("Lurix.Test.NumberSheetData", "Numbers");
    const auto derived = File("Lurix.Test.DerivedNumberSheetData", "First");
    File("Lurix.Test.DerivedNumberSheetData", "Second");
    // Numbers was filed earlier but is not of a class derived from the one asked for, so the
    // search passes over it to First.
    EXPECT_EQ(pool->GetSheet<BaseNumberSheetData>(""), derived);
    LogCapture log;
    // Through a derived class a missing name gives null without the named-table error.
    EXPECT_NE(pool->GetSheet<BaseNumberSheetData>("Second"), nullptr);
    EXPECT_EQ(pool->GetSheet<BaseNumberSheetData>("Third"), nullptr);
    // No ladder table was filed, so this miss is silent as well.
    EXPECT_EQ(pool->GetSheet<LadderSheetData>("Third"), nullptr);
    EXPECT_TRUE(log.Messages(engine::LogLevel::Error).empty());
    // The base lookup through the generic table base finds the first filed class.
    EXPECT_EQ(pool->GetSheet(VSheetDataBase::StaticType(), "")->name(), "Numbers");
}

TEST_F(VSheetDataPoolTest, SecondAssetOfTheSameNameIsRefusedAndTheFirstKept) {
    const auto first = File("Lurix.Test.LadderSheetData", "AllLevels", {1});
    LogCapture log;
    // The refusal goes by class and asset name, so different row keys do not make this a new
    // asset.
    EXPECT_EQ(File("Lurix.Test.LadderSheetData", "AllLevels", {2}), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Lurix.Test.LadderSheetData AllLevels"), 1);
    EXPECT_EQ(V::SheetData<LadderSheetData>("AllLevels"), first);
    ASSERT_EQ(pool->classes().size(), 1u);
    EXPECT_EQ(pool->classes()[0].list.size(), 1u);
}

TEST_F(VSheetDataPoolTest, UnloadUnfilesButKeepsTheClassEntry) {
    const auto all = File("Lurix.Test.LadderSheetData", "AllLevels");
    const auto expert = File("Lurix.Test.LadderSheetData", "ExpertLevels");
    pool->UnLoadAsset(all);
    // With AllLevels gone, the empty name moves on to the next table in filing order.
    EXPECT_EQ(V::SheetData<LadderSheetData>(""), expert);
    // Unloading also works by path, which must equal the one File passed when it loaded the table.
    pool->UnLoadAsset(std::string("zuvu_config/assets/vbundles/xlsxassets/ExpertLevels"));
    ASSERT_EQ(pool->classes().size(), 1u);
    EXPECT_TRUE(pool->classes()[0].list.empty());
    EXPECT_EQ(pool->GetSheet<LadderSheetData>(""), nullptr);
    // A name of the filed class now logs the named-table error.
    LogCapture log;
    // The emptied class entry still counts as filed, so this miss logs an error where a class
    // without an entry stays silent.
    EXPECT_EQ(pool->GetSheet<LadderSheetData>("AllLevels"), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "类型的数据表 AllLevels"), 1);
}

TEST_F(VSheetDataPoolTest, OnlyTablesAreFiled) {
    LogCapture log;
    EXPECT_FALSE(pool->FileTable(nullptr));
    EXPECT_FALSE(pool->FileTable(std::make_shared<NumberRowData>()));
    // The row type is registered but is not a table, so nothing is filed and the error names the
    // path given.
    EXPECT_EQ(pool->LoadFromJson(engine::Json{{"type", "Lurix.Test.NumberRowData"}}, "x"), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "无法读取数据表 x"), 1);
    EXPECT_TRUE(pool->classes().empty());
}

// A game pool that picks a name when the caller gives none.
class NamingPool : public VSheetDataPool {
    ENGINE_TYPE(NamingPool, VSheetDataPool)
    std::shared_ptr<VSheetDataBase> GetSheet(const engine::TypeInfo& type, std::string_view name) override {
        // The name is replaced only when it is empty, so a name given by the caller reaches the
        // base lookup unchanged.
        if (name.empty() && type.Is(LadderSheetData::StaticType())) name = "ExpertLevels";
        return VSheetDataPool::GetSheet(type, name);
    }
};
ENGINE_TYPE_DEFINE(NamingPool, "Lurix.Test.NamingPool")

TEST_F(VSheetDataPoolTest, AccessGoesThroughTheRegisteredPoolsOverride) {
    auto naming = std::make_shared<NamingPool>();
    V::PoolModule()->AddLogic(naming, true);  // replaces the framework pool
    // The fixture's pool is destroyed by the replacement, so the tables below have to be filed in
    // the new one.
    EXPECT_TRUE(pool->isDestroyed());
    naming->LoadFromJson(TableJson("Lurix.Test.LadderSheetData", "AllLevels", {1}));
    const auto expert = naming->LoadFromJson(TableJson("Lurix.Test.LadderSheetData", "ExpertLevels", {1}));
    // The base lookup would give AllLevels, the first one filed. Getting ExpertLevels shows that
    // the access point calls the virtual GetSheet.
    EXPECT_EQ(V::SheetData<LadderSheetData>(""), expert);
}

}  // namespace
}  // namespace Lurix
