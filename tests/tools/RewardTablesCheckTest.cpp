// The packer's checks of the wheels' and the tool basket's tables: one fault a break, naming it.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "tools/packer/RewardTablesCheck.h"

namespace {

using engine::Json;

// Wraps rows in the form of a table asset. The short type gives both the class name and the
// table's name, so "Lottery" becomes Lurix.LotterySheetData with the name Lottery.
Json Table(const std::string& type, Json rows) {
    return {{"type", "Lurix." + type + "SheetData"}, {"name", type}, {"rows", std::move(rows)}};
}

// Gives groups 1 to the given number one row each, at index 1, and all of them the same slot.
// Groups(4) therefore leaves group 5 without its first row.
Json Groups(int groups, int slot = 1) {
    Json rows = Json::array();
    for (int g = 1; g <= groups; ++g)
        rows.push_back({{"key", g}, {"group", g}, {"index", 1}, {"reward_index", slot}});
    return Table("Lottery", rows);
}

// Has a single prize, at index 1. The default slot of Groups finds it, while Groups(5, 2) points
// each row at a slot that has no prize.
Json Pool() {
    return Table("Lottery_reward_pool", Json::array({{{"key", 1}, {"index", 1}, {"reward", {10001, 5}}}}));
}

Json Spin(Json probabilities, Json fixed, int count = 1) {
    return Table("Super_lottery", Json::array({{{"key", 1001},
                                                {"count", count},
                                                {"probabilityList", std::move(probabilities)},
                                                {"rewardNumList", std::move(fixed)}}}));
}

// Numbers the rewards by their position: keys start at 1 and indexes at 0. With {1, 1, 2, 2, 3}
// the last row has key 5, index 4 and quality 3, the one reward of its quality.
Json Rewards(std::vector<int> qualities) {
    Json rows = Json::array();
    for (size_t i = 0; i < qualities.size(); ++i)
        rows.push_back(
            {{"key", static_cast<int>(i) + 1}, {"index", static_cast<int>(i)}, {"quality", qualities[i]}});
    return Table("Super_lottery_reward", rows);
}

// Keys follow the position, so a repeated level does not repeat a key. {1, 2, 2} gives three rows
// in which level 3 is absent.
Json Basket(std::vector<int> levels) {
    Json rows = Json::array();
    for (size_t i = 0; i < levels.size(); ++i)
        rows.push_back({{"key", static_cast<int>(i) + 1}, {"level", levels[i]}});
    return Table("Tool_basket", rows);
}

TEST(RewardTablesCheckTest, EachBreakOfTheWheelAndBasketTablesIsNamed) {
    struct Case {
        const char* name;
        std::map<std::string, Json> tables;
        std::string fault;
    };
    // The sound spin gives its third share as 0, so that quality is not drawn and needs no
    // rewards. Once the share is 0.1, the same quality needs at least two.
    const std::vector<Case> cases = {
        {"sound",
         {{"a", Groups(5)},
          {"b", Pool()},
          {"c", Spin({0.6, 0.4, 0}, Json::array())},
          {"d", Rewards({1, 1, 2, 2})},
          {"e", Basket({1, 2, 3})}},
         ""},
        {"group without a first row", {{"a", Groups(4)}, {"b", Pool()}}, "group 5 has no row at index 1"},
        {"slot without a prize",
         {{"a", Groups(5, 2)}, {"b", Pool()}},
         "row key 1, reward_index: 2 has no Lottery_reward_pool row (the spin would pay nothing)"},
        {"two shares",
         {{"c", Spin({0.6, 0.4}, Json::array())}, {"d", Rewards({1, 1, 2, 2})}},
         "row key 1001, probabilityList: needs three shares"},
        {"fixed list of two",
         {{"c", Spin({1, 0, 0}, {3, 1}, 5)}, {"d", Rewards({1, 1})}},
         "row key 1001, rewardNumList: needs none or three numbers"},
        {"a drawn quality with one reward",
         {{"c", Spin({0.6, 0.3, 0.1}, Json::array())}, {"d", Rewards({1, 1, 2, 2, 3})}},
         "quality Best is drawn but has fewer than two Super_lottery_reward rows"},
        {"a basket level twice", {{"e", Basket({1, 2, 2})}}, "level 3 has 0 rows (needs one each, 1 to 3)"},
    };
    for (const Case& c : cases) {
        const auto faults = zuvu_tools::CheckRewardTables(c.tables);
        // An empty fault stands for a sound set, which must give no faults. The loop then moves
        // on, as the search below would find nothing in an empty list and fail.
        if (c.fault.empty()) {
            EXPECT_TRUE(faults.empty()) << c.name << ": " << (faults.empty() ? "" : faults.front().fault);
            continue;
        }
        // It is enough that one of the faults returned has the exact text, so a break that causes
        // further faults still passes.
        const bool named =
            std::any_of(faults.begin(), faults.end(), [&](const auto& f) { return f.fault == c.fault; });
        EXPECT_TRUE(named) << c.name << ": " << (faults.empty() ? "no fault" : faults.front().fault);
    }
}

}  // namespace
