// One frame's logic of level 5 dealt and left alone, the game booted as the window boots it: the
// modules, the panels and the card views driven, nothing drawn. What stays of a frame at a level
// once the deal has settled. Target: under 0.1 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchBoot.h"
#include "engine/world/World.h"
#include "framework/core/V.h"
#include "game/home/panels/MHomePanel.h"
#include "game/levels/panels/MGameEntryPanel.h"
#include "game/levels/panels/MGamingPanel.h"

namespace {

std::string EnterLevel(engine::World& world) {
    using Lurix::V;
    V::Panel<Lurix::MHomePanel>()->OnClickPlayButton();
    const auto entry = [] { return V::Panel<Lurix::MGameEntryPanel>(); };
    if (!bench_support::RunUntil(
            world, [&] { return entry() && entry()->isOpened(); }, 600))
        return "the level's entry did not open";
    bench_support::RunUntil(
        world, [] { return false; }, 30);
    entry()->OnClickNextButton();
    const auto gaming = [] { return V::Panel<Lurix::MGamingPanel>(); };
    if (!bench_support::RunUntil(
            world, [&] { return gaming() && gaming()->isOpened(); }, 900))
        return "the level did not open";
    // The deal's flights and the screen's entrance end.
    bench_support::RunUntil(
        world, [] { return false; }, 300);
    return {};
}

void BM_LevelFrameLogicAtRest(benchmark::State& state) {
    const auto data = bench_support::PrepareGameData("zuvu_level_frame_bench");
    {
        engine::World world;
        std::string error = bench_support::BootToHome(world);
        if (error.empty()) error = EnterLevel(world);
        if (!error.empty()) {
            state.SkipWithError(error.c_str());
        } else {
            for (auto _ : state) world.RunFrame(1.0 / 60);
        }
    }
    bench_support::ReleaseGameData(data);
}
BENCHMARK(BM_LevelFrameLogicAtRest)->Unit(benchmark::kMicrosecond);

}  // namespace
