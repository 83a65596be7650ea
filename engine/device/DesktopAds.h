// The desktop stand-in for ads. A rewarded video is a short full-screen "video": a dark overlay
// with a title, a countdown in unscaled seconds and a Skip button, then a Close button once the
// countdown is over (Close: completed, Skip: skipped). An interstitial is the same with a shorter
// countdown, no Skip and no reward. The banner is a strip at the bottom of the screen that takes
// no taps. Loads are ready at the next device poll (the next frame). Every call and result is
// appended as one JSON line to device/ads.jsonl under the user data folder. With the "auto"
// setting, or without a world to show an overlay in, a show answers the set result (completed
// without a world) at the next device poll without showing anything.
// Settings: in code, or <user data>/ads.json {"auto", "result", "video_seconds",
// "interstitial_seconds"}.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/device/Ads.h"
#include "engine/object/Handle.h"

namespace engine {

class DeviceOverlay;
class SceneObject;

class DesktopAds : public Ads {
  public:
    struct Settings {
        float videoSeconds = 5;
        float interstitialSeconds = 3;
        // Answer without an overlay.
        bool automatic = false;
        AdResult automaticResult = AdResult::Completed;
    };

    static constexpr const char* kBannerName = "device_banner";

    // Reads the settings file at the first call.
    DesktopAds();
    explicit DesktopAds(Settings settings);
    ~DesktopAds() override;

    void LoadRewardedVideo() override;
    bool hasRewardedVideo() const override { return rewardedReady_; }
    void ShowRewardedVideo(const std::string& placement, ShowCallback done) override;
    void LoadInterstitial() override;
    bool hasInterstitial() const override { return interstitialReady_; }
    void ShowInterstitial(const std::string& placement, ShowCallback done) override;
    void ShowBanner() override;
    void HideBanner() override;
    bool isBannerShown() const override;

    // An ad is on screen, waiting for its answer.
    bool isShowing() const;
    const Settings& settings();

    // <user data>/ads.json and <user data>/device/ads.jsonl.
    static std::string settingsPath();
    static std::string recordPath();

  private:
    struct Showing {
        AdKind kind = AdKind::RewardedVideo;
        std::string placement;
        ShowCallback done;
        Handle<SceneObject> overlay;
    };

    void Load(AdKind kind);
    void Show(AdKind kind, const std::string& placement, ShowCallback done);
    void OpenOverlay(AdKind kind);
    // The tap's answer to the ad on screen.
    void Answer(AdResult result);
    // Runs at the next device poll, unless this service is gone by then.
    void Later(std::function<void()> call);

    std::optional<Settings> settings_;
    bool rewardedReady_ = false;
    bool interstitialReady_ = false;
    bool rewardedLoading_ = false;
    bool interstitialLoading_ = false;
    std::optional<Showing> showing_;
    Handle<SceneObject> banner_;
};

}  // namespace engine
