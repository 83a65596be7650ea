// The run-time cell parsers (lenient) and the packer's strict cell reading.
#include <gtest/gtest.h>

#include "framework/data/VCellText.h"
#include "tests/framework/data/SheetTables.h"

namespace Lurix {
namespace {

using testing_tables::NumberSheetData;

// Checks two ways of turning table cell text into values, with one NumberSheetData as the reader.
// The Get parsers answer unreadable text with a default, so a bad cell passes unnoticed. SetCell
// and VCellText::Parse write through a row or pointer instead, return false for text they refuse
// and, in SetCell's case, leave a message in the error string. SetCell finds the field by column
// name, while Parse is told the type by its typeid.
TEST(CellParsers, NumbersAndBoolsFallBackToDefaults) {
    NumberSheetData p;
    EXPECT_EQ(p.GetInt32(" 42 "), 42);
    EXPECT_EQ(p.GetInt32("-7"), -7);
    // A fraction is not cut down to 3, and a number above 2147483647 is not clamped to it: both
    // give 0.
    EXPECT_EQ(p.GetInt32("3.5"), 0);
    EXPECT_EQ(p.GetInt32("99999999999"), 0);
    EXPECT_EQ(p.GetInt32(""), 0);
    EXPECT_EQ(p.GetByte("255"), 255);
    EXPECT_EQ(p.GetByte("256"), 0);
    EXPECT_FLOAT_EQ(p.GetFloat("2.5"), 2.5f);
    EXPECT_FLOAT_EQ(p.GetFloat("x"), 0.0f);
    EXPECT_FALSE(p.GetBoolean(""));
    EXPECT_FALSE(p.GetBoolean("0"));
    // Words are not interpreted: "no" is neither empty nor "0", so it counts as true.
    EXPECT_TRUE(p.GetBoolean("no"));
    EXPECT_TRUE(p.GetBoolean("1"));
    EXPECT_EQ(p.GetString("as is "), "as is ");
}

TEST(CellParsers, VectorsKeepEmptyPartsAndColoursDefaultToWhite) {
    NumberSheetData p;
    // An empty part holds its place as 0, so 3 stays in z, and the fourth part is dropped.
    const auto v = p.GetVector3("1,,3,9", ",");
    EXPECT_FLOAT_EQ(v.x, 1);
    EXPECT_FLOAT_EQ(v.y, 0);
    EXPECT_FLOAT_EQ(v.z, 3);
    const auto v2 = p.GetVector2("4", ",");
    EXPECT_FLOAT_EQ(v2.x, 4);
    EXPECT_FLOAT_EQ(v2.y, 0);

    // Parts are clamped to 0..255, so 300 becomes 255 and -5 becomes 0; the missing blue and alpha
    // become 255.
    EXPECT_EQ(p.GetColor32("300,-5", ","), (VColor32{255, 0, 255, 255}));
    EXPECT_EQ(p.GetColor32("", ","), (VColor32{255, 255, 255, 255}));
    const auto c = p.GetColor("0.5,2", ",");
    EXPECT_FLOAT_EQ(c.r, 0.5f);
    EXPECT_FLOAT_EQ(c.g, 1.0f);
    EXPECT_FLOAT_EQ(c.b, 1.0f);
    EXPECT_FLOAT_EQ(c.a, 1.0f);
}

TEST(CellParsers, ListsSkipEmptyPartsAndSplitAtAnySeparator) {
    NumberSheetData p;
    // The separator text is a set of characters: both the comma and the bar split here.
    EXPECT_EQ(p.GetIntList("1,,2|3", ",|"), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(p.GetStringList(";a;;b", ";"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(p.GetBoolList("0,x", ","), (std::vector<bool>{false, true}));

    const auto groups = p.GetIntListList("1,2;3,,4;;", ";", ",");
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].list, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(groups[1].list, (std::vector<int32_t>{3, 4}));

    const auto points = p.GetVector2List("1,2;;3", ";", ",");
    ASSERT_EQ(points.size(), 2u);
    EXPECT_FLOAT_EQ(points[1].x, 3);
    EXPECT_FLOAT_EQ(points[1].y, 0);
    const auto colours = p.GetColor32List("1,2,3,4;300", ";", ",");
    ASSERT_EQ(colours.size(), 2u);
    EXPECT_EQ(colours[0], (VColor32{1, 2, 3, 4}));
    EXPECT_EQ(colours[1], (VColor32{255, 255, 255, 255}));
}

TEST(CellText, StrictReadingRefusesWhatDoesNotParse) {
    struct Case {
        const char* column;
        const char* text;
        bool ok;
    };
    const Case cases[] = {
        {"amount", "12", true},       {"amount", "", true},      {"amount", "1.5", false},
        {"amount", "abc", false},     {"amount", "9e99", false}, {"values", "1,2,,3", true},
        {"values", "1,x", false},     {"groups", "1,2;3", true}, {"groups", "1;;x", false},
        {"label", "any, text", true},
    };
    NumberSheetData table;
    for (const Case& c : cases) {
        // A new row and error for each case keep an earlier message from deciding the check on
        // error.empty().
        testing_tables::NumberRowData row;
        std::string error;
        EXPECT_EQ(table.SetCell(row, c.column, c.text, error), c.ok) << c.column << " " << c.text;
        EXPECT_EQ(error.empty(), c.ok) << error;
    }
    testing_tables::NumberRowData row;
    std::string error;
    ASSERT_TRUE(table.SetCell(row, "groups", " 1, 2 ; 3 ;", error));
    ASSERT_EQ(row.groups.size(), 2u);
    EXPECT_EQ(row.groups[0].list, (std::vector<int32_t>{1, 2}));
    EXPECT_FALSE(table.SetCell(row, "nope", "1", error));

    bool flag = false;
    // The strict reader refuses "yes", while GetBoolean takes any such word as true.
    EXPECT_TRUE(VCellText::Parse(typeid(bool), &flag, "true", error));
    EXPECT_TRUE(flag);
    EXPECT_FALSE(VCellText::Parse(typeid(bool), &flag, "yes", error));
    uint8_t byte = 0;
    EXPECT_FALSE(VCellText::Parse(typeid(uint8_t), &byte, "300", error));
    double unsupported = 0;
    EXPECT_FALSE(VCellText::Parse(typeid(double), &unsupported, "1", error));
}

}  // namespace
}  // namespace Lurix
