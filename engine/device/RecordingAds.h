// An ads double for tests: every call is recorded by name, loads are ready at once (unless the test
// holds them), and a show waits until the test answers it, is answered at the next device poll
// with a scripted result, or plays a scripted sequence: its answers one device poll apart, each one
// the show's result as the device side hears it (so two Completed answers are a duplicate reward),
// and no answer at all for silence.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/device/Ads.h"

namespace engine {

class RecordingAds : public Ads {
  public:
    void LoadRewardedVideo() override;
    bool hasRewardedVideo() const override { return rewardedReady; }
    void ShowRewardedVideo(const std::string& placement, ShowCallback done) override;
    void LoadInterstitial() override;
    bool hasInterstitial() const override { return interstitialReady; }
    void ShowInterstitial(const std::string& placement, ShowCallback done) override;
    void ShowBanner() override;
    void HideBanner() override;
    bool isBannerShown() const override { return bannerShown; }

    // Answers the show waiting for its result; false when none waits.
    bool Answer(AdResult result);
    bool hasPendingShow() const { return pending_.has_value(); }
    // Makes a held load ready (raising onLoaded).
    void CompleteLoad(AdKind kind);

    // "LoadRewardedVideo", "ShowRewardedVideo(placement)", "ShowBanner", ... in order.
    std::vector<std::string> calls;
    bool rewardedReady = false;
    bool interstitialReady = false;
    bool bannerShown = false;
    // False: loads wait for CompleteLoad.
    bool loadsAtOnce = true;
    // Set: shows are answered with it at the next device poll.
    std::optional<AdResult> scriptedResult;

    // The device's answers to a show, in order, one device poll apart.
    struct Script {
        std::vector<AdResult> answers;
        // shown, then rewarded, then closed.
        static Script WatchedToTheEnd() { return {{AdResult::Completed}}; }
        // shown, then closed without the reward.
        static Script ClosedEarly() { return {{AdResult::Skipped}}; }
        // shown, then nothing ever.
        static Script Silence() { return {}; }
        // shown, rewarded and closed twice over.
        static Script DuplicateReward() { return {{AdResult::Completed, AdResult::Completed}}; }
    };
    // Set (and no scriptedResult): every show plays it.
    std::optional<Script> script;

  private:
    struct Pending {
        AdKind kind;
        ShowCallback done;
    };
    void Show(AdKind kind, const std::string& call, ShowCallback done);
    // Plays the answers from index on, one device poll a step.
    void PlayScript(AdKind kind, std::vector<AdResult> answers, size_t index, ShowCallback done);

    std::optional<Pending> pending_;
};

}  // namespace engine
