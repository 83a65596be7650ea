// Tables without the pool: the row index, row lookups, the JSON asset form.
#include <gtest/gtest.h>

#include "framework/data/VSheetData.h"
#include "tests/framework/data/SheetTables.h"
#include "tests/support/LogCapture.h"

namespace Lurix {
namespace {

using testing_support::LogCapture;
using testing_tables::NumberSheetData;
using testing_tables::TableJson;

// Builds tables directly from JSON, without a boot or a pool, and checks how rows are indexed,
// found and written back. Table makes a number table from a list of keys, and the tests then read
// it through GetRowData, which relies on an index from key to row. Other tests feed FromJson
// uneven or unusable assets to show which cells fall back to defaults and which assets are
// refused. The last ones check the column lists of the framework's own tables and the rule for
// valid strings.
std::shared_ptr<NumberSheetData> Table(const std::vector<int32_t>& keys) {
    auto table = std::dynamic_pointer_cast<NumberSheetData>(
        VSheetDataBase::FromJson(TableJson("Lurix.Test.NumberSheetData", "Numbers", keys)));
    EXPECT_NE(table, nullptr);
    return table;
}

TEST(VSheetData, RepeatedKeyKeepsTheFirstRowAndLogsOnce) {
    LogCapture log;
    auto table = Table({5, 7, 5});
    const auto row = table->GetRowData(5, false);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->amount, 0);  // the first of the two rows with key 5
    // Three rows give two index entries, because the second row with key 5 is left out.
    EXPECT_EQ(table->key2RowDataDict().size(), 2u);
    EXPECT_EQ(log.Messages(engine::LogLevel::Error),
              std::vector<std::string>{"Lurix.Test.NumberSheetData,数据表包含重复ID项目,ID 5"});
    // The index is built once: later reads do not log again.
    table->GetRowData(7, false);
    // A rebuilt index would meet the repeated key again and raise this count to 2.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "重复"), 1);
}

TEST(VSheetData, MissingRowWarnsUnlessKeyZeroOrProbing) {
    auto table = Table({1, 2});
    struct Case {
        int32_t key;
        bool tryGet;
        bool warns;
    };
    for (const Case c : {Case{0, false, false}, Case{99, true, false}, Case{99, false, true}}) {
        // A new capture for each case keeps the warning of one out of the check of the next.
        LogCapture log;
        EXPECT_EQ(table->GetRowData(c.key, c.tryGet), nullptr);
        const auto warnings = log.Messages(engine::LogLevel::Warning);
        if (c.warns) {
            EXPECT_EQ(warnings,
                      std::vector<std::string>{"can't fing id:99 in staticdata:Lurix.Test.NumberSheetData"});
        } else {
            EXPECT_TRUE(warnings.empty()) << c.key;
        }
    }
    LogCapture log;
    // This key is above the int32 maximum of 2147483647. The unsigned overload must report it as
    // given, not wrapped to -294967296.
    EXPECT_EQ(table->GetRowData(4000000000u, false), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "can't fing id:4000000000"), 1);
    EXPECT_NE(table->GetRowData(2u, false), nullptr);
}

TEST(VSheetData, EmptyTableIndexIsLookedForAgain) {
    NumberSheetData table;
    // This read happens while the table has no rows. An empty index must not count as built, or
    // the row added below would never be found.
    EXPECT_TRUE(table.key2RowDataDict().empty());
    auto row = std::make_shared<testing_tables::NumberRowData>();
    row->key = 3;
    table.mutableRows().push_back(row);
    EXPECT_EQ(table.GetRowData(3, false), row);
}

TEST(VSheetData, CopyDataFromOtherSharesTheRowListAndDropsTheIndex) {
    auto source = Table({1, 2});
    auto target = Table({9});
    // This read builds the target's index from its own row, so the checks below can show that
    // copying discards it.
    ASSERT_NE(target->GetRowData(9, false), nullptr);
    target->CopyDataFromOther(*source);
    // Comparing addresses shows that both tables hold one list, so a row added through either is
    // seen by both.
    EXPECT_EQ(&target->rows(), &source->rows());
    // Key 9 must be gone from the index as well as from the rows; probing keeps the miss from
    // logging a warning.
    EXPECT_EQ(target->GetRowData(9, true), nullptr);
    EXPECT_NE(target->GetRowData(2, false), nullptr);
}

TEST(VSheetData, JsonAssetRoundTripsAndReadsTolerantly) {
    // The first row puts label before key, and the second has an unknown member and text where a
    // number belongs. Reading depends neither on member order nor on every cell being usable.
    engine::Json asset = {{"type", "Lurix.Test.NumberSheetData"},
                          {"name", "Numbers"},
                          {"rows",
                           {{{"label", "b"}, {"key", 2}, {"groups", {{{"list", {1, 2}}}, {{"list", {3}}}}}},
                            {{"key", 3}, {"unknown", true}, {"amount", "not a number"}}}}};
    std::string error;
    auto table = std::dynamic_pointer_cast<NumberSheetData>(VSheetDataBase::FromJson(asset, &error));
    ASSERT_NE(table, nullptr) << error;
    EXPECT_EQ(table->name(), "Numbers");
    ASSERT_EQ(table->rows().size(), 2u);
    EXPECT_EQ(table->rows()[0]->label, "b");
    ASSERT_EQ(table->rows()[0]->groups.size(), 2u);
    EXPECT_EQ(table->rows()[0]->groups[1].list, std::vector<int32_t>{3});
    EXPECT_EQ(table->rows()[1]->amount, 0);  // a wrong kind keeps the default

    const engine::Json written = table->ToJson();
    EXPECT_EQ(written["type"], "Lurix.Test.NumberSheetData");
    // Members in field order, "key" first.
    EXPECT_EQ(written["rows"][0].begin().key(), "key");
    auto again = VSheetDataBase::FromJson(written);
    ASSERT_NE(again, nullptr);
    // The two written forms are compared, not the input: the unusable amount was read as 0, so the
    // input itself would not match.
    EXPECT_EQ(again->ToJson(), written);
}

TEST(VSheetData, CellsOutOfRangeKeepTheirDefaultsAndAreLoggedOncePerTable) {
    const engine::Json asset =
        engine::Json::parse(R"({"type":"Lurix.Test.NumberSheetData","name":"Numbers","rows":[
        {"key":1,"amount":5},{"key":2,"amount":1e300},{"key":3,"amount":2147483648,"values":[1,"x"]}]})");
    LogCapture log;
    auto table = std::dynamic_pointer_cast<NumberSheetData>(VSheetDataBase::FromJson(asset));
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rows().size(), 3u);
    EXPECT_EQ(table->rows()[0]->amount, 5);
    // 1e300 does not fit the integer column, so the cell keeps its default of 0 and the row stays
    // in the table.
    EXPECT_EQ(table->rows()[1]->amount, 0);
    // 2147483648 is one past the int32 maximum and is refused, not wrapped to a negative number.
    EXPECT_EQ(table->rows()[2]->amount, 0);
    // A bad cell does not spoil its row: the key beside it is still read.
    EXPECT_EQ(table->rows()[2]->key, 3);
    // One message covers the whole table. It counts rows, not cells, and its row number starts at
    // 0, so row 1 is the one with key 2.
    EXPECT_EQ(
        log.Messages(engine::LogLevel::Error),
        std::vector<std::string>{"Lurix.Test.NumberSheetData Numbers: 2 rows with cells of the wrong kind or "
                                 "out of range (first: row 1, columns amount); they keep their defaults"});
}

TEST(VSheetData, FromJsonRefusesWhatIsNotATableAsset) {
    // The five refusals are an array, an object without a type, an unknown type name, a registered
    // type that is not a table, and the table base class itself.
    for (const engine::Json& bad :
         {engine::Json::array(), engine::Json{{"name", "x"}}, engine::Json{{"type", "Lurix.NoSuchSheetData"}},
          engine::Json{{"type", "Lurix.Test.NumberRowData"}},
          engine::Json{{"type", "Lurix.VSheetDataBase"}}}) {
        std::string error;
        EXPECT_EQ(VSheetDataBase::FromJson(bad, &error), nullptr) << bad.dump();
        EXPECT_FALSE(error.empty());
    }
}

TEST(FrameworkTables, RegisteredWithTheirColumns) {
    struct Case {
        const char* table;
        std::vector<std::string> columns;
    };
    const Case cases[] = {
        {"Lurix.TextSheetData",
         {"key", "english", "french", "german", "portuguese", "spanish", "italian", "russian", "chinese",
          "chinesetraditional", "japanese"}},
        {"Lurix.AudioSheetData",
         {"key", "soundType", "typeParams", "delayTime", "fadeInTime", "fadeOutTime", "volume", "loopCount",
          "interval", "random", "path"}},
        {"Lurix.EffectSheetData", {"key", "resPath", "delayTime", "lastTime", "originTime"}},
    };
    for (const Case& c : cases) {
        const engine::TypeInfo* type = engine::TypeInfo::Find(c.table);
        ASSERT_NE(type, nullptr) << c.table;
        const auto table = std::dynamic_pointer_cast<VSheetDataBase>(type->Create());
        ASSERT_NE(table, nullptr);
        // Vectors compare in order, so moving a column fails here just as removing one does.
        EXPECT_EQ(table->columnNames(), c.columns);
    }
}

TEST(VRowData, ValidStringIsNeitherEmptyNorZero) {
    EXPECT_FALSE(VRowData::isValidString(""));
    // Only the exact text "0" counts as no value; "00" below is valid.
    EXPECT_FALSE(VRowData::isValidString("0"));
    EXPECT_TRUE(VRowData::isValidString("00"));
    EXPECT_TRUE(VRowData::isValidString("a"));
}

}  // namespace
}  // namespace Lurix
