// The keyed record store offered by the framework.
#include <gtest/gtest.h>

#include "framework/data/VDataDict.h"
#include "framework/data/VSheetDataPool.h"
#include "framework/resources/VPoolModule.h"
#include "tests/framework/core/EntryFixture.h"
#include "tests/framework/data/SheetTables.h"

namespace Lurix {
namespace {

using testing_tables::NumberRowData;
using testing_tables::NumberSheetData;

// Fills a keyed store with shared NumberData records, reads it back by key and by pointer, and
// passes it through its JSON form. NumberData ties a sheet type to a row type and adds one
// serialised field, count. The last test boots the entry so that a table can be filed in the pool,
// where a record then finds its row by key.
struct NumberData : VData<NumberSheetData, NumberRowData> {
    using Base = VData<NumberSheetData, NumberRowData>;
    NumberData() = default;
    explicit NumberData(int32_t key_) : VData(key_) {}
    int32_t count = 0;
    ENGINE_FIELDS_DERIVED(NumberData, Base, count)
};

using NumberDict = VDataDict<NumberSheetData, NumberRowData, NumberData>;

TEST(VDataDict, AddFindAndDeleteByKey) {
    NumberDict store;
    auto a = std::make_shared<NumberData>(1);
    auto b = std::make_shared<NumberData>(1);
    auto c = std::make_shared<NumberData>(2);
    EXPECT_FALSE(store.AddData(nullptr));
    EXPECT_TRUE(store.AddData(a));
    EXPECT_TRUE(store.AddData(b));
    EXPECT_TRUE(store.AddData(c));
    EXPECT_TRUE(store.HasData(1));
    EXPECT_TRUE(store.HasData(b));
    // Lookup by pointer goes by identity: this record also has key 1, but it was not the one
    // added.
    EXPECT_FALSE(store.HasData(std::make_shared<NumberData>(1)));
    // Two records share key 1, and the single lookup gives the one added first.
    EXPECT_EQ(store.GetData(1), a);
    EXPECT_EQ(store.GetDatas(1).size(), 2u);
    EXPECT_TRUE(store.GetDatas(5).empty());
    EXPECT_EQ(store.GetKeys(), (std::vector<int32_t>{1, 2}));

    EXPECT_TRUE(store.DelData(c));
    EXPECT_FALSE(store.DelData(c));
    EXPECT_FALSE(store.HasData(2));
    // Key 2 leaves the key list along with its last record.
    EXPECT_EQ(store.GetKeys(), (std::vector<int32_t>{1}));
    EXPECT_EQ(store.GetDatas().size(), 2u);
}

TEST(VDataDict, SavedFormRoundTrips) {
    NumberDict store;
    auto a = std::make_shared<NumberData>(4);
    a->count = 9;
    store.AddData(a);
    const engine::Json saved = store.ToJson();
    EXPECT_EQ(saved.dump(), R"({"_dataList":[{"_key":4,"count":9}]})");
    NumberDict loaded;
    loaded.FromJson(saved);
    ASSERT_NE(loaded.GetData(4), nullptr);
    EXPECT_EQ(loaded.GetData(4)->count, 9);
    // A list of the wrong kind loads as an empty store, and the record loaded before it is gone
    // too.
    loaded.FromJson(engine::Json{{"_dataList", 3}});
    EXPECT_TRUE(loaded.GetDatas().empty());
}

class VDataRowTest : public EntryTest {};

TEST_F(VDataRowTest, RowIsLookedUpOnFirstReadAndKept) {
    TestEntry::extraModules = nullptr;
    Boot();
    // The pool module registers the table pool.
    auto pool = V::PoolModule()->GetLogic<VSheetDataPool>();
    const auto table = std::dynamic_pointer_cast<NumberSheetData>(
        pool->LoadFromJson(testing_tables::TableJson("Lurix.Test.NumberSheetData", "Numbers", {4, 5})));
    // Only keys 4 and 5 are filed, so 5 finds its row and 6 gives null.
    NumberData data(5);
    ASSERT_NE(data.row(), nullptr);
    EXPECT_EQ(data.row(), table->GetRowData(5, false));
    EXPECT_EQ(NumberData(6).row(), nullptr);
}

}  // namespace
}  // namespace Lurix
