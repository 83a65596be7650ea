// Checks of the tables the wheels and the tool basket walk without a way out: a Lottery group
// with no first row or a spin naming a slot without a prize, a Super_lottery row without three
// shares or with a fixed list of another length, a quality a spin draws with fewer than two
// rewards, and Tool_basket levels that are not 1 to N once each. (The schedule rows, the super
// lottery's week days among them, are the schedule check's.)
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "tools/packer/ContentCheck.h"

namespace zuvu_tools {

// The table classes these checks read.
const std::set<std::string>& RewardTableTypes();

std::vector<ContentFault> CheckRewardTables(const std::map<std::string, engine::Json>& tables);

}  // namespace zuvu_tools
