// zuvu --deal LEVEL [--seed S] [--ladder NAME]: deals one level headless from the install
// package's tables, runs it to the start of play and prints the board.
#pragma once

#include "app/AppOptions.h"

namespace app {

// 0 with the board on standard output; 1 with the reason on standard error.
int RunDeal(const AppOptions& options);

}  // namespace app
