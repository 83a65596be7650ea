// The packer's checks across tables.
#include "tools/packer/ContentCheck.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <set>
#include <string>

namespace zuvu_tools {
namespace {

constexpr const char* kLevelTable = "Lurix.LevelSheetData";
constexpr const char* kItemTable = "Lurix.ItemSheetData";
constexpr const char* kLayoutFolder = "assets/vbundles/xlsxassets/layout/";
constexpr const char* kSevenDayTable = "Lurix.Seven_day_loginSheetData";
constexpr const char* kRewardGroupTable = "Lurix.Level_reward_groupSheetData";
constexpr const char* kRewardTable = "Lurix.Level_rewardSheetData";
constexpr const char* kMainLadderBundle = "assets/vbundles/xlsxassets/alllevels.asset";

std::string TypeOf(const engine::Json& table) {
    return table.contains("type") && table["type"].is_string() ? table["type"].get<std::string>() : "";
}

std::string RowName(const engine::Json& row, size_t index) {
    return row.is_object() && row.contains("key") ? "row key " + row["key"].dump()
                                                  : "row " + std::to_string(index + 1);
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

const engine::Json& Rows(const engine::Json& table) {
    static const engine::Json none = engine::Json::array();
    return table.contains("rows") && table["rows"].is_array() ? table["rows"] : none;
}

void CheckLevels(const std::string& bundle, const engine::Json& table, const std::set<std::string>& bundles,
                 std::vector<ContentFault>& faults) {
    const engine::Json& rows = Rows(table);
    for (size_t i = 0; i < rows.size(); ++i) {
        const engine::Json& row = rows[i];
        if (!row.is_object()) continue;
        const std::string who = RowName(row, i);
        if (row.contains("entranceTicket") && row["entranceTicket"].is_number() &&
            row["entranceTicket"].get<double>() < 0) {
            faults.push_back({bundle, who + ", entranceTicket: " + row["entranceTicket"].dump() +
                                          " is below 0 (entering would pay the player)"});
        }
        if (!row.contains("layout") || !row["layout"].is_array() || row["layout"].empty()) {
            faults.push_back({bundle, who + ", layout: names no layout"});
            continue;
        }
        for (const auto& name : row["layout"]) {
            const std::string text = name.is_string() ? name.get<std::string>() : "";
            if (text.empty() || bundles.count(kLayoutFolder + Lower(text) + ".asset") == 0) {
                faults.push_back({bundle, who + ", layout: " + name.dump() + " is no layout of the package"});
            }
        }
    }
}

long long IntOf(const engine::Json& row, const char* column) {
    return row.is_object() && row.contains(column) && row[column].is_number_integer()
               ? row[column].get<long long>()
               : 0;
}

// Each of the two login groups holds one row for each day 1 to 7: a day without one could not be
// shown or claimed, a day twice would pay one of them at random.
void CheckSevenDay(const std::string& bundle, const engine::Json& table, std::vector<ContentFault>& faults) {
    std::map<long long, std::map<long long, int>> days;
    for (const auto& row : Rows(table)) ++days[IntOf(row, "group")][IntOf(row, "sequence")];
    for (const long long group : {1LL, 2LL}) days[group];
    for (const auto& [group, seen] : days) {
        for (long long day = 1; day <= 7; ++day) {
            const auto it = seen.find(day);
            const int count = it == seen.end() ? 0 : it->second;
            if (count != 1)
                faults.push_back({bundle, "group " + std::to_string(group) + ": day " + std::to_string(day) +
                                              " has " + std::to_string(count) + " rows, not one"});
        }
        for (const auto& [day, count] : seen) {
            if (day < 1 || day > 7)
                faults.push_back({bundle, "group " + std::to_string(group) + ": day " + std::to_string(day) +
                                              " is not 1 to 7"});
        }
    }
}

// The module finds a group's row under 10000 + its group, and its completing level on the main
// ladder by key.
void CheckRewardGroups(const std::string& bundle, const engine::Json& table, const engine::Json* ladder,
                       std::vector<ContentFault>& faults) {
    std::set<long long> levels;
    if (ladder != nullptr) {
        for (const auto& row : Rows(*ladder)) levels.insert(IntOf(row, "key"));
    }
    size_t i = 0;
    for (const auto& row : Rows(table)) {
        const long long key = IntOf(row, "key");
        const long long group = IntOf(row, "group");
        if (key != 10000 + group)
            faults.push_back(
                {bundle, RowName(row, i) + ": the key is not 10000 + group " + std::to_string(group)});
        if (group != static_cast<long long>(i) + 1)
            faults.push_back({bundle, RowName(row, i) + ": group " + std::to_string(group) + " is not " +
                                          std::to_string(i + 1) + " (the groups run 1, 2, ... in order)"});
        const long long last = IntOf(row, "lastLevelKey");
        if (ladder != nullptr && levels.count(last) == 0)
            faults.push_back({bundle, RowName(row, i) + ": lastLevelKey " + std::to_string(last) +
                                          " names no level of the main ladder"});
        ++i;
    }
}

// The boxes pay the rows 10001, 10002, ... in turn: a gap would stop the cycle at a missing row.
void CheckRewards(const std::string& bundle, const engine::Json& table, std::vector<ContentFault>& faults) {
    std::set<long long> keys;
    for (const auto& row : Rows(table)) keys.insert(IntOf(row, "key"));
    long long expected = 10001;
    for (const long long key : keys) {
        if (key != expected) {
            faults.push_back({bundle, "row key " + std::to_string(key) +
                                          ": the keys run from 10001 without gaps, " +
                                          std::to_string(expected) + " is missing"});
            break;
        }
        ++expected;
    }
}

}  // namespace

bool IsCheckedTable(const engine::Json& table) {
    const std::string type = TypeOf(table);
    return type == kLevelTable || type == kItemTable || type == kSevenDayTable || type == kRewardGroupTable ||
           type == kRewardTable;
}

std::vector<ContentFault> CheckContent(const std::map<std::string, engine::Json>& tables,
                                       const std::set<std::string>& bundles) {
    std::vector<ContentFault> faults;
    for (const auto& [bundle, table] : tables) {
        const std::string type = TypeOf(table);
        if (type == kLevelTable) CheckLevels(bundle, table, bundles, faults);
        if (type == kSevenDayTable) CheckSevenDay(bundle, table, faults);
        if (type == kRewardTable) CheckRewards(bundle, table, faults);
        if (type == kRewardGroupTable) {
            const auto ladder = tables.find(kMainLadderBundle);
            CheckRewardGroups(bundle, table, ladder == tables.end() ? nullptr : &ladder->second, faults);
        }
        if (type == kItemTable && Rows(table).empty()) {
            faults.push_back(
                {bundle, "rows: the Item table is empty (a new player would start with nothing)"});
        }
    }
    return faults;
}

std::vector<std::string> CheckCoverCycles(const engine::Json& layout) {
    // Card to the cards lying on it.
    std::map<long long, std::vector<long long>> coveredBy;
    for (const auto& row : Rows(layout)) {
        if (!row.is_object() || !row.contains("pokerID") || !row["pokerID"].is_number_integer()) continue;
        auto& on = coveredBy[row["pokerID"].get<long long>()];
        if (!row.contains("prePokerIDS") || !row["prePokerIDS"].is_array()) continue;
        for (const auto& cover : row["prePokerIDS"]) {
            if (cover.is_number_integer()) on.push_back(cover.get<long long>());
        }
    }
    std::vector<std::string> faults;
    // 0 unseen, 1 on the path, 2 done.
    std::map<long long, int> state;
    std::vector<long long> path;
    std::function<void(long long)> visit = [&](long long card) {
        state[card] = 1;
        path.push_back(card);
        for (long long cover : coveredBy[card]) {
            if (state[cover] == 1) {
                std::string cycle;
                const auto from = std::find(path.begin(), path.end(), cover);
                for (auto it = from; it != path.end(); ++it) cycle += std::to_string(*it) + " -> ";
                faults.push_back("cards " + cycle + std::to_string(cover) +
                                 " cover each other in a cycle: none of them can be uncovered");
            } else if (state[cover] == 0 && coveredBy.count(cover) != 0) {
                visit(cover);
            }
        }
        path.pop_back();
        state[card] = 2;
    };
    for (const auto& [card, covers] : coveredBy) {
        if (state[card] == 0) visit(card);
    }
    return faults;
}

}  // namespace zuvu_tools
