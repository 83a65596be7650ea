// The content check of the ladders shared out over worker processes: each worker boots the
// package itself and plays every n-th level; the parent only forks, collects and sorts.
#pragma once

#include <string>
#include <vector>

#include "game/play/MWinCheck.h"

namespace app {

// More workers than this are not started by default: each holds a booted game.
constexpr int kMaxDefaultWorkers = 8;

// One a processor this process may run on, at most kMaxDefaultWorkers.
int DefaultWorkers();

// The levels in the order one process plays them, as one process would count them; false with
// the reason when a worker could not play its levels or stopped early. The parent runs no thread
// while it forks; each worker stops when the parent goes (and on SIGTERM or SIGINT), removing
// its scratch folder on the way out.
bool PlayInWorkers(const std::string& streamingAssets, int seeds, int workers,
                   std::vector<Lurix::MLevelWins>& levels, std::string& error);

}  // namespace app
