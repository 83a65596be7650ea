// The game's statistics: the saved user properties pruned to the valid names, the game's reports
// arriving at the loopback log service, and the once-only attribution events across a restart.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/device/DeviceRecord.h"
#include "engine/net/Net.h"
#include "engine/storage/Storage.h"
#include "framework/core/V.h"
#include "framework/data/VSheetDataPool.h"
#include "framework/data/VStatisticsSetting.h"
#include "framework/resources/VPoolModule.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MStatisticsModule.h"
#include "game/base/MTools.h"
#include "tests/framework/core/EntryFixture.h"
#include "tests/support/LoopbackLogService.h"

namespace Lurix {
namespace {

using testing_support::LoopbackLogService;

// Boots an entry with the archive and statistics modules against a loopback log service. Tests
// boot for themselves, since some must prepare the stored archive first and one boots twice.
class MStatisticsModuleTest : public EntryTest {
  protected:
    void SetUp() override {
        EntryTest::SetUp();
        // MTools keeps static state, so it is reset before the test as well as after it.
        MTools::ResetForTests();
        TestEntry::extraModules = [](VEntry& e) {
            // Reads the stored archive if there is one. That is how a save written before Boot, or
            // by an earlier entry in the same test, gets in.
            e.AddModule(VArchiveModule::LoadStoredOrNew<MArchiveModule>());
            e.AddModule(std::make_shared<MStatisticsModule>());
        };
        const auto& setting = VStatisticsSetting::instance();
        // The host is made of the project name and the server address. Redirecting it before Boot
        // sends the reports to the loopback service from the first one on.
        engine::Net::SetHostOverride(setting.projectName() + "." + setting.serverAddress(), service.origin());
    }
    void TearDown() override {
        MPlayStatistics::ResetForTests();
        MTools::ResetForTests();
        EntryTest::TearDown();
    }
    std::shared_ptr<MArchiveModule> archive() { return V::ArchiveModule<MArchiveModule>(); }
    std::shared_ptr<MStatisticsModule> statistics() { return V::Module<MStatisticsModule>(); }
    // The sent records of one event type, or of one data type when the event type is empty.
    std::vector<LoopbackLogService::Record> Arrived(const std::string& dataType,
                                                    const std::string& eventType = {}) {
        std::vector<LoopbackLogService::Record> out;
        for (const auto& r : service.accepted()) {
            if (r.Get("__data_type") == dataType && (eventType.empty() || r.Get("__event_type") == eventType))
                out.push_back(r);
        }
        return out;
    }

    // Removes the record file alone; the archive's list of tokens already sent stays as it is. The
    // error_code overload keeps a missing file from throwing.
    static void ClearRecordedTokens() {
        std::error_code ignored;
        std::filesystem::remove(engine::DeviceRecord::PathOf("attribution"), ignored);
    }
    // Loads an Adjust_statistics table of (type, value, token) rows.
    static void LoadAdjustTable(const std::vector<std::tuple<int, int, std::string>>& rows) {
        engine::Json json = {{"type", "Lurix.Adjust_statisticsSheetData"}, {"name", "Adjust_statistics"}};
        json["rows"] = engine::Json::array();
        // Row keys just count up from 1. In the rows, type picks the kind of event, value is its
        // threshold and token is what gets sent.
        int key = 1;
        for (const auto& [type, value, token] : rows)
            json["rows"].push_back({{"key", key++}, {"type", type}, {"value", value}, {"token", token}});
        ASSERT_NE(V::PoolModule()->GetLogic<VSheetDataPool>()->LoadFromJson(json), nullptr);
    }

    // Being a member, the service exists before SetUp asks for its origin and is still there while
    // TearDown ends the entry.
    LoopbackLogService service;
    // The tokens the desktop attribution stand-in recorded, in order.
    static std::vector<std::string> RecordedTokens() {
        std::vector<std::string> out;
        // A missing file gives a stream that reads no lines and so an empty list, which the cases
        // that expect no token rely on.
        std::ifstream in(engine::DeviceRecord::PathOf("attribution"));
        for (std::string line; std::getline(in, line);) {
            // Parsing without exceptions turns a broken line into a value that is not an object,
            // so the line is skipped instead of ending the test.
            const auto json = engine::Json::parse(line, nullptr, false);
            if (json.is_object() && json.value("call", "") == "event") out.push_back(json.value("token", ""));
        }
        return out;
    }
};

TEST_F(MStatisticsModuleTest, SavedUserPropertiesKeepOnlyValidNamesAndStayParallel) {
    // Five names but four values are saved, so "gone" has no partner. The two valid names stand at
    // indexes 1 and 3 and must move to 0 and 1 together with their values.
    engine::KeyValueStore::SetString(
        VArchiveModule::kArchiveKey,
        R"({"_userPropertiesKeyList":["retired","__user_id","old_one","__network_name","gone"],)"
        R"("_userPropertiesValueList":["x","u","y","Organic"]})");
    Boot();
    const auto& keys = archive()->userPropertiesKeyList();
    const auto& values = archive()->userPropertiesValueList();
    ASSERT_EQ(keys.size(), values.size());
    for (const auto& key : keys) {
        EXPECT_NE(std::find(MStatisticsModule::UserKeyNames().begin(),
                            MStatisticsModule::UserKeyNames().end(), key),
                  MStatisticsModule::UserKeyNames().end())
            << key;
    }
    // Not an exact count: further valid properties may follow the two saved ones.
    ASSERT_GE(keys.size(), 2u);
    EXPECT_EQ(keys[0], "__user_id");
    EXPECT_EQ(keys[1], "__network_name");
    // "Organic" was at index 3. Finding it beside "__network_name" shows that a dropped name takes
    // its value with it.
    EXPECT_EQ(values[1], "Organic");
}

TEST_F(MStatisticsModuleTest, TheGamesReportsReachTheLogService) {
    Boot();
    const auto s = statistics();
    ASSERT_TRUE(s->enabled());
    // Held until the launch fills the common fields.
    s->SendFunnelEvent(EFunnelType::loading);
    s->SendResourceEvent(MStatisticsModule::start_resource, {}, 10001, 500, "");
    // Events and resources have separate common fields, and both must be filled before the two
    // held reports can go out.
    s->FillEventCommonValue({{"__main_level_progress", "1"}, {"__user_group", "A"}});
    s->FillResourceCommonValue({{"__main_level_progress", "1"}});
    // Besides storing the level, this sends a progress event and moves the common level value to 3
    // for the reports that follow.
    archive()->setNextLevel(3);
    s->SendResourceEvent("level_win", "2", 10001, -20, "note");

    // Waits for an empty cache and for both resource records, so that the checks below do not run
    // on half the reports.
    ASSERT_TRUE(RunUntilReal(
        [&] { return archive()->logCacheList().empty() && Arrived("resources").size() == 2; }, 10));
    const auto funnel = Arrived("event", MStatisticsModule::kFunnelEvent);
    ASSERT_EQ(funnel.size(), 1u);
    EXPECT_EQ(funnel[0].Get("funnel_step"), "loading");
    // The group was filled in after the funnel event was sent, so a held event gets its common
    // fields when it is released.
    EXPECT_EQ(funnel[0].Get("__user_group"), "A");

    const auto progress = Arrived("event", MStatisticsModule::kLevelProgressEvent);
    ASSERT_EQ(progress.size(), 1u);
    EXPECT_EQ(progress[0].Get("__main_level_progress"), "3");

    const auto resources = Arrived("resources");
    EXPECT_EQ(resources[0].Get("res_event"), "start_resource");
    EXPECT_EQ(resources[0].Get("amount"), "500");
    EXPECT_EQ(resources[0].Get("__main_level_progress"), "1") << "released before the level moved";
    EXPECT_EQ(resources[1].Get("currency_id"), "10001");
    EXPECT_EQ(resources[1].Get("amount"), "-20");
    EXPECT_EQ(resources[1].Get("__main_level_progress"), "3") << "the level's common value";

    // The level is a user property too: the next pause sends it.
    s->DoApplicationPause(true);
    ASSERT_TRUE(RunUntilReal([&] { return archive()->logCacheList().empty(); }, 10));
    // Takes the last user record, since earlier ones may carry an older level.
    EXPECT_EQ(Arrived("user").back().Get("__main_level_progress"), "3");
}

TEST_F(MStatisticsModuleTest, OnceOnlyAttributionEventsAreNotSentAgainAfterARestart) {
    // Has to run after each Boot, because the table is loaded into the pool of the current entry.
    const auto loadTable = [] { LoadAdjustTable({{7, 1, "usd1"}, {7, 5, "usd5"}, {20, 1, "sale1"}}); };
    const auto& fixed = MTools::adjustTokens();
    Boot();
    loadTable();
    // Three login days fall in the 3 to 6 band, whose token is a fixed one. The sale and dollar
    // tokens come from the table rows for value 1.
    archive()->setLoginDayCount(3);
    archive()->setOpenSaleInitiative(1);
    archive()->setTotalPurchaseDollar(1);
    EXPECT_EQ(RecordedTokens(), (std::vector<std::string>{fixed.remain3To6, "sale1", "usd1"}));
    // The tokens already sent are kept in the archive, so they must be saved before the entry
    // goes.
    archive()->SaveAll();
    DestroyEntry();
    // Clears what MTools holds in memory, so that whatever holds back a repeat after the second
    // boot comes from the saved archive.
    MTools::ResetForTests();

    Boot();
    loadTable();
    archive()->setLoginDayCount(4);
    // Sets the field past its setter, so going back to 0 triggers nothing. The later step to 6
    // then passes both 1 and 5.
    archive()->_TotalPurchaseDollar = 0;
    archive()->setOpenSaleInitiative(2);
    archive()->setTotalPurchaseDollar(6);
    // The record file was not cleared, so it lists both sessions. The second adds just "usd5": day
    // 4 is in the band already sent, and "sale1" and "usd1" are known.
    EXPECT_EQ(RecordedTokens(), (std::vector<std::string>{fixed.remain3To6, "sale1", "usd1", "usd5"}));
}

TEST_F(MStatisticsModuleTest, TheGamesEventCallsArriveWithTheirFields) {
    Boot();
    const auto s = statistics();
    // Filling the common fields releases the events, and each must then arrive with group "B".
    s->FillEventCommonValue({{"__user_group", "B"}});
    MPlayStatisticsLevelInfo level;
    level.levelKey = 1007;
    level.levelIndex = 7;
    level.isWin = true;
    level.purchaseSum = 1.5f;
    // Space, ampersand and equals sign have a meaning in a query string, so they must be encoded
    // on the way and arrive unchanged.
    level.firstVersionName = "1.0 & 2=3";
    level.incentiveVideoEachGroup = "1~2";
    level.segmengt = ESegmengt::Ad01;
    s->SendLevelEndEvent(level);
    s->SendChristmasLevelEndEvent(level);
    // The position is a field of the module and not an argument, so it has to be set before
    // SendPurchaseEvent.
    s->purchase_pos = "side_level";
    s->SendPurchaseEvent(3, 2, 4.99f);
    s->SendAdEvent("video", 1010, "show");
    s->SendToolBasketEvent(12);
    s->SendLotteryEvent();
    s->SendSuperLotteryEvent();
    s->SendChristmasGiftEvent(4);
    s->SendActivityOpenEvent(static_cast<EActivityOpen>(5));
    s->SendFestivalPlayTimeEvent(95);
    s->SendZuvuNoteRewardEvent(21);

    using Expected = std::vector<std::pair<std::string, std::string>>;
    // Just the listed fields are compared. The two lottery events list none, so for them the check
    // is a single arrival with the common group.
    const std::vector<std::pair<std::string, Expected>> cases = {
        {MStatisticsModule::kLevelEndEvent,
         {{"levelKey", "1007"},
          {"levelIndex", "7"},
          {"isWin", "1"},
          {"firstVersionName", "1.0 & 2=3"},
          {"incentiveVideoEachGroup", "1~2"},
          {"segmengt", "1002"}}},
        {MStatisticsModule::kChristmasLevelEndEvent, {{"levelKey", "1007"}, {"isWin", "1"}}},
        {MStatisticsModule::kPurchaseEvent,
         {{"product_id", "3"}, {"purchase_state", "2"}, {"purchase_pos", "side_level"}}},
        {MStatisticsModule::kAdEvent, {{"ad_type", "video"}, {"ad_key", "1010"}, {"ad_event", "show"}}},
        {MStatisticsModule::kToolBasketEvent, {{"cur_level", "12"}}},
        {MStatisticsModule::kLotteryEvent, {}},
        {MStatisticsModule::kSuperLotteryEvent, {}},
        {MStatisticsModule::kChristmasGiftEvent, {{"level", "4"}}},
        {MStatisticsModule::kActivityOpenEvent, {{"activity", "5"}}},
        {MStatisticsModule::kFestivalPlayTimeEvent, {{"play_time", "95"}}},
        {MStatisticsModule::kZuvuNoteRewardEvent, {{"reward_id", "21"}}},
    };
    ASSERT_TRUE(RunUntilReal([&] { return archive()->logCacheList().empty(); }, 20));
    for (const auto& [event, fields] : cases) {
        const auto arrived = Arrived("event", event);
        ASSERT_EQ(arrived.size(), 1u) << event;
        EXPECT_EQ(arrived[0].Get("__user_group"), "B") << event;
        for (const auto& [key, value] : fields) EXPECT_EQ(arrived[0].Get(key), value) << event << " " << key;
    }
    // Compared as numbers, so the test does not depend on how many digits a float is written with.
    EXPECT_EQ(std::stof(Arrived("event", MStatisticsModule::kPurchaseEvent)[0].Get("money_cost")), 4.99f);
    EXPECT_EQ(std::stof(Arrived("event", MStatisticsModule::kLevelEndEvent)[0].Get("purchaseSum")), 1.5f);
}

TEST_F(MStatisticsModuleTest, RetentionBandsAreSentOncePerBandInBandOrder) {
    Boot();
    // Day 2 gets its token from the table, while the four later bands use the fixed tokens.
    LoadAdjustTable({{1, 2, "day2"}});
    const auto& t = MTools::adjustTokens();
    struct Case {
        std::vector<int32_t> days;
        std::vector<std::string> sent;
    };
    // In the first case seven days give five tokens, as 4 and 31 fall in bands already sent. In
    // the second, going from 2 to 8 skips the 3 to 6 band and does not send it afterwards. Days
    // below 2 send nothing.
    const std::vector<Case> cases = {
        {{2, 3, 4, 7, 15, 30, 31}, {"day2", t.remain3To6, t.remain7To14, t.remain15To29, t.remain30Plus}},
        {{2, 8}, {"day2", t.remain7To14}},
        {{1, 0, -3}, {}},
    };
    for (const auto& c : cases) {
        ClearRecordedTokens();
        // Without this, the bands sent by one case would be held back in the next.
        archive()->_everSendAdjustToken.clear();
        for (const int32_t d : c.days) MTools::AdjustRemain(d);
        EXPECT_EQ(RecordedTokens(), c.sent) << c.days.size();
    }
    // Another device with the same archive: a listed band is not sent again.
    ClearRecordedTokens();
    // Day 9 is in the 7 to 14 band. The record file is empty, so the archive's list alone must
    // stop the token.
    archive()->_everSendAdjustToken = {t.remain7To14};
    MTools::AdjustRemain(9);
    EXPECT_TRUE(RecordedTokens().empty());
}

TEST_F(MStatisticsModuleTest, TableDrivenAttributionThresholds) {
    Boot();
    // In the cases below, type 2 is matched against minutes, 7 against purchase value, 12 against
    // purchase count and 13 against lottery spins. Each case uses a type of its own, so the tokens
    // remembered from one case do not affect another.
    LoadAdjustTable({{2, 30, "min30"},
                     {7, 1, "usd1"},
                     {7, 5, "usd5"},
                     {7, 20, "usd20"},
                     {12, 1, "pay1"},
                     {12, 3, "pay3"},
                     {13, 0, "spins0"}});
    struct Case {
        const char* name;
        std::function<void()> run;
        std::vector<std::string> sent;
    };
    const std::vector<Case> cases = {
        {"minutes only at the exact count",
         [] {
             // 31 is past the threshold but sends nothing: the minute count must equal the row's
             // value.
             for (int m : {29, 30, 31}) MTools::AdjustTotalTime(m);
         },
         {"min30"}},
        {"purchase value once per threshold",
         [] {
             // A value of 6 reaches 1 and 5 and sends both in rising order. The repeat adds
             // nothing, and 25 adds just "usd20".
             MTools::AdjustPurchaseCount(6);
             MTools::AdjustPurchaseCount(6);
             MTools::AdjustPurchaseCount(25);
         },
         {"usd1", "usd5", "usd20"}},
        {"purchase count highest first, once per token",
         [] {
             // Four purchases reach both rows, and the higher one goes first. The fifth finds both
             // tokens already sent.
             MTools::AdjustPay(4);
             MTools::AdjustPay(5);
         },
         {"pay3", "pay1"}},
        {"exact counts fire again each time",
         [] {
             // The middle call has no row for 1. The second 0 sends "spins0" again, so this type
             // keeps no once-only record.
             for (int n : {0, 1, 0}) MTools::AdjustLottery(n);
         },
         {"spins0", "spins0"}},
        {"a type without rows sends nothing", [] { MTools::AdjustUseUndo(1); }, {}},
    };
    for (const auto& c : cases) {
        ClearRecordedTokens();
        c.run();
        EXPECT_EQ(RecordedTokens(), c.sent) << c.name;
    }
}

TEST_F(MStatisticsModuleTest, PlayTimeReachesTheMinuteTokenAtExactly1800Seconds) {
    Boot();
    LoadAdjustTable({{2, 30, "min30"}});
    for (const int32_t seconds : {1799, 1800, 1801}) {
        // Puts the total one second short first, and whatever that sends is cleared. For 1801 this
        // step itself reaches 1800, so the call that is checked must stay silent although it is
        // still minute 30.
        archive()->setTotalPlayTime(seconds - 1);
        ClearRecordedTokens();
        archive()->setTotalPlayTime(seconds);
        EXPECT_EQ(RecordedTokens().size(), seconds == 1800 ? 1u : 0u) << seconds;
    }
}

TEST_F(MStatisticsModuleTest, PlaysReachTheBackOfficeAndAFailedOneIsRetried) {
    Boot();
    MPlayStatisticsLevelInfo play;
    play.levelKey = 1003;
    play.isWin = true;
    // Text outside ASCII and query characters must both come through the request unchanged.
    play.firstVersionName = "1.2 测试&x=y";
    play.purchaseSum = 0.5f;
    MPlayStatistics::Send(play);
    EXPECT_TRUE(MPlayStatistics::queue().empty()) << "no back-office address: dropped";

    VStatisticsSetting::instance()._playStatisticsUrl = service.origin() + "/logstores/play/track?a=1/?";
    MPlayStatistics::Send(play);
    EXPECT_TRUE(MPlayStatistics::queue().empty()) << "an address with a query of its own is refused";
    // The accepted form of the address ends in "/?", with no parameters of its own.
    VStatisticsSetting::instance()._playStatisticsUrl = service.origin() + "/logstores/play/track/?";
    service.SetMode(LoopbackLogService::Mode::ServerError);
    MPlayStatistics::Send(play);
    play.levelKey = 1004;
    MPlayStatistics::Send(play);
    // Both plays are still queued after two requests, so the second request was another try at the
    // first play and not a move on to the next.
    ASSERT_TRUE(RunUntilReal([&] { return service.requestCount() >= 2; }, 10));
    EXPECT_EQ(MPlayStatistics::queue().size(), 2u) << "the failed play stays at the head";
    service.SetMode(LoopbackLogService::Mode::Accept);
    ASSERT_TRUE(RunUntilReal([&] { return MPlayStatistics::queue().empty(); }, 10));

    std::vector<LoopbackLogService::Record> plays;
    for (const auto& r : service.accepted())
        if (r.logStore == "play") plays.push_back(r);
    // Exactly two accepted plays, in the order they were sent: the failed tries neither lose a
    // play nor deliver one twice.
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].Get("i_param1"), "1003");
    EXPECT_EQ(plays[1].Get("i_param1"), "1004");
    EXPECT_EQ(plays[0].Get("str_param7"), "win");
    EXPECT_EQ(plays[0].Get("str_param8"), "1.2 测试&x=y");
    EXPECT_EQ(plays[0].Get("game_name"), MPlayStatistics::gameName);
    EXPECT_EQ(plays[0].pairs.size(), 20u);
}

}  // namespace
}  // namespace Lurix
