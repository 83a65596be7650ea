// The packer's check of the Guide table: a small sound table of a card step, a UI step on a task
// row placed by its screen and a step linked to another, then one fault of each kind, each named
// by its row.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tools/packer/GuideCheck.h"

namespace {

using engine::Json;

// Serves both as the table's key in the content and as the start of each expected message, so the
// two cannot drift apart.
constexpr const char* kGuide = "assets/vbundles/xlsxassets/guide.asset";

// Wraps each inner list in an object of its own: {{"1"}, {"10003"}} gives two entries with one
// parameter each. A row needs one entry for each of its conditions, in the same order.
Json Params(std::vector<std::vector<std::string>> lists) {
    Json out = Json::array();
    for (const auto& list : lists) out.push_back({{"list", list}});
    return out;
}

// The two inputs of CheckGuide, both keyed by asset path.
struct Content {
    std::map<std::string, Json> tables, templates;
};

// Builds content in which each reference of the two guide rows resolves, so that an edit to one
// row breaks one thing.
Content Sound() {
    Content c;
    // Row 5 is what the card step's content column points at; 6 is absent and serves as the broken
    // value.
    c.tables["assets/vbundles/xlsxassets/text.asset"] = {{"rows", {{{"key", 5}}}}};
    // The layout name level_1 is also the file name of the layout table below, which is how level
    // 1 leads to its cards.
    c.tables["assets/vbundles/xlsxassets/alllevels.asset"] = {
        {"rows", {{{"key", 1}, {"layout", {"level_1"}}}}}};
    c.tables["assets/vbundles/xlsxassets/layout/level_1.asset"] = {
        {"rows", {{{"key", 3}, {"pokerID", 3}}, {{"key", 4}, {"pokerID", 4}}}}};
    // The list is empty in the panel itself. A path such as list/1001/label can therefore be
    // resolved only by continuing into the item template below.
    c.templates["assets/vbundles/uipanels/task_panel.prefab"] = {
        {"name", "task_panel"}, {"children", {{{"name", "list"}, {"children", Json::array()}}}}};
    // Only start carries a button. label exists as well but is plain text, which lets one case
    // tell a missing widget from one that cannot be clicked.
    c.templates["assets/vbundles/uicomponents/task_item.prefab"] = {
        {"name", "task_item"},
        {"children",
         {{{"name", "start"}, {"components", {{{"type", "Engine.Button"}}}}},
          {{"name", "label"}, {"components", {{{"type", "Engine.Text"}}}}}}}};
    // Each condition column has a parameter column of the same length. Target card 3 is one of the
    // two cards in the layout of level 1.
    const Json card = {{"key", 10001},
                       {"triggerConditions", {1}},
                       {"triggerParams", Params({{"1"}})},
                       {"completeConditions", {2}},
                       {"completeParams", Params({{"-1"}})},
                       {"archiveConditions", {1}},
                       {"archiveParams", Params({{"1"}})},
                       {"targetType", 1},
                       {"targetParams", {"3"}},
                       {"content", 5}};
    // Conditions and parameters pair up by position: 3 goes with "2", the panel entry, and 2 goes
    // with "10001", the link to the card step. Of the two target paths the second is the click
    // target and must end at a button; the first may end at text.
    const Json task = {{"key", 10002},
                       {"triggerConditions", {3, 2}},
                       {"triggerParams", Params({{"2"}, {"10001"}})},
                       {"completeConditions", {2}},
                       {"completeParams", Params({{"-1"}})},
                       {"archiveConditions", {3}},
                       {"archiveParams", Params({{"10001"}})},
                       {"targetType", 4},
                       {"targetParams", {"list/1001/label", "list/1001/start"}}};
    // The order matters: the test loop hands row 0 to an edit as the card and row 1 as the task.
    c.tables[kGuide] = {{"rows", {card, task}}};
    return c;
}

TEST(GuideCheckTest, EachBrokenRowIsNamedWithWhatBreaksIt) {
    // The edit changes the rows in place, and faults lists the complete expected result, empty for
    // the sound table.
    struct Case {
        const char* name;
        std::function<void(Json& card, Json& task)> edit;
        std::vector<std::string> faults;
    };
    const std::string card = std::string(kGuide) + ": row 10001: ";
    const std::string task = std::string(kGuide) + ": row 10002: ";
    const Case cases[] = {
        {"sound", [](Json&, Json&) {}, {}},
        {"a parameter entry missing",
         [](Json& c, Json&) { c["triggerParams"] = Json::array(); },
         {card + "triggerConditions lists 1 conditions and 0 parameter entries"}},
        {"an item count with one parameter",
         [](Json& c, Json&) {
             // Both columns grow together, so the counts agree at two each. What remains wrong is
             // that condition 13 has one parameter where it takes none or two.
             c["triggerConditions"] = {1, 13};
             c["triggerParams"] = Params({{"1"}, {"10003"}});
         },
         {card + "GetItemNum takes no parameter or two, not 1"}},
        {"no member of its enumeration",
         [](Json& c, Json&) { c["completeConditions"] = {7}; },
         {card + "completeConditions holds 7, which is no complete condition"}},
        {"no archive condition",
         [](Json& c, Json&) {
             // Emptying the conditions alone would leave one parameter entry without a condition
             // and bring the count fault instead.
             c["archiveConditions"] = Json::array();
             c["archiveParams"] = Json::array();
         },
         {card + "lists no archive condition: it would be archived at once"}},
        {"a card the level's layout lacks",
         [](Json& c, Json&) { c["targetParams"] = {"9"}; },
         {card + "the card 9 lies in no layout of level 1"}},
        {"a text the Text table lacks",
         [](Json& c, Json&) { c["content"] = 6; },
         {card + "content 6 is no row of the Text table"}},
        {"a link to a step the table lacks",
         [](Json&, Json& t) { t["archiveParams"] = Params({{"10009"}}); },
         {task + "GuideComplete names the step 10009, which the table lacks"}},
        {"a UI step without its panel",
         [](Json&, Json& t) {
             // Drops the panel entry from both columns and keeps the link to step 10001, so the
             // counts still match and only the panel number is missing.
             t["triggerConditions"] = {2};
             t["triggerParams"] = Params({{"10001"}});
         },
         {task + "a UI step needs the number of its panel in its PanelOnTop entry"}},
        {"a path the template lacks",
         [](Json&, Json& t) {
             // The first path still resolves, so the fault has to name the second.
             t["targetParams"] = {"list/1001/label", "list/1001/stop"};
         },
         {task + "targetParams list/1001/stop is no widget of task_panel"}},
        {"a click target that is no button",
         [](Json&, Json& t) {
             // The path resolves this time, but label has a text component and no button.
             t["targetParams"] = {"list/1001/label", "list/1001/label"};
         },
         {task + "the click target list/1001/label of task_panel is no button"}},
    };
    for (const Case& c : cases) {
        // Fresh content for each case keeps one edit from reaching the next.
        Content content = Sound();
        Json& rows = content.tables[kGuide]["rows"];
        c.edit(rows[0], rows[1]);
        // Compares the whole list, so an extra fault caused by the same edit fails the case too.
        EXPECT_EQ(zuvu_tools::CheckGuide(content.tables, content.templates), c.faults) << c.name;
    }
}

}  // namespace
