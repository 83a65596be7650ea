// The device SDK bridge: off-device defaults, the calls and their arguments, and the purchase
// results with their checks (started by the game, of that product, signed by the store, never
// granted before), as a table of cases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device/Analytics.h"
#include "engine/device/DeviceBridge.h"
#include "engine/device/DeviceOpener.h"
#include "engine/platform/Application.h"
#include "engine/platform/SystemInfo.h"
#include "framework/core/V.h"
#include "game/base/HalcySDKUtil.h"
#include "game/base/MArchiveModule.h"
#include "game/base/tables/ProductSheetData.h"
#include "game/monetisation/AndroidPaySDk.h"
#include "game/monetisation/ExitListener.h"
#include "game/monetisation/HalcyAdCallBack.h"
#include "game/monetisation/HalcyAndroidSDK.h"
#include "game/monetisation/HalcySdk.h"
#include "game/shell/panels/MNormalPopupPanel.h"
#include "tests/game/monetisation/MonetisationFixture.h"
#include "tests/support/LogCapture.h"

namespace Lurix {
namespace {

using Kind = engine::DeviceMessageKind;

// Without a device side each query falls back to a fixed answer. GetGeo gives an empty string,
// while GetGeoOrNothing gives no value, so its caller can tell a missing answer from an empty one.
TEST(HalcyBridgeOffDevice, EveryCallAnswersItsDefaultAndSendsNothing) {
    engine::DeviceBridge::Reset();
    EXPECT_FALSE(HalcySDKUtil::HalcyHasVideo());
    EXPECT_EQ(HalcySDKUtil::GetGeo(), "");
    EXPECT_FALSE(HalcySDKUtil::GetGeoOrNothing().has_value());
    EXPECT_TRUE(HalcySDKUtil::HalcyGetCheckCtrl());
    EXPECT_EQ(HalcySDKUtil::HalcyGetOnlineParam("k"), "");
    EXPECT_EQ(HalcySDKUtil::HalcyGetAdsId(), "");
    EXPECT_FALSE(HalcySDKUtil::HasTaskOffer());
    EXPECT_EQ(HalcySDKUtil::GetATT(), 0);
    EXPECT_EQ(HalcySingleton<HalcySdk>::Instance().GetAreaCode(), "");
    HalcySDKUtil::HalcyShowNative(300, 200, 10, 20);
    // The rectangle is kept even when nothing is sent.
    EXPECT_EQ(HalcySingleton<HalcySdk>::Instance()._nativeWidth, 300);
    HalcySDKUtil::HalcyShowVideo();
    engine::DeviceBridge::Poll();
}

TEST(HalcyBridgeOffDevice, TheSupportMailNamesVersionModelSystemAndAnalyticsIdInThatOrder) {
    // The model and system are set by hand so the expected text does not depend on the machine;
    // Reset puts them back once the link is built.
    engine::SystemInfo::setDeviceModel("Model X");
    engine::SystemInfo::setOperatingSystem("Linux 6.1");
    const std::string expected =
        engine::Application::version() + " ,Model X ,Linux 6.1 ," + engine::Analytics::userId();
    const std::string url = HalcySDKUtil::EmailToUSURL();
    engine::SystemInfo::Reset();
    // The opener itself encodes the expected text, inside a subject of its own, so the test need
    // not repeat the encoding rules.
    const std::string subject = engine::DeviceOpener::MailtoUrl("a@b", "x(" + expected + ")", "");
    // The subject as the opener encodes it sits in the link.
    const std::string encoded =
        subject.substr(subject.find("subject=") + 8, subject.find("&body=") - subject.find("subject=") - 8);
    // The cut takes what lies between "subject=", 8 characters long, and "&body=": with these at
    // 10 and 50, that is 32 characters from 18. substr(1) then drops the leading "x", leaving the
    // bracketed text that the game's link must contain.
    EXPECT_NE(url.find(encoded.substr(1)), std::string::npos) << url;
}

// The text is a number, a comma, then parts divided by "|": result, product, and optionally order
// id and signature. A missing order id reads as empty, while a missing product or number refuses
// the text. Only the shape matters here, so "abc" passes as a signature.
TEST(HalcyBridgeOffDevice, ThePurchaseResultReadsCountResultAndProductOrNothing) {
    struct Case {
        const char* text;
        bool reads;
        const char* result;
        const char* productId;
        const char* orderId;
    } cases[] = {
        {"3,true|zuvu.coins.1", true, "true", "zuvu.coins.1", ""},
        {"1,true|zuvu.coins.1|ORDER.1|abc", true, "true", "zuvu.coins.1", "ORDER.1"},
        {"0,cancel|zuvu.pack.1", true, "cancel", "zuvu.pack.1", ""},
        {"no comma at all", false, "", "", ""},
        {"x,true|zuvu.coins.1", false, "", "", ""},
        {",true|zuvu.coins.1", false, "", "", ""},
        {"1,true", false, "", "", ""},
    };
    for (const Case& c : cases) {
        const auto parsed = HalcyAndroidSDK::ParsePurchaseResult(c.text);
        ASSERT_EQ(parsed.has_value(), c.reads) << c.text;
        if (!parsed) continue;
        EXPECT_EQ(parsed->result, c.result) << c.text;
        EXPECT_EQ(parsed->productId, c.productId) << c.text;
        EXPECT_EQ(parsed->orderId, c.orderId) << c.text;
    }
}

using HalcyBridgeTest = MonetisationTest;

// The argument picks the form of the call: banner 1 sends the extra 48 and 0 leaves it out,
// interstitial 2 is passed on and 7 falls back to the plain form. All four wait for the frame and
// keep their order.
TEST_F(HalcyBridgeTest, CallsGoToTheDeviceWithTheirArgumentsAndUiCallsWaitForTheNextFrame) {
    HalcySDKUtil::HalcyShowBanner(1);
    HalcySDKUtil::HalcyShowBanner(0);
    HalcySDKUtil::HalcyShowInterstitial(2);
    HalcySDKUtil::HalcyShowInterstitial(7);
    EXPECT_TRUE(device->calls.empty());
    RunFrames(1);
    EXPECT_EQ(device->calls, (std::vector<std::string>{
                                 R"(showBanner["activity",48])", R"(showBanner["activity"])",
                                 R"(showInterstitial[true,2,"main"])", R"(showInterstitial["main"])"}));
    device->calls.clear();
    // Ad loading is asked for once a process, whoever asks first (the boot asked without a device).
    HalcySDKUtil::adsRequested = false;
    // Both routes share adsRequested: the first sets it, so the second adds no call and one
    // onLoadAds[] is recorded.
    HalcySingleton<HalcySdk>::Instance().InitSDKPlanformAD();
    HalcySDKUtil::BeginToLoadAds();
    RunFrames(1);
    EXPECT_EQ(CallsStartingWith("onLoadAds"), std::vector<std::string>{"onLoadAds[]"});
    EXPECT_TRUE(HalcySDKUtil::HalcyHasVideo());
    EXPECT_EQ(HalcySDKUtil::HalcyGetAdsId(), "ad-id-123");
}

TEST_F(HalcyBridgeTest, TheAdvertisingIdIsNeverLogged) {
    testing_support::LogCapture log;
    EXPECT_EQ(HalcySDKUtil::HalcyGetAdsId(), "ad-id-123");
    EXPECT_FALSE(log.Contains(engine::LogLevel::Info, "ad-id-123"));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "ad-id-123"));
}

TEST_F(HalcyBridgeTest, TheStoreHearsOfEveryProductIdInTableOrder) {
    HalcySingleton<HalcySdk>::Instance().Init();
    std::string joined;
    for (const auto& row : V::SheetData<ProductSheetData>()->rows()) {
        joined += (joined.empty() ? "" : ",") + row->googleplay;
    }
    // The ids travel as one joined string, the only argument; comparing the whole list also shows
    // that Init makes no other call.
    EXPECT_EQ(device->calls,
              std::vector<std::string>{"activity.init" + engine::Json::array({joined}).dump()});
}

// Each case starts a purchase unless pay is 0, sends its message, and compares the coins gained
// and the results told. A refused success tells nobody, while cancels and failures are told with
// the row's id, or 0 when no row has the product.
TEST_F(HalcyBridgeTest, PurchaseResultsGrantOnlyCheckedPurchasesOfTheGame) {
    struct Case {
        const char* name;
        int32_t pay;  // 0: nothing bought
        std::string message;
        int32_t coins;
        std::vector<std::string> told;
    };
    // The product is right, the order id unused and the signature as long as a real one, so only
    // the signature check can refuse it.
    const std::string forged = "1,true|zuvu.coins.1|ORDER.F|" + std::string(64, 'a');
    // The order of the cases matters: "success" stores ORDER.1 in the save, so "replayed" is
    // refused even though its signature is good and its purchase was started.
    const Case cases[] = {
        {"success", 10001, SignedSuccess("zuvu.coins.1", "ORDER.1"), 1200, {"true 10001"}},
        {"cancel", 10001, "0,cancel|zuvu.coins.1", 0, {"cancel 10001"}},
        {"error", 10002, "0,false|zuvu.coins.2", 0, {"false 10002"}},
        {"malformed", 10001, "true|zuvu.coins.1", 0, {}},
        {"replayed", 10001, SignedSuccess("zuvu.coins.1", "ORDER.1"), 0, {}},
        {"forged", 10001, forged, 0, {}},
        {"unsigned", 10001, "1,true|zuvu.coins.1", 0, {}},
        {"not started", 0, SignedSuccess("zuvu.coins.2", "ORDER.2"), 0, {}},
        {"other product", 10001, SignedSuccess("zuvu.coins.2", "ORDER.3"), 0, {}},
        {"unknown product", 0, SignedSuccess("no.such.product", "ORDER.4"), 0, {}},
        {"failure of an unknown product", 0, "0,false|no.such.product", 0, {"false 0"}},
    };
    std::vector<std::string> told;
    auto& receiver = HalcySingleton<HalcyAndroidSDK>::Instance();
    const engine::Delegate<void(const std::string&, int32_t)> listen =
        [&](const std::string& msg, int32_t id) { told.push_back(msg + " " + std::to_string(id)); };
    receiver.CallBack += listen;
    for (const Case& c : cases) {
        told.clear();
        // Drops purchases that a refused message left waiting, so they cannot serve a later case.
        // Granted order ids live in the save and stay.
        AndroidPaySDk::instance().ResetForTests();
        AndroidPaySDk::instance().Init(true);
        if (c.pay != 0) HalcySingleton<HalcySdk>::Instance().pay(c.pay);
        const int32_t before = Coins();
        device->Send(Kind::PurchaseResult, c.message);
        // Delivered at the next frame, never inside the post.
        EXPECT_TRUE(told.empty()) << c.name;
        RunFrames(1);
        EXPECT_EQ(Coins() - before, c.coins) << c.name;
        EXPECT_EQ(told, c.told) << c.name;
    }
    // listen refers to the local told, and the receiver outlives this test.
    receiver.CallBack -= listen;
    // The granted order is kept with the save.
    EXPECT_EQ(V::ArchiveModule<MArchiveModule>()->grantedOrderIds(), std::vector<std::string>{"ORDER.1"});
}

TEST_F(HalcyBridgeTest, OnlyTheInstalledDeviceSideReachesTheReceiver) {
    const auto stranger = std::make_shared<TestDevice>();
    AndroidPaySDk::instance().Init(true);
    HalcySingleton<HalcySdk>::Instance().pay(10001);
    const int32_t before = Coins();
    // The purchase is already waiting, so only the sender can be wrong. The same text then
    // succeeds from the installed device, which shows that the first neither ended the wait nor
    // used up ORDER.S.
    stranger->Send(Kind::PurchaseResult, SignedSuccess("zuvu.coins.1", "ORDER.S"));
    RunFrames(2);
    EXPECT_EQ(Coins(), before);
    device->Send(Kind::PurchaseResult, SignedSuccess("zuvu.coins.1", "ORDER.S"));
    RunFrames(1);
    EXPECT_EQ(Coins(), before + 1200);
}

TEST_F(HalcyBridgeTest, TheGrantIsTheRowThePurchaseStartedWith) {
    AndroidPaySDk::instance().Init(true);
    HalcySingleton<HalcySdk>::Instance().pay(10001);
    // pay reaches the device at once, unlike the banner and interstitial calls, which wait for a
    // frame.
    EXPECT_EQ(device->calls.back(), R"(activity.buyItem["zuvu.coins.1"])");
    // The table changes (the Monthly event opens) before the store answers.
    const auto row = V::SheetData<ProductSheetData>()->GetRowData(10001);
    const int32_t offered = row->currentCoin;
    // A grant worked out from the table when the answer arrives would give 5 coins; the expected
    // gain is the amount noted before the change.
    row->currentCoin = 5;
    const int32_t before = Coins();
    device->Send(Kind::PurchaseResult, SignedSuccess("zuvu.coins.1", "ORDER.M"));
    RunFrames(1);
    // The row belongs to the shared table, so its old value goes back for whoever reads it next.
    row->currentCoin = offered;
    EXPECT_EQ(Coins() - before, offered);
    // A key the table lacks sends nothing to the store.
    device->calls.clear();
    HalcySingleton<HalcySdk>::Instance().pay(12345);
    EXPECT_TRUE(device->calls.empty());
}

TEST_F(HalcyBridgeTest, ListenerAnswersAndTaskRewards) {
    std::vector<std::string> rewards;
    const engine::Delegate<void(const std::string&, int32_t)> listen =
        [&](const std::string& name, int32_t n) { rewards.push_back(name + "=" + std::to_string(n)); };
    HalcyAdCallBack::OnGetTaskRewardsCallBack += listen;
    // A reward needs a name and a whole number with one comma between: "coins,30" gives
    // "coins=30", and the empty, one-part, three-part and "many" texts are dropped.
    for (const char* text : {"coins,30", "", "coins", "a,b,c", "coins,many"}) {
        device->Send(Kind::TaskRewards, text);
    }
    device->Send(Kind::ExitListener, "onNo");
    device->Send(Kind::ExitListener, "onExit");
    RunFrames(2);
    EXPECT_EQ(rewards, std::vector<std::string>{"coins=30"});
    // Only "onExit" asks the device to exit.
    EXPECT_EQ(CallsStartingWith("exit"), std::vector<std::string>{"exit[]"});

    // The device interface's listener answers the same way.
    device->calls.clear();
    ExitListener listener;
    listener.onNo();
    listener.onExit();
    RunFrames(2);
    EXPECT_EQ(CallsStartingWith("exit"), std::vector<std::string>{"exit[]"});
}

}  // namespace
}  // namespace Lurix
