// The table packer: CSV reading, the checks against the row class, the tree conversion and the
// authored content.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "framework/data/TextSheetData.h"
#include "game/base/tables/GameTables.h"
#include "tests/support/TempFolder.h"
#include "tools/tables/CsvReader.h"
#include "tools/tables/TableConverter.h"

namespace tables {
namespace {

namespace fs = std::filesystem;

TEST(CsvReader, QuotesLineBreaksAndByteOrderMark) {
    CsvReader reader;
    // One text holds the awkward forms together: a byte order mark that must not end up in the
    // first column's name, a Windows line end, doubled quotes, a comma and a line break inside a
    // quoted cell, and a blank line.
    ASSERT_TRUE(reader.Read("\xEF\xBB\xBFkey,text\r\n1,\"a, \"\"b\"\"\nc\"\n\n2,\n"));
    const auto& r = reader.records();
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0].cells, (std::vector<std::string>{"key", "text"}));
    EXPECT_EQ(r[1].cells, (std::vector<std::string>{"1", "a, \"b\"\nc"}));
    EXPECT_EQ(r[1].line, 2);
    EXPECT_EQ(r[2].line, 4);  // the blank line after the two-line record
    // A comma at the end of the line still opens a cell, so the record has two cells with the
    // second empty.
    EXPECT_EQ(r[3].cells, (std::vector<std::string>{"2", ""}));
    EXPECT_EQ(r[3].line, 5);

    // The same reader is used again after a longer text, so its line count has to start afresh
    // with each Read. The second failing text has characters straight after a closing quote, which
    // is refused too.
    EXPECT_FALSE(reader.Read("key\n\"open"));
    EXPECT_EQ(reader.errorLine(), 2);
    EXPECT_FALSE(reader.Read("\"a\"b,c"));
}

const SheetTarget kItem{"Lurix.ItemSheetData", "Item"};

TEST(TableConverter, ConvertsCellsByColumnType) {
    TableConverter converter;
    // The quoted price is one CSV cell that the column's type splits at its commas, with the space
    // before 250 ignored. The blank line makes no row, and an empty cell leaves the list empty.
    const auto table = converter.Convert("Item.csv",
                                         "key,price,gaTag,initNum\n"
                                         "10003,\"90,150, 250\",Wild Card,1\n"
                                         "\n"
                                         "10001,,,1000\n",
                                         kItem);
    ASSERT_NE(table, nullptr) << (converter.errors().empty() ? "" : converter.errors()[0].ToString());
    auto items = std::dynamic_pointer_cast<Lurix::ItemSheetData>(table);
    ASSERT_EQ(items->rows().size(), 2u);
    // Rows keep the order of the sheet and are not sorted by key, so 10003 comes first and 10001
    // second.
    EXPECT_EQ(items->rows()[0]->price, (std::vector<int32_t>{90, 150, 250}));
    EXPECT_EQ(items->rows()[0]->gaTag, "Wild Card");
    EXPECT_EQ(items->rows()[1]->initNum, 1000);
    EXPECT_TRUE(items->rows()[1]->price.empty());
    EXPECT_EQ(items->name(), "Item");
    // The written asset reads back as the same table.
    const auto again = Lurix::VSheetDataBase::FromJson(table->ToJson());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->ToJson(), table->ToJson());
}

TEST(TableConverter, ErrorsNameFileRowAndColumn) {
    struct Case {
        const char* csv;
        int row;
        const char* column;
        const char* message;
    };
    const Case cases[] = {
        {"key,colour\n1,red\n", 1, "colour", "unknown column"},
        {"key,num,num\n1,2,3\n", 1, "num", "twice"},
        {"num\n2\n", 1, "key", "missing key column"},
        {"key,num\n1,2\n,3\n", 3, "key", "missing key"},
        {"key,num\n1,2\n2\n3,x\n", 4, "num", "\"x\" is not a 32-bit integer"},
        {"key,price\n1,\"5,six\"\n", 2, "price", "\"six\""},
        {"key,num\n7,1\n8,1\n7,2\n", 4, "key", "key 7 repeats the row on line 2"},
        {"key,num\n1,2,3\n", 2, "", "more cells than columns"},
        {"key,num\n1,\"2\n", 2, "", "not closed"},
        {"", 0, "", "no header row"},
    };
    // Each case has its own converter, so errors of one sheet cannot show up in the next. The
    // first error's file, row and column must match exactly, its message just has to contain the
    // given part.
    for (const Case& c : cases) {
        TableConverter converter;
        EXPECT_EQ(converter.Convert("Item.csv", c.csv, kItem), nullptr) << c.csv;
        ASSERT_FALSE(converter.errors().empty()) << c.csv;
        const TableError& e = converter.errors().front();
        EXPECT_EQ(e.file, "Item.csv");
        EXPECT_EQ(e.row, c.row) << c.csv;
        EXPECT_EQ(e.column, c.column) << c.csv;
        EXPECT_NE(e.message.find(c.message), std::string::npos) << e.ToString();
    }
    TableConverter converter;
    EXPECT_EQ(converter.Convert("Nope.csv", "key\n1\n", {"Lurix.NopeSheetData", "Nope"}), nullptr);
    EXPECT_EQ(converter.errors().at(0).ToString(), "Nope.csv:0: no table class Lurix.NopeSheetData");
}

TEST(TableConverter, TargetsByPath) {
    struct Case {
        const char* path;
        const char* className;
        const char* asset;
    };
    // The class does not always follow from the file name alone: the layout folder decides it for
    // level layouts, and a bare number gives the combo table. In a name with @ the part before it
    // picks the class and the part after it names the asset.
    const Case cases[] = {
        {"Item.csv", "Lurix.ItemSheetData", "Item"},
        {"Adjust_statistics.csv", "Lurix.Adjust_statisticsSheetData", "Adjust_statistics"},
        {"ExpertLevels.csv", "Lurix.LevelSheetData", "ExpertLevels"},
        {"product_B.csv", "Lurix.ProductSheetData", "product_B"},
        {"12.csv", "Lurix.ComboSheetData", "12"},
        {"layout/Level_1_a.csv", "Lurix.LayoutSheetData", "Level_1_a"},
        {"Intestitial@segment_a.csv", "Lurix.IntestitialSheetData", "segment_a"},
    };
    for (const Case& c : cases) {
        const SheetTarget t = TableConverter::TargetFor(c.path);
        EXPECT_EQ(t.className, c.className) << c.path;
        EXPECT_EQ(t.assetName, c.asset) << c.path;
    }
}

// Gives each test an input tree with two bundle folders, of which zuvu_ui gets no sheets. The out
// folder is left for the converter to make, so a test can tell from its absence that nothing was
// written.
class TreeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(root / "in" / "zuvu_config" / "assets/vbundles/xlsxassets");
        fs::create_directories(root / "in" / "zuvu_ui" / "assets/vbundles/uipanels");
    }
    // Opened in binary so that the bytes reach the file as given. The test with broken UTF-8
    // depends on that.
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(root / "in" / "zuvu_config" / "assets/vbundles/xlsxassets" / name, std::ios::binary)
            << text;
    }
    // Must stay above root, as members are initialised in the order of their declaration and root
    // takes its path from it.
    testing_support::TempFolder temp{"zuvu-tables"};
    fs::path root = temp.path();
};

TEST_F(TreeTest, WritesOneLowerCaseAssetPerSheet) {
    Write("Item.csv", "key,initNum\n10001,5\n");
    Write("Adjust_statistics.csv", "key,type,value,token\n1,1,2,ab12cd\n");
    TableConverter converter;
    ASSERT_TRUE(converter.ConvertTree(root / "in", root / "out"));
    const fs::path out = root / "out" / "zuvu_config" / "assets/vbundles/xlsxassets";
    ASSERT_TRUE(fs::exists(out / "item.asset"));
    ASSERT_TRUE(fs::exists(out / "adjust_statistics.asset"));
    EXPECT_EQ(converter.written().size(), 2u);
    std::ifstream in(out / "item.asset");
    const auto json = engine::Json::parse(in);
    EXPECT_EQ(json["type"], "Lurix.ItemSheetData");
    // The file name is in lower case, but the name stored inside the asset keeps the case of the
    // sheet.
    EXPECT_EQ(json["name"], "Item");
    EXPECT_EQ(json["rows"][0]["initNum"], 5);
}

TEST_F(TreeTest, AnyErrorWritesNothingAndNamesTheFile) {
    Write("Item.csv", "key,initNum\n10001,5\n");
    Write("Item@Item.csv", "key\n1\n");  // a second "Item" of the item table
    Write("Open.csv", "key,func\n1,x\n");
    TableConverter converter;
    EXPECT_FALSE(converter.ConvertTree(root / "in", root / "out"));
    // Item.csv is sound by itself, so the missing out folder shows that one bad sheet holds back
    // the good ones as well.
    EXPECT_FALSE(fs::exists(root / "out"));
    std::set<std::string> messages;
    // The errors are gathered into a set because the test does not depend on the order in which
    // the sheets are visited.
    for (const auto& e : converter.errors()) messages.insert(e.ToString());
    EXPECT_TRUE(messages.count(
        "zuvu_config/assets/vbundles/xlsxassets/Open.csv:2: func: \"x\" is not a 32-bit integer"))
        << *messages.begin();
    bool duplicate = false;
    for (const auto& m : messages)
        duplicate |= m.find("asset name \"Item\" of Lurix.ItemSheetData") != std::string::npos;
    EXPECT_TRUE(duplicate);
}

TEST_F(TreeTest, SheetsThatWriteTheSameAssetClash) {
    Write("Item.csv", "key\n1\n");
    Write("Open@Item.csv", "key\n1\n");  // another class, but the same item.asset
    TableConverter converter;
    EXPECT_FALSE(converter.ConvertTree(root / "in", root / "out"));
    // The clash is reported once for the pair and not once for each sheet. The message is checked
    // for the asset's file name, as either sheet may be the one that is named.
    ASSERT_EQ(converter.errors().size(), 1u);
    EXPECT_NE(converter.errors()[0].message.find("item.asset"), std::string::npos);
}

TEST_F(TreeTest, TextThatIsNotUtf8IsAnError) {
    // The bytes FF and FE do not occur in UTF-8 at all, so the cell cannot be read as text in any
    // way.
    Write("Item.csv", "key,gaTag\n1,\xff\xfe\n");
    TableConverter converter;
    EXPECT_FALSE(converter.ConvertTree(root / "in", root / "out"));
    ASSERT_EQ(converter.errors().size(), 1u);
    EXPECT_NE(converter.errors()[0].message.find("UTF-8"), std::string::npos);
}

// A linked sheet from outside the input, a looping link and names that give no usable asset
// file are refused; nothing is written, inside or outside the output folder.
TEST_F(TreeTest, EscapingLinksLoopsAndUnusableNamesAreRefused) {
    const fs::path tables = root / "in" / "zuvu_config" / "assets/vbundles/xlsxassets";
    fs::create_directories(root / "elsewhere");
    std::ofstream(root / "elsewhere" / "Item.csv") << "key,initNum\n10001,5\n";
    // The link lies inside the input folder while its target lies beside it. The target is a
    // proper item sheet, so it is refused for where it leads and not for what it holds.
    fs::create_symlink(root / "elsewhere" / "Item.csv", tables / "Item.csv");
    // The target is relative and resolves to the link itself, so following it does not end at a
    // file.
    fs::create_symlink("loop", tables / "loop");
    // With nothing after the @ the asset name is empty, and in the next sheet it is .hidden.
    // Neither gives a usable file name.
    Write("Item@.csv", "key\n1\n");
    Write("Open@.hidden.csv", "key\n1\n");
    // A sound sheet among the refused ones: were it written on its own, the out folder would exist
    // and the check below would fail.
    Write("Open.csv", "key,func\n1,2\n");
    TableConverter converter;
    EXPECT_FALSE(converter.ConvertTree(root / "in", root / "out"));
    std::string all;
    for (const auto& e : converter.errors()) all += e.ToString() + "\n";
    EXPECT_NE(all.find("Item.csv:0: is a link that leads outside"), std::string::npos) << all;
    EXPECT_NE(all.find("loop:0: cannot be read"), std::string::npos) << all;
    EXPECT_NE(all.find("Item@.csv:0: asset name \"\" gives no usable file name"), std::string::npos) << all;
    EXPECT_NE(all.find("Open@.hidden.csv:0: asset name \".hidden\""), std::string::npos) << all;
    EXPECT_FALSE(fs::exists(root / "out"));
    EXPECT_FALSE(fs::exists(root / "elsewhere" / "item.asset"));
}

// The authored tables convert cleanly and hold what the game reads.
TEST_F(TreeTest, AuthoredContentConverts) {
    TableConverter converter;
    const fs::path out = root / "out";
    const bool ok = converter.ConvertTree(fs::path(ZUVU_SOURCE_DIR) / "content", out);
    // Lists each error before the assertion stops the test, so a single run shows all that is
    // wrong with the sheets.
    for (const auto& e : converter.errors()) ADD_FAILURE() << e.ToString();
    ASSERT_TRUE(ok);
    // Reads from the output just written, so the checks below see the tables as assets and not as
    // CSV. Names are given in lower case, like the files.
    auto load = [&](const std::string& name) {
        std::ifstream in(out / "zuvu_config/assets/vbundles/xlsxassets" / (name + ".asset"));
        return Lurix::VSheetDataBase::FromJson(engine::Json::parse(in));
    };

    auto text = std::dynamic_pointer_cast<Lurix::TextSheetData>(load("text"));
    ASSERT_NE(text, nullptr);
    for (const int key : {100101, 100209, 100226, 101601, 102004, 500202}) {
        EXPECT_NE(text->GetRowData(key, false), nullptr) << key;
    }
    // Goes through the row class's own field list, so a language added there is checked at once.
    // As<std::string> fits because the columns other than key hold text.
    for (const auto& row : text->rows()) {
        for (const auto& field : Lurix::TextRowData::Fields().fields()) {
            if (field->name() == "key") continue;
            EXPECT_FALSE(field->As<std::string>(*row)->empty()) << row->key << " " << field->name();
        }
    }
    // Compares an actual caption outside ASCII, which shows that its bytes come through the CSV
    // and the asset unchanged.
    EXPECT_EQ(text->GetRowData(100101, false)->japanese, "日本語");

    auto items = std::dynamic_pointer_cast<Lurix::ItemSheetData>(load("item"));
    ASSERT_NE(items, nullptr);
    // The exact count has to be changed along with the authored item sheet when a row is added or
    // removed.
    EXPECT_EQ(items->rows().size(), 22u);
    EXPECT_EQ(items->GetRowData(10003, false)->price.size(), 3u);

    auto rate = std::dynamic_pointer_cast<Lurix::RateSheetData>(load("rate"));
    ASSERT_NE(rate, nullptr);
    const auto streak = rate->GetRowData(3, false);
    ASSERT_NE(streak, nullptr);
    // Stops the test when the length is wrong, as the next line reads entry 1. Each entry is
    // itself a list of numbers.
    ASSERT_EQ(streak->parameter.size(), 3u);
    EXPECT_EQ(streak->parameter[1].list, (std::vector<int32_t>{30, 4}));

    auto open = std::dynamic_pointer_cast<Lurix::OpenSheetData>(load("open"));
    ASSERT_NE(open, nullptr);
    std::set<int32_t> funcs;
    // The insert reports false for a value already in the set, so a func used by two rows fails
    // and is printed.
    for (const auto& row : open->rows()) EXPECT_TRUE(funcs.insert(row->func).second) << row->func;

    auto adjust = std::dynamic_pointer_cast<Lurix::Adjust_statisticsSheetData>(load("adjust_statistics"));
    ASSERT_NE(adjust, nullptr);
    std::set<std::pair<int32_t, int32_t>> pairs;
    for (const auto& row : adjust->rows()) {
        // Type and value are unique as a pair: two rows may share one of them but not both.
        EXPECT_TRUE(pairs.insert({row->type, row->value}).second) << row->key;
        EXPECT_EQ(row->token.size(), 6u) << row->key;
    }

    for (const std::string name : {"audio", "effect"}) EXPECT_NE(load(name), nullptr) << name;
}

}  // namespace
}  // namespace tables
