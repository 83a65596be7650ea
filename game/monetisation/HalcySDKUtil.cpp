// Device SDK calls.
#include "game/base/HalcySDKUtil.h"

#include "engine/device/Analytics.h"
#include "engine/device/DeviceBridge.h"
#include "engine/device/DeviceOpener.h"
#include "engine/platform/Platform.h"
#include "framework/core/V.h"
#include "framework/data/VArchiveModule.h"
#include "game/monetisation/HalcySdk.h"

namespace Lurix {
namespace {

// Gives the game static calls for ads, offers, device queries, the store page and the support
// mail. Most go through the single HalcySdk, whose SafeCall and SafeCallOnUi do nothing without a
// device; queries wait for an answer, while calls that show or hide something are mostly posted to
// the UI thread. Answers of an unexpected type become a default instead of an error. The store and
// mail addresses are built from links() and handed to the device opener.
HalcySdk& Sdk() {
    return HalcySingleton<HalcySdk>::Instance();
}

// The type is checked before the value is read, so a missing answer, a number or a null gives
// empty text.
std::string TextOf(const std::optional<engine::Json>& answer) {
    return answer && answer->is_string() ? answer->get<std::string>() : std::string();
}

}  // namespace

void HalcySDKUtil::BeginToLoadAds() {
    // The flag is set before the call is posted, so repeated calls send the request once.
    if (adsRequested) return;
    adsRequested = true;
    HalcySdk::_isInitPlanformAD = true;
    Sdk().SafeCallOnUi("onLoadAds");
}

std::string HalcySDKUtil::HalcyGetOnlineParam(const std::string& key) {
    return TextOf(Sdk().SafeCall("getOnlineParam", engine::Json::array({key})));
}

std::string HalcySDKUtil::HalcyGetAdsId() {
    // This call goes to the activity instead of the agent class and so bypasses SafeCall; the
    // device check has to be made here.
    if (!Sdk().activity()) return {};
    return TextOf(engine::DeviceBridge::CallActivity("getGAID"));
}

bool HalcySDKUtil::HalcyHasVideo() {
    const auto answer = Sdk().SafeCall("hasVideo", engine::Json::array({"main"}));
    // No answer, or one that is not a boolean, counts as no video.
    return answer && answer->is_boolean() && answer->get<bool>();
}

void HalcySDKUtil::HalcyShowVideo() {
    Sdk().SafeCallOnUi("showVideo", engine::Json::array({"main"}));
}

void HalcySDKUtil::HalcyShowInterstitial() {
    Sdk().SafeCallOnUi("showInterstitial", engine::Json::array({"main"}));
}

// Type 2 sends [true, 2, "main"]; a type other than 1 or 2, such as 0, falls back to the plain
// call with ["main"].
void HalcySDKUtil::HalcyShowInterstitial(int32_t type) {
    if (type == 1 || type == 2) {
        Sdk().SafeCallOnUi("showInterstitial", engine::Json::array({true, type, "main"}));
    } else {
        HalcyShowInterstitial();
    }
}

void HalcySDKUtil::HalcyShowNative(int32_t width, int32_t height, int32_t x, int32_t y) {
    HalcySdk& sdk = Sdk();
    // The rectangle is stored even without a device. The posted call can hold sdk by reference
    // because the singleton lives as long as the process.
    sdk._nativeWidth = width;
    sdk._nativeHeight = height;
    sdk._nativeX = x;
    sdk._nativeY = y;
    if (!sdk.activity()) return;
    // The rectangle is read when the posted call runs, so a later request wins.
    engine::DeviceBridge::RunOnUiThread([&sdk] {
        engine::DeviceBridge::CallStatic(HalcySdk::kAgentClass, "showNative",
                                         engine::Json::array({"activity", sdk._nativeWidth, sdk._nativeHeight,
                                                              sdk._nativeX, sdk._nativeY, "main"}));
    });
}

void HalcySDKUtil::HalcyHideNative() {
    Sdk().SafeCallOnUi("hideNative", engine::Json::array({"activity"}));
}

void HalcySDKUtil::HalcyShowBanner(int32_t type) {
    // Type 1 adds 48 as a second argument; every other type sends the one-argument form.
    Sdk().SafeCallOnUi("showBanner",
                       type == 1 ? engine::Json::array({"activity", 48}) : engine::Json::array({"activity"}));
}

void HalcySDKUtil::HalcyHideBanner() {
    Sdk().SafeCallOnUi("hideBanner", engine::Json::array({"activity"}));
}

void HalcySDKUtil::HalcySetShowHomeAD(bool need2show) {
    Sdk().SafeCallOnUi("setHomeShowInterstitial", engine::Json::array({need2show}));
}

// Keeps "no usable answer" (nullopt) apart from an answer that is an empty string; GetGeo folds
// both into empty text.
std::optional<std::string> HalcySDKUtil::GetGeoOrNothing() {
    const auto answer = Sdk().SafeCall("getGeo");
    if (!answer || !answer->is_string()) return std::nullopt;
    return answer->get<std::string>();
}

std::string HalcySDKUtil::GetGeo() {
    return GetGeoOrNothing().value_or(std::string());
}

bool HalcySDKUtil::HasTaskOffer() {
    const auto answer = Sdk().SafeCall("hasOffer", engine::Json::array({0, true, nullptr}));
    return answer && answer->is_boolean() && answer->get<bool>();
}

void HalcySDKUtil::ShowTaskOffer(const std::string& enterType) {
    // SafeCall would refuse anyway; checking first keeps the log from reporting a call that was
    // not sent. The call is made directly, not posted to the UI thread.
    if (!Sdk().activity()) return;
    V::Log("调用JAVA端API--ShowTaskOffer--enterType=" + enterType);
    Sdk().SafeCall("showOffer", engine::Json::array({0, enterType}));
}

void HalcySDKUtil::HalcyShowExit() {
    Sdk().SafeCallOnUi("showExit", engine::Json::array({"activity", "halcy.android.sdk.HSDKExitListener"}));
}

bool HalcySDKUtil::HalcyGetCheckCtrl() {
    const auto answer = Sdk().SafeCall("getCheckCtrl");
    // Defaults to true without a boolean answer, unlike HalcyHasVideo and HasTaskOffer, which
    // default to false. A caller cannot tell this default from a real true.
    if (!answer || !answer->is_boolean()) return true;
    V::Log(std::string("<color=red>getCheckCtrl = ") + (answer->get<bool>() ? "True" : "False") + "</color>");
    return answer->get<bool>();
}

// Returns the one shared, changeable instance; the addresses are built anew on each call, so a
// change to it shows in the next one.
HalcySDKUtil::Links& HalcySDKUtil::links() {
    static Links l;
    return l;
}

std::string HalcySDKUtil::AppStoreURL() {
    const Links& l = links();
    // Works on a copy, from which all trailing slashes are removed, so a root ending in "//" still
    // joins the path with a single slash. The application id is percent-encoded to stay one query
    // value.
    std::string root = l.storeUrl;
    while (root.ends_with('/')) root.pop_back();
    return root + "/store/apps/details?id=" + engine::DeviceOpener::PercentEncode(l.applicationId);
}

void HalcySDKUtil::OpenAppStoreURL() {
    engine::DeviceOpener::Open(AppStoreURL());
}

std::string HalcySDKUtil::EmailToUSURL() {
    const std::string device = engine::Application::version() + " ," + engine::SystemInfo::deviceModel() +
                               " ," + engine::SystemInfo::operatingSystem() + " ," +
                               engine::Analytics::userId();
    // With game "G", version "1.2", model "M", system "O" and user "u", the subject reads "G(1.2
    // ,M ,O ,u)". It is passed on unencoded to MailtoUrl.
    const std::string subject = VArchiveModule::settings().gameName + "(" + device + ")";
    return engine::DeviceOpener::MailtoUrl(links().supportAddress, subject,
                                           "Please write down your idea\nThanks! ");
}

void HalcySDKUtil::SendEmailToUS() {
    engine::DeviceOpener::Open(EmailToUSURL());
}

}  // namespace Lurix
