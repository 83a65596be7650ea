// Dealing a level: a 40-card board laid out, the stock built, the deal started and the face-up
// cards opened with drawn values, then the play torn down. Target: under 20 µs a deal.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "engine/core/Random.h"
#include "engine/object/Objects.h"
#include "engine/platform/Platform.h"
#include "engine/storage/Storage.h"
#include "engine/world/World.h"
#include "framework/core/V.h"
#include "framework/core/VGameMachine.h"
#include "framework/data/VSheetDataPool.h"
#include "game/levels/MLevelModule.h"
#include "game/play/MDealEntry.h"
#include "game/play/MPlayGame.h"
#include "game/play/tables/LayoutSheetData.h"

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
            rows.push_back({{"key", id}, {"layoutID", 1}, {"pokerID", id}, {"isFront", row == 4},
                            {"prePokerIDS", covers}, {"pokerValue", 0},
                            {"position", {-350 + col * 100, 560 - row * 40, z++}}, {"euler", 0}, {"type", 0}});
        }
    }
    return {{"type", "Lurix.LayoutSheetData"}, {"name", "bench_40"}, {"rows", rows}};
}

void BM_DealFortyCardLevel(benchmark::State& state) {
    using namespace Lurix;
    const auto scratch = std::filesystem::temp_directory_path() / "zuvu-bench-deal";
    std::filesystem::create_directories(scratch);
    engine::Application::setStreamingAssetsPath(scratch.string());
    engine::Application::setPersistentDataPath(scratch.string());
    engine::KeyValueStore::UseMemory();
    engine::World world;
    auto* object = engine::SceneObject::Create("Lurix");
    object->AddComponent<MDealEntry>();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!V::GameMachine() && std::chrono::steady_clock::now() < deadline) {
        world.RunFrame(1.0 / 60.0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const auto pool = V::Pool<VSheetDataPool>();
    if (!pool) {
        state.SkipWithError("the entry did not start");
        return;
    }
    pool->LoadFromJson(FortyCards());
    pool->LoadFromJson({{"type", "Lurix.LevelSheetData"},
                        {"name", "AllLevels"},
                        {"rows", Json::array({{{"key", 1}, {"index", 1}, {"layout", {"bench_40"}}, {"operateAbleNums", 24}}})}});
    MPlayGame::layoutRelease = [](const std::string&) {};
    MPlayGame::layoutRequest = [](const std::string& path, const std::string& name, auto done) {
        done(path, V::Pool<VSheetDataPool>()->GetSheet<LayoutSheetData>(name));
    };
    const auto record = V::Module<MLevelModule>()->GetLevelDynamicData(1);
    engine::Random::SetSeed(11);
    for (auto _ : state) {
        const auto game = MPlayGame::CreateGame(record, nullptr, {0, -400}, {300, -640}, {0, -640}, {-320, -640},
                                                {-120, -640});
        game->OnPokerDealComplete_Step2();
        benchmark::DoNotOptimize(game->GetDeskPokerCount());
        MPlayGame::DestroyGame();
        // The killed delayed steps leave the tween list on the next frame.
        state.PauseTiming();
        world.RunFrame(1.0 / 60.0);
        state.ResumeTiming();
    }
    MPlayGame::ResetHooks();
    engine::Object::DestroyImmediate(object);
    world.RunFrame(1.0 / 60.0);
    std::filesystem::remove_all(scratch);
}
BENCHMARK(BM_DealFortyCardLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
