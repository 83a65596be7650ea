// The one waiting screen every ad plays through. It covers the screen with a message, pauses the
// music and, after a short delay, asks the device for a rewarded video or an interstitial; it
// reports the ad's steps to the attribution service and closes when the ad is over. A video that
// paid out books its value into the placement's group and runs the caller's reward; one closed
// early runs the caller's failure action.
// Opened with [ad key, value, reward action or nothing, group id, 0 video / 1 interstitial] and an
// optional sixth entry, the failure action. The delayed steps belong to the opening that made
// them: a later opening is never closed by an earlier one's time-out.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/object/Handle.h"
#include "game/base/MPanel.h"
#include "game/monetisation/QVADArgs.h"

namespace Lurix {

class LoadAdPanelView;
class MArchiveModule;

class MLoadAdPanel : public MPanel {
    ENGINE_TYPE(MLoadAdPanel, MPanel)

    static constexpr int32_t kMsgText = 101801;
    static constexpr float kInterstitialDelay = 0.2f;
    static constexpr float kInterstitialTimeOut = 0.8f;
    static constexpr float kVideoDelay = 0.5f;
    static constexpr float kVideoLeaveDelay = 5.0f;

    // Attribution tokens: settings of the attribution service, not code.
    struct AdTokens {
        std::string firstVideoNoPayer = "w7hk3u";
        std::string videoShown = "r8yq2v";
        std::string videoClicked = "t3vm9a";
        std::string interstitialShown = "m4pd8z";
        std::string interstitialClicked = "h3tz6n";
        std::string adRevenue = "j4mwa9";
    };
    static AdTokens& adTokens();

    MLoadAdPanel() : MPanel("load_ad_panel") {}

    using OnReward = std::function<void()>;
    // The opening arguments in their order; kind 0 is a rewarded video, 1 an interstitial.
    static VArgs Args(int32_t key, int32_t value, OnReward onReward, int32_t group, int32_t kind);

    void DoStart() override;
    void Open(bool direct = false, const VArgs& args = {}) override;
    void Close(bool direct = false, bool gcAssetsMemoryWhenClosed = false) override;
    // The hub is process-wide: a destroyed panel leaves it.
    void DoDestroy() override;

    // The ad event hub's show and click reports: they stay subscribed for the process and report
    // with the ad key of the latest opening.
    void AdVideoShowCallBack(const QVADArgs& args);
    void AdVideoClickCallBack(const QVADArgs& args);
    void AdInterstitialShowCallBack(const QVADArgs& args);
    void AdInterstitialClickCallBack(const QVADArgs& args);
    // The interstitial closed: closes the panel.
    void AdCallBack(const QVADArgs& args);

    // Once per video started: the pass counters, the statistics, the first-video attribution.
    void handleData();
    // The video paid out: books the value (not while the seven-day login is open), runs the reward.
    void GetAward();
    void FailCallBack();
    void OnBgBtnClick();

    int32_t adKey() const { return _adKey; }
    int32_t loadAd() const { return _load_ad; }
    LoadAdPanelView* view() const;

  private:
    struct Booking {
        int32_t value = 0;
        int32_t group = 0;
        std::function<void()> callback;
    };
    static void Book(const Booking& booking);
    void SetBackgroundClickable(bool clickable);
    // Runs step after delay seconds of real time, unless this opening is over by then.
    void Later(float delay, std::function<void()> step);
    void CloseSelf();
    static void ReportAd(const char* type, int32_t adKey, const char* event, const std::string& token,
                         const QVADArgs& args);

    engine::Handle<LoadAdPanelView> _view;
    std::shared_ptr<MArchiveModule> _archiveModule;
    int32_t _adKey = 0;
    int32_t _value = 0;
    int32_t _group = 0;
    std::function<void()> _callback;
    std::function<void()> _failCallBack;
    int32_t _load_ad = 0;
    // Counts openings; a delayed step runs only in the opening it was made in.
    uint64_t _opening = 0;
    bool _shown = false;
    // The hub's show and click reports, on from the first start until the panel is destroyed.
    std::vector<engine::Subscription> _adReports;
    // The interstitial's close, on from its showing until the panel closes.
    engine::Subscription _interstitialClose;
};

}  // namespace Lurix
