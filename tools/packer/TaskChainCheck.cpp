// The packer's task chain checks.
#include "tools/packer/TaskChainCheck.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "tools/packer/TableRows.h"

namespace zuvu_tools {

using engine::Json;

// Collects the faults of the task rows in one pass, which also builds a graph from each task to
// the tasks it unlocks, then searches that graph depth first for cycles. The key sets are built
// before the pass, so a row may refer to a task further down the table. Faults never stop the
// check, and references that fail are left out of the graph.
std::vector<std::string> CheckTaskChains(const Json& tasks, const Json& buildings, const Json& crops) {
    std::vector<std::string> faults;
    const std::set<long long> buildingKeys = KeysOf(buildings);
    const std::set<long long> cropKeys = KeysOf(crops);
    const std::set<long long> taskKeys = KeysOf(tasks);

    // What unlocks what: each pre-task its dependents, each step the next one.
    std::map<long long, std::vector<long long>> unlocks;
    for (const auto& row : RowsOf(tasks)) {
        const long long key = IntOf(row, "key");
        const std::string task = "task " + std::to_string(key);
        // The last two digits of the key are the step: 1203 is step 3, and it unlocks 1204 when
        // that task exists.
        const long long step = key % 100;
        if (step < 1 || step > 9)
            faults.push_back(task + ": step number " + std::to_string(step) + " is not 1 to 9");
        if (taskKeys.count(key + 1) != 0) unlocks[key].push_back(key + 1);
        const long long building = IntOf(row, "buildingID");
        // 0, which a missing cell also gives, means the task names no building; the crop below
        // works the same way.
        if (building != 0 && buildingKeys.count(building) == 0)
            faults.push_back(task + ": building " + std::to_string(building) + " is no Building row");
        const long long crop = IntOf(row, "cropID");
        if (crop != 0 && cropKeys.count(crop) == 0)
            faults.push_back(task + ": crop " + std::to_string(crop) + " is no Crops row");
        if (!row.contains("preTaskIDS") || !row["preTaskIDS"].is_array()) continue;
        for (const auto& pre : row["preTaskIDS"]) {
            const long long preKey = pre.is_number_integer() ? pre.get<long long>() : 0;
            // A task that names itself gets its fault here and no edge, so the cycle search does
            // not report it again.
            if (preKey == key) {
                faults.push_back(task + ": waits for itself");
            } else if (taskKeys.count(preKey) == 0) {
                faults.push_back(task + ": pre-task " + pre.dump() + " is no task");
            } else {
                unlocks[preKey].push_back(key);
            }
        }
    }

    // A cycle would keep its tasks locked for good.
    enum class Mark { None, Open, Done };
    // None must stay the first value, since indexing the map creates missing marks as 0. Open
    // means on the current path, Done means everything reachable was searched.
    std::map<long long, Mark> marks;
    std::vector<long long> path;
    const std::function<void(long long)> visit = [&](long long key) {
        marks[key] = Mark::Open;
        path.push_back(key);
        // The visits below may add entries to unlocks; a std::map keeps references to its elements
        // valid, so this loop can go on.
        for (const long long next : unlocks[key]) {
            // Meeting an open task closes a cycle. If 101 unlocks 102 and also waits for it, the
            // path 101, 102 meets 101 again and prints "101 -> 102 -> 101".
            if (marks[next] == Mark::Open) {
                std::string loop;
                for (auto it = std::find(path.begin(), path.end(), next); it != path.end(); ++it)
                    loop += std::to_string(*it) + " -> ";
                faults.push_back("task " + std::to_string(next) + ": waits for itself through " + loop +
                                 std::to_string(next));
            } else if (marks[next] == Mark::None) {
                visit(next);
            }
        }
        path.pop_back();
        marks[key] = Mark::Done;
    };
    for (const long long key : taskKeys) {
        if (marks[key] == Mark::None) visit(key);
    }
    return faults;
}

}  // namespace zuvu_tools
