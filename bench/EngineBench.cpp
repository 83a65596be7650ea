// Engine benchmarks: one frame of a world with many components, and copying an object tree.
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/object/Objects.h"
#include "engine/world/World.h"

namespace {

// Does next to nothing in both frame hooks, so the time measured is the world's dispatch. While
// enabled it counts two for a frame, one from each hook.
class Counter : public engine::Component {
    ENGINE_TYPE(Counter, engine::Component)
    int frames = 0;

  protected:
    void Frame() override { ++frames; }
    void LateFrame() override { ++frames; }
    // The base copies its part first. The cast relies on copy being a Counter like the source; a
    // field added to the class has to be copied here as well.
    void CloneInto(engine::Component& copy, const engine::CloneMap& map) const override {
        Component::CloneInto(copy, map);
        static_cast<Counter&>(copy).frames = frames;
    }
};
ENGINE_TYPE_DEFINE(Counter, "Bench.Counter")

constexpr double kFrame = 1.0 / 60.0;

void FrameWithThousandComponents(benchmark::State& state) {
    engine::World world;
    // 100 objects of 10 components each, the objects nested two deep.
    for (int i = 0; i < 100; ++i) {
        engine::SceneObject* parent = engine::SceneObject::Create("group");
        engine::SceneObject* o = engine::SceneObject::Create("item", parent);
        for (int c = 0; c < 10; ++c) o->AddComponent<Counter>();
    }
    // One frame before the loop takes whatever the new components need only once, leaving the
    // steady cost to measure.
    world.RunFrame(kFrame);
    for (auto _ : state) world.RunFrame(kFrame);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(world.enabledComponentCount()));
}
BENCHMARK(FrameWithThousandComponents);

// Depth first: a node's first child is built with everything under it before the second is
// considered. All calls share budget by reference and each spends one, so a budget of 50 gives
// exactly 50 nodes. It must be at least 1, as the node is made before the budget is looked at.
engine::SceneObject* BuildTree(engine::SceneObject* parent, int& budget, int fanOut) {
    engine::SceneObject* node = engine::SceneObject::CreateUI("node", parent);
    node->AddComponent<Counter>();
    --budget;
    for (int i = 0; i < fanOut && budget > 0; ++i) BuildTree(node, budget, fanOut);
    return node;
}

void InstantiateFiftyNodeTree(benchmark::State& state) {
    engine::World world;
    int budget = 50;
    engine::SceneObject* original = BuildTree(nullptr, budget, 3);
    int64_t copies = 0;
    for (auto _ : state) {
        engine::SceneObject* copy = engine::Object::Instantiate(original);
        benchmark::DoNotOptimize(copy);
        // No frame runs in this loop, so the destroyed copies would pile up; every 64th pass
        // releases them by hand, and that cost is part of the measure.
        engine::Object::DestroyImmediate(copy);
        // Destroyed copies are kept until the end of a frame.
        if (++copies % 64 == 0) world.ReleaseDestroyed();
    }
    // The 50 is the budget given to BuildTree; the two have to change together.
    state.SetItemsProcessed(copies * 50);
}
BENCHMARK(InstantiateFiftyNodeTree);

}  // namespace
