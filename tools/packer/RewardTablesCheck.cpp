// The packer's checks of the wheels' and the tool basket's tables.
#include "tools/packer/RewardTablesCheck.h"

#include <map>
#include <set>

namespace zuvu_tools {
namespace {

// Checks the reward tables by first sorting them by their type string, then running three separate
// blocks for the lottery, the super lottery and the basket. A block is skipped when its main table
// is absent, while an absent companion table reads as one without rows, so whatever refers to it
// is reported. The small readers turn a missing or wrongly typed cell into 0 or an empty list,
// which lets a bad cell end as a fault in the list rather than an exception. Each fault carries
// the bundle it was found in, and checking goes on after it.
constexpr const char* kLottery = "Lurix.LotterySheetData";
constexpr const char* kPool = "Lurix.Lottery_reward_poolSheetData";
constexpr const char* kSuper = "Lurix.Super_lotterySheetData";
constexpr const char* kSuperReward = "Lurix.Super_lottery_rewardSheetData";
constexpr const char* kBasket = "Lurix.Tool_basketSheetData";
constexpr int kGroups = 5;
// Qualities count from 1, so slot 0 only fills the place: quality 2 reads as "Good".
constexpr const char* kQualityNames[] = {"", "Normal", "Good", "Best"};

std::string TypeOf(const engine::Json& table) {
    return table.contains("type") && table["type"].is_string() ? table["type"].get<std::string>() : "";
}

// Returns a reference into the table, or to one shared empty array, so callers can loop without a
// test and nothing is copied.
const engine::Json& Rows(const engine::Json& table) {
    static const engine::Json none = engine::Json::array();
    return table.contains("rows") && table["rows"].is_array() ? table["rows"] : none;
}

// A real 0 and a missing cell look the same to the callers. A row without count therefore fails
// the "at least 1" test just as a 0 does.
int Int(const engine::Json& row, const char* field) {
    return row.is_object() && row.contains(field) && row[field].is_number_integer() ? row[field].get<int>()
                                                                                    : 0;
}

size_t Count(const engine::Json& row, const char* field) {
    return row.is_object() && row.contains(field) && row[field].is_array() ? row[field].size() : 0;
}

std::string Key(const engine::Json& row) {
    return "row key " + std::to_string(Int(row, "key"));
}

}  // namespace

const std::set<std::string>& RewardTableTypes() {
    static const std::set<std::string> types{kLottery, kPool, kSuper, kSuperReward, kBasket};
    return types;
}

std::vector<ContentFault> CheckRewardTables(const std::map<std::string, engine::Json>& tables) {
    std::vector<ContentFault> faults;
    // Holds pointers into the caller's map, valid while that map is left unchanged. The first
    // bundle of a type, in bundle name order, is the one checked.
    std::map<std::string, std::pair<std::string, const engine::Json*>> byType;
    for (const auto& [bundle, table] : tables) {
        const std::string type = TypeOf(table);
        if (RewardTableTypes().count(type) != 0 && byType.count(type) == 0) byType[type] = {bundle, &table};
    }
    const auto find = [&](const char* type) -> const std::pair<std::string, const engine::Json*>* {
        const auto it = byType.find(type);
        return it == byType.end() ? nullptr : &it->second;
    };

    if (const auto* lottery = find(kLottery)) {
        // Every group needs a first row (the walk moves to a group at index 1), and every slot a
        // spin pays needs its prize.
        std::set<int> firsts;
        std::set<int> slots;
        // Without a pool table the slots stay empty and every lottery row below is reported.
        if (const auto* pool = find(kPool)) {
            for (const auto& row : Rows(*pool->second)) slots.insert(Int(row, "index"));
        }
        for (const auto& row : Rows(*lottery->second)) {
            if (Int(row, "index") == 1) firsts.insert(Int(row, "group"));
            if (slots.count(Int(row, "reward_index")) == 0)
                faults.push_back({lottery->first,
                                  Key(row) + ", reward_index: " + std::to_string(Int(row, "reward_index")) +
                                      " has no Lottery_reward_pool row (the spin would pay nothing)"});
        }
        // With index 1 rows for groups 1, 2, 3 and 5, only group 4 is reported.
        for (int group = 1; group <= kGroups; ++group) {
            if (firsts.count(group) == 0)
                faults.push_back(
                    {lottery->first, "group " + std::to_string(group) + " has no row at index 1"});
        }
    }

    if (const auto* spins = find(kSuper)) {
        std::map<int, int> rewards;
        if (const auto* table = find(kSuperReward)) {
            for (const auto& row : Rows(*table->second)) ++rewards[Int(row, "quality")];
        }
        std::set<int> used;
        for (const auto& row : Rows(*spins->second)) {
            if (Count(row, "probabilityList") != 3)
                faults.push_back({spins->first, Key(row) + ", probabilityList: needs three shares"});
            // A missing list and an empty one both count 0, which means the row has no fixed
            // numbers.
            const size_t fixed = Count(row, "rewardNumList");
            if (fixed != 0 && fixed != 3)
                faults.push_back({spins->first, Key(row) + ", rewardNumList: needs none or three numbers"});
            if (Int(row, "count") < 1)
                faults.push_back({spins->first, Key(row) + ", count: a spin must yield a reward"});
            // Position q stands for quality q + 1. Shares of 0.7, 0.3, 0 with fixed numbers 0, 0,
            // 1 mark qualities 1, 2 and 3 as used. The length is tested before the cell is read,
            // because a list of the wrong length was reported above but still gets here.
            for (size_t q = 0; q < 3; ++q) {
                const bool drawn = q < Count(row, "probabilityList") &&
                                   row["probabilityList"][q].is_number() &&
                                   row["probabilityList"][q].get<double>() > 0;
                const bool fixedUse = q < fixed && row["rewardNumList"][q].is_number_integer() &&
                                      row["rewardNumList"][q].get<int>() > 0;
                if (drawn || fixedUse) used.insert(static_cast<int>(q) + 1);
            }
        }
        // Twice or more: the repeat rule takes a reward that came twice out of its quality.
        for (const int quality : used) {
            // Indexing the map gives 0 for a quality without rows, so that case is reported too.
            // The set names each quality once, however many spins draw it.
            if (rewards[quality] < 2)
                faults.push_back(
                    {spins->first, std::string("quality ") + kQualityNames[quality] +
                                       " is drawn but has fewer than two Super_lottery_reward rows"});
        }
    }

    if (const auto* basket = find(kBasket)) {
        std::map<int, int> levels;
        for (const auto& row : Rows(*basket->second)) ++levels[Int(row, "level")];
        // N rows must fill levels 1 to N, so a level outside that range shows up as a gap inside
        // it. Levels 1, 2, 2, 4 give top 4 and two faults: level 2 has 2 rows and level 3 has 0.
        // An empty table gives no fault.
        const int top = static_cast<int>(Rows(*basket->second).size());
        for (int level = 1; level <= top; ++level) {
            if (levels[level] != 1)
                faults.push_back({basket->first,
                                  "level " + std::to_string(level) + " has " + std::to_string(levels[level]) +
                                      " rows (needs one each, 1 to " + std::to_string(top) + ")"});
        }
    }

    return faults;
}

}  // namespace zuvu_tools
