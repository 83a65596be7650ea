// The deal command.
#include "app/Deal.h"

#include "app/WinCheckWorkers.h"
#include "app/Workers.h"

#include <unistd.h>
#include <algorithm>
#include <charconv>
#include <filesystem>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "engine/device/SilentAnalytics.h"
#include "engine/object/Objects.h"
#include "engine/platform/Platform.h"
#include "engine/platform/ScratchFolder.h"
#include "engine/storage/Storage.h"
#include "engine/world/World.h"
#include "game/play/MDealEntry.h"
#include "game/play/MPlayGame.h"
#include "game/play/MPlayPolicy.h"
#include "game/play/MWinCheck.h"

namespace app {

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Runs body in a game booted headless from the install package, with nothing of the player's own
// data read or written (a stop signal removes the scratch folder). False with the reason when the
// game did not boot or body failed.
bool InBootedGame(const AppOptions& options, const std::function<bool(engine::World&, std::string&)>& body,
                  std::string& error) {
    const std::string streaming = options.packageDir + "/StreamingAssets";
    const engine::ScratchFolder scratch("zuvu-deal-");
    if (!scratch.ok()) {
        error = scratch.error();
        return false;
    }
    engine::Application::setStreamingAssetsPath(streaming);
    engine::Application::setPersistentDataPath(scratch.path());
    engine::KeyValueStore::UseMemory();
    engine::Random::SetSeed(options.seed);
    bool ok = false;
    {
        engine::World world;
        auto* object = Lurix::MDealEntry::Boot(world, streaming, error);
        if (object) ok = body(world, error);
        Lurix::MPlayGame::ResetHooks();
        if (object) engine::Object::DestroyImmediate(object);
        world.RunFrame(kFrame);
    }
    return ok;
}

// Seeds are played in batch frames, their analytics events sent nowhere: they would go to the
// scratch folder, one file append each.
void PrepareBatch() {
    Lurix::MDealEntry::UseBatchFrames();
    engine::Analytics::SetService(std::make_shared<engine::SilentAnalytics>());
}

// Plays the seed numbered index (from --seed on) with the policy: its line ("seed 7: won in 61
// moves ..."), or false with the reason. The moves go to moves when given.
bool PlaySeed(engine::World& world, Lurix::ELevel ladder, const AppOptions& options,
              Lurix::EPlayPolicy policy, int index, std::string& line, bool& won, std::string& error,
              std::ostream* moves = nullptr) {
    const uint32_t seed = options.seed + static_cast<uint32_t>(index);
    Lurix::MPlayOutcome outcome;
    if (!Lurix::MDealEntry::Play(
            ladder, *options.deal, policy, seed, [&] { world.RunFrame(Lurix::MDealEntry::kBatchFrame); },
            outcome, error, moves)) {
        error = "seed " + std::to_string(seed) + ": " + error;
        return false;
    }
    won = outcome.won;
    std::ostringstream out;
    out << "seed " << seed << ": " << (outcome.won ? "won" : "lost") << " in " << outcome.moves << " moves ("
        << outcome.draws << " draws), desk " << outcome.deskLeft << " left, stock " << outcome.stockLeft
        << " left, coins " << outcome.coins;
    line = out.str();
    return true;
}

void PrintWinRate(int wins, const AppOptions& options) {
    std::cout << "win rate " << wins << "/" << options.seeds << " ("
              << (100 * wins + options.seeds / 2) / options.seeds << "%) with " << options.policy << "\n";
}

// Plays the seeds in this process: one game's moves and outcome, or one line a seed and the win
// rate for many.
int PlaySeedsHere(Lurix::ELevel ladder, const AppOptions& options, Lurix::EPlayPolicy policy) {
    const bool verbose = options.seeds == 1;
    int wins = 0;
    std::string error;
    const bool ok = InBootedGame(
        options,
        [&](engine::World& world, std::string& failure) {
            PrepareBatch();
            for (int i = 0; i < options.seeds; ++i) {
                std::ostringstream moves;
                std::string line;
                bool won = false;
                const bool played = PlaySeed(world, ladder, options, policy, i, line, won, failure,
                                             verbose ? &moves : nullptr);
                std::cout << moves.str();
                if (!played) return false;
                wins += won ? 1 : 0;
                std::cout << line << "\n";
            }
            return true;
        },
        error);
    if (!ok) {
        std::cerr << "zuvu: " << error << "\n";
        return 1;
    }
    if (!verbose) PrintWinRate(wins, options);
    return 0;
}

// In a worker: boots and plays every n-th seed, sending one line a seed ("S index won line"), a
// few dozen at a time, and on failure one "E index reason" line (index -1 when the game did not
// boot).
bool PlaySeedShare(Lurix::ELevel ladder, const AppOptions& options, Lurix::EPlayPolicy policy, int worker,
                   int workers, WorkerResults& results) {
    constexpr int kLinesASend = 32;
    int failedAt = -1;
    std::string error;
    const bool ok = InBootedGame(
        options,
        [&](engine::World& world, std::string& failure) {
            PrepareBatch();
            int unsent = 0;
            for (int i = worker; i < options.seeds; i += workers) {
                std::string line;
                bool won = false;
                if (!PlaySeed(world, ladder, options, policy, i, line, won, failure)) {
                    failedAt = i;
                    return false;
                }
                results.text += "S " + std::to_string(i) + (won ? " 1 " : " 0 ") + line + "\n";
                if (++unsent == kLinesASend) {
                    unsent = 0;
                    // The parent is gone or cannot read: nothing more to play for.
                    if (!results.Send()) {
                        failure = "the results could not be sent";
                        failedAt = i;
                        return false;
                    }
                }
            }
            return true;
        },
        error);
    if (!ok) results.text += "E " + std::to_string(failedAt) + " " + error + "\n";
    return ok;
}

// The workers' lines put back in seed order: each seed's line is printed as soon as every seed
// before it has been, up to the first seed that failed.
class SeedLines {
  public:
    SeedLines(size_t workers, int seeds) : _partial(workers), _seeds(seeds), _failedAt(seeds) {}

    void Take(size_t worker, std::string_view text) {
        std::string& partial = _partial[worker];
        partial.append(text);
        size_t start = 0;
        for (size_t end; (end = partial.find('\n', start)) != std::string::npos; start = end + 1)
            Line(std::string_view(partial).substr(start, end - start));
        partial.erase(0, start);
        Show();
    }
    // Every seed printed.
    bool Complete() const { return _next == _seeds; }
    // The first seed (by index) not printed, and the reason of the first that failed, if one did.
    long next() const { return _next; }
    const std::string& error() const { return _error; }
    int wins() const { return _wins; }

  private:
    void Line(std::string_view line) {
        if (line.size() < 2 || (line[0] != 'S' && line[0] != 'E') || line[1] != ' ') return;
        const bool failure = line[0] == 'E';
        line.remove_prefix(2);
        const size_t space = line.find(' ');
        long index = 0;
        const auto [end, parsed] =
            std::from_chars(line.data(), line.data() + std::min(space, line.size()), index);
        if (parsed != std::errc() || space == std::string_view::npos || index < -1 || index >= _seeds) return;
        const std::string_view rest = line.substr(space + 1);
        if (failure) {
            if (index < _failedAt) {
                _failedAt = index;
                _error = std::string(rest);
            }
        } else if (index >= 0 && rest.size() > 2) {
            _waiting.emplace(index, std::make_pair(rest[0] == '1', std::string(rest.substr(2))));
        }
    }
    void Show() {
        for (auto it = _waiting.find(_next); _next < _failedAt && it != _waiting.end();
             it = _waiting.find(_next)) {
            std::cout << it->second.second << "\n";
            _wins += it->second.first ? 1 : 0;
            _waiting.erase(it);
            ++_next;
        }
    }

    std::vector<std::string> _partial;
    std::unordered_map<long, std::pair<bool, std::string>> _waiting;
    long _seeds;
    long _failedAt;
    long _next = 0;
    std::string _error;
    int _wins = 0;
};

// Plays the seeds shared out over worker processes and prints what one process prints: the
// seeds' lines in order up to the first that failed, then its reason, or the win rate.
int PlaySeedsInWorkers(Lurix::ELevel ladder, const AppOptions& options, Lurix::EPlayPolicy policy,
                       int workers) {
    std::vector<WorkerOutput> outputs;
    SeedLines lines(static_cast<size_t>(workers), options.seeds);
    const bool started = RunInWorkers(
        workers, "zuvu-deal-",
        [&](int worker, int count, WorkerResults& results) {
            return PlaySeedShare(ladder, options, policy, worker, count, results);
        },
        outputs, [&](size_t worker, std::string_view text) { lines.Take(worker, text); });
    std::string error = lines.error();
    if (!started) {
        error = "cannot start the worker processes";
    } else if (error.empty() && !lines.Complete()) {
        error = FirstFailedWorker(outputs);
        if (error.empty())
            error = "a worker sent no result for seed " + std::to_string(options.seed + lines.next());
    }
    if (!lines.Complete() || !error.empty()) {
        std::cerr << "zuvu: " << error << "\n";
        return 1;
    }
    PrintWinRate(lines.wins(), options);
    return 0;
}

}  // namespace

int RunDeal(const AppOptions& options) {
    Lurix::ELevel ladder = Lurix::ELevel::AllLevels;
    if (!Lurix::MDealEntry::LadderByName(options.dealLadder, ladder)) {
        std::cerr << "zuvu: --ladder is main, expert, event, festival or monthly\n";
        return 1;
    }
    engine::ScratchFolder::InstallStopHandler();
    if (!options.policy.empty()) {
        const auto policy = Lurix::MPlayPolicy::ByName(options.policy);
        if (!policy) {
            std::cerr << "zuvu: --policy is greedy or random\n";
            return 1;
        }
        // One game's moves are one process's; many seeds are shared out, each worker a booted game.
        const int workers =
            options.seeds == 1
                ? 1
                : std::min(options.seeds, options.workers > 0 ? options.workers : DefaultWorkers());
        return workers == 1 ? PlaySeedsHere(ladder, options, *policy)
                            : PlaySeedsInWorkers(ladder, options, *policy, workers);
    }
    std::string error;
    const bool ok = InBootedGame(
        options,
        [&](engine::World& world, std::string& failure) {
            const auto game = Lurix::MDealEntry::Deal(ladder, *options.deal, failure);
            if (!game) return false;
            world.RunUntil([&] { return game->playPhase() == Lurix::EPlayPhase::Gaming; }, 600, kFrame);
            if (game->playPhase() != Lurix::EPlayPhase::Gaming) {
                failure = "the deal did not reach play";
                return false;
            }
            std::cout << "seed " << options.seed << ", ";
            std::cout << Lurix::MDealEntry::PrintBoard(*game);
            return true;
        },
        error);
    if (!ok) {
        if (!error.empty()) std::cerr << "zuvu: " << error << "\n";
        return 1;
    }
    return 0;
}

int RunCheckWins(const AppOptions& options) {
    engine::ScratchFolder::InstallStopHandler();
    // Every play's events would go to a scratch folder, one file append each (workers inherit it).
    engine::Analytics::SetService(std::make_shared<engine::SilentAnalytics>());
    std::vector<Lurix::MLevelWins> levels;
    std::string error;
    const std::string streaming = options.packageDir + "/StreamingAssets";
    const int workers = options.workers > 0 ? options.workers : DefaultWorkers();
    if (workers == 1) {
        if (!Lurix::MWinCheck::PlayAllLevels(streaming, options.seeds, levels, error, &std::cout)) {
            std::cerr << "zuvu: " << error << "\n";
            return 1;
        }
    } else {
        const bool ok = PlayInWorkers(streaming, options.seeds, workers, levels, error);
        // What was played is shown either way, as one process shows it up to its failure.
        Lurix::MWinCheck::Print(levels, std::cout);
        if (!ok) {
            std::cerr << "zuvu: " << error << "\n";
            return 1;
        }
    }
    const auto unwinnable = Lurix::MWinCheck::UnwinnableLevels(levels);
    for (const auto& line : unwinnable) std::cerr << "zuvu: " << line << "\n";
    std::cout << Lurix::MWinCheck::CurveSummary(levels) << "\n";
    const auto offCurve = Lurix::MWinCheck::OffCurveLevels(levels);
    for (const auto& line : offCurve) std::cerr << "zuvu: " << line << "\n";
    return unwinnable.empty() && offCurve.empty() ? 0 : 1;
}

}  // namespace app
