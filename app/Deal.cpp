// The deal command.
#include "app/Deal.h"

#include "app/WinCheckWorkers.h"

#include <unistd.h>
#include <filesystem>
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

// Plays the seeds with the policy: one game's moves and outcome, or one line a seed and the win
// rate for many.
int RunPolicy(engine::World& world, Lurix::ELevel ladder, const AppOptions& options) {
    const auto policy = Lurix::MPlayPolicy::ByName(options.policy);
    if (!policy) {
        std::cerr << "zuvu: --policy is greedy or random\n";
        return 1;
    }
    const bool verbose = options.seeds == 1;
    Lurix::MDealEntry::UseBatchFrames();
    // The plays' events would go to the scratch folder, one file append each.
    engine::Analytics::SetService(std::make_shared<engine::SilentAnalytics>());
    int wins = 0;
    for (int i = 0; i < options.seeds; ++i) {
        const uint32_t seed = options.seed + static_cast<uint32_t>(i);
        Lurix::MPlayOutcome outcome;
        std::string error;
        std::ostringstream moves;
        if (!Lurix::MDealEntry::Play(
                ladder, *options.deal, *policy, seed, [&] { world.RunFrame(Lurix::MDealEntry::kBatchFrame); },
                outcome, error, verbose ? &moves : nullptr)) {
            std::cout << moves.str();
            std::cerr << "zuvu: seed " << seed << ": " << error << "\n";
            return 1;
        }
        if (outcome.won) ++wins;
        std::cout << moves.str() << "seed " << seed << ": " << (outcome.won ? "won" : "lost") << " in "
                  << outcome.moves << " moves (" << outcome.draws << " draws), desk " << outcome.deskLeft
                  << " left, stock " << outcome.stockLeft << " left, coins " << outcome.coins << "\n";
    }
    if (!verbose) {
        std::cout << "win rate " << wins << "/" << options.seeds << " ("
                  << (100 * wins + options.seeds / 2) / options.seeds << "%) with " << options.policy << "\n";
    }
    return 0;
}

}  // namespace

int RunDeal(const AppOptions& options) {
    Lurix::ELevel ladder = Lurix::ELevel::AllLevels;
    if (!Lurix::MDealEntry::LadderByName(options.dealLadder, ladder)) {
        std::cerr << "zuvu: --ladder is main, expert, event, festival or monthly\n";
        return 1;
    }
    const std::string streaming = options.packageDir + "/StreamingAssets";
    // Nothing of the player's own data is read or written; a stop signal removes the scratch.
    engine::ScratchFolder::InstallStopHandler();
    const engine::ScratchFolder scratch("zuvu-deal-");
    if (!scratch.ok()) {
        std::cerr << "zuvu: " << scratch.error() << "\n";
        return 1;
    }
    engine::Application::setStreamingAssetsPath(streaming);
    engine::Application::setPersistentDataPath(scratch.path());
    engine::KeyValueStore::UseMemory();
    engine::Random::SetSeed(options.seed);

    int code = 1;
    {
        engine::World world;
        std::string error;
        auto* object = Lurix::MDealEntry::Boot(world, streaming, error);
        if (object && !options.policy.empty()) {
            code = RunPolicy(world, ladder, options);
            error.clear();
        } else if (object) {
            const auto game = Lurix::MDealEntry::Deal(ladder, *options.deal, error);
            if (game) {
                world.RunUntil([&] { return game->playPhase() == Lurix::EPlayPhase::Gaming; }, 600, kFrame);
                if (game->playPhase() == Lurix::EPlayPhase::Gaming) {
                    std::cout << "seed " << options.seed << ", ";
                    std::cout << Lurix::MDealEntry::PrintBoard(*game);
                    code = 0;
                } else {
                    error = "the deal did not reach play";
                }
            }
        }
        if (code != 0 && !error.empty()) std::cerr << "zuvu: " << error << "\n";
        Lurix::MPlayGame::ResetHooks();
        if (object) engine::Object::DestroyImmediate(object);
        world.RunFrame(kFrame);
    }
    return code;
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
