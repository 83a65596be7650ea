// Worker processes of the ladders' check.
#include "app/WinCheckWorkers.h"

#include <algorithm>
#include <exception>
#include <sstream>
#include <utility>

namespace app {

namespace {

// In a worker: plays its share and writes one line a level ("L index wins plays position key
// hard ladder") and, on failure, one "E reason" line.
bool PlayShare(const std::string& streamingAssets, int seeds, int worker, int workers,
               WorkerResults& results) {
    // Indices in the order they were accepted. The output loop pairs taken[i] with levels[i], so
    // results must be added in that same order.
    std::vector<int32_t> taken;
    const auto take = [&](int32_t index) {
        // Deals the levels out by remainder: with 3 workers, worker 1 takes 1, 4, 7 and so on. No
        // index goes to two workers.
        if (index % workers != worker) return false;
        taken.push_back(index);
        return true;
    };
    std::vector<Lurix::MLevelWins> levels;
    std::string error;
    bool ok = false;
    try {
        ok = Lurix::MWinCheck::PlayAllLevels(streamingAssets, seeds, levels, error, nullptr, take);
    } catch (const std::exception& e) {
        // An exception becomes an "E" line like any other failure, and the levels finished before
        // it are still written.
        error = e.what();
    }
    std::ostringstream out;
    // Stops at the shorter list, since a level may have been taken without getting a result.
    for (size_t i = 0; i < levels.size() && i < taken.size(); ++i) {
        const Lurix::MLevelWins& l = levels[i];
        // The parent reads these fields back with >> in the same order, so both sides must change
        // together and each field must print as one word.
        out << "L " << taken[i] << " " << l.wins << " " << l.plays << " " << l.position << " " << l.key << " "
            << l.hard << " " << l.ladder << "\n";
    }
    if (!ok) out << "E " << error << "\n";
    results.text = out.str();
    return ok;
}

}  // namespace

bool PlayInWorkers(const std::string& streamingAssets, int seeds, int workers,
                   std::vector<Lurix::MLevelWins>& levels, std::string& error) {
    std::vector<WorkerOutput> outputs;
    const bool started = RunInWorkers(
        workers, "zuvu-wincheck-",
        [&](int worker, int count, WorkerResults& results) {
            return PlayShare(streamingAssets, seeds, worker, count, results);
        },
        outputs);

    std::vector<std::pair<int32_t, Lurix::MLevelWins>> played;
    std::string workerError;
    for (const WorkerOutput& output : outputs) {
        std::istringstream lines(output.text);
        std::string line;
        while (std::getline(lines, line)) {
            if (line.rfind("E ", 0) == 0) {
                if (workerError.empty()) workerError = line.substr(2);
                continue;
            }
            // The min keeps substr from throwing on a line shorter than two characters.
            std::istringstream fields(line.substr(std::min<size_t>(2, line.size())));
            int32_t index = 0;
            Lurix::MLevelWins level;
            if (line.rfind("L ", 0) == 0 && fields >> index >> level.wins >> level.plays >> level.position >>
                                                level.key >> level.hard >> level.ladder) {
                played.emplace_back(index, level);
            }
        }
    }
    // Asked only when no worker gave a reason of its own.
    if (workerError.empty()) workerError = FirstFailedWorker(outputs);
    // Lines arrive grouped by worker, such as 0, 3, 1, 4, 2 with three workers; sorting restores
    // the level order.
    std::sort(played.begin(), played.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Appends before the failure checks, so the caller gets the levels that were played even when
    // the result is false.
    for (auto& [index, level] : played) levels.push_back(std::move(level));
    if (!started) {
        error = "cannot start the worker processes";
        return false;
    }
    error = workerError;
    return workerError.empty();
}

}  // namespace app
