// Tests of the world frame: phase order, fixed steps, pause and quit, an entry-like component, teardown.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/object/Objects.h"
#include "engine/routine/Routines.h"
#include "engine/scene/Scenes.h"
#include "engine/world/World.h"
#include "tests/engine/object/Probe.h"
#include "tests/support/EngineWorld.h"

namespace worldtest {

using engine::FramePhase;
using engine::Routine;
using engine::SceneObject;
using objecttest::Probe;
using Strings = std::vector<std::string>;

// A web request stand-in: polled until done.
struct Request {
    // Set by the test between the routine's polls; nothing else completes the request.
    bool done = false;
    bool isDone() const { return done; }
};

// Shaped like the application entry: a component on an object kept across scenes that uses
// every hook and, once started, waits two frames and then on requests.
class Entry : public engine::Component {
    ENGINE_TYPE(Entry, engine::Component)

    Strings events;
    // One request is held by shared pointer and the other by value, so that the routine awaits
    // both forms.
    std::shared_ptr<Request> config = std::make_shared<Request>();
    Request manifest;
    int frames = 0;
    int fixedSteps = 0;
    int lateFrames = 0;
    int guiPasses = 0;
    // Stays -1 until the routine has run to its end, which is what the boot test waits for.
    int bootFrame = -1;

  protected:
    void Created() override { events.push_back("Created"); }
    void Started() override {
        events.push_back("Started");
        StartRoutine(Boot());
    }
    void Frame() override { ++frames; }
    void FixedStep() override { ++fixedSteps; }
    void LateFrame() override { ++lateFrames; }
    void GuiPass() override { ++guiPasses; }
    void Paused(bool paused) override { events.push_back(paused ? "Paused" : "Resumed"); }
    void Quitting() override { events.push_back("Quitting"); }
    void Destroyed() override { events.push_back("Destroyed"); }

  private:
    // Each wait leaves a trace in the events. Started in frame 1, the routine passes two NextFrame
    // waits and so reports "waiting 3".
    Routine Boot() {
        events.push_back("boot " + std::to_string(engine::Time::frameCount()));
        co_await engine::NextFrame{};
        co_await engine::NextFrame{};
        events.push_back("waiting " + std::to_string(engine::Time::frameCount()));
        // Once this lets the routine through, the config is done and awaiting it again holds
        // nothing up; the manifest decides when the boot ends.
        co_await engine::WaitUntil{[this] { return config->isDone(); }};
        co_await config;
        co_await manifest;
        bootFrame = engine::Time::frameCount();
        events.push_back("booted " + std::to_string(bootFrame));
    }
};
ENGINE_TYPE_DEFINE(Entry, "Test.Entry")

namespace {

class WorldTest : public testing_support::EngineWorldTest {
  protected:
    void SetUp() override {
        EngineWorldTest::SetUp();
        // The journal is static and outlives a test, so entries of an earlier one would otherwise
        // be counted here.
        Probe::Journal().clear();
    }
};

// Waits before it writes, so starting it leaves no entry; each later resumption leaves one.
Routine Marker(const char* text) {
    for (;;) {
        co_await engine::NextFrame{};
        Probe::Journal().push_back(text);
    }
}

TEST_F(WorldTest, AFrameRunsItsPhasesInOrder) {
    // Makes a hook that writes the given text to the journal, so hooks and component calls share
    // one sequence.
    const auto note = [](const char* text) { return [text] { Probe::Journal().push_back(text); }; };
    // The hooks are added in the reverse of the order in which they run, so the journal can come
    // out right only by phase.
    world().AddFrameHook(FramePhase::EndOfFrame, note("EndOfFrame"));
    world().AddFrameHook(FramePhase::AfterLate, note("AfterLate"));
    world().AddFrameHook(FramePhase::AfterRoutines, note("AfterRoutines"));
    const uint64_t before = world().AddFrameHook(FramePhase::BeforeFrame, note("BeforeFrame"));
    world().setGuiPassEnabled(true);
    SceneObject* o = SceneObject::Create("o");
    auto* probe = o->AddComponent<Probe>();
    probe->StartRoutine(Marker("routine"));
    // Destroy is deferred: the object still gets its GUI pass, and is disabled and destroyed after
    // the EndOfFrame hook.
    probe->action = [o](std::string_view hook) {
        if (hook == "LateFrame") engine::Object::Destroy(o);
    };
    // Drops what creating the object wrote, leaving the frame alone to be compared.
    Probe::Journal().clear();
    // 0.04 s reaches two fixed steps.
    world().RunFrame(0.04);
    EXPECT_EQ(Probe::Journal(), (Strings{"BeforeFrame", "o:Started", "o:Frame", "routine", "AfterRoutines",
                                         "o:FixedStep", "o:FixedStep", "o:LateFrame", "AfterLate",
                                         "o:GuiPass", "EndOfFrame", "o:Disabled", "o:Destroyed"}));

    // With this hook removed and the object gone along with its routine, the next frame leaves
    // just the other three hooks' entries.
    world().RemoveFrameHook(before);
    Probe::Journal().clear();
    RunFrames(1);
    EXPECT_EQ(Probe::Journal(), (Strings{"AfterRoutines", "AfterLate", "EndOfFrame"}));
}

TEST_F(WorldTest, FixedStepsFollowTheTimeScale) {
    struct Case {
        float scale;
        // Sixty frames of 1/60 s make one second, which holds 50 steps of 0.02 s at scale 1. The
        // scale multiplies that, and 0 stops the steps.
        int steps;
    } cases[] = {{1, 50}, {2, 100}, {0.5f, 25}, {0, 0}};
    for (const auto& c : cases) {
        engine::Time::Reset();
        engine::Time::setTimeScale(c.scale);
        SceneObject* o = SceneObject::Create("o");
        o->AddComponent<Probe>();
        Probe::Journal().clear();
        RunFrames(60);
        EXPECT_EQ(Probe::Entries("FixedStep").size(), static_cast<size_t>(c.steps)) << "scale " << c.scale;
        // The filter matches part of an entry, so the colon keeps LateFrame out. Frame runs sixty
        // times at each scale, zero included.
        EXPECT_EQ(Probe::Entries(":Frame").size(), 60u);
        // The probe has to go before the next case, or its steps would be counted there too.
        engine::Object::DestroyImmediate(o);
    }
}

TEST_F(WorldTest, AHugeTimeScaleEndsTheFrameWithCappedFixedSteps) {
    // Scaled this far, one frame covers more fixed steps than could ever be run, so without the
    // cap the frame would not end.
    for (float scale : {1e30f, 3e38f}) {
        engine::Time::Reset();
        engine::Time::setTimeScale(scale);
        SceneObject* o = SceneObject::Create("o");
        o->AddComponent<Probe>();
        Probe::Journal().clear();
        RunFrames(2);
        // The second frame is capped just like the first, whatever time the first left over.
        EXPECT_EQ(Probe::Entries("FixedStep").size(), 2u * engine::World::kMaxFixedStepsPerFrame) << scale;
        engine::Object::DestroyImmediate(o);
    }
    // Not a number: the scale in force stays.
    engine::Time::setTimeScale(2);
    engine::Time::setTimeScale(std::numeric_limits<float>::quiet_NaN());
    // Infinity is refused in the same way, so 2 is still in force after both calls.
    engine::Time::setTimeScale(std::numeric_limits<float>::infinity());
    EXPECT_EQ(engine::Time::timeScale(), 2);
}

TEST_F(WorldTest, PauseAndQuitReachEveryEnabledComponent) {
    SceneObject::Create("a")->AddComponent<Probe>();
    // Two ways of being out of reach: this component is disabled itself, while the one on "c" is
    // enabled but sits on an inactive object. Neither may appear in the journal.
    SceneObject::Create("b")->AddComponent<Probe>()->setEnabled(false);
    SceneObject* c = SceneObject::Create("c");
    c->AddComponent<Probe>();
    c->SetActive(false);
    Probe::Journal().clear();
    world().RaisePause(true);
    world().RaisePause(false);
    world().RaiseQuit();
    EXPECT_EQ(Probe::Journal(), (Strings{"a:Paused", "a:Resumed", "a:Quitting"}));
}

TEST_F(WorldTest, RunUntilSaysWhetherTheConditionCameTrue) {
    // The second argument is the most frames to run. The first call stops as soon as the count is
    // 10; the second uses up all its five frames and returns false at 15.
    EXPECT_TRUE(RunUntil([] { return engine::Time::frameCount() == 10; }, 20));
    EXPECT_EQ(engine::Time::frameCount(), 10);
    EXPECT_FALSE(RunUntil([] { return false; }, 5));
    EXPECT_EQ(engine::Time::frameCount(), 15);
    EXPECT_EQ(engine::Clock::LocalNow(), TestNow());
}

TEST_F(WorldTest, AnEntryKeptAcrossScenesBootsThroughItsRoutine) {
    SceneObject* object = SceneObject::Create("Entry");
    // Must come before the scenes are replaced below, which would otherwise take the object with
    // them.
    engine::KeepAcrossScenes(object);
    auto* entry = object->AddComponent<Entry>();
    world().setGuiPassEnabled(true);
    // The requests finish on their own frames, as if polled by the web layer.
    world().AddFrameHook(FramePhase::BeforeFrame, [entry] {
        // Set before the frame's routines run, so a request done in frame 6 is seen in frame 6,
        // and the manifest ends the boot in frame 8.
        if (engine::Time::frameCount() == 6) entry->config->done = true;
        if (engine::Time::frameCount() == 8) entry->manifest.done = true;
    });
    RunFrames(2);
    // Falls in the middle of the routine's two-frame wait, which must carry on into the new scene.
    engine::ReplaceScenes("Lurix/Empty");
    EXPECT_TRUE(RunUntil([entry] { return entry->bootFrame >= 0; }, 20));
    EXPECT_EQ(entry->events, (Strings{"Created", "Started", "boot 1", "waiting 3", "booted 8"}));
    // Eight calls in eight frames: the frame that starts the component also calls its Frame.
    EXPECT_EQ(entry->frames, 8);
    EXPECT_EQ(entry->lateFrames, 8);
    EXPECT_EQ(entry->guiPasses, 8);
    EXPECT_EQ(entry->fixedSteps, 6) << "8/60 s holds six 0.02 s steps";

    world().RaisePause(true);
    world().RaiseQuit();
    engine::Object::DestroyImmediate(object);
    EXPECT_EQ(Strings(entry->events.end() - 3, entry->events.end()),
              (Strings{"Paused", "Quitting", "Destroyed"}));
}

// Components that each override one frame hook, or none, and note every call in the journal.
class FrameOnly : public engine::Component {
    ENGINE_TYPE(FrameOnly, engine::Component)

  protected:
    void Frame() override { Probe::Journal().push_back(name() + ":Frame"); }
};
ENGINE_TYPE_DEFINE(FrameOnly, "Test.FrameOnly")

class LateOnly : public engine::Component {
    ENGINE_TYPE(LateOnly, engine::Component)

  protected:
    void LateFrame() override { Probe::Journal().push_back(name() + ":LateFrame"); }
};
ENGINE_TYPE_DEFINE(LateOnly, "Test.LateOnly")

// Inherits its Frame from FrameOnly: it must keep being called.
class FrameByInheritance : public FrameOnly {
    ENGINE_TYPE(FrameByInheritance, FrameOnly)
};
ENGINE_TYPE_DEFINE(FrameByInheritance, "Test.FrameByInheritance")

class NoHooks : public engine::Component {
    ENGINE_TYPE(NoHooks, engine::Component)
};
ENGINE_TYPE_DEFINE(NoHooks, "Test.NoHooks")

TEST_F(WorldTest, EachFrameHookRunsOnlyItsOwnComponentsInTheOrderTheyWereEnabled) {
    world().setGuiPassEnabled(true);
    // The checks use the difference from this count, so components already in the world do not
    // matter.
    const size_t before = world().frameHookComponentCount();
    SceneObject::Create("a")->AddComponent<Probe>();
    SceneObject::Create("b")->AddComponent<FrameOnly>();
    SceneObject::Create("c")->AddComponent<LateOnly>();
    SceneObject::Create("d")->AddComponent<FrameByInheritance>();
    // None of these overrides a frame hook, so the fifty must not add to the count.
    for (int i = 0; i < 50; ++i) SceneObject::Create("idle")->AddComponent<NoHooks>();
    SceneObject* e = SceneObject::Create("e");
    e->AddComponent<Probe>();
    // The frame in which the components start is left out; the journal is compared for the next
    // one.
    RunFrames(1);
    Probe::Journal().clear();
    RunFrames(1);
    // The filter "Frame" also matches LateFrame, which shows that the Frame calls all come before
    // the first LateFrame.
    EXPECT_EQ(Probe::Entries("Frame"), (Strings{"a:Frame", "b:Frame", "d:Frame", "e:Frame", "a:LateFrame",
                                                "c:LateFrame", "e:LateFrame"}));
    // The four are "a", "b", "d" and "e"; "d" counts because it inherits Frame.
    EXPECT_EQ(world().frameHookComponentCount() - before, 4u) << "the components without Frame left its list";

    // Enabled again, a component runs after those enabled before it, as before the lists were split;
    // one without the hook does not come back to its list.
    auto* b = SceneObject::Find("b")->GetComponent<FrameOnly>();
    b->setEnabled(false);
    b->setEnabled(true);
    // Removes "e" from both lists, which takes the count from four to three.
    engine::Object::DestroyImmediate(e);
    auto* c = SceneObject::Find("c")->GetComponent<LateOnly>();
    c->setEnabled(false);
    c->setEnabled(true);
    Probe::Journal().clear();
    RunFrames(1);
    // "b" now comes after "d", having been enabled last. "c" is back among the LateFrame calls
    // without adding to the Frame count.
    EXPECT_EQ(Probe::Entries("Frame"),
              (Strings{"a:Frame", "d:Frame", "b:Frame", "a:LateFrame", "c:LateFrame"}));
    EXPECT_EQ(world().frameHookComponentCount() - before, 3u);
}

TEST_F(WorldTest, ComponentsStartOnceEachInTheOrderTheyWereEnabled) {
    auto* a = SceneObject::Create("a")->AddComponent<Probe>();
    auto* b = SceneObject::Create("b")->AddComponent<Probe>();
    auto* c = SceneObject::Create("c")->AddComponent<Probe>();
    auto* later = SceneObject::Create("later")->AddComponent<Probe>();
    // Disabled before its first frame, so it does not start until it is enabled again further
    // down.
    later->setEnabled(false);
    SceneObject* gone = SceneObject::Create("gone");
    gone->AddComponent<Probe>();
    // Destroyed while still waiting to start, so it must not show up among the started.
    engine::Object::DestroyImmediate(gone);
    // Enabled again while others start, b starts after c; one made then starts in the same frame.
    a->action = [b](std::string_view hook) {
        if (hook != "Started") return;
        b->setEnabled(false);
        b->setEnabled(true);
        SceneObject::Create("d")->AddComponent<Probe>();
    };
    // Limits the hook to one new object; otherwise each frame would make another "e".
    bool made = false;
    c->action = [&made](std::string_view hook) {
        if (hook != "Frame" || made) return;
        made = true;
        SceneObject::Create("e")->AddComponent<Probe>();
    };
    Probe::Journal().clear();
    RunFrames(1);
    // "b" gave up its place by being disabled and went to the end, behind "c"; "d" was made after
    // that and so comes last.
    EXPECT_EQ(Probe::Entries("Started"), (Strings{"a:Started", "c:Started", "b:Started", "d:Started"}));

    later->setEnabled(true);
    // "b" has started already, so enabling it once more must not start it a second time.
    b->setEnabled(false);
    b->setEnabled(true);
    Probe::Journal().clear();
    RunFrames(2);
    EXPECT_EQ(Probe::Entries("Started"), (Strings{"e:Started", "later:Started"}))
        << "made in a Frame hook, it waits a frame; none starts twice";
}

// Counts the routines that are alive. The loop has no end, so the count goes down only when the
// suspended routine is destroyed and the local's destructor runs. The counter is held by reference
// and must outlive the routine.
Routine Forever(int& alive) {
    ++alive;
    struct Down {
        int& n;
        ~Down() { --n; }
    } down{alive};
    for (;;) co_await engine::NextFrame{};
}

// A plain test without the fixture, because the fixture has a world of its own and a second one
// throws.
TEST(World, OnlyOneAtATimeAndItsEndDestroysEverything) {
    int alive = 0;
    Probe::Journal().clear();
    {
        engine::World world;
        EXPECT_EQ(engine::World::Current(), &world);
        EXPECT_THROW(engine::World second, std::logic_error);
        SceneObject* kept = SceneObject::Create("kept");
        engine::KeepAcrossScenes(kept);
        // One routine belongs to a component and the other, started below, to the world itself;
        // the end of the world has to destroy both.
        kept->AddComponent<Probe>()->StartRoutine(Forever(alive));
        SceneObject::Create("plain")->AddComponent<Probe>();
        world.routines().Start(Forever(alive));
        world.RunFrames(3, 1.0 / 60);
        EXPECT_EQ(alive, 2);
        // Leaves the journal empty for what the world's destructor writes at the closing brace.
        Probe::Journal().clear();
    }
    EXPECT_EQ(engine::World::Current(), nullptr);
    EXPECT_EQ(alive, 0);
    // The plain object goes first although the kept one was created before it, and each is
    // disabled before it is destroyed.
    EXPECT_EQ(Probe::Journal(),
              (Strings{"plain:Disabled", "plain:Destroyed", "kept:Disabled", "kept:Destroyed"}));
    // Without a world, creating an object gives null.
    EXPECT_EQ(SceneObject::Create("after"), nullptr);
    // Time is static and keeps the frames counted here after the world has ended.
    engine::Time::Reset();
}

}  // namespace
}  // namespace worldtest
