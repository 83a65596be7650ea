// The game's statistics: the saved user properties pruned to the valid names, the game's reports
// arriving at the loopback log service, and the once-only attribution events across a restart.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/device/DeviceRecord.h"
#include "engine/net/Net.h"
#include "engine/storage/Storage.h"
#include "framework/core/V.h"
#include "framework/data/VSheetDataPool.h"
#include "framework/data/VStatisticsSetting.h"
#include "framework/resources/VPoolModule.h"
#include "game/shell/MArchiveModule.h"
#include "game/shell/MStatisticsModule.h"
#include "game/shell/MTools.h"
#include "tests/framework/core/EntryFixture.h"
#include "tests/support/LoopbackLogService.h"

namespace Lurix {
namespace {

using testing_support::LoopbackLogService;

class MStatisticsModuleTest : public EntryTest {
  protected:
    void SetUp() override {
        EntryTest::SetUp();
        MTools::ResetForTests();
        TestEntry::extraModules = [](VEntry& e) {
            e.AddModule(VArchiveModule::LoadStoredOrNew<MArchiveModule>());
            e.AddModule(std::make_shared<MStatisticsModule>());
        };
        const auto& setting = VStatisticsSetting::instance();
        engine::Net::SetHostOverride(setting.projectName() + "." + setting.serverAddress(), service.origin());
    }
    void TearDown() override {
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

    LoopbackLogService service;
    // The tokens the desktop attribution stand-in recorded, in order.
    static std::vector<std::string> RecordedTokens() {
        std::vector<std::string> out;
        std::ifstream in(engine::DeviceRecord::PathOf("attribution"));
        for (std::string line; std::getline(in, line);) {
            const auto json = engine::Json::parse(line, nullptr, false);
            if (json.is_object() && json.value("call", "") == "event") out.push_back(json.value("token", ""));
        }
        return out;
    }
};

TEST_F(MStatisticsModuleTest, SavedUserPropertiesKeepOnlyValidNamesAndStayParallel) {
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
    ASSERT_GE(keys.size(), 2u);
    EXPECT_EQ(keys[0], "__user_id");
    EXPECT_EQ(keys[1], "__network_name");
    EXPECT_EQ(values[1], "Organic");
}

TEST_F(MStatisticsModuleTest, TheGamesReportsReachTheLogService) {
    Boot();
    const auto s = statistics();
    ASSERT_TRUE(s->enabled());
    // Held until the launch fills the common fields.
    s->SendFunnelEvent(EFunnelType::loading);
    s->SendResourceEvent(MStatisticsModule::start_resource, {}, 10001, 500, "");
    s->FillEventCommonValue({{"__main_level_progress", "1"}, {"__user_group", "A"}});
    s->FillResourceCommonValue({{"__main_level_progress", "1"}});
    archive()->setNextLevel(3);
    s->SendResourceEvent("level_win", "2", 10001, -20, "note");

    ASSERT_TRUE(RunUntilReal(
        [&] { return archive()->logCacheList().empty() && Arrived("resources").size() == 2; }, 10));
    const auto funnel = Arrived("event", MStatisticsModule::kFunnelEvent);
    ASSERT_EQ(funnel.size(), 1u);
    EXPECT_EQ(funnel[0].Get("funnel_step"), "loading");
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
    EXPECT_EQ(Arrived("user").back().Get("__main_level_progress"), "3");
}

TEST_F(MStatisticsModuleTest, OnceOnlyAttributionEventsAreNotSentAgainAfterARestart) {
    const auto loadTable = [] {
        engine::Json json = {{"type", "Lurix.Adjust_statisticsSheetData"}, {"name", "Adjust_statistics"}};
        json["rows"] = engine::Json::array();
        int key = 1;
        for (const auto& [type, value, token] : std::vector<std::tuple<int, int, std::string>>{
                 {7, 1, "usd1"}, {7, 5, "usd5"}, {20, 1, "sale1"}}) {
            json["rows"].push_back({{"key", key++}, {"type", type}, {"value", value}, {"token", token}});
        }
        ASSERT_NE(V::PoolModule()->GetLogic<VSheetDataPool>()->LoadFromJson(json), nullptr);
    };
    const auto& fixed = MTools::adjustTokens();
    Boot();
    loadTable();
    archive()->setLoginDayCount(3);
    archive()->setOpenSaleInitiative(1);
    archive()->setTotalPurchaseDollar(1);
    EXPECT_EQ(RecordedTokens(), (std::vector<std::string>{fixed.remain3To6, "sale1", "usd1"}));
    archive()->SaveAll();
    DestroyEntry();
    MTools::ResetForTests();

    Boot();
    loadTable();
    archive()->setLoginDayCount(4);
    archive()->_TotalPurchaseDollar = 0;
    archive()->setOpenSaleInitiative(2);
    archive()->setTotalPurchaseDollar(6);
    EXPECT_EQ(RecordedTokens(), (std::vector<std::string>{fixed.remain3To6, "sale1", "usd1", "usd5"}));
}

}  // namespace
}  // namespace Lurix
