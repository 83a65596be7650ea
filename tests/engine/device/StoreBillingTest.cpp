// Store billing: the desktop confirmation driven by taps, the results as events and messages at
// the next frame, the refusals, the settings, the record, and the recording double.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/device/Device.h"
#include "engine/object/Objects.h"
#include "engine/platform/Application.h"
#include "tests/engine/device/OverlayFixture.h"
#include "tests/support/TempFolder.h"

namespace devicetest {
namespace {

using namespace engine;

class PurchaseReceiver : public Component {
    ENGINE_TYPE(PurchaseReceiver, Component)
    PurchaseReceiver() {
        AddMessageHandler("OnPurchase", [this](const std::string& arg) { messages.push_back(arg); });
    }
    std::vector<std::string> messages;
};
ENGINE_TYPE_DEFINE(PurchaseReceiver, "Test.PurchaseReceiver")

class StoreBillingTest : public OverlayTest {
  protected:
    void SetUp() override {
        OverlayTest::SetUp();
        billing = std::make_shared<DesktopStoreBilling>();
        StoreBilling::SetCurrent(billing);
        receiver = SceneObject::Create("Shop")->AddComponent<PurchaseReceiver>();
        billing->SetReceiver("Shop", "OnPurchase");
        billing->onPurchase += [this](const PurchaseResult& r) { results.push_back(r); };
        billing->Init({"gold_pack", "no_ads"});
    }

    std::shared_ptr<DesktopStoreBilling> billing;
    PurchaseReceiver* receiver = nullptr;
    std::vector<PurchaseResult> results;
};

TEST_F(StoreBillingTest, BuyAsksForConfirmationAndTheAnswerIsTheResult) {
    billing->Buy("gold_pack");
    EXPECT_EQ(TextAt("device_overlay/title"), "Buy gold_pack?");
    EXPECT_TRUE(billing->isAsking());
    RunFrames(5);
    EXPECT_TRUE(results.empty()) << "nothing until the player answers";

    ASSERT_TRUE(Tap("device_overlay/buy"));
    EXPECT_FALSE(Shown("device_overlay"));
    EXPECT_TRUE(results.empty()) << "the result arrives at the next frame";
    RunFrames(1);
    const PurchaseResult bought{1, PurchaseStatus::Purchased, "gold_pack"};
    EXPECT_EQ(results, std::vector<PurchaseResult>{bought});
    ASSERT_EQ(receiver->messages.size(), 1u);
    EXPECT_EQ(PurchaseResult::FromMessage(receiver->messages[0]), bought);

    billing->Buy("no_ads");
    ASSERT_TRUE(Tap("device_overlay/cancel"));
    RunFrames(1);
    EXPECT_EQ(results.back(), (PurchaseResult{0, PurchaseStatus::Cancelled, "no_ads"}));

    EXPECT_EQ(Calls("billing"), (std::vector<std::string>{"Init", "Buy", "Result", "Buy", "Result"}));
    const auto records = Records("billing");
    EXPECT_EQ(records[0]["products"], Json({"gold_pack", "no_ads"}));
    EXPECT_EQ(records[2]["count"], 1);
    EXPECT_EQ(records[2]["result"], "purchased");
    EXPECT_EQ(records[4]["result"], "cancelled");
    EXPECT_EQ(records[4]["productId"], "no_ads");
}

TEST_F(StoreBillingTest, PurchasesThatCannotBeAskedFail) {
    billing->Buy("gold_pack");
    billing->Buy("no_ads");            // while the first is open
    billing->Buy("diamond_mountain");  // not a product of the game
    const auto early = std::make_shared<DesktopStoreBilling>();
    early->Buy("gold_pack");
    RunFrames(1);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0], (PurchaseResult{0, PurchaseStatus::Failed, "no_ads"}));
    EXPECT_EQ(results[1], (PurchaseResult{0, PurchaseStatus::Failed, "diamond_mountain"}));
    EXPECT_TRUE(billing->isAsking()) << "the open question stays";
    std::vector<std::string> reasons;
    for (const Json& line : Records("billing")) {
        if (line["call"] == "Result") reasons.push_back(line["reason"]);
    }
    EXPECT_EQ(reasons,
              (std::vector<std::string>{"another purchase is open", "unknown product", "not initialised"}));
}

TEST_F(StoreBillingTest, TheAutomaticSettingAnswersWithoutAsking) {
    WriteSetting("billing.json", R"({"auto": true, "result": "cancelled"})");
    auto automatic = std::make_shared<DesktopStoreBilling>();
    StoreBilling::SetCurrent(automatic);
    std::vector<PurchaseResult> got;
    automatic->onPurchase += [&](const PurchaseResult& r) { got.push_back(r); };
    automatic->Init({"gold_pack"});
    automatic->Buy("gold_pack");
    EXPECT_FALSE(Shown("device_overlay"));
    EXPECT_TRUE(got.empty());
    RunFrames(1);
    EXPECT_EQ(got, (std::vector<PurchaseResult>{{0, PurchaseStatus::Cancelled, "gold_pack"}}));
}

TEST_F(StoreBillingTest, AConfirmationOpenedOverAnotherOverlayTakesTheTap) {
    const auto ads = std::make_shared<DesktopAds>();
    ads->LoadRewardedVideo();
    RunFrames(1);
    ads->ShowRewardedVideo("shop", nullptr);
    billing->Buy("gold_pack");
    ASSERT_TRUE(Tap("device_overlay/buy"));
    RunFrames(1);
    EXPECT_EQ(results, (std::vector<PurchaseResult>{{1, PurchaseStatus::Purchased, "gold_pack"}}));
    EXPECT_TRUE(ads->isShowing()) << "the video below got nothing";
}

TEST_F(StoreBillingTest, ResultMessagesReadBackAndOddTextIsRefused) {
    const PurchaseResult odd{1, PurchaseStatus::Purchased, "pack,with|\"odd\" chars"};
    EXPECT_EQ(PurchaseResult::FromMessage(odd.ToMessage()), odd);
    for (const char* text : {"", "1,true|gold_pack", R"({"count":1,"result":"maybe","productId":"x"})",
                             R"({"count":"1","result":"purchased","productId":"x"})", "[]"}) {
        EXPECT_FALSE(PurchaseResult::FromMessage(text).has_value()) << text;
    }
}

TEST_F(StoreBillingTest, RecordingDoubleWaitsForItsAnswerOrPlaysTheScriptedOne) {
    auto fake = std::make_shared<RecordingStoreBilling>();
    StoreBilling::SetCurrent(fake);
    EXPECT_EQ(&StoreBilling::current(), fake.get());
    std::vector<PurchaseResult> got;
    fake->onPurchase += [&](const PurchaseResult& r) { got.push_back(r); };
    fake->Init({"a", "b"});
    fake->Buy("a");
    EXPECT_EQ(fake->pendingProduct(), "a");
    EXPECT_TRUE(fake->Answer(PurchaseStatus::Purchased));
    fake->scriptedResult = PurchaseStatus::Failed;
    fake->Buy("b");
    EXPECT_TRUE(got.empty());
    RunFrames(1);
    EXPECT_EQ(got, (std::vector<PurchaseResult>{{1, PurchaseStatus::Purchased, "a"},
                                                {0, PurchaseStatus::Failed, "b"}}));
    EXPECT_EQ(fake->calls, (std::vector<std::string>{"Init(a,b)", "Buy(a)", "Buy(b)"}));
    StoreBilling::SetCurrent(nullptr);
    EXPECT_NE(dynamic_cast<DesktopStoreBilling*>(&StoreBilling::current()), nullptr);
}

}  // namespace
}  // namespace devicetest

namespace devicetest {
namespace {

// Without a world there is nothing to show an overlay in: ads and purchases answer by themselves
// at the next device poll.
TEST(NoWorldStandInTest, AdsAndPurchasesAnswerWithoutAsking) {
    using namespace engine;
    const testing_support::TempFolder dir{"zuvu-overlay-noworld"};
    Application::setPersistentDataPath(dir.path().string());
    {
        const auto ads = std::make_shared<DesktopAds>();
        std::vector<AdResult> results;
        ads->LoadRewardedVideo();
        DeviceBridge::Poll();
        ads->ShowRewardedVideo("x", [&](AdResult r) { results.push_back(r); });
        EXPECT_TRUE(results.empty());
        DeviceBridge::Poll();
        EXPECT_EQ(results, std::vector<AdResult>{AdResult::Completed});

        const auto billing = std::make_shared<DesktopStoreBilling>();
        std::vector<PurchaseResult> bought;
        billing->onPurchase += [&](const PurchaseResult& r) { bought.push_back(r); };
        billing->Init({"gold_pack"});
        billing->Buy("gold_pack");
        DeviceBridge::Poll();
        EXPECT_EQ(bought, (std::vector<PurchaseResult>{{1, PurchaseStatus::Purchased, "gold_pack"}}));
    }
    DeviceBridge::Reset();
    Application::Reset();
}

}  // namespace
}  // namespace devicetest
