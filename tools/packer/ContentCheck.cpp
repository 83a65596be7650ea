// The packer's checks across tables.
#include "tools/packer/ContentCheck.h"

#include "tools/packer/RewardTablesCheck.h"

#include <algorithm>
#include <cctype>
#include <functional>

namespace zuvu_tools {
namespace {

constexpr const char* kLevelTable = "Lurix.LevelSheetData";
constexpr const char* kItemTable = "Lurix.ItemSheetData";
constexpr const char* kLayoutFolder = "assets/vbundles/xlsxassets/layout/";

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

}  // namespace

bool IsCheckedTable(const engine::Json& table) {
    const std::string type = TypeOf(table);
    return type == kLevelTable || type == kItemTable || RewardTableTypes().count(type) != 0;
}

std::vector<ContentFault> CheckContent(const std::map<std::string, engine::Json>& tables,
                                       const std::set<std::string>& bundles) {
    std::vector<ContentFault> faults;
    for (const auto& [bundle, table] : tables) {
        const std::string type = TypeOf(table);
        if (type == kLevelTable) CheckLevels(bundle, table, bundles, faults);
        if (type == kItemTable && Rows(table).empty()) {
            faults.push_back(
                {bundle, "rows: the Item table is empty (a new player would start with nothing)"});
        }
    }
    for (auto& fault : CheckRewardTables(tables)) faults.push_back(std::move(fault));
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
