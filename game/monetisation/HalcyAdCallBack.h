// The hub of the device's ad events: one event per ad type and method, and the outcome of the
// rewarded video the ad loading panel asked for. That outcome is honoured once: the first of
// "onRewarded" (reward) and "onAdClosed" (failure) runs its action and drops both, so a second
// reward, or a reward arriving after the close, runs nothing.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/Event.h"
#include "game/monetisation/QVADArgs.h"

namespace Lurix {

class HalcyAdCallBack {
  public:
    using Action = std::function<void()>;

    static inline engine::Event<const std::string&, int32_t> OnGetTaskRewardsCallBack;
    static inline engine::Event<const QVADArgs&> OnLoadSucceedInterstitialADCallBack;
    static inline engine::Event<const QVADArgs&> OnShowInterstitialADCallBack;
    static inline engine::Event<const QVADArgs&> OnClickInterstitialADCallBack;
    static inline engine::Event<const QVADArgs&> OnCloseInterstitialADCallBack;
    static inline engine::Event<const QVADArgs&> OnLoadSucceedVideoADCallBack;
    static inline engine::Event<const QVADArgs&> OnShowVideoADCallBack;
    static inline engine::Event<const QVADArgs&> OnClickVideoADCallBack;
    static inline engine::Event<const QVADArgs&> OnRewardVideoADCallBack;
    static inline engine::Event<const QVADArgs&> OnCloseVideoADCallBack;
    // Nothing raises it on this platform.
    static inline engine::Event<bool> OnSetATTCallback;

    static constexpr const char* VIDEO_SUCCESS = "0";
    static constexpr const char* VIDEO_FAIL = "1";
    static inline std::map<std::string, Action> dict2VideoCallBack;

    // The outcome of the video just asked for, replacing any earlier one.
    static void SetVideoCallBack(Action rewardedAction, Action failedAciton);
    static void VideoCallBackSuccess();
    static void VideoCallBackFail();
    // A video outcome is waiting.
    static bool HasVideoCallBack();

    // One message of GetSDKMessage: parsed, dispatched by type and method, logged.
    static void Dispatch(const std::string& json);

    // Drops every handler and the pending outcome.
    static void ResetForTests();

  private:
    // Takes the action under key and drops both; empty when none was set.
    static Action TakeOutcome(const char* key);
};

}  // namespace Lurix
