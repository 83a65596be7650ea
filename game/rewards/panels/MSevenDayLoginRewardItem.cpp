// One day of the seven-day page.
#include "game/rewards/panels/MSevenDayLoginRewardItem.h"

#include "engine/anim/Tweens.h"
#include "engine/device/Analytics.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/V.h"
#include "framework/core/VRequiredModule.h"
#include "framework/core/VTools.h"
#include "framework/resources/VAudioModule.h"
#include "framework/resources/VSpriteAtlasPool.h"
#include "framework/ui/VUIModule.h"
#include "game/base/EItem.h"
#include "game/base/HalcySDKUtil.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MNotificationModule.h"
#include "game/base/MStatisticsModule.h"
#include "game/base/MTools.h"
#include "game/base/SoundKey.h"
#include "game/base/tables/ItemSheetData.h"
#include "game/monetisation/panels/MAnimatorClips.h"
#include "game/monetisation/panels/MLoadAdPanel.h"
#include "game/rewards/MSevenDayLoginModule.h"
#include "game/rewards/panels/MSevenDayLoginPanel.h"
#include "game/rewards/panels/SevenDayLoginViews.h"
#include "game/rewards/tables/Seven_day_loginSheetData.h"
#include "game/shell/panels/PanelTools.h"

namespace Lurix {

// Draws one day of the login calendar and carries its claim from the click to the payout. InitItem
// sets the button, effects and pictures by the day's status; a click then pays through GetAward,
// or opens the ad panel through watchVideo, whose success callback also ends in GetAward. The
// items share the module's rewardItemCanClick flag as a lock: a click clears it, and no day
// responds until it is set again. Delayed calls and ad callbacks carry a weak pointer and the _use
// count, so that they do nothing once the item is destroyed.
ENGINE_TYPE_DEFINE(MSevenDayLoginRewardItem, "Lurix.MSevenDayLoginRewardItem")

SevenDayLoginRewardItemView* MSevenDayLoginRewardItem::view() const {
    return _view.get();
}

namespace {

using Click = engine::Delegate<void()>;
constexpr int32_t kClaimText = 102105;
constexpr int32_t kRegainText = 102106;
constexpr int32_t kClaimedText = 102107;
constexpr int32_t kDayText = 102108;
constexpr float kShineStagger = 0.2f;

using PanelTools::Show;

void SetText(const engine::Handle<engine::Text>& label, const std::string& text) {
    if (label) label->setText(text);
}

void PlaySound(int32_t row) {
    if (const auto audio = V::AudioModule()) audio->Play(row);
}

// Puts the animator on the first frame of the state and stops it there.
void Rest(const engine::Handle<engine::Animator>& animator, const char* state) {
    if (!animator) return;
    // The animator is enabled before Play and disabled only after Apply, so that the state does
    // not run on from its first frame.
    animator->setEnabled(true);
    animator->Play(state, -1, 0);
    if (auto* clips = animator->GetComponent<MAnimatorClips>()) clips->Apply();
    animator->setEnabled(false);
}

// Unlike Rest, this leaves the animator enabled, so the state plays on from its beginning.
void Start(const engine::Handle<engine::Animator>& animator, const char* state) {
    if (!animator) return;
    animator->setEnabled(true);
    animator->Play(state, -1, 0);
}

}  // namespace

MSevenDayLoginRewardItem::MSevenDayLoginRewardItem(engine::SceneObject* parent,
                                                   std::shared_ptr<Seven_day_loginRowData> row)
    : MPoolUIComponent(kTemplateName, parent), _current_data(std::move(row)) {
    _view = GetView<SevenDayLoginRewardItemView>();
    // The day's claim and its video pay through the module.
    _module = RequiredModule<MSevenDayLoginModule>();
    _archive = V::ArchiveModule<MArchiveModule>();
    // InitItem uses the view and the module without checking them, so it must not run when either
    // is absent.
    if (!_view || !_module) return;
    // The lower part draws over the day's picture by its place in the tree.
    if (_view->img_bottom_box_spriterenderer)
        _view->img_bottom_box_spriterenderer->setSortingOrder(_module->cur_sort_order + 1);
    InitItem();
}

// Looks the name up in the atlas of the login panel, so that panel must be known to the UI module
// by the time the items are built. An empty name is skipped silently; a name that is not found is
// logged and the image keeps its picture.
void MSevenDayLoginRewardItem::SetSprite(engine::Image* image, const std::string& name, bool nativeSize) {
    if (image == nullptr || name.empty()) return;
    const auto ui = V::UIModule();
    const auto panel = ui ? ui->GetPanel<MSevenDayLoginPanel>() : nullptr;
    const auto atlases = V::Pool<VSpriteAtlasPool>();
    engine::Sprite* sprite = panel && atlases ? atlases->GetSprite(panel->spriteAtlas(), name) : nullptr;
    if (sprite == nullptr) {
        V::LogError("seven_day_login_panel: no sprite \"" + name + "\"");
        return;
    }
    image->setSprite(sprite->uiSprite());
    if (nativeSize) image->SetNativeSize();
}

// Expects a valid view and module, but the row may be null. The switch mostly hides parts and
// counts on the rest being visible, which DoDestroy restores for a pooled view.
void MSevenDayLoginRewardItem::InitItem() {
    SevenDayLoginRewardItemView& v = *_view;
    if (v.gain_button)
        _clickSubscription =
            engine::Subscription(v.gain_button->weak_from_this().lock(), v.gain_button->onClick,
                                 Click::Bind(this, &MSevenDayLoginRewardItem::OnGetRewardClick));
    if (v.effect_liuguang_animator) v.effect_liuguang_animator->setEnabled(true);
    // The shine starts hidden; shineLater shows it for days that can be claimed or regained.
    Show(v.effect_liuguang_animator, false);
    Show(v.bottom_rect, true);
    // The lower part waits on the first frame of the same state that GetAward later plays.
    Rest(v.bottom_animator, kClaimState);
    if (!_current_data) {
        // A day the group has no row for (logged when the statuses were refreshed): no button,
        // nothing to claim.
        Show(v.gain_button, false);
        Show(v.effect_lizi_transform, false);
        return;
    }
    const int32_t seq = _current_data->sequence;
    // An item reward needs an item key and an amount in its first entry. Anything shorter is
    // treated as a day that pays coins only.
    const bool hasReward = !_current_data->reward.empty() && _current_data->reward[0].list.size() >= 2;
    const auto shineLater = [this, seq] {
        const uint64_t use = _use;
        std::weak_ptr<VLogic> alive = weak_from_this();
        // Staggers the shine along the calendar: day 1 at once, day 3 after 0.4 s, day 7 after 1.2
        // s.
        engine::Tweens::DelayedCall(
            static_cast<float>(seq - 1) * kShineStagger,
            [this, alive, use] {
                if (alive.expired() || use != _use || !_view) return;
                Show(_view->effect_liuguang_animator, true);
            },
            true);
    };
    switch (_module->GetDayStatue(seq)) {
        // A due day keeps its button and shows the particles. The reward picture is animated only
        // when there is an item to show.
        case ESevenDayLogin::UnSigned:
            if (hasReward) {
                Start(v.reward_animator, kRewardState);
            } else if (v.reward_animator) {
                v.reward_animator->setEnabled(false);
            }
            if (v.effect_lizi_transform) {
                if (auto* particles =
                        v.effect_lizi_transform->GetComponentInChildren<engine::ParticleSystemRenderer>())
                    particles->setSortingOrder(_module->cur_sort_order + 10);
            }
            Show(v.effect_lizi_transform, true);
            SetText(v.gain_label, VTools::GetLanguageText(kClaimText));
            shineLater();
            break;
        // A claimed day loses its whole lower part, the same look GetAward leaves behind after its
        // animation.
        case ESevenDayLogin::Signed:
            Show(v.gain_button, false);
            Show(v.effect_lizi_transform, false);
            Show(v.bottom_rect, false);
            break;
        // A passed day keeps the button, but with the regain text and a blue picture, and has no
        // particles.
        case ESevenDayLogin::TimeOut:
            SetText(v.gain_label, VTools::GetLanguageText(kRegainText));
            SetSprite(v.gain_image.get(), "btn_blue", false);
            Show(v.effect_lizi_transform, false);
            shineLater();
            // The ad offer is counted as shown only when a video is available at this moment.
            if (HalcySDKUtil::HalcyHasVideo()) {
                if (const auto statistics = V::Module<MStatisticsModule>())
                    statistics->SendAdEvent("video", kRegainVideo, "show");
            }
            break;
        case ESevenDayLogin::NotAllow:
            Show(v.effect_lizi_transform, false);
            Show(v.gain_button, false);
            break;
    }
    InitItemImage();
    SetText(v.top_label,
            VTools::GetLanguageText(kDayText) + " <font=\"english\">" + std::to_string(seq) + "</font>");
    SetText(v.coin_label,
            " <font=\"english\">×" + MTools::CoinTextConversion(_current_data->goldReward) + "</font>");
    SetText(v.claimed_label, VTools::GetLanguageText(kClaimedText));
}

// Called from InitItem once the view and the row are known to exist. Only the first reward entry
// is drawn.
void MSevenDayLoginRewardItem::InitItemImage() {
    SevenDayLoginRewardItemView& v = *_view;
    const bool hasReward = !_current_data->reward.empty() && _current_data->reward[0].list.size() >= 2;
    if (hasReward) {
        const auto& entry = _current_data->reward[0].list;
        Show(v.reward_coin_image, false);
        // entry[0] is the item key and entry[1] the amount, so an entry of 5, 3 shows item 5 with
        // ×3.
        SetText(v.rewardNum_label,
                "<font=\"english\" material=\"english-new\">×" + std::to_string(entry[1]) + "</font>");
        const auto items = V::SheetData<ItemSheetData>();
        _itemRowData = items ? items->GetRowData(entry[0]) : nullptr;
        // Without an item row the name is empty, and SetSprite then leaves both pictures as they
        // are.
        const std::string sprite = _itemRowData ? _itemRowData->spriteName : std::string();
        SetSprite(v.reward_image.get(), sprite, true);
        SetSprite(v.reward_bottom_image.get(), sprite, true);
    } else {
        // A day without an item shows the big coin picture in both places and hides the item's
        // animation, count and mat images.
        Show(v.reward_animator, false);
        Show(v.reward_coin_image, true);
        SetSprite(v.reward_image.get(), "img_coins_big", true);
        SetSprite(v.reward_bottom_image.get(), "img_coins_big", true);
        for (engine::Image* image : {v.reward_image.get(), v.reward_bottom_image.get()}) {
            // The coin picture is set to its native size and then scaled to 0.4. DoDestroy puts
            // the scale back to 1 for the next use of the view.
            if (image) image->sceneObject()->rectTransform()->setLocalScale({0.4f, 0.4f, 1});
        }
        if (v.reward_bottom_image)
            v.reward_bottom_image->sceneObject()->rectTransform()->setAnchoredPosition({8, -67});
        Show(v.mat_bottom_image, false);
        Show(v.mat_image, false);
        Show(v.rewardNum_label, false);
    }
    const std::string seq = std::to_string(_current_data->sequence);
    SetSprite(v.top_image.get(), "img_top_box_" + seq, false);
    if (v.img_bottom_box_spriterenderer) {
        const auto ui = V::UIModule();
        const auto panel = ui ? ui->GetPanel<MSevenDayLoginPanel>() : nullptr;
        const auto atlases = V::Pool<VSpriteAtlasPool>();
        // The box is a sprite renderer, not an Image, so SetSprite cannot serve it. Here a missing
        // sprite keeps the old one without a log entry.
        engine::Sprite* sprite =
            panel && atlases ? atlases->GetSprite(panel->spriteAtlas(), "img_bottom_box_" + seq) : nullptr;
        if (sprite) v.img_bottom_box_spriterenderer->setSprite(sprite->uiSprite());
    }
}

// Fades the lower part and the box, each by its own tween, in 0.8 s. This ends before the page
// destroys its items after 1 s.
void MSevenDayLoginRewardItem::playFadeAnim() {
    if (!_view) return;
    if (_view->bottom_fader)
        engine::UiTweens::Fade(_view->bottom_fader.get(), 0, kFadeSeconds)->SetEase(engine::Ease::InSine);
    if (_view->img_bottom_box_spriterenderer)
        engine::UiTweens::Fade(_view->img_bottom_box_spriterenderer.get(), 0, kFadeSeconds)
            ->SetEase(engine::Ease::InSine);
}

void MSevenDayLoginRewardItem::OnGetRewardClick() {
    PlaySound(SoundKey::kButtonClick);
    if (!_module || !_current_data || !_module->rewardItemCanClick) return;
    // Taken before the status is looked at, so that a second press, on this day or another, is
    // ignored while this one is under way.
    _module->rewardItemCanClick = false;
    switch (_module->GetDayStatue(_current_data->sequence)) {
        case ESevenDayLogin::UnSigned: {
            GetAward();
            const auto notifications = V::Module<MNotificationModule>();
            // The login notification is touched only after a direct claim and only if
            // notifications are on.
            if (notifications && notifications->NotificationIsOpen())
                notifications->SevenDayLoginNotification(true);
            break;
        }
        case ESevenDayLogin::TimeOut:
            watchVideo();
            break;
        default:
            // Neither claim nor video started, so the lock is given back at once.
            _module->rewardItemCanClick = true;
            break;
    }
}

// Pays the day, either straight from a click or after a finished video. The callers check the
// status; this method does not.
void MSevenDayLoginRewardItem::GetAward() {
    if (!_view || !_module || !_current_data) return;
    Start(_view->bottom_animator, kClaimState);
    const uint64_t use = _use;
    std::weak_ptr<VLogic> alive = weak_from_this();
    // After 1 s of animation the lower part is hidden and the other days can be pressed again. If
    // the item has been destroyed by then, DoDestroy has already released the lock.
    engine::Tweens::DelayedCall(
        kClaimSeconds,
        [this, alive, use] {
            if (alive.expired() || use != _use) return;
            if (_view) Show(_view->bottom_rect, false);
            if (_module) _module->rewardItemCanClick = true;
        },
        true);
    Show(_view->gain_button, false);
    // The grant does not wait for the animation, so closing the panel within that second cuts
    // short only the visuals.
    _module->GrantDay(*_current_data);
}

void MSevenDayLoginRewardItem::watchVideo() {
    PlaySound(SoundKey::kTaskComplete);
    if (_view) Show(_view->gain_button, false);
    // The key stays 0 when no video is available. The lock is then released here, and the ad panel
    // is opened all the same.
    int32_t key = 0;
    if (HalcySDKUtil::HalcyHasVideo()) {
        engine::Analytics::DesignEvent("Incentive_Ads_Watched:IA_Login_Regain");
        key = kRegainVideo;
    } else if (_module) {
        _module->rewardItemCanClick = true;
    }
    // The video pays this day of this page once: a late or repeated answer, or one that comes after
    // the page was rebuilt, pays nothing.
    const uint64_t use = _use;
    std::weak_ptr<VLogic> alive = weak_from_this();
    const auto reward = [this, alive, use] {
        if (alive.expired() || use != _use || !_module || !_current_data) return;
        // The status is read when the answer arrives, not when the button was pressed, because the
        // day may have changed while the video ran.
        if (_module->GetDayStatue(_current_data->sequence) != ESevenDayLogin::TimeOut) return;
        GetAward();
    };
    const auto fail = [this, alive, use] {
        if (alive.expired() || use != _use) return;
        WatchFail();
    };
    VArgs args = MLoadAdPanel::Args(key, 0, reward, 0, 0);
    // The failure callback travels as the last argument, after those that Args puts together.
    args.push_back(std::function<void()>(fail));
    if (const auto ui = V::UIModule()) ui->OpenPanel<MLoadAdPanel>(false, nullptr, std::move(args));
}

// A failed video pays nothing and only releases the click lock.
void MSevenDayLoginRewardItem::WatchFail() {
    if (_module) _module->rewardItemCanClick = true;
}

// GOLD and UNDO_PROP share one picture. A key not listed gives an empty name.
std::string MSevenDayLoginRewardItem::GetImageName(int32_t itemKey) {
    switch (itemKey) {
        case static_cast<int32_t>(EItem::GOLD):
        case static_cast<int32_t>(EItem::UNDO_PROP):
            return "img_7days_back";
        case static_cast<int32_t>(EItem::WILD_POKER):
            return "img_7days_wild";
        case static_cast<int32_t>(EItem::TICKET):
            return "img_7days_ticket";
        default:
            return {};
    }
}

void MSevenDayLoginRewardItem::DoDestroy() {
    // Raised before anything else, so that callbacks still pending from this use no longer match.
    ++_use;
    _clickSubscription.Reset();
    if (_view) {
        SevenDayLoginRewardItemView& v = *_view;
        // Undoes playFadeAnim, which may have taken both parts to zero alpha; the box returns by a
        // short tween.
        if (v.bottom_fader) v.bottom_fader->setAlpha(1);
        if (v.img_bottom_box_spriterenderer)
            engine::UiTweens::Fade(v.img_bottom_box_spriterenderer.get(), 1, 0.1f)
                ->SetEase(engine::Ease::InSine);
        Show(v.effect_liuguang_animator, false);
        // Shows again the parts that InitItem, InitItemImage or the claim may have hidden,
        // whichever status the day had. A missing widget gives a null entry, which the loop skips.
        for (engine::SceneObject* part :
             {v.gain_button ? v.gain_button->sceneObject() : nullptr,
              v.effect_lizi_transform ? v.effect_lizi_transform->sceneObject() : nullptr,
              v.bottom_rect ? v.bottom_rect->sceneObject() : nullptr,
              v.reward_animator ? v.reward_animator->sceneObject() : nullptr,
              v.reward_coin_image ? v.reward_coin_image->sceneObject() : nullptr,
              v.mat_bottom_image ? v.mat_bottom_image->sceneObject() : nullptr,
              v.mat_image ? v.mat_image->sceneObject() : nullptr}) {
            if (part) part->SetActive(true);
        }
        Show(v.rewardNum_label, true);
        for (engine::Image* image : {v.reward_image.get(), v.reward_bottom_image.get()}) {
            if (image) image->sceneObject()->rectTransform()->setLocalScale({1, 1, 1});
        }
    }
    // The delayed call that would have released the lock is stale from here on, so the lock is
    // released now. Otherwise the days of the next page could not be pressed.
    if (_module) _module->rewardItemCanClick = true;
    MPoolUIComponent::DoDestroy();
}

}  // namespace Lurix
