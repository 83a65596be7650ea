/*
 * Drives the callback module and the timer by hand, advancing the engine's clock and checking what
 * ran and in which order. Frame() moves the clock by 0.1 s before it updates the module, so a
 * callback is judged against the new time. Callbacks made by Record() append their number to one
 * shared list, whose contents are therefore the order of running. The clock is global, so it is
 * reset around the tests.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/time/Time.h"
#include "framework/core/VCallBackModule.h"
#include "framework/core/VTimer.h"
#include "tests/support/LogCapture.h"

namespace Lurix {
namespace {

class CallBackTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::Time::Reset(); }
    void TearDown() override { engine::Time::Reset(); }
    // One frame of 0.1 s, then the module's update.
    void Frame() {
        engine::Time::BeginFrame(0.1);
        module.DoUpdate();
    }
    RegisterEvent Record(int value) {
        return [this, value](const VArgs&) { order.push_back(value); };
    }
    VCallBackModule module;
    std::vector<int> order;
};

TEST_F(CallBackTest, IdsCountUpAndDelayZeroRunsAtTheNextUpdate) {
    EXPECT_EQ(module.AddCallBack(0, Record(1)), 1u);
    EXPECT_EQ(module.AddCallBack(0, Record(2)), 2u);
    EXPECT_EQ(module.AddCallBack(0, Record(3)), 3u);
    EXPECT_TRUE(order.empty());
    Frame();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    Frame();
    EXPECT_EQ(order.size(), 3u);  // each runs once
    EXPECT_EQ(module.pendingCount(), 0u);
}

TEST_F(CallBackTest, FreedSlotsAreReusedLastFreedFirst) {
    for (int i = 1; i <= 3; ++i) module.AddCallBack(0, Record(i));
    Frame();  // 1, 2, 3 run
    Frame();  // and are removed, in that order
    // The slots were freed as 1, 2, 3 and are handed out from the last: 4 gets the slot of 3, 5
    // that of 2 and 6 that of 1. Running in slot order then gives 6, 5, 4.
    for (int i = 4; i <= 6; ++i) module.AddCallBack(0, Record(i));
    Frame();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 6, 5, 4}));
}

TEST_F(CallBackTest, ScheduledFromACallbackRunsInTheNextUpdate) {
    module.AddCallBack(0, [this](const VArgs&) {
        order.push_back(1);
        module.AddCallBack(0, Record(2));
    });
    Frame();
    EXPECT_EQ(order, (std::vector<int>{1}));
    Frame();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(CallBackTest, DelaysFollowTheScaledClock) {
    module.AddCallBack(0.25f, Record(1));
    // Would be due in the second frame, at 0.2 s, so the empty list after two frames shows that
    // the removal worked.
    const uint32_t cancelled = module.AddCallBack(0.15f, Record(2));
    module.RemoveCallBack(cancelled);
    module.RemoveCallBack(999);  // unknown: nothing
    Frame();
    Frame();
    EXPECT_TRUE(order.empty());
    // At scale 0 the clock stays at 0.2 s. Unscaled time would have reached 0.3 s and run the 0.25
    // s callback one frame early.
    engine::Time::setTimeScale(0);
    Frame();
    EXPECT_TRUE(order.empty());
    engine::Time::setTimeScale(1);
    Frame();
    EXPECT_EQ(order, (std::vector<int>{1}));
}

TEST_F(CallBackTest, AFailingCallbackDefersTheRestToTheNextUpdate) {
    testing_support::LogCapture log;
    module.AddCallBack(0, Record(1));
    module.AddCallBack(0, [](const VArgs&) { throw std::runtime_error("boom"); });
    module.AddCallBack(0, Record(3));
    Frame();
    EXPECT_EQ(order, (std::vector<int>{1}));
    EXPECT_EQ(log.Count(engine::LogLevel::Exception, "boom"), 1);
    module.AddCallBack(0, Record(4));
    // Were the throwing callback run again, it would hold back 3 once more; that 3 and 4 both run
    // shows it was dropped.
    Frame();
    EXPECT_EQ(order, (std::vector<int>{1, 3, 4}));
}

TEST_F(CallBackTest, DestroyDropsEverythingScheduled) {
    module.AddCallBack(0, Record(1));
    module.DoDestroy();
    engine::Time::BeginFrame(0.1);
    EXPECT_EQ(module.pendingCount(), 0u);
    EXPECT_TRUE(order.empty());
}

TEST(VTimer, StoppedAndRunning) {
    engine::Time::Reset();
    // A timer made without a duration never started: it has no time left, yet does not count as
    // expired.
    VTimer stopped;
    EXPECT_FALSE(stopped.IsExpired(true));
    EXPECT_EQ(stopped.remaindTime(), 0);
    EXPECT_EQ(stopped.lastTime(), 0);

    VTimer timer(2);
    engine::Time::BeginFrame(1);
    EXPECT_FLOAT_EQ(timer.remaindTime(), 1);
    EXPECT_FLOAT_EQ(timer.lastTime(), 1);
    EXPECT_FALSE(timer.IsExpired(true));
    engine::Time::BeginFrame(1);
    EXPECT_TRUE(timer.IsExpired(true));
    EXPECT_FALSE(timer.IsExpired(true));  // re-armed for another 2 s
    EXPECT_FLOAT_EQ(timer.remaindTime(), 2);
    // Takes the remaining 2 s down to 0, which already counts as expired. Passing false asks
    // without re-arming.
    timer.AddTimer(-2);
    EXPECT_TRUE(timer.IsExpired(false));
    engine::Time::Reset();
}

}  // namespace
}  // namespace Lurix
