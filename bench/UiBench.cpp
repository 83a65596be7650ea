// UI and tween benchmarks: a raycast through a canvas of many widgets, and a frame with a
// thousand running tweens.
#include <benchmark/benchmark.h>

#include "engine/anim/Anim.h"
#include "engine/object/Objects.h"
#include "engine/ui/UI.h"
#include "engine/world/World.h"

namespace {

// Times two per-frame costs in a fresh world: finding the widgets under a point, and advancing
// many endless tweens. Both build their scene first and run one untimed frame at this step, so
// first-frame work stays out of the figures. The tween benchmark then reuses the same step for
// each timed frame.
constexpr double kFrame = 1.0 / 60.0;

void RaycastOverManyWidgets(benchmark::State& state) {
    engine::World world;
    engine::Screen::Reset();
    engine::SceneObject* canvasObject = engine::SceneObject::CreateUI("canvas");
    canvasObject->AddComponent<engine::Canvas>();
    canvasObject->AddComponent<engine::PointerRaycaster>();
    const int count = static_cast<int>(state.range(0));
    // A grid of rows, each row an object holding ten widgets, overlapping the pointer in part.
    for (int row = 0; row < count / 10; ++row) {
        engine::SceneObject* rowObject = engine::SceneObject::CreateUI("row", canvasObject);
        for (int i = 0; i < 10; ++i) {
            engine::SceneObject* w = engine::SceneObject::CreateUI("w", rowObject);
            w->rectTransform()->setSizeDelta({100, 100});
            // Columns are 60 apart but widgets 100 wide, so neighbours overlap by 40. Rows repeat
            // every 20: row 23 sits at -350 like row 3, and 1000 widgets put five rows at each
            // height.
            w->rectTransform()->setAnchoredPosition(
                {static_cast<float>(i * 60 - 300), static_cast<float>(row % 20 * 50 - 500)});
            w->AddComponent<engine::Image>();
        }
    }
    world.RunFrame(kFrame);
    engine::UiEventSystem& events = engine::UiEventSystem::Current();
    size_t hits = 0;
    for (auto _ : state) {
        // The hits are summed and passed on so that the raycast's result counts as used.
        hits += events.RaycastAll({540, 960}).size();
        benchmark::DoNotOptimize(hits);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(RaycastOverManyWidgets)->Arg(100)->Arg(1000);

void FrameWithThousandTweens(benchmark::State& state) {
    engine::World world;
    std::vector<float> values(1000, 0.0f);
    std::vector<engine::Transform*> transforms;
    for (int i = 0; i < 500; ++i) {
        // The tweens keep this raw pointer, so the vector is sized up front and must not grow
        // while they run.
        float* v = &values[static_cast<size_t>(i)];
        // Endless loops keep the tweens from finishing, so the load stays the same however many
        // frames are timed.
        engine::Tweens::Float([v] { return *v; }, [v](float x) { *v = x; }, 1, 1)
            ->SetLoops(-1, engine::LoopType::Yoyo);
    }
    for (int i = 0; i < 500; ++i) {
        engine::Transform* t = engine::SceneObject::Create("t")->transform();
        engine::Tweens::Move(t, {10, 0, 0}, 2)
            ->SetLoops(-1, engine::LoopType::Restart)
            .SetEase(engine::Ease::InOutSine);
    }
    world.RunFrame(kFrame);
    for (auto _ : state) world.RunFrame(kFrame);
    // The count is read after the loop, so the rate is based on tweens still active then.
    state.SetItemsProcessed(state.iterations() * engine::Tweens::activeCount());
}
BENCHMARK(FrameWithThousandTweens);

}  // namespace
