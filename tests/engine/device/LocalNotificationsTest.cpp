/*
 * Checks when local notifications fire, without waiting for real time. Tests queue them with a
 * delay and an interval in milliseconds, push the clock forward through its offset and then call
 * Poll, which does the firing. The ids that fire are collected in order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/device/LocalNotifications.h"
#include "engine/time/Time.h"
#include "tests/support/EngineWorld.h"

namespace engine {
namespace {

class LocalNotificationsTest : public testing_support::EngineWorldTest {
  protected:
    void Send(int32_t id, int64_t delayMs, int64_t intervalMs) {
        service.SendRepeating(id, delayMs, intervalMs, "t" + std::to_string(id), "x", Color::white(), true,
                              true, true, "", "", "default");
    }
    // Adds to the present offset, so repeated calls add up. Moving the clock fires nothing until
    // Poll is called.
    void Advance(int64_t seconds) { Clock::SetOffset(Clock::offset() + seconds * DateTime::TicksPerSecond); }

    DesktopLocalNotifications service;
    std::vector<int32_t> fired;
    void SetUp() override {
        EngineWorldTest::SetUp();
        service.showMessages = false;
        service.onFire = [this](const LocalNotification& n) { fired.push_back(n.id); };
    }
};

TEST_F(LocalNotificationsTest, DueOnesFireOnceAPollAndRepeatByTheirInterval) {
    Send(1, 1000, 0);
    Send(2, 2000, 10'000);
    Send(3, 5000, 0);
    service.Cancel(3);
    Advance(1);
    service.Poll();
    EXPECT_EQ(fired, (std::vector<int32_t>{1}));
    EXPECT_EQ(service.Find(1), nullptr);  // a one-off is gone once fired
    // A clock moved a day ahead fires the repeating one once, next due an interval after now.
    Advance(86400);
    service.Poll();
    // The second poll finds nothing due. At 86,401 s, a notification first due at 2 s and
    // repeating every 10 s has missed thousands of turns, and none of them is made up.
    service.Poll();
    EXPECT_EQ(fired, (std::vector<int32_t>{1, 2}));
    ASSERT_NE(service.Find(2), nullptr);
    EXPECT_GT(service.Find(2)->fireTicks, Clock::LocalNow().ticks());
    EXPECT_LE(service.Find(2)->fireTicks, Clock::LocalNow().ticks() + 10 * DateTime::TicksPerSecond);
}

TEST_F(LocalNotificationsTest, SendingTheSameIdReplacesIt) {
    Send(1, 1000, 0);
    Send(1, 9000, 0);
    ASSERT_EQ(service.pending().size(), 1u);
    // Two seconds is past the first delay of one second but short of the second one of nine, so a
    // firing would mean the old entry survived.
    Advance(2);
    service.Poll();
    EXPECT_TRUE(fired.empty());
}

}  // namespace
}  // namespace engine
