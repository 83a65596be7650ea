// The desktop stand-in of the device SDK end to end: the game's calls reach the desktop billing and
// ads, and their outcomes come back as the device's messages, a purchase signed by the store.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/device/DesktopDeviceSide.h"
#include "engine/device/RecordingAds.h"
#include "engine/device/RecordingStoreBilling.h"
#include "framework/core/V.h"
#include "game/base/HalcySDKUtil.h"
#include "game/base/MArchiveModule.h"
#include "game/monetisation/AndroidPaySDk.h"
#include "game/monetisation/HalcyAdCallBack.h"
#include "game/monetisation/HalcyAndroidSDK.h"
#include "game/monetisation/HalcySdk.h"
#include "tests/game/monetisation/MonetisationFixture.h"

namespace Lurix {
namespace {

// Puts recording billing and ads behind the desktop device side, so a test plays the store or the
// ad network through Answer and reads the announced results from told, each as "result id".
class DesktopDeviceSideTest : public MonetisationTest {
  protected:
    void SetUp() override {
        MonetisationTest::SetUp();
        billing = std::make_shared<engine::RecordingStoreBilling>();
        engine::StoreBilling::SetCurrent(billing);
        ads = std::make_shared<engine::RecordingAds>();
        engine::Ads::SetCurrent(ads);
        engine::DeviceBridge::SetDeviceSide(
            std::make_shared<engine::DesktopDeviceSide>(HalcySdk::kAgentClass));
        // Init sends the product ids through the installed device side, so it must come after
        // SetDeviceSide and after the billing that receives them.
        HalcySingleton<HalcySdk>::Instance().Init();
        HalcySingleton<HalcyAndroidSDK>::Instance().CallBack += listen;
    }
    void TearDown() override {
        // The receiver outlives the fixture and listen captures this, so a listener left behind
        // would be called on a destroyed object.
        HalcySingleton<HalcyAndroidSDK>::Instance().CallBack -= listen;
        engine::StoreBilling::SetCurrent(nullptr);
        engine::Ads::SetCurrent(nullptr);
        MonetisationTest::TearDown();
    }

    std::shared_ptr<engine::RecordingStoreBilling> billing;
    std::shared_ptr<engine::RecordingAds> ads;
    std::vector<std::string> told;
    engine::Delegate<void(const std::string&, int32_t)> listen = [this](const std::string& msg, int32_t id) {
        told.push_back(msg + " " + std::to_string(id));
    };
};

TEST_F(DesktopDeviceSideTest, ABoughtPackIsGrantedOnceAndACancelOnlyTold) {
    ASSERT_TRUE(billing->initialized);
    EXPECT_EQ(billing->productIds.front(), "zuvu.coins.1");
    const int32_t before = Coins();
    HalcySingleton<HalcySdk>::Instance().pay(10001);
    ASSERT_TRUE(billing->Answer(engine::PurchaseStatus::Purchased));
    // The answer returns as a posted message, so nothing is granted until frames run.
    RunFrames(3);
    EXPECT_EQ(Coins(), before + 1200);
    EXPECT_EQ(told, std::vector<std::string>{"true 10001"});
    EXPECT_EQ(V::ArchiveModule<MArchiveModule>()->grantedOrderIds().size(), 1u);

    HalcySingleton<HalcySdk>::Instance().pay(10101);
    ASSERT_TRUE(billing->Answer(engine::PurchaseStatus::Cancelled));
    RunFrames(3);
    EXPECT_EQ(Coins(), before + 1200);
    EXPECT_EQ(told, (std::vector<std::string>{"true 10001", "cancel 10101"}));
    // The cancel also ends the wait for the product; the coins still stand at the first purchase's
    // 1200.
    EXPECT_FALSE(AndroidPaySDk::instance().isWaiting("zuvu.pack.1"));
}

TEST_F(DesktopDeviceSideTest, AWatchedVideoRewardsOnceAndASkippedOneFails) {
    // The flag is static, so an earlier request to load ads would make the next one do nothing.
    HalcySDKUtil::adsRequested = false;
    HalcySDKUtil::BeginToLoadAds();
    RunFrames(2);
    EXPECT_TRUE(HalcySDKUtil::HalcyHasVideo());
    int rewards = 0, failures = 0;
    for (const auto result : {engine::AdResult::Completed, engine::AdResult::Skipped}) {
        HalcySDKUtil::HalcyShowVideo();
        HalcyAdCallBack::SetVideoCallBack([&] { ++rewards; }, [&] { ++failures; });
        // One frame lets the show request reach the ads, so Answer has a video to settle; the
        // three after it carry the result back.
        RunFrames(1);
        ASSERT_TRUE(ads->Answer(result));
        RunFrames(3);
    }
    // Completed comes first and Skipped second; an outcome delivered twice or to both callbacks
    // would push a total past 1.
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(failures, 1);
}

}  // namespace
}  // namespace Lurix
