// The content check of the ladders shared out over worker processes: each worker boots the
// package itself and plays every n-th level; the parent only forks, collects and sorts.
#pragma once

#include <string>
#include <vector>

#include "app/Workers.h"
#include "game/play/MWinCheck.h"

namespace app {

// The levels in the order one process plays them, as one process would count them; false with
// the reason when a worker could not play its levels or stopped early.
bool PlayInWorkers(const std::string& streamingAssets, int seeds, int workers,
                   std::vector<Lurix::MLevelWins>& levels, std::string& error);

}  // namespace app
