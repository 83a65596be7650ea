// Tests of the window loop's beat: one frame a frame time, several a wake-up at rest, with the
// game's frame count and time kept to real time.
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "engine/platform/FramePacer.h"

namespace {

using engine::FramePacer;
using Clock = FramePacer::Clock;
constexpr double kFrame = 1.0 / 60;

Clock::time_point At(double seconds) {
    return Clock::time_point{} +
           std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

double Seconds(Clock::time_point t) {
    return std::chrono::duration<double>(t - Clock::time_point{}).count();
}

// Runs the loop the way the window does, waking exactly when asked, for the given seconds:
// the picture is at rest from the given second on. Input at the listed seconds ends a wait.
struct Paced {
    int wakes = 0;
    int frames = 0;
    double gameSeconds = 0;
    // The real time of the last wake-up: the game's time must have reached it (and one frame
    // more: the first frame, with no time behind it, is given a frame's time).
    double lastWake = 0;
};

Paced Simulate(double seconds, double restFrom, std::vector<double> inputs = {}) {
    FramePacer pacer(At(0));
    Paced run;
    double now = 0;
    size_t nextInput = 0;
    bool input = false;
    while (now < seconds - 1e-6) {
        const auto wake = pacer.Begin(At(now), kFrame);
        run.lastWake = now;
        ++run.wakes;
        run.frames += wake.frames;
        run.gameSeconds += wake.frames * wake.frameSeconds;
        const bool resting = !input && now >= restFrom;
        double next = Seconds(pacer.End(At(now), kFrame, resting));
        input = nextInput < inputs.size() && inputs[nextInput] < next;
        if (input) {
            next = inputs[nextInput++];
            pacer.Restart(At(next));
        }
        now = next;
    }
    return run;
}

TEST(FramePacer, AtRestItWakesOnceForSeveralFramesAndKeepsTheFramesAndTheTime) {
    const Paced busy = Simulate(10, 100);
    EXPECT_NEAR(busy.wakes, 600, 1);
    EXPECT_EQ(busy.frames, busy.wakes);
    EXPECT_NEAR(busy.gameSeconds, busy.lastWake + kFrame, 1e-6);

    const Paced rest = Simulate(10, 1);
    EXPECT_NEAR(rest.frames, rest.lastWake * 60 + 1, 1) << "the frames slept through run all the same";
    EXPECT_NEAR(rest.gameSeconds, rest.lastWake + kFrame, 1e-6);
    EXPECT_GT(rest.lastWake, 9.9);
    EXPECT_NEAR(rest.wakes, 60 + 540 / FramePacer::kRestingBurst, 2);

    // Input ends a wait at once; the frames slept through so far still run.
    const Paced touched = Simulate(10, 1, {5.01, 5.02, 7.5});
    EXPECT_NEAR(touched.gameSeconds, touched.lastWake + kFrame, 1e-6);
    EXPECT_GT(touched.wakes, rest.wakes);
    EXPECT_NEAR(touched.frames, touched.lastWake * 60 + 1, 2);
}

TEST(FramePacer, EachWakeUpGivesItsFramesAndTheirTime) {
    struct Case {
        const char* what;
        bool resting;
        double elapsed;
        int frames;
        double frameSeconds;
    } cases[] = {
        {"on the beat", false, kFrame, 1, kFrame},
        {"a late frame", false, 0.05, 1, 0.05},
        {"a stall counts as one slow frame", false, 3, 1, FramePacer::kLongestFrame},
        {"a rest slept through", true, 4 * kFrame, 4, kFrame},
        {"a rest a little short", true, 3.6 * kFrame, 4, 0.9 * kFrame},
        {"a rest ended early by input", true, 2.4 * kFrame, 2, 1.2 * kFrame},
        {"a stall at rest runs at most a burst", true, 2, FramePacer::kRestingBurst,
         FramePacer::kLongestFrame},
        {"no time at all", true, 0, 1, kFrame},
    };
    for (const auto& c : cases) {
        FramePacer pacer(At(10));
        pacer.End(At(10), kFrame, c.resting);
        const auto wake = pacer.Begin(At(10 + c.elapsed), kFrame);
        EXPECT_EQ(wake.frames, c.frames) << c.what;
        EXPECT_NEAR(wake.frameSeconds, c.frameSeconds, 1e-6) << c.what;
    }
}

TEST(FramePacer, TheNextWakeUpFollowsTheBeatAndStartsAgainWhenBehind) {
    FramePacer pacer(At(0));
    EXPECT_NEAR(Seconds(pacer.End(At(0.001), kFrame, false)), kFrame, 1e-6);
    EXPECT_NEAR(Seconds(pacer.End(At(0.02), kFrame, true)), (1 + FramePacer::kRestingBurst) * kFrame, 1e-6);
    EXPECT_NEAR(Seconds(pacer.End(At(1), kFrame, false)), 1, 1e-6) << "behind, the beat starts again";
    pacer.Restart(At(1.5));
    EXPECT_NEAR(Seconds(pacer.End(At(1.5), kFrame, false)), 1.5 + kFrame, 1e-6);
}

}  // namespace
