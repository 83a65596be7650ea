// Device SDK calls.
#include "game/monetisation/HalcySDKUtil.h"

#include "engine/device/DeviceBridge.h"
#include "engine/device/DeviceOpener.h"
#include "engine/platform/Platform.h"
#include "framework/data/VArchiveModule.h"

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

HalcySDKUtil::Links& HalcySDKUtil::links() {
    static Links l;
    return l;
}

std::string HalcySDKUtil::AppStoreURL() {
    const Links& l = links();
    std::string root = l.storeUrl;
    while (root.ends_with('/')) root.pop_back();
    return root + "/store/apps/details?id=" + engine::DeviceOpener::PercentEncode(l.applicationId);
}

void HalcySDKUtil::OpenAppStoreURL() {
    engine::DeviceOpener::Open(AppStoreURL());
}

std::string HalcySDKUtil::EmailToUSURL() {
    const std::string device = engine::Application::platformName() + " " + engine::Application::version() +
                               ", " + std::to_string(engine::SystemInfo::processorCount()) + " cores, " +
                               std::to_string(engine::SystemInfo::systemMemorySize()) + " MB";
    const std::string subject = VArchiveModule::settings().gameName + "(" + device + ")";
    return engine::DeviceOpener::MailtoUrl(links().supportAddress, subject,
                                           "Please write down your idea\nThanks! ");
}

void HalcySDKUtil::SendEmailToUS() {
    engine::DeviceOpener::Open(EmailToUSURL());
}

}  // namespace Lurix
