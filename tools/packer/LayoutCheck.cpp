// The packer's layout checks.
#include "tools/packer/LayoutCheck.h"

#include <map>
#include <set>

namespace zuvu_tools {

namespace {

// Turns one layout table into a list of fault texts, where an empty list means the table passed.
// The rows are read twice: the first pass collects the card ids, and the second tests each row's
// covers against that set along with its preset rank, type and position. A fault does not end the
// run, so one call reports them all, except that a table without a rows array is given up at once.
constexpr int kSuits = 4;
constexpr int kWild = 7;
constexpr int kLastType = 12;

bool IsInt(const engine::Json& value) {
    return value.is_number_integer();
}

}  // namespace

bool IsLayoutTable(std::string_view bundleName) {
    return bundleName.find("/xlsxassets/layout/") != std::string_view::npos && bundleName.ends_with(".asset");
}

std::vector<std::string> CheckLayout(const engine::Json& table) {
    std::vector<std::string> faults;
    if (!table.contains("rows") || !table["rows"].is_array()) return {"a layout needs a \"rows\" array"};
    const engine::Json& rows = table["rows"];
    auto card = [](const engine::Json& row) {
        return "card " + (row.contains("pokerID") ? row["pokerID"].dump() : std::string("?"));
    };
    // Filled completely before any cover is looked at, because a card may be covered by one whose
    // row comes later.
    std::set<long long> ids;
    for (const auto& row : rows) {
        if (!row.contains("pokerID") || !IsInt(row["pokerID"])) {
            faults.push_back("a row without a pokerID");
            continue;
        }
        if (!ids.insert(row["pokerID"].get<long long>()).second)
            faults.push_back(card(row) + ": pokerID repeats");
    }
    std::map<long long, int> presets;
    for (const auto& row : rows) {
        const std::string who = card(row);
        if (row.contains("prePokerIDS")) {
            for (const auto& cover : row["prePokerIDS"]) {
                // The integer test comes first, since get on a text value would throw; dump can
                // print whatever was there.
                if (!IsInt(cover) || ids.count(cover.get<long long>()) == 0) {
                    faults.push_back(who + ": covered by " + cover.dump() +
                                     ", which is no card of the layout");
                } else if (row.contains("pokerID") && cover == row["pokerID"]) {
                    faults.push_back(who + ": covers itself");
                }
            }
        }
        // A missing pokerValue counts as 0, which means no preset and is neither refused nor
        // counted.
        const long long rank =
            row.contains("pokerValue") && IsInt(row["pokerValue"]) ? row["pokerValue"].get<long long>() : 0;
        if (rank < 0 || rank > 13) {
            // Compares with exactly one more than the suits, so a rank preset six times is
            // reported once, at the fifth card.
            faults.push_back(who + ": preset rank " + std::to_string(rank) + " is not 1 to 13");
        } else if (rank != 0 && ++presets[rank] == kSuits + 1) {
            faults.push_back(who + ": more presets of rank " + std::to_string(rank) +
                             " than there are suits");
        }
        const long long type = row.contains("type") && IsInt(row["type"]) ? row["type"].get<long long>() : 0;
        if (type == kWild)
            faults.push_back(who + ": a wild card cannot lie on the desk");
        else if (type < 0 || type > kLastType)
            faults.push_back(who + ": unknown card type " + std::to_string(type));
        const bool placed = row.contains("position") && row["position"].is_array() &&
                            row["position"].size() >= 2 && row["position"].size() <= 3;
        if (!placed) faults.push_back(who + ": position needs x, y and an optional z");
    }
    return faults;
}

}  // namespace zuvu_tools
