// Tests of routines: resume order, waits, nesting, stopping with the owner, and frame lifetimes.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/object/Objects.h"
#include "engine/routine/Routines.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/LogCapture.h"

namespace routinetest {

using engine::NextFrame;
using engine::Routine;
using engine::SceneObject;
using Strings = std::vector<std::string>;

// An otherwise empty component, there to own the routines the tests start.
class Host : public engine::Component {
    ENGINE_TYPE(Host, engine::Component)
};
ENGINE_TYPE_DEFINE(Host, "Test.RoutineHost")

// Counts the routine frames alive, to see every one of them destroyed.
struct Guard {
    // Counts Guard locals, which live inside coroutine frames: one rises when a body passes its
    // declaration and falls when the body ends or its suspended frame is destroyed.
    static inline int alive = 0;
    Guard() { ++alive; }
    ~Guard() { --alive; }
    // A copy would lower the count on destruction without having raised it.
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;
};

// Stands in for a web request or a load: something polled until done.
struct Request {
    bool done = false;
    // The member polled when a Request, or a shared_ptr to one, is awaited.
    bool isDone() const { return done; }
};

namespace {

class Routines : public testing_support::EngineWorldTest {
  protected:
    void SetUp() override {
        EngineWorldTest::SetUp();
        // Starts from zero so that a leak in one test does not fail the next.
        Guard::alive = 0;
        host = SceneObject::Create("host")->AddComponent<Host>();
    }
    void TearDown() override {
        // The world has to go first: routines still suspended are freed with it, and only then
        // must the count be zero.
        EngineWorldTest::TearDown();
        EXPECT_EQ(Guard::alive, 0) << "a routine frame outlived the world";
    }
    Host* host = nullptr;
    // Routines hold this by reference, so it has to outlive their frames; as a fixture member it
    // lasts past TearDown.
    Strings log;
};

// Takes name by value so the coroutine frame owns a copy; a reference to the caller's temporary
// would dangle after the first suspension. With ticks 2 it logs a0 at once, a1 after one frame and
// "a done" after two.
Routine Ticker(Strings& log, std::string name, int ticks) {
    Guard guard;
    for (int i = 0; i < ticks; ++i) {
        log.push_back(name + std::to_string(i));
        co_await NextFrame{};
    }
    log.push_back(name + " done");
}

TEST_F(Routines, RunAtOnceToTheFirstSuspensionThenResumeEachFrameInStartOrder) {
    host->StartRoutine(Ticker(log, "a", 2));
    host->StartRoutine(Ticker(log, "b", 1));
    EXPECT_EQ(log, (Strings{"a0", "b0"}));
    RunFrames(1);
    EXPECT_EQ(log, (Strings{"a0", "b0", "a1", "b done"}));
    RunFrames(1);
    EXPECT_EQ(log.back(), "a done");
    EXPECT_EQ(world().routines().count(), 0u);
    EXPECT_EQ(Guard::alive, 0);
}

Routine Sleeper(Strings& log, float seconds, bool unscaled) {
    if (unscaled) {
        co_await engine::WaitSecondsUnscaled{seconds};
    } else {
        co_await engine::WaitSeconds{seconds};
    }
    log.push_back("woke at " + std::to_string(engine::Time::frameCount()));
}

// The expected frames follow from steps of 1/60 second: 0.5 s takes 30 frames, or 60 at half
// scale. At scale 0 a scaled wait never ends while an unscaled one still takes 30, and a wait of
// zero seconds still costs one frame.
TEST_F(Routines, TimedWaitsFollowScaledOrUnscaledTime) {
    struct Case {
        float timeScale;
        bool unscaled;
        float seconds;
        int wakeFrame;  // 0: not within 200 frames
    } cases[] = {
        {1, false, 0.5f, 30}, {0.5f, false, 0.5f, 60}, {0, false, 0.5f, 0},
        {0, true, 0.5f, 30},  {1, false, 0, 1},        {2, true, 1, 60},
    };
    for (const auto& c : cases) {
        // Brings the frame count back to zero, so wakeFrame can be an absolute number in each
        // case.
        engine::Time::Reset();
        engine::Time::setTimeScale(c.timeScale);
        log.clear();
        const auto handle = host->StartRoutine(Sleeper(log, c.seconds, c.unscaled));
        RunUntil([&] { return !log.empty(); }, 200);
        const std::string expected = c.wakeFrame ? "woke at " + std::to_string(c.wakeFrame) : "";
        EXPECT_EQ(log.empty() ? "" : log[0], expected)
            << "scale " << c.timeScale << " unscaled " << c.unscaled;
        // Matters for the case that never wakes: its sleeper is still suspended and would
        // otherwise write into a later case's log.
        host->StopRoutine(handle);
    }
}

// Request and flag stay references into the test body, which must outlive the routine; the
// shared_ptr is copied into the frame and keeps its target alive.
Routine Awaiter(Strings& log, Request& byRef, std::shared_ptr<Request> shared, bool& flag) {
    co_await byRef;
    log.push_back("ref at " + std::to_string(engine::Time::frameCount()));
    co_await shared;
    log.push_back("shared at " + std::to_string(engine::Time::frameCount()));
    co_await engine::WaitUntil{[&flag] { return flag; }};
    log.push_back("until at " + std::to_string(engine::Time::frameCount()));
    co_await engine::WaitWhile{[&flag] { return flag; }};
    log.push_back("while at " + std::to_string(engine::Time::frameCount()));
}

TEST_F(Routines, WaitOnAnythingThatIsDoneOrOnAPredicate) {
    Request request;
    auto shared = std::make_shared<Request>();
    shared->done = true;
    bool flag = false;
    host->StartRoutine(Awaiter(log, request, shared, flag));
    // Three frames pass with the request open, so setting it done lets the routine go on in frame
    // 4.
    RunFrames(3);
    EXPECT_TRUE(log.empty());
    request.done = true;
    RunFrames(1);
    // Something already done or true continues without waiting for a frame.
    EXPECT_EQ(log, (Strings{"ref at 4", "shared at 4"}));
    // The same flag drives both predicates: true ends WaitUntil in frame 5 and holds WaitWhile,
    // and false releases that in frame 6.
    flag = true;
    RunFrames(1);
    EXPECT_EQ(log.back(), "until at 5");
    flag = false;
    RunFrames(1);
    EXPECT_EQ(log.back(), "while at 6");
}

Routine Inner(Strings& log) {
    Guard guard;
    log.push_back("inner start");
    co_await NextFrame{};
    log.push_back("inner end");
}

Routine Outer(Strings& log) {
    log.push_back("outer start");
    // Inner starts inside this await, up to its own suspension, and its end resumes Outer in the
    // same frame, hence "at 1".
    co_await Inner(log);
    log.push_back("outer after inner at " + std::to_string(engine::Time::frameCount()));
    // A default-constructed Routine has no body to run; awaiting it continues at once, so only the
    // NextFrame below costs a frame.
    Routine already;
    co_await already;
    co_await NextFrame{};
    log.push_back("outer end");
}

TEST_F(Routines, ANestedRoutineRunsToItsEndBeforeTheOuterOneGoesOn) {
    host->StartRoutine(Outer(log));
    EXPECT_EQ(log, (Strings{"outer start", "inner start"}));
    RunFrames(1);
    EXPECT_EQ(log, (Strings{"outer start", "inner start", "inner end", "outer after inner at 1"}));
    RunFrames(1);
    EXPECT_EQ(log.back(), "outer end");
    EXPECT_EQ(Guard::alive, 0);
}

TEST_F(Routines, RoutinesStopWithTheirOwnerButNotWhenItIsOnlyDisabled) {
    host->StartRoutine(Ticker(log, "a", 100));
    host->setEnabled(false);
    RunFrames(1);
    // One entry from the start and one from the frame run while disabled.
    EXPECT_EQ(log.size(), 2u) << "a disabled component's routines go on";
    host->sceneObject()->SetActive(false);
    // Checked with no frame run in between: deactivation frees the routine within the call.
    EXPECT_EQ(Guard::alive, 0) << "deactivation stops and frees them";
    host->sceneObject()->SetActive(true);

    // The host is still disabled here; starting a routine depends on its object being active, not
    // on the component being enabled.
    const auto kept = host->StartRoutine(Ticker(log, "k", 100));
    const auto stopped = host->StartRoutine(Ticker(log, "s", 100));
    host->StopRoutine(stopped);
    EXPECT_TRUE(world().routines().IsRunning(kept));
    EXPECT_FALSE(world().routines().IsRunning(stopped));
    EXPECT_EQ(Guard::alive, 1);
    // Suspends inside Inner, whose Guard joins the one from the kept Ticker, so both must go to
    // reach zero.
    host->StartRoutine(Outer(log));
    host->StopAllRoutines();
    EXPECT_EQ(Guard::alive, 0) << "nested frames go too";

    host->StartRoutine(Ticker(log, "d", 100));
    engine::Object::Destroy(host->sceneObject());
    RunFrames(1);
    EXPECT_EQ(Guard::alive, 0);
    EXPECT_EQ(world().routines().count(), 0u);
}

// A coroutine cannot be freed while it is executing, so destroying the owner lets the body run on
// to its next suspension. After that line it must not touch host; log belongs to the fixture and
// stays valid.
Routine SelfDestroying(Strings& log, Host* host) {
    Guard guard;
    co_await NextFrame{};
    engine::Object::DestroyImmediate(host->sceneObject());
    log.push_back("goes on to the next co_await");
    co_await NextFrame{};
    log.push_back("never");
}

TEST_F(Routines, ARoutineThatDestroysItsOwnerEndsAtItsNextSuspension) {
    host->StartRoutine(SelfDestroying(log, host));
    // More frames than the body needs, so a wrongly resumed routine would get to log "never".
    RunFrames(3);
    EXPECT_EQ(log, (Strings{"goes on to the next co_await"}));
    EXPECT_EQ(Guard::alive, 0);
}

Routine Thrower() {
    Guard guard;
    // Suspends first, so the exception comes out of a resume during a frame and not out of
    // StartRoutine.
    co_await NextFrame{};
    throw std::runtime_error("request failed");
}

TEST_F(Routines, AnExceptionEndsTheRoutineWithALogLine) {
    testing_support::LogCapture capture;
    host->StartRoutine(Thrower());
    // The throw happens in the first frame; the second shows that the routine is not resumed or
    // reported again.
    RunFrames(2);
    EXPECT_EQ(capture.Count(engine::LogLevel::Exception, "request failed"), 1);
    EXPECT_EQ(Guard::alive, 0);
}

// Captures live in the lambda object, not in the coroutine frame. The lambda here is a temporary,
// yet name is read two frames later, so StartRoutine has to keep the lambda itself alive.
TEST_F(Routines, ALambdaKeepsItsCapturesForTheWholeRoutine) {
    auto text = std::make_unique<std::string>("captured");
    host->StartRoutine([name = *text, this]() -> Routine {
        co_await NextFrame{};
        co_await NextFrame{};
        log.push_back(name);
    });
    text.reset();
    RunFrames(2);
    EXPECT_EQ(log, (Strings{"captured"}));
}

TEST_F(Routines, NothingStartsOnAnInactiveObject) {
    testing_support::LogCapture capture;
    host->sceneObject()->SetActive(false);
    // The returned handle tests false. Ticker logs in its first step, so the empty log shows that
    // the body never began.
    EXPECT_FALSE(host->StartRoutine(Ticker(log, "x", 1)));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(Guard::alive, 0);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "inactive"));
}

TEST(RoutineScheduler, DestroysSuspendedFramesWhenItGoes) {
    Guard::alive = 0;
    // Declared outside the block because the scheduler's frames refer to it until they are
    // destroyed.
    Strings log;
    {
        engine::RoutineScheduler scheduler;
        scheduler.Start(Ticker(log, "a", 10));
        scheduler.Start(Outer(log));
        // One Guard is Ticker's and the other Inner's; Outer has none of its own.
        EXPECT_EQ(Guard::alive, 2);
    }
    EXPECT_EQ(Guard::alive, 0);
    // A routine never handed to a scheduler never runs and leaves nothing behind.
    { Routine unused = Ticker(log, "b", 1); }
    EXPECT_EQ(log, (Strings{"a0", "outer start", "inner start"}));
}

}  // namespace
}  // namespace routinetest
