// One frame at the home screen over the farm: every module, the home panel and the scene, the
// logic only (nothing is drawn headless). Target: under 0.25 ms a frame.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/BenchBoot.h"
#include "engine/platform/Application.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/world/World.h"
#include "framework/core/V.h"
#include "framework/core/VGameMachine.h"
#include "game/home/MHomeScene.h"
#include "game/home/panels/MHomePanel.h"
#include "game/shell/MArchiveModule.h"
#include "game/shell/MEntryTemplate.h"
#include "game/shell/MScene.h"
#include "game/shell/panels/MFirstLoadingPanel.h"

namespace {

using bench_support::RunUntil;

void BM_HomeScreenFrame(benchmark::State& state) {
    const auto data = bench_support::PrepareGameData("zuvu_home_bench");
    {
        engine::World world;
        Lurix::StartGame();
        using Lurix::V;
        if (!RunUntil(
                world, [] { return V::ArchiveModule<Lurix::MArchiveModule>() != nullptr; }, 600)) {
            state.SkipWithError("no archive");
            return;
        }
        V::ArchiveModule<Lurix::MArchiveModule>()->setNextLevel(5);
        const bool home = RunUntil(
            world,
            [] {
                const auto panel = V::Panel<Lurix::MHomePanel>();
                const auto first = V::Panel<Lurix::MFirstLoadingPanel>();
                return Lurix::MScene::Current<Lurix::MHomeScene>() && panel && panel->isOpened() && first &&
                       first->hasShowButtons();
            },
            3000);
        if (!home) {
            state.SkipWithError("the home screen did not come up");
            return;
        }
        V::Panel<Lurix::MFirstLoadingPanel>()->OnPlay();
        RunUntil(
            world, [] { return V::Panel<Lurix::MFirstLoadingPanel>()->isClosed(); }, 600);
        RunUntil(
            world, [] { return false; }, 120);
        for (auto _ : state) world.RunFrame(1.0 / 60);
    }
    bench_support::ReleaseGameData(data);
}
BENCHMARK(BM_HomeScreenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
