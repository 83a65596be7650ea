// The recording ads double.
#include "engine/device/RecordingAds.h"

#include "engine/device/DeviceBridge.h"

namespace engine {

void RecordingAds::LoadRewardedVideo() {
    calls.push_back("LoadRewardedVideo");
    if (loadsAtOnce) CompleteLoad(AdKind::RewardedVideo);
}

void RecordingAds::LoadInterstitial() {
    calls.push_back("LoadInterstitial");
    if (loadsAtOnce) CompleteLoad(AdKind::Interstitial);
}

void RecordingAds::CompleteLoad(AdKind kind) {
    (kind == AdKind::Interstitial ? interstitialReady : rewardedReady) = true;
    onLoaded.Invoke(kind);
}

void RecordingAds::ShowRewardedVideo(const std::string& placement, ShowCallback done) {
    Show(AdKind::RewardedVideo, "ShowRewardedVideo(" + placement + ")", std::move(done));
}

void RecordingAds::ShowInterstitial(const std::string& placement, ShowCallback done) {
    Show(AdKind::Interstitial, "ShowInterstitial(" + placement + ")", std::move(done));
}

void RecordingAds::Show(AdKind kind, const std::string& call, ShowCallback done) {
    calls.push_back(call);
    bool& ready = kind == AdKind::Interstitial ? interstitialReady : rewardedReady;
    if (!ready || pending_) {
        DeviceBridge::RunOnUiThread([this, weak = weak_from_this(), kind, done = std::move(done)] {
            if (const auto self = weak.lock()) Finish(kind, AdResult::Failed, done);
        });
        return;
    }
    ready = false;
    pending_ = Pending{kind, std::move(done)};
    onShown.Invoke(kind);
    if (scriptedResult) {
        DeviceBridge::RunOnUiThread([this, weak = weak_from_this(), result = *scriptedResult] {
            if (const auto self = weak.lock()) Answer(result);
        });
    } else if (script && !script->answers.empty()) {
        Pending pending = std::move(*pending_);
        pending_.reset();
        PlayScript(kind, script->answers, 0, std::move(pending.done));
    }
}

void RecordingAds::PlayScript(AdKind kind, std::vector<AdResult> answers, size_t index, ShowCallback done) {
    if (index >= answers.size()) return;
    DeviceBridge::RunOnUiThread(
        [this, weak = weak_from_this(), kind, answers = std::move(answers), index, done = std::move(done)] {
            const auto self = weak.lock();
            if (!self) return;
            Finish(kind, answers[index], done);
            PlayScript(kind, answers, index + 1, done);
        });
}

bool RecordingAds::Answer(AdResult result) {
    if (!pending_) return false;
    Pending pending = std::move(*pending_);
    pending_.reset();
    Finish(pending.kind, result, pending.done);
    return true;
}

void RecordingAds::ShowBanner() {
    calls.push_back("ShowBanner");
    bannerShown = true;
}

void RecordingAds::HideBanner() {
    calls.push_back("HideBanner");
    bannerShown = false;
}

}  // namespace engine
