// Checks the tutorial's Guide table against the rest of the content before it is packed: the
// rows keep their invariants (one parameter entry per condition, no or two parameters for the
// item counts, a panel number and the paths for a UI step), name only members of the condition
// enumerations, link only to steps that exist, point at widgets their panel's template holds
// (a click target on a button) and at cards the layout of their level holds, and show texts the
// Text table has. A broken row is only logged and skipped by the game: the tutorial would go on
// without the step.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Fields.h"

namespace zuvu_tools {

inline constexpr const char* kGuideTableBundle = "assets/vbundles/xlsxassets/guide.asset";

// Every fault of the Guide table, each naming its row; tables and templates by bundle name, as
// the reference check holds them. Empty when there is no Guide table or it is sound.
std::vector<std::string> CheckGuide(const std::map<std::string, engine::Json>& tables,
                                    const std::map<std::string, engine::Json>& templates);

}  // namespace zuvu_tools
