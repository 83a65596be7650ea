// The ad loading panel.
#include "game/monetisation/panels/MLoadAdPanel.h"

#include <algorithm>
#include <any>
#include <map>

#include "engine/anim/Tweens.h"
#include "engine/device/Attribution.h"
#include "framework/core/V.h"
#include "framework/core/VTools.h"
#include "framework/resources/VAudio.h"
#include "framework/resources/VAudioModule.h"
#include "framework/ui/VUIModule.h"
#include "game/base/HalcySDKUtil.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MPanelSlots.h"
#include "game/base/MStatisticsModule.h"
#include "game/base/MTools.h"
#include "game/base/records/FarmnoteRecords.h"
#include "game/monetisation/HalcyAdCallBack.h"
#include "game/monetisation/panels/LoadAdPanelView.h"

namespace Lurix {

// Plays one ad per opening, as a chain of delayed steps that the opening number _opening guards.
// Open reads the arguments and branches on _load_ad: an interstitial is shown and timed out, a
// video is counted, shown and given outcome callbacks, and anything else leaves the message up for
// a tap. A paid video goes through Book, which needs no live panel, so a reward survives the
// player leaving. Show and click events arrive separately through the process-wide hub and carry
// the _adKey of the latest opening. _shown keeps late steps and repeated closes from acting twice.
ENGINE_TYPE_DEFINE(MLoadAdPanel, "Lurix.MLoadAdPanel")

namespace {

using AdHandler = engine::Delegate<void(const QVADArgs&)>;

// Accepts both integer widths because any_cast does not convert between them: an int64_t entry
// would otherwise read as 0. A missing entry or another type also gives 0, which callers cannot
// tell from a real 0.
int32_t IntArg(const VArgs& args, size_t i) {
    if (i >= args.size()) return 0;
    if (const auto* v = std::any_cast<int32_t>(&args[i])) return *v;
    if (const auto* v = std::any_cast<int64_t>(&args[i])) return static_cast<int32_t>(*v);
    return 0;
}

// The entry has to be stored as a std::function<void()>; a bare lambda or a null pointer in the
// list gives an empty action, so callers test it before the call.
std::function<void()> ActionArg(const VArgs& args, size_t i) {
    if (i >= args.size()) return {};
    if (const auto* v = std::any_cast<std::function<void()>>(&args[i])) return *v;
    return {};
}

// The bounds check lets a counter list too short for this task pass unchanged instead of being
// written past its end.
void AddWatchAd(std::vector<int32_t>& counters) {
    const auto index = static_cast<size_t>(EZuvuNoteTaskDataType::WatchAd);
    if (index < counters.size()) counters[index] += 1;
}

// Gives 0 when there is no audio module, no current music or no config for it. Close takes 0 as
// nothing to resume.
int32_t CurrentMusicRow() {
    const auto audio = V::AudioModule();
    const auto& music = audio ? audio->currentMusic() : nullptr;
    return music && music->config() ? music->config()->key : 0;
}

}  // namespace

// One set for the process, built on first use and handed out by reference, so a change made
// through it reaches later reports.
MLoadAdPanel::AdTokens& MLoadAdPanel::adTokens() {
    static AdTokens tokens;
    return tokens;
}

LoadAdPanelView* MLoadAdPanel::view() const {
    return _view.get();
}

void MLoadAdPanel::DoStart() {
    MPanel::DoStart();
    _archiveModule = V::ArchiveModule<MArchiveModule>();
    LoadAdPanelView* built = GetView<LoadAdPanelView>();
    // Texts and the tap handler are set once per view; running this again for the same view would
    // make one tap call the handler twice.
    if (built != nullptr && built != _view.get()) {
        _view = built;
        if (_view->msg_text) _view->msg_text->setText(VTools::GetLanguageText(kMsgText));
        if (_view->bg_button)
            _view->bg_button->onClick += engine::Delegate<void()>::Bind(this, &MLoadAdPanel::OnBgBtnClick);
    }
    // Guards against a second set of subscriptions when the panel starts again, which would report
    // each show and click twice. DoDestroy empties the list, so a later start subscribes anew.
    if (_adReports.empty()) {
        _adReports.emplace_back(HalcyAdCallBack::OnShowVideoADCallBack,
                                AdHandler::Bind(this, &MLoadAdPanel::AdVideoShowCallBack));
        _adReports.emplace_back(HalcyAdCallBack::OnClickVideoADCallBack,
                                AdHandler::Bind(this, &MLoadAdPanel::AdVideoClickCallBack));
        _adReports.emplace_back(HalcyAdCallBack::OnShowInterstitialADCallBack,
                                AdHandler::Bind(this, &MLoadAdPanel::AdInterstitialShowCallBack));
        _adReports.emplace_back(HalcyAdCallBack::OnClickInterstitialADCallBack,
                                AdHandler::Bind(this, &MLoadAdPanel::AdInterstitialClickCallBack));
    }
}

// Stores the entries with the exact types that IntArg and ActionArg look for: onReward is already
// a std::function here, so a lambda given by the caller is read back correctly.
VArgs MLoadAdPanel::Args(int32_t key, int32_t value, OnReward onReward, int32_t group, int32_t kind) {
    return VArgs{key, value, std::move(onReward), group, kind};
}

void MLoadAdPanel::Open(bool direct, const VArgs& args) {
    MPanel::Open(direct, args);
    // Raised before any step is scheduled, so steps still waiting from an earlier opening no
    // longer match and drop out.
    ++_opening;
    _shown = true;
    if (const auto audio = V::AudioModule()) audio->Pause(CurrentMusicRow(), false);
    if (_view && _view->bg_image) MTools::NotFrameAppearBG(_view->bg_image.get());

    // Cleared first because it is set below for a list of exactly six entries; otherwise an
    // earlier caller's failure action would stay in place for this ad.
    _failCallBack = {};
    if (args.size() < 5) V::LogWarning("MLoadAdPanel: an ad opened with fewer than five arguments");
    _adKey = IntArg(args, 0);
    _value = IntArg(args, 1);
    _callback = ActionArg(args, 2);
    _group = IntArg(args, 3);
    // A short list gets -1 rather than IntArg's default 0, since 0 would start a video. With -1
    // neither branch below is taken and the panel just waits for a tap.
    _load_ad = args.size() < 5 ? -1 : IntArg(args, 4);
    if (args.size() == 6) _failCallBack = ActionArg(args, 5);

    if (_load_ad == 1) {
        SetBackgroundClickable(false);
        // Both delays count from the opening: the interstitial is asked for at 0.2 s and the panel
        // closes at 0.8 s at the latest, 0.6 s after that. The close subscription is made before
        // the show call, so a close reported at once is not missed.
        Later(kInterstitialDelay, [this] {
            _interstitialClose = engine::Subscription(HalcyAdCallBack::OnCloseInterstitialADCallBack,
                                                      AdHandler::Bind(this, &MLoadAdPanel::AdCallBack));
            HalcySDKUtil::HalcyShowInterstitial();
        });
        Later(kInterstitialTimeOut, [this] { CloseSelf(); });
        return;
    }
    // Availability is asked before handleData, so an opening that finds no video raises no
    // counters and sends no "enter" event.
    if (_load_ad == 0 && HalcySDKUtil::HalcyHasVideo()) {
        handleData();
        SetBackgroundClickable(false);
        Later(kVideoDelay, [this] {
            HalcySDKUtil::HalcyShowVideo();
            if (_archiveModule)
                _archiveModule->setIncentiveVideoShowNumber(_archiveModule->IncentiveVideoShowNumber() + 1);
            // The outcome may come after this opening is over: it books what this opening asked for
            // and closes the panel only while the same opening shows.
            const Booking booking{_value, _group, _callback};
            // Copied now because the next Open replaces _failCallBack, while this video's outcome
            // may still be on its way.
            const auto fail = _failCallBack;
            const uint64_t opening = _opening;
            std::weak_ptr<VLogic> alive = weak_from_this();
            HalcyAdCallBack::SetVideoCallBack(
                [this, alive, booking, opening] {
                    Book(booking);
                    // The order of the tests matters: _opening is a member, so it may be read just
                    // when the weak pointer shows that the panel still exists. Book stands before
                    // them because the reward is due either way.
                    if (!alive.expired() && opening == _opening) CloseSelf();
                },
                [this, alive, fail, opening] {
                    if (fail) fail();
                    if (!alive.expired() && opening == _opening) CloseSelf();
                });
        });
        // Lets the player leave from 5 s after the opening, 4.5 s after the video was asked for,
        // if no outcome has closed the panel. Leaving does not cancel the outcome callbacks.
        Later(kVideoLeaveDelay, [this] { SetBackgroundClickable(true); });
        return;
    }
    // No video, or an opening of no known kind: the message stays and a tap leaves.
    SetBackgroundClickable(true);
}

void MLoadAdPanel::Later(float delay, std::function<void()> step) {
    std::weak_ptr<VLogic> alive = weak_from_this();
    const uint64_t opening = _opening;
    engine::Tweens::DelayedCall(
        delay,
        [this, alive, opening, step = std::move(step)] {
            // The weak pointer is tested first, as the other tests read the panel. The opening
            // number catches a panel closed and opened again, where _shown alone would be true and
            // an old time-out would close the new ad.
            if (alive.expired() || isDestroyed() || !_shown || opening != _opening) return;
            step();
        },
        true);
}

void MLoadAdPanel::SetBackgroundClickable(bool clickable) {
    if (_view && _view->bg_button) _view->bg_button->setInteractable(clickable);
}

void MLoadAdPanel::CloseSelf() {
    // The time-out, the ad's outcome and a tap can all ask for a close; whichever comes after the
    // first ends here.
    if (!_shown) return;
    if (const auto ui = V::UIModule()) ui->ClosePanel<MLoadAdPanel>();
}

void MLoadAdPanel::Close(bool direct, bool gcAssetsMemoryWhenClosed) {
    // The music is started again once per showing: a second Close finds _shown false and leaves
    // the audio alone.
    if (_shown) {
        _shown = false;
        if (const auto audio = V::AudioModule()) {
            if (const int32_t row = CurrentMusicRow(); row != 0) audio->Play(row);
        }
    }
    // Dropped with the showing, so an interstitial that reports its close late cannot close a
    // later opening.
    _interstitialClose.Reset();
    MPanel::Close(direct, gcAssetsMemoryWhenClosed);
}

void MLoadAdPanel::DoDestroy() {
    // Makes waiting steps and outcome callbacks see a finished opening even while something still
    // holds the object.
    ++_opening;
    _shown = false;
    _adReports.clear();
    _interstitialClose.Reset();
    MPanel::DoDestroy();
}

// --- the video's steps ---

void MLoadAdPanel::handleData() {
    if (_archiveModule) {
        // The struct is a local copy: the raised counter reaches the archive through the setter,
        // so leaving that call out would lose the count. The daily struct below works the same
        // way.
        auto active = _archiveModule->currentZuvuNoteActiveTaskStruct();
        AddWatchAd(active._task_data_list);
        _archiveModule->setCurrentZuvuNoteActiveTaskStruct(active);
        auto daily = _archiveModule->currentZuvuNoteDailyTaskStruct();
        AddWatchAd(daily._task_data_list);
        _archiveModule->setCurrentZuvuNoteDailyTaskStruct(daily);
    }
    if (const auto statistics = V::Module<MStatisticsModule>())
        statistics->SendAdEvent(QVADType::TYPE_VIDEO, _adKey, "enter");
    if (!_archiveModule) return;
    const std::string& token = adTokens().firstVideoNoPayer;
    auto sent = _archiveModule->everSendAdjustToken();
    // Sent once per archive, and just for a player with no recorded purchase: the token is added
    // to the saved list, and finding it there later skips the event.
    if (std::find(sent.begin(), sent.end(), token) == sent.end() &&
        _archiveModule->TotalPurchaseDollar() <= 0) {
        MTools::SendAdjustEvent(token);
        sent.push_back(token);
        _archiveModule->setEverSendAdjustToken(sent);
    }
}

// Static and fed by value, so it works after the panel is gone or has been opened for another ad;
// that is also why it fetches the archive itself instead of using the member.
void MLoadAdPanel::Book(const Booking& booking) {
    const auto ui = V::UIModule();
    const auto sevenDay =
        ui && MPanelSlots::sevenDayLogin ? ui->GetPanel(*MPanelSlots::sevenDayLogin) : nullptr;
    const auto archive = V::ArchiveModule<MArchiveModule>();
    // While the seven-day login is open all the bookkeeping is skipped, yet the reward at the end
    // still runs.
    if (archive && !(sevenDay && sevenDay->isOpened())) {
        IncentiveVideoGroupValue groups = archive->CurrentIncentiveVideoGroupValue();
        const auto record =
            std::find_if(groups.list.begin(), groups.list.end(),
                         [&](const IncentiveVideoGroup& g) { return g.groupID == booking.group; });
        if (record != groups.list.end()) {
            // Values add up per group: with group 2 at 3, a booking of value 2 makes it 5. A group
            // not in the list yet gets a new entry holding the booked value.
            record->value += booking.value;
        } else {
            groups.list.push_back(IncentiveVideoGroup{booking.group, booking.value});
        }
        archive->setCurrentIncentiveVideoGroupValue(groups);
        archive->setCompleteCurrentLevelUseVideoValue(archive->CompleteCurrentLevelUseVideoValue() +
                                                      booking.value);
        archive->setIncentiveVideoTransformationNumber(archive->IncentiveVideoTransformationNumber() + 1);
        auto perGroup = archive->CompleteCurrentLevelUseVideoEachGroup();
        // Group ids start at 1 and the list at 0, so group 3 raises perGroup[2]. This counts
        // videos, not their value. An id of 0 or one beyond the list is left out here but has
        // already been booked in the group list above.
        if (booking.group >= 1 && static_cast<size_t>(booking.group) <= perGroup.size()) {
            perGroup[static_cast<size_t>(booking.group) - 1] += 1;
            archive->setCompleteCurrentLevelUseVideoEachGroup(perGroup);
        }
    }
    // Runs last, so the reward action finds the archive's video numbers already updated.
    if (booking.callback) booking.callback();
}

void MLoadAdPanel::GetAward() {
    Book(Booking{_value, _group, _callback});
}

void MLoadAdPanel::FailCallBack() {
    if (_failCallBack) _failCallBack();
}

void MLoadAdPanel::OnBgBtnClick() {
    CloseSelf();
}

void MLoadAdPanel::AdCallBack(const QVADArgs&) {
    CloseSelf();
}

// --- show and click reports ---

void MLoadAdPanel::ReportAd(const char* type, int32_t adKey, const char* event, const std::string& token,
                            const QVADArgs& args) {
    // One ad event goes out three ways: to the statistics with type and key, to attribution under
    // the event's own token, and again under the shared adRevenue token with the ad's details as
    // string parameters.
    if (const auto statistics = V::Module<MStatisticsModule>()) statistics->SendAdEvent(type, adKey, event);
    MTools::SendAdjustEvent(token);
    engine::Attribution::TrackEvent(adTokens().adRevenue, {{"ad_pid", args.ad_pid},
                                                           {"ad_adtype", args.ad_adtype},
                                                           {"ad_adnet", args.ad_adnet},
                                                           {"ad_event", std::to_string(args.ad_event)},
                                                           {"ad_date", args.ad_date}});
}

void MLoadAdPanel::AdVideoShowCallBack(const QVADArgs& args) {
    ReportAd(QVADType::TYPE_VIDEO, _adKey, "play", adTokens().videoShown, args);
}

void MLoadAdPanel::AdVideoClickCallBack(const QVADArgs& args) {
    ReportAd(QVADType::TYPE_VIDEO, _adKey, "click", adTokens().videoClicked, args);
}

void MLoadAdPanel::AdInterstitialShowCallBack(const QVADArgs& args) {
    ReportAd("insert_screen", _adKey, "play", adTokens().interstitialShown, args);
}

void MLoadAdPanel::AdInterstitialClickCallBack(const QVADArgs& args) {
    ReportAd("insert_screen", _adKey, "click", adTokens().interstitialClicked, args);
}

}  // namespace Lurix
