// The deal command.
#include "app/Deal.h"

#include "app/WinCheckWorkers.h"
#include "app/Workers.h"

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>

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

// In a worker: boots and plays every n-th seed, writing one line a seed ("S index won line") and,
// on failure, one "E index reason" line (index -1 when the game did not boot).
bool PlaySeedShare(Lurix::ELevel ladder, const AppOptions& options, Lurix::EPlayPolicy policy, int worker,
                   int workers, std::string& results) {
    int failedAt = -1;
    std::string error;
    const bool ok = InBootedGame(
        options,
        [&](engine::World& world, std::string& failure) {
            PrepareBatch();
            for (int i = worker; i < options.seeds; i += workers) {
                std::string line;
                bool won = false;
                if (!PlaySeed(world, ladder, options, policy, i, line, won, failure)) {
                    failedAt = i;
                    return false;
                }
                results += "S " + std::to_string(i) + (won ? " 1 " : " 0 ") + line + "\n";
            }
            return true;
        },
        error);
    if (!ok) results += "E " + std::to_string(failedAt) + " " + error + "\n";
    return ok;
}

// Plays the seeds shared out over worker processes and prints what one process prints: the
// seeds' lines in order up to the first that failed, then its reason, or the win rate.
int PlaySeedsInWorkers(Lurix::ELevel ladder, const AppOptions& options, Lurix::EPlayPolicy policy,
                       int workers) {
    std::vector<WorkerOutput> outputs;
    const bool started = RunInWorkers(
        workers, "zuvu-deal-",
        [&](int worker, int count, std::string& results) {
            return PlaySeedShare(ladder, options, policy, worker, count, results);
        },
        outputs);
    const size_t seeds = static_cast<size_t>(options.seeds);
    std::vector<std::string> lines(seeds);
    std::vector<char> played(seeds, 0);
    std::vector<char> won(seeds, 0);
    // The failure one process would have stopped at: the lowest seed that failed.
    long failedAt = static_cast<long>(seeds);
    std::string error;
    for (const WorkerOutput& output : outputs) {
        std::istringstream text(output.text);
        std::string line;
        while (std::getline(text, line)) {
            std::istringstream fields(line.substr(std::min<size_t>(2, line.size())));
            long index = 0;
            if (!(fields >> index) || index < -1 || index >= static_cast<long>(seeds)) continue;
            fields.get();
            std::string rest;
            std::getline(fields, rest);
            if (line.rfind("E ", 0) == 0 && index < failedAt) {
                failedAt = index;
                error = rest;
            } else if (line.rfind("S ", 0) == 0 && index >= 0 && rest.size() > 2) {
                const auto at = static_cast<size_t>(index);
                played[at] = 1;
                won[at] = rest[0] == '1';
                lines[at] = rest.substr(2);
            }
        }
    }
    int wins = 0;
    size_t shown = 0;
    for (; shown < seeds && static_cast<long>(shown) < failedAt && played[shown]; ++shown) {
        std::cout << lines[shown] << "\n";
        wins += won[shown];
    }
    if (!started) {
        error = "cannot start the worker processes";
    } else if (error.empty() && shown < seeds) {
        error = FirstFailedWorker(outputs);
        if (error.empty()) error = "a worker sent no result for seed " + std::to_string(options.seed + shown);
    }
    if (shown < seeds || !error.empty()) {
        std::cerr << "zuvu: " << error << "\n";
        return 1;
    }
    PrintWinRate(wins, options);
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
