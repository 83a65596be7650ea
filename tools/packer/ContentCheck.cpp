// The packer's checks across tables.
#include "tools/packer/ContentCheck.h"

#include "tools/packer/RewardTablesCheck.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "tools/packer/EventCheck.h"

namespace zuvu_tools {
namespace {

// Gathers faults from the parsed tables of a package into one list, without changing a table or
// stopping at the first fault. CheckContent first collects the task keys and the keys of the
// AllLevels table, then sends each table by its type string to the check for that type, and last
// appends what the event and reward table checks find. The cell readers turn a missing or mistyped
// cell into an empty value or 0. CheckCoverCycles stands apart: it takes a single layout and
// searches its covering links for cycles.
constexpr const char* kLevelTable = "Lurix.LevelSheetData";
constexpr const char* kItemTable = "Lurix.ItemSheetData";
constexpr const char* kScheduleTable = "Lurix.Activity_openSheetData";
constexpr const char* kTaskTable = "Lurix.TaskSheetData";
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

// Layout bundles are looked up in lower case. The lambda takes unsigned char because tolower is
// undefined for the negative values a plain char can hold.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Returns a reference, so the empty fallback is static: a local array would be gone before the
// caller's loop reads it.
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
            // A name that is no string becomes empty and fails the test below. Otherwise "Desk_7"
            // is sought as assets/vbundles/xlsxassets/layout/desk_7.asset, so the bundle set must
            // hold lower case names.
            const std::string text = name.is_string() ? name.get<std::string>() : "";
            if (text.empty() || bundles.count(kLayoutFolder + Lower(text) + ".asset") == 0) {
                faults.push_back({bundle, who + ", layout: " + name.dump() + " is no layout of the package"});
            }
        }
    }
}

// 0 stands for a missing column and for a value that is no integer, such as 2.5 or "3". A rule
// that accepts 0 therefore accepts a missing cell too.
long long IntOf(const engine::Json& row, const char* column) {
    return row.is_object() && row.contains(column) && row[column].is_number_integer()
               ? row[column].get<long long>()
               : 0;
}

std::set<int> KeysOf(const engine::Json& table) {
    std::set<int> keys;
    for (const auto& row : Rows(table)) {
        if (row.is_object()) keys.insert(IntOf(row, "key"));
    }
    return keys;
}

// What a schedule row's deadline must hold for its type; empty when it fits.
std::string DeadlineFault(int type, const std::vector<int>& deadline, int reset) {
    switch (type) {
        case 1: {
            if (deadline.empty()) return "week days: lists no day";
            // Days are tested from the left, so deadline[i - 1] is known to lie in 0 to 6 when the
            // run is tested. The modulo lets a run cross the week's end: after 6 comes (6 + 1) % 7
            // = 0, so 5, 6, 0 fits while 1, 3 does not.
            for (size_t i = 0; i < deadline.size(); ++i) {
                if (deadline[i] < 0 || deadline[i] > 6)
                    return "week days: " + std::to_string(deadline[i]) +
                           " is no day of the week (0 Sunday .. 6 Saturday)";
                if (i > 0 && deadline[i] != (deadline[i - 1] + 1) % 7)
                    return "week days: not one run of consecutive days in calendar order";
            }
            // Eight days can still form a run, 0 to 6 and then 0 again, so the length needs its
            // own test.
            if (deadline.size() > 7) return "week days: more than seven days";
            return {};
        }
        case 2:
        case 3:
            if (deadline.empty() || deadline[0] <= 0) return "needs a number of days above 0 first";
            return {};
        case 4: {
            if (deadline.size() < 3) return "needs year, month and day of the start";
            const int year = deadline[0], month = deadline[1], day = deadline[2];
            static const int days[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
            const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
            // The month range is tested before days[month - 1] is read, which keeps the index in 0
            // to 11. The array allows 29 days in February, and the last clause takes the 29th back
            // in common years: 2024-2-29 passes, 1900-2-29 fails.
            if (year < 1 || month < 1 || month > 12 || day < 1 || day > days[month - 1] ||
                (month == 2 && day == 29 && !leap))
                return "the start date " + std::to_string(year) + "-" + std::to_string(month) + "-" +
                       std::to_string(day) + " is no calendar date";
            if (reset <= 0) return "a fixed start needs reset, the days it lasts, above 0";
            return {};
        }
        default:
            return "deadline_type " + std::to_string(type) + " is none of 1 to 4";
    }
}

// The deadline types each timed feature honours (by func); any other keeps the feature closed.
std::set<int> TypesOf(int func) {
    switch (func) {
        case 1:
        case 2:
            return {1, 2};
        case 3:
        case 4:
            return {1, 2, 4};
        case 5:
        case 6:
            return {1, 2, 3};
        case 7:
            return {4};
        case 8:
            return {1};
        // The empty set doubles as the mark of an unknown func, which CheckSchedule tests with
        // empty().
        default:
            return {};
    }
}

void CheckSchedule(const std::string& bundle, const engine::Json& table, const std::set<int>& levelKeys,
                   const std::set<int>& taskKeys, std::vector<ContentFault>& faults) {
    const engine::Json& rows = Rows(table);
    std::map<int, std::string> funcs;
    for (size_t i = 0; i < rows.size(); ++i) {
        const engine::Json& row = rows[i];
        if (!row.is_object()) continue;
        const std::string who = RowName(row, i);
        const int func = IntOf(row, "func");
        // emplace leaves the first row in place when the func is taken, so each later duplicate is
        // reported against that first one.
        if (const auto [first, fresh] = funcs.emplace(func, who); !fresh)
            faults.push_back({bundle, who + ", func: " + std::to_string(func) +
                                          " is already the feature of " + first->second +
                                          " (one row a feature)"});
        if (TypesOf(func).empty())
            faults.push_back(
                {bundle, who + ", func: " + std::to_string(func) + " is no timed feature (1 to 8)"});
        const int condition = IntOf(row, "condition");
        const std::string parameter = row.contains("parameter") && row["parameter"].is_string()
                                          ? row["parameter"].get<std::string>()
                                          : "";
        int target = 0;
        // from_chars stops at the first character that does not fit, so reaching the end of the
        // text is part of the test: "12" gives 12, "12a" is refused. A number too large for int
        // sets ec.
        const auto [end, ec] = std::from_chars(parameter.data(), parameter.data() + parameter.size(), target);
        const bool number =
            ec == std::errc() && end == parameter.data() + parameter.size() && !parameter.empty();
        if (condition != 1 && condition != 2) {
            faults.push_back(
                {bundle, who + ", condition: " + std::to_string(condition) +
                             " is neither 1 (a level) nor 2 (a task): the feature never unlocks"});
        } else if (!number) {
            faults.push_back({bundle, who + ", parameter: \"" + parameter + "\" is not a whole number"});
        } else if (condition == 1 && !levelKeys.count(target)) {
            faults.push_back({bundle, who + ", parameter: no AllLevels row has key " + parameter});
        } else if (condition == 2 && !taskKeys.count(target)) {
            faults.push_back({bundle, who + ", parameter: no Task row has key " + parameter});
        }
        const int type = IntOf(row, "deadline_type");
        std::vector<int> deadline;
        if (row.contains("deadline") && row["deadline"].is_array()) {
            // An entry that is no integer is kept as -1 instead of being dropped, because year,
            // month and day are read by their place in the list.
            for (const auto& value : row["deadline"])
                deadline.push_back(value.is_number_integer() ? value.get<int>() : -1);
        }
        // The type is held against the feature only when the deadline fits the type and the func
        // is known, so one wrong cell is not reported twice. Func 8 with a valid type 4 date is
        // refused here, as its set is {1}.
        if (const std::string fault = DeadlineFault(type, deadline, IntOf(row, "reset")); !fault.empty()) {
            faults.push_back({bundle, who + ", deadline: " + fault});
        } else if (!TypesOf(func).empty() && !TypesOf(func).count(type)) {
            faults.push_back({bundle, who + ", deadline_type: feature " + std::to_string(func) +
                                          " does not run on type " + std::to_string(type)});
        }
    }
}

// Each of the two login groups holds one row for each day 1 to 7: a day without one could not be
// shown or claimed, a day twice would pay one of them at random.
void CheckSevenDay(const std::string& bundle, const engine::Json& table, std::vector<ContentFault>& faults) {
    std::map<long long, std::map<long long, int>> days;
    for (const auto& row : Rows(table)) ++days[IntOf(row, "group")][IntOf(row, "sequence")];
    // operator[] adds a group that has no rows, so its seven days are reported as missing;
    // otherwise an empty table would pass.
    for (const long long group : {1LL, 2LL}) days[group];
    for (const auto& [group, seen] : days) {
        for (long long day = 1; day <= 7; ++day) {
            const auto it = seen.find(day);
            const int count = it == seen.end() ? 0 : it->second;
            if (count != 1)
                faults.push_back({bundle, "group " + std::to_string(group) + ": day " + std::to_string(day) +
                                              " has " + std::to_string(count) + " rows, not one"});
        }
        // The loop above looks up only days 1 to 7. Others, such as the 0 of a row without a
        // sequence, are caught here.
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
    // Without a ladder the lastLevelKey test is left out below, instead of failing for each row.
    if (ladder != nullptr) {
        for (const auto& row : Rows(*ladder)) levels.insert(IntOf(row, "key"));
    }
    size_t i = 0;
    for (const auto& row : Rows(table)) {
        const long long key = IntOf(row, "key");
        const long long group = IntOf(row, "group");
        // This test and the next fix a row by its place: the third row must have group 3 and key
        // 10003.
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
        // With keys 10001, 10002 and 10004, expected is 10003 when 10004 comes up. The loop stops
        // there, since the keys after a gap no longer match the count.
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
    return type == kLevelTable || type == kItemTable || type == kScheduleTable || type == kTaskTable ||
           type == kSevenDayTable || type == kRewardGroupTable || type == kRewardTable ||
           IsEventTable(table) || RewardTableTypes().count(type) != 0;
}

std::vector<ContentFault> CheckContent(const std::map<std::string, engine::Json>& tables,
                                       const std::set<std::string>& bundles) {
    std::vector<ContentFault> faults;
    std::set<int> mainLevels;
    std::set<int> tasks;
    // The keys are collected in a pass of their own because the map runs in bundle name order, and
    // a schedule may come before the levels or tasks it names. Without an AllLevels table the set
    // stays empty and each numeric level condition is a fault.
    for (const auto& [bundle, table] : tables) {
        if (TypeOf(table) == kTaskTable) tasks.merge(KeysOf(table));
        if (TypeOf(table) == kLevelTable && table.contains("name") && table["name"] == "AllLevels")
            mainLevels.merge(KeysOf(table));
    }
    for (const auto& [bundle, table] : tables) {
        if (TypeOf(table) == kScheduleTable) CheckSchedule(bundle, table, mainLevels, tasks, faults);
        const std::string type = TypeOf(table);
        if (type == kLevelTable) CheckLevels(bundle, table, bundles, faults);
        if (type == kSevenDayTable) CheckSevenDay(bundle, table, faults);
        if (type == kRewardTable) CheckRewards(bundle, table, faults);
        if (type == kRewardGroupTable) {
            // This ladder is found by its bundle name, while the schedule's level keys come from
            // the table named AllLevels.
            const auto ladder = tables.find(kMainLadderBundle);
            CheckRewardGroups(bundle, table, ladder == tables.end() ? nullptr : &ladder->second, faults);
        }
        if (type == kItemTable && Rows(table).empty()) {
            faults.push_back(
                {bundle, "rows: the Item table is empty (a new player would start with nothing)"});
        }
    }
    for (auto& fault : CheckEvents(tables)) faults.push_back(std::move(fault));
    for (auto& fault : CheckRewardTables(tables)) faults.push_back(std::move(fault));
    return faults;
}

std::vector<std::string> CheckCoverCycles(const engine::Json& layout) {
    // Card to the cards lying on it.
    std::map<long long, std::vector<long long>> coveredBy;
    for (const auto& row : Rows(layout)) {
        if (!row.is_object() || !row.contains("pokerID") || !row["pokerID"].is_number_integer()) continue;
        // Creates the entry even when nothing lies on the card, because the search below enters
        // only cards that are keys of coveredBy.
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
    // Depth first search along the covering links; std::function gives the lambda a type it can
    // call itself through. The card passed in must be a key of coveredBy, so that coveredBy[card]
    // adds no entry while the map is being walked.
    std::function<void(long long)> visit = [&](long long card) {
        state[card] = 1;
        path.push_back(card);
        for (long long cover : coveredBy[card]) {
            // The cover is still on the path, so the link closes a cycle made of the path from
            // that card on. With 1 covered by 2, 2 by 3 and 3 by 1, the text holds "1 -> 2 -> 3 ->
            // 1"; cards before the cycle are left out.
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
        // Leaving the path and being marked done go together: a finished card met again through
        // another link is then no cycle.
        path.pop_back();
        state[card] = 2;
    };
    for (const auto& [card, covers] : coveredBy) {
        if (state[card] == 0) visit(card);
    }
    return faults;
}

}  // namespace zuvu_tools
