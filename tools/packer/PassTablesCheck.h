// Checks the pass's tables before they are packed: chapters numbered 1 to N, each daily key in
// one slot, reward steps with consecutive keys and rising progress, every mission and item they
// name existing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"

namespace zuvu_tools {

inline constexpr std::string_view kItemTableBundle = "assets/vbundles/xlsxassets/item.asset";
inline constexpr std::string_view kPassChapterTableBundle =
    "assets/vbundles/xlsxassets/farmnote_activechallenge.asset";
inline constexpr std::string_view kPassDailyTableBundle =
    "assets/vbundles/xlsxassets/farmnote_dailychallenge.asset";
inline constexpr std::string_view kPassMissionTableBundle =
    "assets/vbundles/xlsxassets/farmnote_mission.asset";
inline constexpr std::string_view kPassRewardTableBundle =
    "assets/vbundles/xlsxassets/farmnote_rewards.asset";
inline constexpr std::string_view kPassPerkTableBundle = "assets/vbundles/xlsxassets/farmnote_perks.asset";

// The pass tables and the Item table, as JSON table assets.
struct PassTables {
    engine::Json chapters, daily, missions, rewards, perks, items;
};
// Every fault, each naming its row; empty when the tables are sound.
std::vector<std::string> CheckPassTables(const PassTables& tables);

}  // namespace zuvu_tools
