// Ad events and the pending video outcome.
#include "game/monetisation/HalcyAdCallBack.h"

#include "framework/core/V.h"
#include "framework/data/VArchiveModule.h"

namespace Lurix {

// Turns the device's ad messages into in-game events and settles the pending outcome of a rewarded
// video. A message is parsed, its type and method pick the event to raise, and a video's close or
// reward first runs the stored action. The pending pair lives in one static map, so
// SetVideoCallBack has to run before the video's messages arrive. Taking either action empties the
// map, which is what keeps a video from paying twice.
void HalcyAdCallBack::SetVideoCallBack(Action rewardedAction, Action failedAciton) {
    dict2VideoCallBack[VIDEO_SUCCESS] = std::move(rewardedAction);
    dict2VideoCallBack[VIDEO_FAIL] = std::move(failedAciton);
}

// Looks at the actions rather than the map's size, because SetVideoCallBack(nullptr, nullptr)
// still leaves two entries, both empty.
bool HalcyAdCallBack::HasVideoCallBack() {
    for (const auto& [key, action] : dict2VideoCallBack) {
        if (action) return true;
    }
    return false;
}

// With both actions set, a reward takes "0" and empties the map, so the close that follows finds
// no "1" and gets an empty action. When nothing is found under key the map is left as it is, and
// the callers clear it.
HalcyAdCallBack::Action HalcyAdCallBack::TakeOutcome(const char* key) {
    const auto it = dict2VideoCallBack.find(key);
    if (it == dict2VideoCallBack.end() || !it->second) return nullptr;
    Action action = std::move(it->second);
    // The map is emptied before the caller runs the action, so an action that asks for another
    // video can store a new pair without losing it here.
    dict2VideoCallBack.clear();
    return action;
}

void HalcyAdCallBack::VideoCallBackSuccess() {
    const Action reward = TakeOutcome(VIDEO_SUCCESS);
    // A reward for no asked-for video, or a second one, pays nothing.
    if (!reward) {
        // The other action may still be stored, as after SetVideoCallBack(nullptr, failed);
        // dropping it here keeps a later close from running it.
        dict2VideoCallBack.clear();
        return;
    }
    reward();
    V::Log("广告视频回调，成功获取奖励");
}

void HalcyAdCallBack::VideoCallBackFail() {
    const Action failed = TakeOutcome(VIDEO_FAIL);
    // The video was rewarded (or never asked for): the close only closes.
    if (!failed) {
        // Likewise drops a reward stored without a failure action, so it cannot be paid after the
        // close.
        dict2VideoCallBack.clear();
        return;
    }
    failed();
    V::Log("广告视频回调，中途关闭视频");
}

// Text that does not parse is reported and raises nothing. A type other than interstitial or
// video, or an unmatched method, raises no event and is still logged at the end.
void HalcyAdCallBack::Dispatch(const std::string& json) {
    const auto data = QVAdBaseData::Parse(json);
    if (!data) {
        V::LogError("GetSDKMessage 传入的参数有误");
        return;
    }
    const QVADArgs args = QVADArgs::FromMessage(*data);
    const std::string& type = data->ad_adtype;
    const std::string& method = data->ad_event;
    if (type == QVADType::TYPE_INTERSTITIAL) {
        if (method == QVADMethod::onAdLoadSucceeded) OnLoadSucceedInterstitialADCallBack.Invoke(args);
        if (method == QVADMethod::onAdShow) OnShowInterstitialADCallBack.Invoke(args);
        if (method == QVADMethod::onAdClosed) OnCloseInterstitialADCallBack.Invoke(args);
        if (method == QVADMethod::onAdClicked) OnClickInterstitialADCallBack.Invoke(args);
    } else if (type == QVADType::TYPE_VIDEO) {
        if (method == QVADMethod::onAdLoadSucceeded) OnLoadSucceedVideoADCallBack.Invoke(args);
        if (method == QVADMethod::onAdShow) OnShowVideoADCallBack.Invoke(args);
        if (method == QVADMethod::onAdClosed) {
            // The outcome is settled before the event, so listeners of the close run after the
            // failure action, not before it.
            VideoCallBackFail();
            OnCloseVideoADCallBack.Invoke(args);
        }
        if (method == QVADMethod::onRewarded) {
            // The reward action runs first, then the listeners, then the save, so what both of
            // them changed is in the archive when SaveAll writes it.
            VideoCallBackSuccess();
            OnRewardVideoADCallBack.Invoke(args);
            // What the video granted is saved as it arrives: a phone may end a backgrounded game
            // at any moment after.
            if (const auto archive = V::ArchiveModule()) archive->SaveAll();
        }
        if (method == QVADMethod::onAdClicked) OnClickVideoADCallBack.Invoke(args);
    }
    V::Log("广告回调 : " + json);
}

void HalcyAdCallBack::ResetForTests() {
    for (auto* event :
         {&OnLoadSucceedInterstitialADCallBack, &OnShowInterstitialADCallBack, &OnClickInterstitialADCallBack,
          &OnCloseInterstitialADCallBack, &OnLoadSucceedVideoADCallBack, &OnShowVideoADCallBack,
          &OnClickVideoADCallBack, &OnRewardVideoADCallBack, &OnCloseVideoADCallBack}) {
        event->Clear();
    }
    OnGetTaskRewardsCallBack.Clear();
    OnSetATTCallback.Clear();
    dict2VideoCallBack.clear();
}

}  // namespace Lurix
