// Screens at rest, drawn as the window draws them: each frame's logic, then the picture drawn
// off-screen with the software renderer only where it changed (checked once a wake-up, every 8th
// frame, once the picture rests, as the window does), redrawn over the farm from the picture kept
// below the change. Counters: the share of pixels drawn against drawing the whole output every
// frame, frames that drew and frames that drew the whole output.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <utility>

#include "bench/BenchBoot.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/FramePacer.h"
#include "engine/render/Render.h"
#include "engine/ui/Button.h"
#include "engine/world/World.h"
#include "framework/core/V.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MScene.h"
#include "game/home/MHomeScene.h"
#include "game/home/panels/MHomePanel.h"
#include "game/levels/panels/MGameEntryPanel.h"
#include "game/levels/panels/MGamingPanel.h"
#include "game/shell/panels/MFirstLoadingPanel.h"
#include "game/startup/MEntryTemplate.h"

namespace {

// The window of a 1080 x 1920 screen on a desktop a little smaller.
constexpr int kWidth = 972;
constexpr int kHeight = 1728;
// 24 s of frames at 60 a second: one period of the farm's flock, launched every 24 s and in
// view for most of it, so the share drawn does not hang on where in its flight the count starts.
constexpr int kFrames = 24 * 60;

// Frames of the world, the picture drawn where it changed and checked as the window checks it:
// every frame until it has stayed the same for a burst's length of frames, then once a wake-up.
class RestingWindow {
  public:
    RestingWindow(engine::World& world, engine::OffscreenTarget& target, engine::Presenter& presenter)
        : world_(world), target_(target), presenter_(presenter) {}

    // What the screen shows when it opens (the farm's camera easing in, a panel's entrance) is
    // not rest: frames run until no frame has drawn the whole output for two seconds.
    void Settle() {
        for (int i = 0, sinceWhole = 0; i < 1800 && sinceWhole < 120; ++i) {
            ++sinceWhole;
            if (Frame() && presenter_.stats().pixelsDrawn >= Whole()) sinceWhole = 0;
        }
        drawn = drawingFrames = wholeFrames = frames = 0;
        next_ = std::chrono::steady_clock::now();
    }
    // One frame at its time (a construction's count-down reads the clock); true when it drew.
    bool Frame() {
        next_ += std::chrono::microseconds(16667);
        std::this_thread::sleep_until(next_);
        world_.RunFrame(1.0 / 60);
        ++frames;
        ++sinceCheck_;
        if (unchanged_ >= engine::FramePacer::kFramesBeforeRest &&
            frames % engine::FramePacer::kRestingBurst != 0)
            return false;
        if (!presenter_.DrawFrameIfChanged(std::exchange(sinceCheck_, 0))) {
            ++unchanged_;
            return false;
        }
        unchanged_ = 0;
        target_.Flush();
        ++drawingFrames;
        drawn += presenter_.stats().pixelsDrawn;
        if (presenter_.stats().pixelsDrawn >= Whole()) ++wholeFrames;
        return true;
    }
    int64_t Whole() const { return static_cast<int64_t>(kWidth) * kHeight; }
    void Report(benchmark::State& state) const {
        state.counters["drawn_percent"] =
            frames > 0 ? 100.0 * static_cast<double>(drawn) / static_cast<double>(Whole() * frames) : 0;
        state.counters["drawing_frames"] = static_cast<double>(drawingFrames);
        state.counters["whole_frames"] = static_cast<double>(wholeFrames);
        state.counters["frames"] = static_cast<double>(frames);
    }

    int64_t drawn = 0, drawingFrames = 0, wholeFrames = 0, frames = 0;

  private:
    engine::World& world_;
    engine::OffscreenTarget& target_;
    engine::Presenter& presenter_;
    int unchanged_ = engine::FramePacer::kFramesBeforeRest;
    int sinceCheck_ = 0;
    std::chrono::steady_clock::time_point next_ = std::chrono::steady_clock::now();
};

// Boots to home, goes on to what `onward` brings up (nothing for home itself), then draws 24 s
// of rest per iteration, its frames paced at real time: the time to read is the CPU time.
void MeasureRest(benchmark::State& state, const std::function<std::string(engine::World&)>& onward,
                 const engine::Json& members = engine::Json::object()) {
    const auto data = bench_support::PrepareGameData("zuvu_rest_bench");
    {
        engine::World world;
        world.setGuiPassEnabled(true);
        std::string error = bench_support::BootToHome(world, members);
        if (error.empty() && onward) error = onward(world);
        if (!error.empty()) {
            state.SkipWithError(error.c_str());
            bench_support::ReleaseGameData(data);
            return;
        }
        engine::OffscreenTarget target;
        if (!target.Create(kWidth, kHeight, error)) {
            state.SkipWithError(error.c_str());
            bench_support::ReleaseGameData(data);
            return;
        }
        engine::Presenter presenter(target.renderer());
        if (!presenter.OpenFonts(engine::FontPaths{}, error)) {
            state.SkipWithError(error.c_str());
            bench_support::ReleaseGameData(data);
            return;
        }
        presenter.KeepPictureBelowChanges(target.pixelFormat());
        presenter.DrawFrame();
        RestingWindow window(world, target, presenter);
        window.Settle();
        for (auto _ : state) {
            for (int i = 0; i < kFrames; ++i) window.Frame();
        }
        window.Report(state);
    }
    bench_support::ReleaseGameData(data);
}

// A returning player's home over the farm, its birds flying. Goal: drawn_percent under 2.
void BM_HomeAtRestDrawnWhereItChanged(benchmark::State& state) {
    MeasureRest(state, nullptr);
}
BENCHMARK(BM_HomeAtRestDrawnWhereItChanged)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same home while the farmhouse's two-minute construction counts down (its first step built,
// the second started from the tip): the label changes once a second. Goal: drawn_percent under 2.
void BM_HomeBuildingAtRestDrawnWhereItChanged(benchmark::State& state) {
    const engine::Json members = engine::Json::parse(R"({
        "_itemDataList": [{"_key": 10001, "_num": 1000}, {"_key": 10002, "_num": 10}, {"_key": 10007, "_num": 1}],
        "taskData": {"dynamicDataList": [{"_key": 100101, "_uiUnchainedDraw": true},
            {"_key": 102502, "_isFinished": true, "_uiUnchainedDraw": true, "_uiFinishedDraw": true}]},
        "buildingData": {"dynamicDataList": [{"_key": 20001, "_level": 0, "_triggerTaskKey": 100101,
            "_costStars": 1}]}})");
    MeasureRest(
        state,
        [](engine::World& world) -> std::string {
            for (int step = 0; step < 2; ++step) {
                auto* object = engine::SceneObject::Find(
                    "Lurix/scene_info_panel_canvas/scene_info_panel(Clone)/20001/start_node_button");
                auto* button = object != nullptr ? object->GetComponent<engine::Button>() : nullptr;
                if (button == nullptr) return "no build button on the farmhouse's tip";
                button->Press();
                bench_support::RunUntil(
                    world, [] { return false; }, step == 0 ? 400 : 120);
            }
            return {};
        },
        members);
}
BENCHMARK(BM_HomeBuildingAtRestDrawnWhereItChanged)->Unit(benchmark::kMillisecond)->Iterations(1);

// Level 5 dealt and left alone. Goal: drawn_percent 0, no frame drawn.
void BM_LevelAtRestDrawnWhereItChanged(benchmark::State& state) {
    MeasureRest(state, [](engine::World& world) -> std::string {
        using Lurix::V;
        V::Panel<Lurix::MHomePanel>()->OnClickPlayButton();
        if (!bench_support::RunUntil(
                world,
                [] {
                    return V::Panel<Lurix::MGameEntryPanel>() &&
                           V::Panel<Lurix::MGameEntryPanel>()->isOpened();
                },
                600)) {
            return "the level's entry did not open";
        }
        bench_support::RunUntil(
            world, [] { return false; }, 30);
        V::Panel<Lurix::MGameEntryPanel>()->OnClickNextButton();
        if (!bench_support::RunUntil(
                world,
                [] { return V::Panel<Lurix::MGamingPanel>() && V::Panel<Lurix::MGamingPanel>()->isOpened(); },
                900)) {
            return "the level did not open";
        }
        return {};
    });
}
BENCHMARK(BM_LevelAtRestDrawnWhereItChanged)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
