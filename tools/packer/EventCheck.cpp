// The packer's checks of the event tables.
#include "tools/packer/EventCheck.h"

#include <algorithm>
#include <set>

namespace zuvu_tools {
namespace {

using engine::Json;

// Reports chapter and mission rows of the event tables that do not agree with the tables they
// refer to. CheckEvents runs CheckChapters for three chapter tables, each with a Chapters value
// saying which ladder and missions go with it, then CheckMissions for both mission tables, then
// the Monthly key and energy tests. An absent chapter or mission table is skipped as a subject,
// while a reference into an absent table counts as a broken reference. All faults go to one list
// passed along.
constexpr const char* kFestivalChapter = "Lurix.Festival_chapterSheetData";
constexpr const char* kFestivalMission = "Lurix.Festival_missionSheetData";
constexpr const char* kMonthlyLevelChapter = "Lurix.Monthly_levelchapterSheetData";
constexpr const char* kMonthlyTaskChapter = "Lurix.Monthly_taskchapterSheetData";
constexpr const char* kMonthlyMission = "Lurix.Monthly_missionSheetData";
constexpr const char* kLevelTable = "Lurix.LevelSheetData";
constexpr const char* kItemTable = "Lurix.ItemSheetData";
constexpr const char* kComboTable = "Lurix.ComboSheetData";
constexpr long long kEnergyItem = 10011;

std::string TypeOf(const Json& table) {
    return table.contains("type") && table["type"].is_string() ? table["type"].get<std::string>() : "";
}
std::string NameOf(const Json& table) {
    return table.contains("name") && table["name"].is_string() ? table["name"].get<std::string>() : "";
}
const Json& RowsOf(const Json& table) {
    static const Json none = Json::array();
    return table.contains("rows") && table["rows"].is_array() ? table["rows"] : none;
}
long long IntOf(const Json& row, const char* column) {
    return row.is_object() && row.contains(column) && row[column].is_number_integer()
               ? row[column].get<long long>()
               : 0;
}
// An entry that is no integer is kept as 0, so the list keeps its length and positions; it then
// fails tests such as rank 1 to 13 instead of vanishing.
std::vector<long long> ListOf(const Json& row, const char* column) {
    std::vector<long long> values;
    if (!row.is_object() || !row.contains(column) || !row[column].is_array()) return values;
    for (const auto& v : row[column]) values.push_back(v.is_number_integer() ? v.get<long long>() : 0);
    return values;
}
std::string Who(const Json& row) {
    return "row key " + std::to_string(IntOf(row, "key"));
}

// The first table of the type (and name, when given), with its bundle.
const Json* Find(const std::map<std::string, Json>& tables, const std::string& type, const std::string& name,
                 std::string* bundle = nullptr) {
    // Bundle names decide which table is first, as the map is sorted by them. The pointer leads
    // into tables, and bundle is left as it was when nothing matches.
    for (const auto& [b, table] : tables) {
        if (TypeOf(table) == type && (name.empty() || NameOf(table) == name)) {
            if (bundle) *bundle = b;
            return &table;
        }
    }
    return nullptr;
}

// Null is taken as a table without keys, so callers can pass on what Find returns; a lookup in the
// result then fails.
std::set<long long> KeysOf(const Json* table) {
    std::set<long long> keys;
    if (table)
        for (const auto& row : RowsOf(*table)) keys.insert(IntOf(row, "key"));
    return keys;
}

// The ladder's level key at each position: the row whose index is base + position.
std::map<long long, long long> Positions(const Json* levels, long long base) {
    // With base 3000 the row of index 3002 is position 2. Of two rows with one index the later one
    // stays.
    std::map<long long, long long> keys;
    if (levels)
        for (const auto& row : RowsOf(*levels)) keys[IntOf(row, "index") - base] = IntOf(row, "key");
    return keys;
}

struct Chapters {
    const char* type;
    // The ladder's level table, "" for a chapter table without levels.
    const char* levels;
    // Ladder positions count from 1, so the first level has index indexBase + 1.
    long long indexBase;
    // Null for a chapter table whose missions are not checked.
    const char* missionType;
};

void CheckChapters(const std::map<std::string, Json>& tables, const Chapters& what,
                   std::vector<ContentFault>& faults) {
    std::string bundle;
    const Json* table = Find(tables, what.type, "", &bundle);
    if (!table || RowsOf(*table).empty()) return;
    const auto fail = [&](const std::string& fault) { faults.push_back({bundle, fault}); };
    // Pointers to the rows, so sorting neither copies nor changes the table. The level walk below
    // needs this order: the second chapter's levels start where the first one's end.
    std::vector<const Json*> rows;
    for (const auto& row : RowsOf(*table)) rows.push_back(&row);
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Json* a, const Json* b) { return IntOf(*a, "index") < IntOf(*b, "index"); });
    for (size_t i = 0; i < rows.size(); ++i) {
        const long long index = IntOf(*rows[i], "index");
        // After sorting, place i must hold chapter i + 1. Indexes 1, 2, 4 report the 4 where 3 is
        // due, and 1, 1, 2 report the second and the third row.
        if (index != static_cast<long long>(i) + 1)
            fail(Who(*rows[i]) + ", index: " + std::to_string(index) + " where chapter " +
                 std::to_string(i + 1) + " is due (chapters are numbered 1 to " +
                 std::to_string(rows.size()) + " without a gap)");
    }
    if (what.missionType) {
        const auto missions = KeysOf(Find(tables, what.missionType, ""));
        for (const Json* row : rows) {
            const auto keys = ListOf(*row, "mission");
            if (keys.empty())
                fail(Who(*row) + ", mission: lists no mission (the chapter would start at every look)");
            for (const long long key : keys)
                if (!missions.count(key))
                    fail(Who(*row) + ", mission: " + std::to_string(key) + " is no mission row");
        }
    }
    if (!what.levels[0]) return;
    const Json* levels = Find(tables, kLevelTable, what.levels);
    const auto positions = Positions(levels, what.indexBase);
    const auto keys = KeysOf(levels);
    std::map<long long, long long> chapterOf;
    // Counts through all chapters without a restart. If the first chapter lists two levels, the
    // first level of the second has to be position 3.
    long long position = 0;
    for (const Json* row : rows) {
        for (const long long key : ListOf(*row, "level")) {
            // Counted before the tests, so a faulty entry still uses up its place and the levels
            // after it are held against their own positions.
            ++position;
            if (!keys.count(key)) {
                fail(Who(*row) + ", level: " + std::to_string(key) + " is no row of " + what.levels);
                continue;
            }
            // emplace keeps the first chapter to list a level, which the fault of a later one
            // names.
            if (const auto [it, fresh] = chapterOf.emplace(key, IntOf(*row, "key")); !fresh) {
                fail(Who(*row) + ", level: " + std::to_string(key) + " is in chapter row " +
                     std::to_string(it->second) + " too (a level belongs to one chapter)");
                continue;
            }
            const auto at = positions.find(position);
            if (at == positions.end() || at->second != key)
                fail(Who(*row) + ", level: " + std::to_string(key) + " stands where ladder position " +
                     std::to_string(position) + " is due (" +
                     (at == positions.end() ? "no level" : "level " + std::to_string(at->second)) + ")");
        }
    }
    // The walk above starts from the chapters and cannot see a level that none of them lists; this
    // one starts from the ladder.
    for (const auto& [pos, key] : positions)
        if (!chapterOf.count(key))
            fail(std::string(what.levels) + " level " + std::to_string(key) + ": is in no chapter");
}

void CheckMissions(const std::map<std::string, Json>& tables, const char* type,
                   std::vector<ContentFault>& faults) {
    std::string bundle;
    const Json* table = Find(tables, type, "", &bundle);
    if (!table) return;
    std::set<long long> combos;
    for (const auto& [b, t] : tables)
        if (TypeOf(t) == kComboTable)
            for (const auto key : KeysOf(&t)) combos.insert(key);
    const std::set<long long> cards = {1, 3, 4, 6};
    const std::set<long long> boosters = {10003, 10004, 10005};
    for (const auto& row : RowsOf(*table)) {
        const auto fail = [&](const std::string& fault) {
            faults.push_back({bundle, Who(row) + ", " + fault});
        };
        const long long kind = IntOf(row, "type");
        const auto param = ListOf(row, "param");
        // Reports a list that is too short and returns false, so that && keeps param[0] from being
        // read when it is not there. Longer lists pass.
        const auto needs = [&](size_t count, const char* layout) {
            if (param.size() >= count) return true;
            fail("param: kind " + std::to_string(kind) + " reads " + layout);
            return false;
        };
        switch (kind) {
            case 1:
                if (needs(1, "[rank, rank, ...]"))
                    for (const long long rank : param)
                        if (rank < 1 || rank > 13)
                            fail("param: rank " + std::to_string(rank) + " is not 1 to 13");
                break;
            case 5:
                if (needs(2, "[card code, n]") && !cards.count(param[0]))
                    fail("param: card code " + std::to_string(param[0]) +
                         " is not 1, 3, 4 or 6 (grass, key, water, sun)");
                break;
            case 8:
            case 13:
                if (needs(2, "[item key, n]") && !boosters.count(param[0]))
                    fail("param: item " + std::to_string(param[0]) + " is no booster (10003, 10004, 10005)");
                break;
            case 15:
                // param[0] is the count n, so the combo keys start at 1.
                if (needs(2, "[n, combo key, ...]"))
                    for (size_t i = 1; i < param.size(); ++i)
                        if (!combos.count(param[i]))
                            fail("param: combo " + std::to_string(param[i]) + " is no combo row");
                break;
            default:
                // Kinds from 1 to 15 without a case of their own, 2 or 14 for instance, need one
                // entry; a missing type reads as 0 and is refused.
                if (kind < 1 || kind > 15) {
                    fail("type: " + std::to_string(kind) + " is no mission kind (1 to 15)");
                } else {
                    needs(1, "[n]");
                }
        }
        if (ListOf(row, "reward").size() != 2) fail("reward: is not [item key, count]");
    }
}

}  // namespace

bool IsEventTable(const Json& table) {
    const std::string type = TypeOf(table);
    return type == kFestivalChapter || type == kFestivalMission || type == kMonthlyLevelChapter ||
           type == kMonthlyTaskChapter || type == kMonthlyMission || type == kComboTable;
}

std::vector<ContentFault> CheckEvents(const std::map<std::string, Json>& tables) {
    std::vector<ContentFault> faults;
    // The values follow the order of the fields of Chapters: table type, ladder name, index base,
    // mission type.
    CheckChapters(tables, {kFestivalChapter, "FestivalLevels", 3000, kFestivalMission}, faults);
    CheckChapters(tables, {kMonthlyLevelChapter, "MonthlyLevels", 4000, nullptr}, faults);
    CheckChapters(tables, {kMonthlyTaskChapter, "", 0, kMonthlyMission}, faults);
    CheckMissions(tables, kFestivalMission, faults);
    CheckMissions(tables, kMonthlyMission, faults);

    // The Monthly ladder's level chapters name position n by the key 50000 + n.
    std::string bundle;
    if (const Json* levels = Find(tables, kLevelTable, "MonthlyLevels", &bundle)) {
        // Index 4003 is position 3 and needs the key 50003.
        for (const auto& row : RowsOf(*levels)) {
            const long long position = IntOf(row, "index") - 4000;
            if (IntOf(row, "key") != 50000 + position)
                faults.push_back({bundle, Who(row) + ", key: position " + std::to_string(position) +
                                              " of the Monthly ladder is keyed " +
                                              std::to_string(50000 + position)});
        }
    }
    const Json* tasks = Find(tables, kMonthlyTaskChapter, "", &bundle);
    // The item is asked for only when the Monthly task chapters have rows. An absent Item table
    // gives no keys and fails the same way, and the fault is filed under the chapter table's
    // bundle.
    if (tasks && !RowsOf(*tasks).empty()) {
        std::string items;
        const Json* itemTable = Find(tables, kItemTable, "", &items);
        if (!KeysOf(itemTable).count(kEnergyItem))
            faults.push_back(
                {bundle, "rows: the Item table has no energy row 10011 (the Monthly event's cap)"});
    }
    return faults;
}

}  // namespace zuvu_tools
