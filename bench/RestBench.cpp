// The home screen at rest, drawn as the window draws it: a returning player's home over the farm
// with its birds, each frame's logic, then the picture drawn off-screen with the software
// renderer only where it changed (checked every 4th frame once the picture rests, as the window
// does). Counters: the share of pixels drawn against drawing the whole output every frame (goal
// under 2 %), frames that drew and frames that drew the whole output.
#include <benchmark/benchmark.h>

#include "bench/BenchBoot.h"
#include "engine/render/Render.h"
#include "engine/world/World.h"
#include "framework/core/V.h"
#include "game/home/MHomeScene.h"
#include "game/home/panels/MHomePanel.h"
#include "game/shell/MArchiveModule.h"
#include "game/shell/MEntryTemplate.h"
#include "game/shell/MScene.h"
#include "game/shell/panels/MFirstLoadingPanel.h"

namespace {

// The window of a 1080 x 1920 screen on a desktop a little smaller.
constexpr int kWidth = 972;
constexpr int kHeight = 1728;
// Ten seconds of frames at 60 a second.
constexpr int kFrames = 600;
constexpr int kRestingFrames = 30;

void BM_HomeAtRestDrawnWhereItChanged(benchmark::State& state) {
    const auto data = bench_support::PrepareGameData("zuvu_rest_bench");
    {
        engine::World world;
        world.setGuiPassEnabled(true);
        if (const std::string error = bench_support::BootToHome(world); !error.empty()) {
            state.SkipWithError(error.c_str());
            return;
        }

        engine::OffscreenTarget target;
        std::string error;
        if (!target.Create(kWidth, kHeight, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        engine::Presenter presenter(target.renderer());
        if (!presenter.OpenFonts(engine::FontPaths{}, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        presenter.DrawFrame();
        int64_t drawn = 0, drawingFrames = 0, wholeFrames = 0, frames = 0;
        const int64_t whole = static_cast<int64_t>(kWidth) * kHeight;
        for (auto _ : state) {
            int unchanged = kRestingFrames;
            for (int i = 0; i < kFrames; ++i) {
                world.RunFrame(1.0 / 60);
                ++frames;
                if (unchanged >= kRestingFrames && i % 4 != 0) continue;
                if (!presenter.DrawFrameIfChanged()) {
                    ++unchanged;
                    continue;
                }
                unchanged = 0;
                target.Flush();
                ++drawingFrames;
                drawn += presenter.stats().pixelsDrawn;
                if (presenter.stats().pixelsDrawn >= whole) ++wholeFrames;
            }
        }
        state.counters["drawn_percent"] =
            frames > 0 ? 100.0 * static_cast<double>(drawn) / static_cast<double>(whole * frames) : 0;
        state.counters["drawing_frames"] = static_cast<double>(drawingFrames);
        state.counters["whole_frames"] = static_cast<double>(wholeFrames);
        state.counters["frames"] = static_cast<double>(frames);
    }
    bench_support::ReleaseGameData(data);
}
BENCHMARK(BM_HomeAtRestDrawnWhereItChanged)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
