/*
 * Checks when two daily local notifications are due, what they carry and when they are held back.
 * Each test works on a pinned clock or on plain times of day, calls the module and reads the
 * result from a desktop notification service installed before the boot. The archive holds the
 * on/off switch and the second of the day at which the last harvest reminder fires. A later call
 * compares that second with the clock, so the order of calls and clock changes matters within a
 * test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/device/LocalNotifications.h"
#include "engine/time/Time.h"
#include "framework/core/V.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MNotificationModule.h"
#include "tests/framework/core/EntryFixture.h"

namespace Lurix {
namespace {

class MNotificationModuleTest : public EntryTest {
  protected:
    void SetUp() override {
        EntryTest::SetUp();
        desktop = std::make_shared<engine::DesktopLocalNotifications>();
        desktop->showMessages = false;
        engine::LocalNotifications::SetService(desktop);
        // Must be set before Boot, which builds the entry that these modules are added to.
        TestEntry::extraModules = [](VEntry& e) {
            e.AddModule(std::make_shared<MArchiveModule>());
            e.AddModule(std::make_shared<MNotificationModule>());
        };
        Boot();
        module = V::Module<MNotificationModule>();
        archive = V::ArchiveModule<MArchiveModule>();
        ASSERT_TRUE(module && archive);
    }
    void TearDown() override {
        // The service is static state, so it is taken out again before the entry is torn down.
        engine::LocalNotifications::SetService(nullptr);
        EntryTest::TearDown();
    }
    // Pins the local clock to that time of the test's day.
    static void At(int hour, int minute, int second) {
        engine::Clock::Pin(engine::DateTime(2026, 3, 2, hour, minute, second));
    }
    // Shares year and month with At, so day 2 is today and day 3 is tomorrow.
    static int64_t Ticks(int day, int hour, int minute, int second) {
        return engine::DateTime(2026, 3, day, hour, minute, second).ticks();
    }

    std::shared_ptr<engine::DesktopLocalNotifications> desktop;
    std::shared_ptr<MNotificationModule> module;
    std::shared_ptr<MArchiveModule> archive;
};

TEST_F(MNotificationModuleTest, DelaysFollowTheTimeOfDay) {
    struct Case {
        int hour, minute, second;
        // The harvest reminder waits two hours from 8:00 until just before 19:00. Outside those
        // hours it waits for the next 10:00: 7:15:30 gives 9870 seconds and 19:00 gives 54000.
        int64_t doredoz, loginUnsigned, loginSigned;
    };
    // The login reminder aims at the next 10:00, and at exactly 10:00 that is a full day away.
    // Signed in before 10:00, it skips today's: at 8:00 the delay is 7200 + 86400 = 93600.
    const Case cases[] = {
        {12, 30, 0, 7200, 77400, 77400},  {7, 15, 30, 9870, 9870, 96270},  {8, 0, 0, 7200, 7200, 93600},
        {18, 59, 59, 7200, 54001, 54001}, {19, 0, 0, 54000, 54000, 54000}, {20, 0, 0, 50400, 50400, 50400},
        {23, 59, 0, 36060, 36060, 36060}, {10, 0, 0, 7200, 86400, 86400},  {0, 0, 0, 36000, 36000, 122400},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(module->DoredozDelaySeconds(c.hour, c.minute, c.second), c.doredoz)
            << c.hour << ":" << c.minute;
        EXPECT_EQ(module->SevenDayLoginDelaySeconds(false, c.hour, c.minute, c.second), c.loginUnsigned)
            << c.hour;
        EXPECT_EQ(module->SevenDayLoginDelaySeconds(true, c.hour, c.minute, c.second), c.loginSigned)
            << c.hour;
    }
}

TEST_F(MNotificationModuleTest, TheHarvestReminderFiresAtItsTimeAndThenDaily) {
    At(12, 30, 0);
    module->DoredozNotification();
    const auto* n = desktop->Find(MNotificationModule::kDoredozId);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->fireTicks, Ticks(2, 14, 30, 0));
    EXPECT_EQ(n->intervalMs, 86'400'000);
    EXPECT_EQ(n->bigIcon, "app_icon");
    EXPECT_EQ(n->channel, "default");
    EXPECT_TRUE(n->sound && n->vibrate && n->lights);
    EXPECT_EQ(n->color, engine::Color::FromBytes(255, 174, 0, 255));

    int fired = 0;
    desktop->onFire = [&fired](const engine::LocalNotification&) { ++fired; };
    // One second early nothing fires. At the exact time the reminder fires once and its next time
    // moves on by the interval of 24 hours.
    At(14, 29, 59);
    desktop->Poll();
    EXPECT_EQ(fired, 0);
    At(14, 30, 0);
    desktop->Poll();
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(desktop->Find(MNotificationModule::kDoredozId)->fireTicks, Ticks(3, 14, 30, 0));
}

TEST_F(MNotificationModuleTest, TheLoginReminderTakenLateAtNightFiresAtTen) {
    // 23:59 plus 36060 seconds is 10:00 tomorrow. Today's 10:00 has passed, so having signed in
    // adds no further day.
    At(23, 59, 0);
    module->SevenDayLoginNotification(true);
    const auto* n = desktop->Find(MNotificationModule::kSevenDayLoginId);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->fireTicks, Ticks(3, 10, 0, 0));
    EXPECT_EQ(n->bigIcon, "");
    // A second call replaces it rather than adding one.
    module->SevenDayLoginNotification(true);
    EXPECT_EQ(desktop->pending().size(), 1u);
}

TEST_F(MNotificationModuleTest, WithTheSwitchOffBothOnlyCancel) {
    At(12, 0, 0);
    module->DoredozNotification();
    module->SevenDayLoginNotification(false);
    // Both must be pending first, or the empty list at the end would not prove a cancellation.
    ASSERT_EQ(desktop->pending().size(), 2u);
    archive->setNotificationIsOpen(false);
    module->DoredozNotification();
    module->SevenDayLoginNotification(false);
    EXPECT_TRUE(desktop->pending().empty());
}

TEST_F(MNotificationModuleTest, TheStopRuleComparesSecondsOfTheDay) {
    At(20, 0, 0);
    module->DoredozNotification();
    // 10:00 tomorrow is stored as the second of the day it fires, not as the delay.
    EXPECT_EQ(archive->lastDoredozNotificationSecond(), 36000);
    // The pinned day stays the same, as the rule looks just at the second of the day: 9:00 is
    // 32400, below the stored 36000.
    At(9, 0, 0);  // before 10:00: the reminder is still to come
    module->DoredozNotification();
    EXPECT_NE(desktop->Find(MNotificationModule::kDoredozId), nullptr);
    At(11, 30, 0);  // after it fired today: no new one
    module->DoredozNotification();
    EXPECT_EQ(desktop->Find(MNotificationModule::kDoredozId), nullptr);
}

}  // namespace
}  // namespace Lurix
