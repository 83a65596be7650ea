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

void BM_HomeScreenFrame(benchmark::State& state) {
    const auto data = bench_support::PrepareGameData("zuvu_home_bench");
    {
        engine::World world;
        if (const std::string error = bench_support::BootToHome(world); !error.empty()) {
            state.SkipWithError(error.c_str());
            return;
        }
        for (auto _ : state) world.RunFrame(1.0 / 60);
    }
    bench_support::ReleaseGameData(data);
}
BENCHMARK(BM_HomeScreenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
