// The statistics sender against the loopback log service: what the records hold and how they
// are escaped, the user-property rules, the held events, the back-off and catch-up, the queue
// cap, the refusals, and the queue kept across a restart.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/net/Net.h"
#include "engine/platform/Platform.h"
#include "engine/time/Time.h"
#include "framework/core/V.h"
#include "framework/data/VArchiveModule.h"
#include "framework/data/VStatisticsModule.h"
#include "framework/data/VStatisticsSetting.h"
#include "tests/framework/core/EntryFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackLogService.h"

namespace Lurix {
namespace {

using engine::LogLevel;
using testing_support::LoopbackLogService;
using Fields = VStatisticsModule::Fields;

constexpr const char* kTricky = "a&b=c d 卡牌%";

class VStatisticsModuleTest : public EntryTest {
  protected:
    void SetUp() override {
        EntryTest::SetUp();
        TestEntry::extraModules = [](VEntry& e) { e.AddModule(std::make_shared<VStatisticsModule>()); };
        WriteLocalConfig(
            "UPDATE_MODE = Off\nSTATISTICS_PROJECT = proj\nSTATISTICS_LOG_STORE = store_1\n"
            "STATISTICS_SERVER = log.test.example\n");
        engine::Net::SetHostOverride("proj.log.test.example", service.origin());
    }

    std::shared_ptr<VStatisticsModule> statistics() { return V::Module<VStatisticsModule>(); }
    const std::vector<std::string>& queue() { return V::ArchiveModule()->logCacheList(); }
    bool RunUntilSent(size_t accepted, double seconds = 10) {
        return RunUntilReal([&] { return service.accepted().size() >= accepted && queue().empty(); },
                            seconds);
    }

    LoopbackLogService service;
};

TEST_F(VStatisticsModuleTest, RecordsArriveInOrderWithTheirFieldsWhole) {
    Boot();
    const auto s = statistics();
    ASSERT_TRUE(s && s->enabled());
    EXPECT_EQ(s->fullServerAddress(),
              "https://proj.log.test.example/logstores/store_1/track?APIVersion=0.6.0");

    // Held until the game's common fields exist; then released, in order, with them.
    s->SendEventData("Early", {{"n", "1"}});
    EXPECT_EQ(s->heldEventCount(), 1u);
    s->FillEventCommonValue({{"team", "x y"}});
    EXPECT_EQ(s->heldEventCount(), 0u);
    s->SendEventData("Buy", {{"item", kTricky}, {"__user_id", "forged"}, {"team", "mine"}});
    s->SendResourceData({{"amount", "-5"}});
    s->FillResourceCommonValue("res", "1");
    ASSERT_TRUE(s->SendUserData("nick", kTricky, false));

    ASSERT_TRUE(RunUntilSent(7));
    const auto records = service.accepted();
    ASSERT_EQ(records.size(), 7u);
    std::vector<std::string> kinds;
    for (const auto& r : records) kinds.push_back(r.Get("__data_type") + ":" + r.Get("__event_type"));
    // The boot: the first launch's user record, the session, and the user record of the
    // properties the initialisation added, at the first late update.
    EXPECT_EQ(kinds, (std::vector<std::string>{"user:", "event:Session", "user:", "event:Early", "event:Buy",
                                               "resources:", "user:"}));
    for (const auto& r : records) {
        EXPECT_EQ(r.logStore, "store_1");
        EXPECT_EQ(r.pairs.front(), (std::pair<std::string, std::string>{"APIVersion", "0.6.0"}));
    }

    const auto& session = records[1];
    EXPECT_EQ(session.Get("__session_count"), "0");
    EXPECT_EQ(session.Get("__current_version"), engine::Application::version());
    EXPECT_FALSE(session.Get("__user_id").empty());

    const auto& buy = records[4];
    EXPECT_EQ(buy.Get("item"), kTricky);
    EXPECT_EQ(buy.rawQuery.find(kTricky), std::string::npos) << "sent unescaped";
    // A built-in field wins over the caller's, the game's over the caller's.
    EXPECT_EQ(buy.Get("__user_id"), session.Get("__user_id"));
    EXPECT_EQ(buy.Get("team"), "x y");
    // Caller's fields first, then the game's, then the built-in ones, the type last.
    std::vector<std::string> keys;
    for (const auto& [k, v] : buy.pairs) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"APIVersion", "item", "__user_id", "team", "__current_version",
                                              "__first_version", "__os_name", "__launch_count", "__data_type",
                                              "__event_type"}));

    EXPECT_EQ(records[5].Get("amount"), "-5");
    EXPECT_EQ(records[5].Get("res"), "1");
    EXPECT_EQ(records[6].Get("nick"), kTricky);
    EXPECT_EQ(records[6].Get("__os_name"), engine::Application::platformName());
}

TEST_F(VStatisticsModuleTest, UserPropertiesQueueARecordOnlyForARealChange) {
    Boot();
    const auto s = statistics();
    ASSERT_TRUE(RunUntilSent(3));
    const auto queued = [&] {
        RunFrames(1);
        return queue().size();
    };
    const auto archive = V::ArchiveModule();
    const auto value = [&](const std::string& key) {
        const auto& keys = archive->userPropertiesKeyList();
        const auto it = std::find(keys.begin(), keys.end(), key);
        return it == keys.end() ? std::string("<none>")
                                : archive->userPropertiesValueList()[static_cast<size_t>(it - keys.begin())];
    };
    // Sending is held back here so the queue shows what each call added.
    engine::Net::SetHostOverride("proj.log.test.example", "http://127.0.0.1:1");

    s->SendUserData("a", "1", false);
    EXPECT_EQ(queued(), 1u) << "a new key";
    s->SendUserData("a", "1", false);
    s->SendUserData("a", "", true);
    EXPECT_EQ(queued(), 1u) << "the same value, and an initial report never clears";
    EXPECT_EQ(value("a"), "1");
    s->SendUserData("b", "", true);
    EXPECT_EQ(queued(), 2u);
    s->SendUserData("b", "2", true);
    EXPECT_EQ(queued(), 3u) << "an empty property filled";
    s->SendUserData("a", "3", false);
    EXPECT_EQ(queued(), 3u) << "a change waits for the pause";
    s->DoApplicationPause(true);
    EXPECT_EQ(queued(), 4u);
    s->DoApplicationPause(true);
    EXPECT_EQ(queued(), 4u);

    // A property named like a common field keeps that field current.
    s->SendUserData("__first_version", "0.9", false);
    s->FillEventCommonValue({});
    s->SendEventData("E", {});
    EXPECT_NE(queue().back().find("__first_version=0.9"), std::string::npos);

    // The binding reports its two properties.
    ASSERT_TRUE(archive->BindAccountInfo("Facebook", "1001"));
    EXPECT_EQ(value("__bind_platform_name"), "Facebook");
    EXPECT_EQ(value("__bind_platform_id"), "1001");
}

TEST_F(VStatisticsModuleTest, FailuresBackOffAndTheRecordsCatchUpInOrder) {
    struct Case {
        const char* name;
        LoopbackLogService::Mode mode;
        bool unreachable;
    };
    const Case cases[] = {
        {"status 500", LoopbackLogService::Mode::ServerError, false},
        {"reply broken off", LoopbackLogService::Mode::BreakOff, false},
        {"nobody listening", LoopbackLogService::Mode::Accept, true},
    };
    Boot();
    const auto s = statistics();
    ASSERT_TRUE(RunUntilSent(3));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t before = service.accepted().size();
        service.SetMode(c.mode);
        if (c.unreachable) engine::Net::SetHostOverride("proj.log.test.example", "http://127.0.0.1:1");
        s->FillEventCommonValue({});
        for (const char* name : {"one", "two", "three"}) s->SendEventData(name, {});

        std::vector<int32_t> intervals{s->nextIntervalFrame()};
        ASSERT_TRUE(RunUntilReal(
            [&] {
                if (s->nextIntervalFrame() != intervals.back()) intervals.push_back(s->nextIntervalFrame());
                return s->nextIntervalFrame() >= 32;
            },
            20));
        EXPECT_EQ(intervals, (std::vector<int32_t>{4, 8, 16, 32}));
        EXPECT_EQ(queue().size(), 3u) << "nothing leaves the queue unaccepted";

        service.SetMode(LoopbackLogService::Mode::Accept);
        engine::Net::SetHostOverride("proj.log.test.example", service.origin());
        ASSERT_TRUE(RunUntilSent(before + 3, 20));
        EXPECT_EQ(s->nextIntervalFrame(), VStatisticsModule::kStartIntervalFrames);
        const auto records = service.accepted();
        ASSERT_EQ(records.size(), before + 3);
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(records[before + i].Get("__event_type"),
                      (std::vector<std::string>{"one", "two", "three"}[i]));
    }
}

TEST_F(VStatisticsModuleTest, TheIntervalHasACeilingAndTheQueueACap) {
    // The doubling stops at the ceiling, however long the failures last.
    int32_t interval = VStatisticsModule::kStartIntervalFrames;
    for (int i = 0; i < 100; ++i) interval = VStatisticsModule::NextIntervalFrame(interval, false);
    EXPECT_EQ(interval, VStatisticsModule::kMaxIntervalFrames);
    EXPECT_EQ(VStatisticsModule::NextIntervalFrame(interval, true), VStatisticsModule::kStartIntervalFrames);

    engine::Net::SetHostOverride("proj.log.test.example", "http://127.0.0.1:1");
    Boot();
    const auto s = statistics();
    testing_support::LogCapture log;
    const size_t cap = VStatisticsModule::kMaxQueuedRecords;
    for (size_t i = 0; i < cap + 150; ++i) s->SendData({{"n", std::to_string(i)}});
    ASSERT_EQ(queue().size(), cap);
    // The oldest went first, except a record being sent, which stays at the head.
    // The boot's three records and 150 of these.
    EXPECT_EQ(s->droppedRecordCount(), 153);
    EXPECT_EQ(queue().back(), "&n=" + std::to_string(cap + 149));
    EXPECT_EQ(queue()[1], "&n=151");
    EXPECT_EQ(log.Count(LogLevel::Error, "统计队列已满"), 2) << "the first drop, then every hundred";
}

TEST_F(VStatisticsModuleTest, RefusalsAreLoggedAndTheBootGoesOn) {
    // A setting that would change where the address points is no setting: nothing is sent.
    WriteLocalConfig("UPDATE_MODE = Off\nSTATISTICS_PROJECT = evil.example/x?\n");
    testing_support::LogCapture log;
    Boot();
    const auto s = statistics();
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->enabled());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "统计设置无效"));

    EXPECT_FALSE(s->SendUserData("", "x", false));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Key 不能为空"));
    s->FillEventCommonValue({{"a", "b"}});
    EXPECT_TRUE(log.Contains(LogLevel::Error, "模块还未初始化，请确认调用时机是否正确"));

    // Still queued (the first launch's user record and the session), never sent.
    EXPECT_EQ(queue().size(), 2u);
    RunFrames(60);
    EXPECT_EQ(service.requestCount(), 0);
    EXPECT_EQ(queue().size(), 2u);

    // Called before any initialisation.
    VStatisticsModule early;
    EXPECT_FALSE(early.SendUserData("k", "v", false));
    early.SendSessionStartEvent();
    EXPECT_EQ(log.Count(LogLevel::Error, "模块还未初始化，请确认调用时机是否正确"), 3);
}

TEST_F(VStatisticsModuleTest, UnsentRecordsWaitInTheSavedArchiveForTheNextRun) {
    engine::Net::SetHostOverride("proj.log.test.example", "http://127.0.0.1:1");
    Boot();
    statistics()->FillEventCommonValue({});
    statistics()->SendEventData("Offline", {{"v", kTricky}});
    ASSERT_EQ(queue().size(), 4u);
    V::ArchiveModule()->SaveAll();
    DestroyEntry();

    engine::Net::SetHostOverride("proj.log.test.example", service.origin());
    Boot();
    // This boot's user record and session are queued behind the four saved records.
    ASSERT_TRUE(RunUntilSent(6));
    const auto records = service.accepted();
    ASSERT_GE(records.size(), 6u);
    EXPECT_EQ(records[1].Get("__event_type"), "Session");
    EXPECT_EQ(records[3].Get("__event_type"), "Offline");
    EXPECT_EQ(records[3].Get("v"), kTricky);
    const auto sessions = std::count_if(records.begin() + 4, records.end(),
                                        [](const auto& r) { return r.Get("__event_type") == "Session"; });
    EXPECT_EQ(sessions, 1);
}

}  // namespace
}  // namespace Lurix
