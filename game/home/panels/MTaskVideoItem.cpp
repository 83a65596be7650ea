// The task panel's video row.
#include "game/home/panels/MTaskVideoItem.h"

#include "engine/anim/Tweens.h"
#include "engine/device/Analytics.h"
#include "engine/time/Time.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/V.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MTools.h"
#include "game/home/panels/FarmVideoOffer.h"
#include "game/home/panels/MTaskPanel.h"
#include "game/home/panels/TaskPanelView.h"
#include "game/shell/panels/MDialogTools.h"

namespace Lurix {

// Offers the video, chooses the award at the click and pays it in WatchAdsCallback.
// ShowAvailability switches between the button and the wait image, at construction and then from
// DoUpdate, except while the payout animation runs. The payout grants the coins first, then locks
// the panel through isInVideoCallback, fills the coin, sends coins flying and unlocks again. Since
// the row or the panel may go away during the video or the animation, the callbacks test weak
// pointers before they touch either.
ENGINE_TYPE_DEFINE(MTaskVideoItem, "Lurix.MTaskVideoItem")

namespace {

constexpr int32_t kStepFrames = 30;
constexpr float kFillDelay = 0.5f;
constexpr float kFillSeconds = 0.5f;
constexpr float kResetDelay = 2;
const char* const kShowEvent = "Incentive_Ads_Show:IA_Task:Task_Coins_1500";
const char* const kClickEvent = "Intensive_Ads_Clicked:IA_Task:Task_Coins_1500";
const char* const kWatchedEvent = "Incentive_Ads_Watched:IA_Task:Task_Coins_1500";

// Without a rect, panel or camera the result is the zero vector, so callers need no test of their
// own.
engine::Vector3 ScreenPoint(engine::RectTransform* rect, const VPanel* panel) {
    if (!rect || !panel || !panel->camera()) return {};
    return panel->camera()->WorldToScreenPoint(rect->position());
}

}  // namespace

std::vector<int32_t> MTaskVideoItem::ChooseAward(const Incentive_videoRowData& row, int32_t draw) {
    if (row.award.empty()) return {};
    // A single award, or a row without weights, leaves nothing to draw for.
    if (row.award.size() == 1 || row.proportion.empty()) return row.award.front().list;
    // With weights 70 and 30, draws 1 to 70 give the first award and 71 to 100 the second. Awards
    // after the second are not reached.
    return draw > row.proportion[0] ? row.award[1].list : row.award[0].list;
}

MTaskVideoItem::MTaskVideoItem(engine::SceneObject* parent, std::shared_ptr<const Incentive_videoRowData> row,
                               MTaskPanel* panel)
    : MPoolUIComponent(kTemplateName, parent),
      _view(GetView<TaskVideoItemView>()),
      _videoData(std::move(row)) {
    // Held weakly because the panel owns this row; a shared pointer back would keep both alive.
    if (panel) _taskPanel = panel->weak_from_this();
    if (!_view) return;
    if (_videoData && !_videoData->information.empty())
        MDialogTools::SetLabel(_view->msg_text, _videoData->information.front());
    _clickSubscription =
        MDialogTools::HeldClick(_view->confirm_button, this, &MTaskVideoItem::OnConfirmBtnClick);
    const bool available = FarmVideoOffer::Available(_videoData.get());
    ShowAvailability();
    // Sent at most once per row built, and only if the offer was available then; an offer that
    // becomes available later only changes the widgets.
    if (available) engine::Analytics::DesignEvent(kShowEvent);
    if (_view->coin_image) _view->coin_image->setFillAmount(0);
    MDialogTools::SetLabel(_view->confirm_text, kButtonText);
    MDialogTools::SetLabel(_view->wait_text, kWaitText);
}

void MTaskVideoItem::ShowAvailability() {
    if (!_view) return;
    const bool available = FarmVideoOffer::Available(_videoData.get());
    MDialogTools::Show(_view->confirm_button, available);
    MDialogTools::Show(_view->wait_image, !available);
}

void MTaskVideoItem::DoUpdate() {
    MPoolUIComponent::DoUpdate();
    // Looks again every 30 frames, not on each one. During the payout both widgets are hidden, and
    // a refresh would bring one back too early.
    if (!_isInAnim && engine::Time::frameCount() % kStepFrames == 0) ShowAvailability();
}

void MTaskVideoItem::OnConfirmBtnClick() {
    const auto locked = _taskPanel.lock();
    const auto* panel = dynamic_cast<MTaskPanel*>(locked.get());
    if (!_videoData || (panel && panel->isInVideoCallback)) return;
    engine::Analytics::DesignEvent(kClickEvent);
    int32_t draw = 1;
    // The + 1 makes the sum of the weights itself a possible draw: 70 and 30 ask for 1 up to 100.
    // With fewer than two weights the draw stays 1.
    if (_videoData->proportion.size() >= 2 && _videoData->proportion[0] + _videoData->proportion[1] > 0)
        draw = engine::Random::Range(1, _videoData->proportion[0] + _videoData->proportion[1] + 1);
    // Fixed before the video starts and kept until it pays. WatchAdsCallback reads the second
    // number as the coins, and a shorter award pays 0.
    _award = ChooseAward(*_videoData, draw);
    _value = MTools::GetIncentiveVideoAppearOrValue(_videoData->value);
    std::weak_ptr<VLogic> alive = weak_from_this();
    FarmVideoOffer::Play(*_videoData, [this, alive] {
        if (!alive.expired() && !isDestroyed()) WatchAdsCallback();
    });
}

void MTaskVideoItem::WatchAdsCallback() {
    // The coins are the video's reward: they are granted and saved the moment it pays, and the
    // fill and the flying coins only show them, so closing the panel mid-animation loses nothing.
    const int32_t coins = _award.size() > 1 ? _award[1] : 0;
    if (const auto archive = V::ArchiveModule<MArchiveModule>()) {
        archive->ModifyItemNum(EItem::GOLD, coins, false);
        archive->SaveAll();
    }
    engine::Analytics::ResourceEvent(engine::ResourceFlow::Source, "Gold", static_cast<float>(coins),
                                     "IncentiveAds", "TaskAdsReward");
    engine::Analytics::DesignEvent(kWatchedEvent);
    const auto locked = _taskPanel.lock();
    auto* panel = dynamic_cast<MTaskPanel*>(locked.get());
    // Has to come before the flags below are set: with no animation to run, no callback would
    // clear them and the panel's buttons would stay ignored.
    if (!panel || !_view || !_view->coin_image) return;
    _isInAnim = true;
    panel->isInVideoCallback = true;
    MDialogTools::Show(_view->confirm_button, false);
    MDialogTools::Show(_view->wait_image, false);
    std::weak_ptr<VLogic> alive = weak_from_this();
    std::weak_ptr<VLogic> panelAlive = _taskPanel;
    auto fill = engine::UiTweens::Fill(_view->coin_image.get(), 1, kFillSeconds);
    // The fill ends 1 s after the payment, a delay of 0.5 s and 0.5 s of filling; the reset
    // follows 2 s later, so the panel is locked for about 3 s.
    fill->SetDelay(kFillDelay).SetUnscaled().OnComplete([this, alive, panelAlive] {
        const auto owner = std::dynamic_pointer_cast<MTaskPanel>(panelAlive.lock());
        if (alive.expired() || isDestroyed() || !owner || !_view) return;
        TaskPanelView* panelView = owner->view();
        if (panelView && panelView->coin_bg_icon_rect) {
            MTools::PlayFlyCoinEffect(
                ScreenPoint(_view->coin_image->sceneObject()->rectTransform(), owner.get()),
                ScreenPoint(panelView->coin_bg_icon_rect.get(), owner.get()), owner->rectTransform(),
                owner.get(), owner->camera(), {-190, -150, 0}, {190, 150, 0}, kFlyCoins);
        }
        engine::Tweens::DelayedCall(
            kResetDelay,
            [this, alive, panelAlive] {
                // The panel is unlocked before the row is tested, so its buttons work again even
                // if the row has gone.
                if (const auto owner = std::dynamic_pointer_cast<MTaskPanel>(panelAlive.lock()))
                    owner->isInVideoCallback = false;
                if (alive.expired() || isDestroyed() || !_view) return;
                if (_view->coin_image) _view->coin_image->setFillAmount(0);
                _isInAnim = false;
                ShowAvailability();
            },
            true);
    });
    // Kept so that DoDestroy can kill it; the delayed reset is not kept and relies on its own
    // tests instead.
    _tweens.push_back(fill);
}

void MTaskVideoItem::DoDestroy() {
    for (const auto& tween : _tweens) {
        if (tween) tween->Kill();
    }
    _tweens.clear();
    _clickSubscription.Reset();
    MPoolUIComponent::DoDestroy();
}

}  // namespace Lurix
