// The packer's pass table checks.
#include "tools/packer/PassTablesCheck.h"

#include <map>
#include <set>

#include "tools/packer/TableRows.h"

namespace zuvu_tools {

namespace {

using engine::Json;

// Reads a list cell in order. An absent or non-array cell gives an empty list, which callers
// report by its size. An entry that is no integer becomes 0 instead of being dropped, so positions
// hold: [7, "x"] gives {7, 0}.
std::vector<long long> IntsOf(const Json& row, const char* column) {
    std::vector<long long> out;
    if (!row.contains(column) || !row[column].is_array()) return out;
    for (const auto& v : row[column]) out.push_back(v.is_number_integer() ? v.get<long long>() : 0);
    return out;
}

}  // namespace

// Faults are gathered, not stopped at the first, so one run reports them across all the tables.
std::vector<std::string> CheckPassTables(const PassTables& t) {
    std::vector<std::string> faults;
    const std::set<long long> missions = KeysOf(t.missions);
    const std::set<long long> items = KeysOf(t.items);
    const auto needMission = [&](const std::string& where, long long key) {
        if (missions.count(key) == 0)
            faults.push_back(where + ": mission " + std::to_string(key) + " is no Farmnote_mission row");
    };
    // Item 0 stands for no item and passes; every other number must be an Item row's key.
    const auto needItem = [&](const std::string& where, long long item) {
        if (item != 0 && items.count(item) == 0)
            faults.push_back(where + ": item " + std::to_string(item) + " is no Item row");
    };

    // The set sorts the chapter numbers, so the rows may stand in any order in the table.
    std::set<long long> indexes;
    for (const auto& row : RowsOf(t.chapters)) {
        const std::string where = "chapter row " + std::to_string(IntOf(row, "key"));
        // A repeated number stays in the set once, so 1, 2, 2, 3 gives this fault but none from
        // the numbering check below.
        if (!indexes.insert(IntOf(row, "index")).second)
            faults.push_back(where + ": chapter " + std::to_string(IntOf(row, "index")) + " is listed twice");
        const auto keys = IntsOf(row, "mission");
        if (keys.empty()) faults.push_back(where + ": no mission");
        for (const long long key : keys) needMission(where, key);
    }
    // The numbers are distinct and ascending here, so counting along finds a gap: {1, 2, 4}
    // reports 4 in place of 3.
    long long expected = 1;
    for (const long long index : indexes) {
        if (index != expected) {
            faults.push_back("chapters: numbers are not 1 to " + std::to_string(indexes.size()) + " (" +
                             std::to_string(index) + " in place of " + std::to_string(expected) + ")");
            // One gap shifts the numbers after it: without the stop, {1, 3, 4} would give two
            // faults.
            break;
        }
        ++expected;
    }

    // Maps each mission to the first daily row that lists it. emplace keeps an existing entry, so
    // a third use still names the first row, and a repeat within one row is caught too.
    std::map<long long, long long> dailySlot;
    for (const auto& row : RowsOf(t.daily)) {
        const long long key = IntOf(row, "key");
        const std::string where = "daily row " + std::to_string(key);
        const auto keys = IntsOf(row, "mission");
        if (keys.empty()) faults.push_back(where + ": no mission");
        for (const long long mission : keys) {
            needMission(where, mission);
            if (const auto [it, fresh] = dailySlot.emplace(mission, key); !fresh)
                faults.push_back(where + ": mission " + std::to_string(mission) + " is also in daily row " +
                                 std::to_string(it->second));
        }
    }

    for (const auto& row : RowsOf(t.missions)) {
        const auto reward = IntsOf(row, "reward");
        const std::string where = "mission " + std::to_string(IntOf(row, "key"));
        // The size test also guards the read of reward[0] below.
        if (reward.size() < 2)
            faults.push_back(where + ": reward is no [item, count]");
        else
            needItem(where, reward[0]);
        const long long type = IntOf(row, "type");
        if (type < 1 || type > 17)
            faults.push_back(where + ": type " + std::to_string(type) + " is no challenge type");
    }

    // Steps are compared in table order, unlike the chapters. The first has no predecessor, so its
    // key and progress may start anywhere.
    bool first = true;
    long long previousKey = 0;
    long long previousProgress = 0;
    for (const auto& row : RowsOf(t.rewards)) {
        const long long key = IntOf(row, "key");
        const long long progress = IntOf(row, "progress");
        const std::string where = "reward step " + std::to_string(key);
        if (!first && key != previousKey + 1)
            faults.push_back(where + ": follows step " + std::to_string(previousKey) +
                             " (keys must be consecutive)");
        // Equal progress is a fault too.
        if (!first && progress <= previousProgress)
            faults.push_back(where + ": progress " + std::to_string(progress) + " does not rise above " +
                             std::to_string(previousProgress));
        for (const char* column : {"freereward", "paidreward"}) {
            const auto reward = IntsOf(row, column);
            if (reward.size() < 2)
                faults.push_back(where + ": " + column + " is no [item, count]");
            else
                needItem(where, reward[0]);
        }
        // Updated even after a fault, so each step is measured against the row just before it:
        // keys 1, 3, 4 give one fault, at 3.
        first = false;
        previousKey = key;
        previousProgress = progress;
    }

    // A perk's cell is read as a single item number, not an [item, count] list.
    for (const auto& row : RowsOf(t.perks))
        needItem("perk " + std::to_string(IntOf(row, "key")), IntOf(row, "needprop"));
    return faults;
}

}  // namespace zuvu_tools
