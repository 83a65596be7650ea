// zuvu --deal LEVEL [--seed S] [--ladder NAME] [--policy greedy|random [--seeds N]]: deals one
// level headless from the install package's tables, runs it to the start of play and prints the
// board, or plays it to its end. zuvu --check-wins [--seeds N]: the content check of the ladders.
#pragma once

#include "app/AppOptions.h"

namespace app {

// 0 with the board on standard output; 1 with the reason on standard error.
int RunDeal(const AppOptions& options);
// 0 when every level is won by some seed; 1 naming the levels that are not.
int RunCheckWins(const AppOptions& options);

}  // namespace app
