// Device SDK calls.
#include "game/monetisation/HalcySDKUtil.h"

#include "engine/device/DeviceBridge.h"

namespace Lurix {

std::string HalcySDKUtil::GetGeo() {
    const auto answer = engine::DeviceBridge::CallStatic(kAgentClass, "getGeo");
    return answer && answer->is_string() ? answer->get<std::string>() : std::string();
}

void HalcySDKUtil::BeginToLoadAds() {
    if (adsRequested) return;
    adsRequested = true;
    engine::DeviceBridge::RunOnUiThread(
        [] { engine::DeviceBridge::CallStatic(kAgentClass, "initSDKPlanformAD"); });
}

}  // namespace Lurix
