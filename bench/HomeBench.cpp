// One frame at the home screen over the farm: every module, the home panel and the scene, the
// logic only (nothing is drawn headless); then the same with every timed feature open and its
// icon and count-down on the home screen. Target: under 0.25 ms a frame.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/BenchBoot.h"
#include "engine/platform/Application.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/time/Time.h"
#include "engine/world/World.h"
#include "framework/core/V.h"
#include "framework/core/VGameMachine.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MScene.h"
#include "game/base/tables/Activity_openSheetData.h"
#include "game/events/MActivityModule.h"
#include "game/events/MActivityOpenModule.h"
#include "game/events/MFestivalModule.h"
#include "game/farmnote/MZuvuNoteModule.h"
#include "game/home/MHomeScene.h"
#include "game/home/panels/MHomePanel.h"
#include "game/rewards/MLotteryModule.h"
#include "game/rewards/MSuperLotteryModule.h"
#include "game/rewards/MToolBasketModule.h"
#include "game/shell/panels/MFirstLoadingPanel.h"
#include "game/startup/MEntryTemplate.h"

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

// Which of the timed features is not open; empty when all are.
std::string ClosedTimedFeature() {
    using Lurix::V;
    if (!V::Module<Lurix::MActivityModule>()->activityIsOpen()) return "the event ladder";
    if (!V::Module<Lurix::MFestivalModule>()->festivalIsOpen()) return "the Festival";
    if (!V::Module<Lurix::MZuvuNoteModule>()->zuvuNoteIsOpen()) return "the pass";
    if (!V::Module<Lurix::MLotteryModule>()->LotteryIsOpen()) return "the wheel";
    if (!V::Module<Lurix::MSuperLotteryModule>()->LotteryIsOpen()) return "the super lottery";
    if (!V::Module<Lurix::MToolBasketModule>()->ToolBasketIsOpen()) return "the tool basket";
    return {};
}

// A player at level 17 on a Saturday inside the pass's window, every schedule row switched on and
// unlocked (the rows that ship switched off as well), the launch's pop-ups seen.
void BM_HomeScreenFrameWithEveryTimedFeature(benchmark::State& state) {
    using Lurix::V;
    const auto data = bench_support::PrepareGameData("zuvu_home_timed_bench");
    {
        engine::World world;
        if (const std::string error = bench_support::BootToHome(world); !error.empty()) {
            state.SkipWithError(error.c_str());
            return;
        }
        engine::Clock::Pin(engine::DateTime(2027, 1, 2, 12, 0, 0));
        const auto archive = V::ArchiveModule<Lurix::MArchiveModule>();
        archive->setNextLevel(17);
        archive->setSevenDayLoginIsOpend(true);
        archive->setActivityIsWelcome(true);
        const auto schedule = V::Module<Lurix::MActivityOpenModule>();
        for (const auto& row : V::SheetData<Lurix::Activity_openSheetData>()->rows()) {
            row->open_state = true;
            if (const auto record = schedule->GetOpenData(static_cast<Lurix::EActivityOpenFunc>(row->func)))
                record->Open();
        }
        // The polls of the home icons and the events' first looks.
        bench_support::RunUntil(
            world, [] { return false; }, 120);
        const std::string closed = ClosedTimedFeature();
        const auto home = V::Panel<Lurix::MHomePanel>();
        if (!closed.empty()) {
            state.SkipWithError((closed + " did not open").c_str());
        } else if (!home || !home->isOpened()) {
            state.SkipWithError("a pop-up took the home screen's place");
        } else {
            for (auto _ : state) world.RunFrame(1.0 / 60);
        }
        engine::Clock::Reset();
    }
    bench_support::ReleaseGameData(data);
}
BENCHMARK(BM_HomeScreenFrameWithEveryTimedFeature)->Unit(benchmark::kMicrosecond);

}  // namespace
