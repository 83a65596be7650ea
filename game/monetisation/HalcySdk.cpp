// The device SDK's wrapper.
#include "game/monetisation/HalcySdk.h"

#include "engine/device/DeviceBridge.h"
#include "framework/core/V.h"
#include "game/base/HalcySDKUtil.h"
#include "game/base/tables/ProductSheetData.h"
#include "game/monetisation/AndroidPaySDk.h"
#include "game/monetisation/HalcyAndroidSDK.h"

namespace Lurix {

// Wraps the device bridge for the rest of the game: agent calls go through SafeCall when an answer
// is wanted and through SafeCallOnUi when it is not, and both give up at once without a device.
// Purchases are passed to AndroidPaySDk. Constructing the wrapper also constructs the message
// receiver.
HalcySdk::HalcySdk() {
    // The receiver exists before the first call can be answered.
    HalcySingleton<HalcyAndroidSDK>::Instance();
}

bool HalcySdk::activity() const {
    return engine::DeviceBridge::hasDevice();
}

// Nullopt may mean no device or no answer from the bridge, so callers treat both alike and check
// the type before reading a value.
std::optional<engine::Json> HalcySdk::SafeCall(const std::string& method, const engine::Json& args) {
    if (!activity()) return std::nullopt;
    return engine::DeviceBridge::CallStatic(kAgentClass, method, args);
}

// The lambda owns its method name and arguments, because it may run after the caller's own have
// gone. The device check is made when posting, not when the call runs.
void HalcySdk::SafeCallOnUi(const std::string& method, engine::Json args) {
    if (!activity()) return;
    engine::DeviceBridge::RunOnUiThread(
        [method, args = std::move(args)] { engine::DeviceBridge::CallStatic(kAgentClass, method, args); });
}

// Goes through HalcySDKUtil for its once-per-process flag; OnLoadAds below sends the same request
// without that guard.
void HalcySdk::InitSDKPlanformAD() {
    HalcySDKUtil::BeginToLoadAds();
}

void HalcySdk::Init() {
    AndroidPaySDk::instance().Init(activity());
}

void HalcySdk::pay(int32_t productKey) {
    AndroidPaySDk::instance().Pay(productKey);
}

void HalcySdk::Exit() {
    SafeCallOnUi("exit");
}

void HalcySdk::BeginShowInterstitial() {
    SafeCallOnUi("showInterstitial", engine::Json::array({"home"}));
}

void HalcySdk::OnLoadAds() {
    SafeCallOnUi("onLoadAds");
}

void HalcySdk::StatisticalWindowEvent(const std::string& type) {
    if (!activity()) return;
    V::Log("调用JAVA端API--statisticalWindowEvent--type=" + type);
    SafeCall("statisticalWindowEvent", engine::Json::array({type}));
}

std::string HalcySdk::GetAreaCode() {
    const auto answer = SafeCall("getAreaCode");
    return answer && answer->is_string() ? answer->get<std::string>() : std::string();
}

void HalcySdk::ShowAndroidToast(const std::string& text) {
    if (!activity()) return;
    // Empty text is shown as "error". The posted call reads _toastData when it runs, which relies
    // on this object still being alive then.
    _toastData = text.empty() ? "error" : text;
    engine::DeviceBridge::RunOnUiThread(
        [this] { engine::DeviceBridge::CallActivity("makeToast", engine::Json::array({_toastData})); });
}

// Reads the table on each call and keeps no copy. Identifiers that appear in several rows are
// returned as often as they appear.
std::vector<std::string> HalcySdk::ProductIds() const {
    std::vector<std::string> ids;
    const auto products = V::SheetData<ProductSheetData>();
    for (const auto& row : products->rows()) {
        if (!row->googleplay.empty()) ids.push_back(row->googleplay);
    }
    return ids;
}

}  // namespace Lurix
