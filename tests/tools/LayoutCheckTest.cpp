// The packer's layout checks: each fault of a layout named by its card, and a faulty layout
// refused by the pack.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/EngineWorld.h"
#include "tests/support/TempFolder.h"
#include "tools/packer/LayoutCheck.h"
#include "tools/packer/Packer.h"

namespace {

using engine::Json;
namespace fs = std::filesystem;

// The id doubles as key, pokerID and z coordinate. covers lists the cards that lie on this one, as
// the message "covered by 9" shows. A preset of 0 passes although ranks run from 1 to 13, so it
// stands for no preset.
Json Row(int id, std::vector<int> covers = {}, int preset = 0, int type = 0) {
    return {{"key", id},    {"pokerID", id},         {"prePokerIDS", covers}, {"pokerValue", preset},
            {"type", type}, {"position", {0, 0, id}}};
}

Json Table(Json rows) {
    return {{"type", "Lurix.LayoutSheetData"}, {"name", "t"}, {"rows", std::move(rows)}};
}

// Checks the table JSON directly, without files or a pack.
TEST(LayoutCheckTest, EachFaultNamesItsCard) {
    struct Case {
        const char* name;
        Json rows;
        std::string fault;
    };
    // Four cards may share a rank, one per suit. With five presets of rank 12 the first four pass
    // and card 5 is the one named.
    Json fivePresets = Json::array();
    for (int id = 1; id <= 5; ++id) fivePresets.push_back(Row(id, {}, 12));
    Json unplaced = Json::array({Row(1)});
    // One coordinate is too few, as x and y are both required and z alone may be left out.
    unplaced[0]["position"] = {4};
    // The sound layout includes the highest preset rank, 13, and card type 12. The faulty ones
    // step just past them with 14 and 13.
    const std::vector<Case> cases = {
        {"sound", Json::array({Row(1, {2}), Row(2, {}, 13), Row(3, {}, 0, 12)}), ""},
        {"repeated id", Json::array({Row(1), Row(1)}), "card 1: pokerID repeats"},
        {"cover of no card", Json::array({Row(1, {9})}),
         "card 1: covered by 9, which is no card of the layout"},
        {"covers itself", Json::array({Row(1, {1})}), "card 1: covers itself"},
        {"preset 14", Json::array({Row(1, {}, 14)}), "card 1: preset rank 14 is not 1 to 13"},
        {"five queens", fivePresets, "card 5: more presets of rank 12 than there are suits"},
        {"wild on the desk", Json::array({Row(1, {}, 0, 7)}), "card 1: a wild card cannot lie on the desk"},
        {"unknown kind", Json::array({Row(1, {}, 0, 13)}), "card 1: unknown card type 13"},
        {"no place", unplaced, "card 1: position needs x, y and an optional z"},
    };
    for (const Case& c : cases) {
        const auto faults = zuvu_tools::CheckLayout(Table(c.rows));
        if (c.fault.empty()) {
            EXPECT_TRUE(faults.empty()) << c.name << ": " << (faults.empty() ? "" : faults.front());
        } else {
            // Exactly one fault is expected, so a single mistake must not be reported under two
            // rules. The assertion also protects front() from an empty list.
            ASSERT_EQ(faults.size(), 1u) << c.name;
            EXPECT_EQ(faults.front(), c.fault) << c.name;
        }
    }
    // Both paths are tables in xlsxassets; the one in the layout folder counts as a layout and the
    // list of levels does not.
    EXPECT_TRUE(zuvu_tools::IsLayoutTable("assets/vbundles/xlsxassets/layout/level_1.asset"));
    EXPECT_FALSE(zuvu_tools::IsLayoutTable("assets/vbundles/xlsxassets/alllevels.asset"));
}

// The pack test runs in the engine world fixture, which the table checks above do without.
class LayoutPackTest : public testing_support::EngineWorldTest {};

TEST_F(LayoutPackTest, AFaultyLayoutFailsThePack) {
    const testing_support::TempFolder folder{"zuvu-layout-pack"};
    const fs::path& dir = folder.path();
    // The file must lie in the layout folder, or the pack would not treat it as a layout.
    const fs::path file = dir / "in/zuvu_config/assets/vbundles/xlsxassets/layout/bad.asset";
    fs::create_directories(file.parent_path());
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before Pack reads it. Card 1 names card 2 as its cover, and the layout has no card 2.
    std::ofstream(file) << Table(Json::array({Row(1, {2})})).dump();
    zuvu_tools::PackOptions options;
    options.roots.push_back((dir / "in").string());
    options.output = (dir / "out").string();
    const auto result = zuvu_tools::Pack(options);
    EXPECT_FALSE(result.ok);
    ASSERT_EQ(result.errors.size(), 1u);
    // Searches for a part of the message, because other text, such as a path, may stand before the
    // file name.
    EXPECT_NE(result.errors.front().find("bad.asset: card 1: covered by 2"), std::string::npos)
        << result.errors.front();
    EXPECT_FALSE(fs::exists(dir / "out/android"));
}

}  // namespace
