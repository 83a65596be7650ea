// Checks the farm's task chains before they are packed: every pre-task names a task of the
// table, no task waits on itself through pre-tasks and next steps, every step number is 1 to 9,
// and every building and crop a task names exists.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"

namespace zuvu_tools {

// The table bundles the check reads, by their bundle names.
inline constexpr std::string_view kTaskTableBundle = "assets/vbundles/xlsxassets/task.asset";
inline constexpr std::string_view kBuildingTableBundle = "assets/vbundles/xlsxassets/building.asset";
inline constexpr std::string_view kCropsTableBundle = "assets/vbundles/xlsxassets/crops.asset";

// Every fault of the Task table against the Building and Crops tables (their JSON forms), each
// naming the task; empty when the chains are sound.
std::vector<std::string> CheckTaskChains(const engine::Json& tasks, const engine::Json& buildings,
                                         const engine::Json& crops);

}  // namespace zuvu_tools
