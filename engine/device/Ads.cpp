// The current ads service and the names of kinds and results.
#include "engine/device/Ads.h"

#include "engine/device/DesktopAds.h"

namespace engine {
namespace {

// Holds the one ads service in use, creates the desktop one when it is asked for and none is set,
// and gives kinds and results fixed names.
std::shared_ptr<Ads>& Current() {
    static std::shared_ptr<Ads> service;
    return service;
}

}  // namespace

const char* AdKindName(AdKind kind) {
    switch (kind) {
        case AdKind::RewardedVideo:
            return "rewarded_video";
        case AdKind::Interstitial:
            return "interstitial";
        case AdKind::Banner:
            return "banner";
    }
    return "";
}

const char* AdResultName(AdResult result) {
    switch (result) {
        case AdResult::Completed:
            return "completed";
        case AdResult::Skipped:
            return "skipped";
        case AdResult::Failed:
            return "failed";
    }
    return "";
}

Ads& Ads::current() {
    auto& service = Current();
    // After SetCurrent(nullptr) the fresh service is made here, at the next request, not at the
    // reset.
    if (!service) service = std::make_shared<DesktopAds>();
    return *service;
}

void Ads::SetCurrent(std::shared_ptr<Ads> service) {
    Current() = std::move(service);
}

void Ads::Finish(AdKind kind, AdResult result, const ShowCallback& done) {
    // Listeners run first, so they have seen the result before the callback acts on it; done is a
    // reference and must stay valid while they run.
    onFinished.Invoke(kind, result);
    if (done) done(result);
}

}  // namespace engine
