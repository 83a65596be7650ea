// Dealing a level: the cost of one deal of a 40-card board from its loaded table to the state
// ready to play — the play created, the desk laid out with the stock built, the deal started,
// the face-up cards opened with drawn values and the first hand card drawn — and the play's
// teardown, which every deal pays once. Timed by hand around exactly that: the frame that
// drops the killed delayed steps runs outside the measure. Target: under 20 µs a deal.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "engine/core/Random.h"
#include "engine/device/Analytics.h"
#include "engine/device/SilentAnalytics.h"
#include "engine/object/Objects.h"
#include "engine/platform/Platform.h"
#include "engine/storage/Storage.h"
#include "engine/world/World.h"
#include "framework/core/V.h"
#include "framework/core/VGameMachine.h"
#include "framework/data/VSheetDataPool.h"
#include "game/base/MLevelModule.h"
#include "game/base/tables/LayoutSheetData.h"
#include "game/play/MDealEntry.h"
#include "game/play/MPlayGame.h"
#include "game/play/MPlayPolicy.h"

namespace {

using engine::Json;

// Five rows of eight, each card under the one below it; the front row face up.
Json FortyCards() {
    Json rows = Json::array();
    int z = 0;
    for (int row = 0; row < 5; ++row) {
        for (int col = 0; col < 8; ++col) {
            const int id = row * 8 + col + 1;
            Json covers = row < 4 ? Json::array({id + 8}) : Json::array();
            rows.push_back({{"key", id},
                            {"layoutID", 1},
                            {"pokerID", id},
                            {"isFront", row == 4},
                            {"prePokerIDS", covers},
                            {"pokerValue", 0},
                            {"position", {-350 + col * 100, 560 - row * 40, z++}},
                            {"euler", 0},
                            {"type", 0}});
        }
    }
    return {{"type", "Lurix.LayoutSheetData"}, {"name", "bench_40"}, {"rows", rows}};
}

// The booted entry with the 40-card level filed, for the benchmarks of play.
class FortyCardPlay {
  public:
    explicit FortyCardPlay(bool discardAnalytics = true) {
        using namespace Lurix;
        std::filesystem::create_directories(scratch_);
        engine::Application::setStreamingAssetsPath(scratch_.string());
        engine::Application::setPersistentDataPath(scratch_.string());
        engine::KeyValueStore::UseMemory();
        object_ = engine::SceneObject::Create("Lurix");
        object_->AddComponent<MDealEntry>();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!V::GameMachine() && std::chrono::steady_clock::now() < deadline) {
            world_.RunFrame(1.0 / 60.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        const auto pool = V::Pool<VSheetDataPool>();
        if (!pool) return;
        pool->LoadFromJson(FortyCards());
        pool->LoadFromJson({{"type", "Lurix.LevelSheetData"},
                            {"name", "AllLevels"},
                            {"rows", Json::array({{{"key", 1},
                                                   {"index", 1},
                                                   {"layout", {"bench_40"}},
                                                   {"operateAbleNums", 24},
                                                   {"balanceRadix", 100}}})}});
        const auto table = pool->GetSheet<LayoutSheetData>("bench_40");
        MPlayGame::layoutRelease = [](const std::string&) {};
        MPlayGame::layoutRequest = [table](const std::string& path, const std::string&, auto done) {
            done(path, table);
        };
        // On a device the analytics SDK only queues an event; the desktop stand-in appends each
        // one to a file, which is the file system's cost, not the deal's.
        if (discardAnalytics) engine::Analytics::SetService(std::make_shared<engine::SilentAnalytics>());
        MPlayGame::soundHook = [](int32_t) {};
        record_ = V::Module<MLevelModule>()->GetLevelDynamicData(1);
        ready_ = true;
    }
    ~FortyCardPlay() {
        engine::Analytics::SetService(nullptr);
        Lurix::MPlayGame::ResetHooks();
        engine::Object::DestroyImmediate(object_);
        world_.RunFrame(1.0 / 60.0);
        std::filesystem::remove_all(scratch_);
    }
    bool ready() const { return ready_; }
    std::shared_ptr<Lurix::MPlayGame> Deal() {
        return Lurix::MPlayGame::CreateGame(record_, nullptr, {0, -400}, {300, -640}, {0, -640}, {-320, -640},
                                            {-120, -640});
    }
    // Runs frames until the dealt play begins.
    void ToGaming(const std::shared_ptr<Lurix::MPlayGame>& game) {
        world_.RunUntil([&] { return game->playPhase() == Lurix::EPlayPhase::Gaming; }, 600, 1.0 / 60.0);
    }
    void Frame() { world_.RunFrame(1.0 / 60.0); }

  private:
    std::filesystem::path scratch_ = std::filesystem::temp_directory_path() / "zuvu-bench-play";
    engine::World world_;
    engine::SceneObject* object_ = nullptr;
    std::shared_ptr<Lurix::MLevelDynamicData> record_;
    bool ready_ = false;
};

// State 0: events discarded (the deal itself); 1: events appended to the desktop record.
void BM_DealFortyCardLevel(benchmark::State& state) {
    using namespace Lurix;
    FortyCardPlay play(state.range(0) == 0);
    if (!play.ready()) {
        state.SkipWithError("the entry did not start");
        return;
    }
    engine::Random::SetSeed(11);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        {
            const auto game = play.Deal();
            game->OnPokerDealComplete_Step2();
            game->OnDeskOpenCompleteStep_3();
            benchmark::DoNotOptimize(game->currentHandPoker());
            MPlayGame::DestroyGame();
        }
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(spent.count());
        // The killed delayed steps leave the tween list on the next frame.
        play.Frame();
    }
}
BENCHMARK(BM_DealFortyCardLevel)
    ->ArgName("recorded")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// One greedy game of the 40-card level: the deal's steps and every move to the end of the level
// (an empty desk, or an empty stock with nothing to play), with the teardown. The frames the
// deal's animations wait for run outside the measure. Target: under 50 µs a game.
void BM_GreedyFortyCardGame(benchmark::State& state) {
    using namespace Lurix;
    FortyCardPlay play;
    if (!play.ready()) {
        state.SkipWithError("the entry did not start");
        return;
    }
    int64_t wins = 0, moves = 0, games = 0;
    for (auto _ : state) {
        engine::Random::SetSeed(static_cast<uint32_t>(games + 1));
        MPlayPolicy policy(EPlayPolicy::Greedy, static_cast<uint32_t>(++games));
        auto start = std::chrono::steady_clock::now();
        auto game = play.Deal();
        game->OnPokerDealComplete_Step2();
        game->OnDeskOpenCompleteStep_3();
        std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        play.ToGaming(game);
        start = std::chrono::steady_clock::now();
        while (game->GetDeskPokerCount() > 0) {
            MUIPoker* card = policy.Choose(*game);
            if (!card) break;
            game->OperatePoker(card);
            ++moves;
        }
        wins += game->GetDeskPokerCount() == 0 ? 1 : 0;
        game.reset();
        MPlayGame::DestroyGame();
        spent += std::chrono::steady_clock::now() - start;
        state.SetIterationTime(spent.count());
        play.Frame();
    }
    state.counters["moves"] = benchmark::Counter(static_cast<double>(moves) / static_cast<double>(games));
    state.counters["won"] = benchmark::Counter(static_cast<double>(wins) / static_cast<double>(games));
}
BENCHMARK(BM_GreedyFortyCardGame)->UseManualTime()->Unit(benchmark::kMicrosecond);

// One seed of `zuvu --deal 18 --policy greedy` as the command plays it, on the install package's
// level 18 (40 cards): the deal, the frames the deal and the settlement wait for (batch frames),
// every greedy move, the settlement and the teardown. Target: within twice BM_GreedyFortyCardGame,
// the cost of the rules and the player alone.
void BM_BatchGreedyGame(benchmark::State& state) {
    using namespace Lurix;
    const std::filesystem::path scratch = std::filesystem::temp_directory_path() / "zuvu-bench-batch";
    std::filesystem::create_directories(scratch);
    const std::string streaming = std::string(ZUVU_PACKAGE_DIR) + "/StreamingAssets";
    engine::Application::setStreamingAssetsPath(streaming);
    engine::Application::setPersistentDataPath(scratch.string());
    engine::KeyValueStore::UseMemory();
    {
        engine::World world;
        std::string error;
        auto* object = MDealEntry::Boot(world, streaming, error);
        if (!object) {
            state.SkipWithError(error.c_str());
        } else {
            MDealEntry::UseBatchFrames();
            engine::Analytics::SetService(std::make_shared<engine::SilentAnalytics>());
            uint32_t seed = 0;
            int64_t wins = 0;
            for (auto _ : state) {
                MPlayOutcome outcome;
                if (!MDealEntry::Play(
                        ELevel::AllLevels, 18, EPlayPolicy::Greedy, ++seed,
                        [&] { world.RunFrame(MDealEntry::kBatchFrame); }, outcome, error)) {
                    state.SkipWithError(error.c_str());
                    break;
                }
                wins += outcome.won ? 1 : 0;
            }
            state.counters["won"] = benchmark::Counter(static_cast<double>(wins) / std::max<double>(seed, 1));
            engine::Analytics::SetService(nullptr);
            MPlayGame::ResetHooks();
            engine::Object::DestroyImmediate(object);
            world.RunFrame(1.0 / 60.0);
        }
    }
    std::filesystem::remove_all(scratch);
}
BENCHMARK(BM_BatchGreedyGame)->Unit(benchmark::kMicrosecond);

// One undo of a stock draw on the 40-card level (the draw itself runs outside the measure).
// Target: under 1 µs an undo.
void BM_UndoStockDraw(benchmark::State& state) {
    using namespace Lurix;
    FortyCardPlay play;
    if (!play.ready()) {
        state.SkipWithError("the entry did not start");
        return;
    }
    engine::Random::SetSeed(3);
    auto game = play.Deal();
    play.ToGaming(game);
    for (auto _ : state) {
        game->OperatePoker(game->repertoryPokers().front().get());
        const auto start = std::chrono::steady_clock::now();
        const bool undone = game->UnDo();
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        benchmark::DoNotOptimize(undone);
        state.SetIterationTime(spent.count());
    }
    game.reset();
    MPlayGame::DestroyGame();
}
BENCHMARK(BM_UndoStockDraw)->UseManualTime()->Unit(benchmark::kNanosecond);

}  // namespace
