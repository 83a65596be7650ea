// Play on the Festival panel up to the opened board of the two-board first Festival level: the
// preload of both layouts, the grass and plain card views, the coin effects and the level's
// panels, then the board panel's opening; the logic of those frames summed (nothing is drawn
// headless). Target: under 30 ms.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/BenchBoot.h"
#include "engine/time/Time.h"
#include "engine/world/World.h"
#include "framework/core/V.h"
#include "framework/ui/VUIModule.h"
#include "game/base/MArchiveModule.h"
#include "game/base/tables/Activity_openSheetData.h"
#include "game/events/MActivityOpenModule.h"
#include "game/events/MFestivalModule.h"
#include "game/events/panels/MFestivalPanel.h"
#include "game/levels/panels/LevelPanelTools.h"
#include "game/levels/panels/MGameBgPanel.h"
#include "game/levels/panels/MPlayPanel.h"

namespace {

using Lurix::V;

// Unlike bench_support::RunUntil this never sleeps, so it can be used inside the measure without
// timing the pacing. The condition is tested before each frame and once more at the end, so a
// board that opens on the last frame still counts.
bool RunFramesUntil(engine::World& world, const std::function<bool()>& done, int frames) {
    for (int i = 0; i < frames && !done(); ++i) world.RunFrame(1.0 / 60);
    return done();
}

void BM_FestivalPlayToBoard(benchmark::State& state) {
    const auto data = bench_support::PrepareGameData("zuvu_festival_play_bench");
    {
        // The inner scope ends the world before ReleaseGameData closes the store and removes the
        // folder.
        engine::World world;
        if (const std::string error = bench_support::BootToHome(world); !error.empty()) {
            state.SkipWithError(error.c_str());
            return;
        }
        const auto archive = V::ArchiveModule<Lurix::MArchiveModule>();
        archive->setNextLevel(12);
        const auto schedule = V::Module<Lurix::MActivityOpenModule>();
        // Only the Festival's rows are switched on, in the loaded table itself, and the row is
        // switched before its record is opened. The record may be missing, hence the test; whether
        // the Festival really opened is checked below.
        for (const auto& row : V::SheetData<Lurix::Activity_openSheetData>()->rows()) {
            if (row->func != static_cast<int32_t>(Lurix::EActivityOpenFunc::Festival)) continue;
            row->open_state = true;
            if (const auto record = schedule->GetOpenData(Lurix::EActivityOpenFunc::Festival)) record->Open();
        }
        const auto festival = V::Module<Lurix::MFestivalModule>();
        const auto ui = V::UIModule();
        const auto panel = V::Panel<Lurix::MFestivalPanel>();
        const auto board = V::Panel<Lurix::MPlayPanel>();
        if (!festival->festivalIsOpen()) {
            state.SkipWithError("the Festival did not open");
            return;
        }
        ui->OpenPanel<Lurix::MGameBgPanel>();
        for (auto _ : state) {
            state.PauseTiming();
            // Set again on every pass, so that all ten open the same first level.
            archive->setFestivalCurLevel(1);
            Lurix::LevelPanelTools::BackToEventPanel(Lurix::ELevel::FestivalLevels);
            // Untimed and paced at real time, which gives work on other threads its time. The
            // board must be closed as well: if it were still open, the timed wait below would end
            // at once and measure little more than the click.
            if (!bench_support::RunUntil(
                    world, [&] { return panel->isOpened() && board->isClosed(); }, 600)) {
                state.SkipWithError("the Festival panel did not come back");
                break;
            }
            state.ResumeTiming();
            // The measure is this click and the frames after it, run back to back until the board
            // is open.
            panel->OnClickPlay();
            if (!RunFramesUntil(
                    world, [&] { return board->isOpened(); }, 600)) {
                // SkipWithError does not leave the loop by itself, so the break has to follow.
                state.SkipWithError("the board did not open");
                break;
            }
        }
    }
    bench_support::ReleaseGameData(data);
}
// The count is fixed at ten because each pass also waits in real time outside the measure; a count
// chosen from the timed part alone could make the run very long.
BENCHMARK(BM_FestivalPlayToBoard)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
