// The update award letter.
#include "game/shell/panels/MMessagePanel.h"

#include <any>

#include "engine/anim/Tweens.h"
#include "engine/platform/Application.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/V.h"
#include "framework/core/VGameMachine.h"
#include "framework/core/VTools.h"
#include "framework/resources/VLoadingState.h"
#include "framework/ui/VEventTriggerListener.h"
#include "framework/ui/VUIModule.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MHomeScreen.h"
#include "game/base/MStatisticsModule.h"
#include "game/base/MTools.h"
#include "game/base/MUIModule.h"
#include "game/shell/panels/MessagePanelView.h"
#include "game/shell/panels/PanelTools.h"

namespace Lurix {

// Shows an award letter and grants its contents on confirm. Open reads the award from its
// arguments, fills the labels, subscribes to item changes and starts the timed letter animation.
// Confirm marks the version, grants and saves everything at once, then plays the flights and moves
// the counters by hand before closing the panel. Close brings the home panel back, and Closed
// resets what the animation changed so the next opening starts from the same state.
ENGINE_TYPE_DEFINE(MMessagePanel, "Lurix.MMessagePanel")

namespace {

// Reads an optional argument without throwing: an index past the end or a value of another type
// gives the fallback. The match is exact, so a number stored as int64_t is not read as int32_t.
template <class T>
T Arg(const VArgs& args, size_t index, T fallback) {
    if (index >= args.size()) return fallback;
    if (const T* value = std::any_cast<T>(&args[index])) return *value;
    return fallback;
}

void SetText(const engine::Handle<engine::Text>& label, const std::string& text) {
    if (label) label->setText(text);
}

using PanelTools::Show;

// Only the number is wrapped in the font tag; the text before it keeps the label's own font.
std::string AmountText(int32_t amount) {
    return VTools::GetLanguageText(100911) + "<font=\"english\">" + VTools::ArgText(amount) + "</font>";
}

using ItemDelegate = engine::Delegate<void(EItem, int32_t, int32_t)>;

}  // namespace

// Marks are versions joined as "~1.2.10~1.3". A hit counts only if the string ends there or
// another "~" follows. Looking for 1.2.1 finds "~1.2.1" at 0, but the next character is "0", so
// the search goes on and returns false. 1.3 is found at 7 and ends with the string, so it returns
// true.
bool MMessagePanel::IsVersionAwarded(const std::string& marks, const std::string& version) {
    const std::string mark = "~" + version;
    for (size_t at = marks.find(mark); at != std::string::npos; at = marks.find(mark, at + 1)) {
        const size_t end = at + mark.size();
        if (end == marks.size() || marks[end] == '~') return true;
    }
    return false;
}

std::vector<std::string> MMessagePanel::PreLoadComponents(const VArgs& args) {
    std::vector<std::string> list = MPanel::PreLoadComponents(args);
    // The effects flown by OnClickConfirmButton are listed here so that they are loaded along with
    // the panel.
    list.push_back(MUIModule::GetUIAssetShortPath("effect_fly_star", EUIAsset::Component));
    list.push_back(MUIModule::GetUIAssetShortPath("effect_fly_ticket", EUIAsset::Component));
    return list;
}

void MMessagePanel::DoStart() {
    MPanel::DoStart();
    _archive = V::ArchiveModule<MArchiveModule>();
    // A start after a preload and again after a load finds the view it already bound.
    MessagePanelView* built = GetView<MessagePanelView>();
    // Binding the same view again would run the confirm handler twice for one press.
    if (built == nullptr || built == _view) return;
    _view = built;
    if (_view->confirm_button) {
        _view->confirm_button->onClick +=
            engine::Delegate<void()>::Bind(this, &MMessagePanel::OnClickConfirmButton);
        VEventTriggerListener::AddPressScale(
            _view->confirm_button->sceneObject(), 0.85f,
            _view->confirm_rect ? _view->confirm_rect->sceneObject() : nullptr);
    }
    SetText(_view->title_text, VTools::GetLanguageText(101701));
    SetText(_view->confirm_text, VTools::GetLanguageText(101706));
}

void MMessagePanel::Open(bool direct, const VArgs& args) {
    MPanel::Open(direct, args);
    if (_view && _view->bg_image) MTools::NotFrameAppearBG(_view->bg_image.get());
    // The home panel is closed for as long as the letter is up. Close opens it again.
    if (const auto ui = V::UIModule()) ui->ClosePanel(MHomeScreen::PanelType(), false);
    // Arguments by position: the open type, the award, and the key sent with the reward events.
    // Each has its own fallback, so a call without arguments shows an update award with default
    // contents.
    _openType = Arg(args, 0, MessagePanelOpenType::UpdateAward);
    _award = Arg(args, 1, MessagePanelAwardStruct{});
    _key = Arg(args, 2, int32_t{0});
    if (!_view) return;
    const bool award = _openType == MessagePanelOpenType::UpdateAward;
    Show(_view->star_bar, award);
    Show(_view->coin_bar, award);
    Show(_view->ticket_bar, award);
    // A zero amount hides its row, and confirm skips the flight for the same item. With 5 stars
    // and 0 tickets the star row shows and the ticket row does not.
    Show(_view->gift_star_row, _award.star != 0);
    Show(_view->gift_coin_row, _award.coin != 0);
    Show(_view->gift_ticket_row, _award.ticket != 0);
    SetText(_view->gift_star_num, AmountText(_award.star));
    SetText(_view->gift_coin_num, AmountText(_award.coin));
    SetText(_view->gift_ticket_num, AmountText(_award.ticket));
    if (award) {
        SetText(_view->message_text, VTools::GetLanguageText(101703));
        SetText(_view->gift_message_text, VTools::GetLanguageText(101705));
    }
    if (_archive) {
        SetText(_view->coin_num, MTools::CoinTextConversion(_archive->GetItemNum(EItem::GOLD)));
        SetText(_view->star_num, VTools::ArgText(_archive->GetItemNum(EItem::STAR)));
        SetText(_view->ticket_num, VTools::ArgText(_archive->GetItemNum(EItem::TICKET)));
    }
    // While the letter waits, the counters follow item changes made elsewhere. Confirm ends this
    // before granting.
    Subscribe(true);
    PlayLetter();
}

// The steps run on unscaled time: the letter flies in until 0.7 s, its animator is triggered at
// 0.5 s, and it moves down from 0.7 s to 1.1 s. The card starts to rise at 1.1 s and goes to its
// final place and full size from 1.3 s to 1.65 s. Changing one duration means moving the delays
// after it.
void MMessagePanel::PlayLetter() {
    engine::RectTransform* letter = _view->letter.get();
    engine::RectTransform* card = _view->content.get();
    if (!letter || !card) return;
    letter->setAnchoredPosition({-1500, 0});
    letter->setLocalScale(engine::Vector3::one() * 0.2f);
    card->setLocalScale(engine::Vector3::one() * 0.96f);
    engine::Tweens::AnchorPosX(letter, 0, 0.7f)->SetUnscaled();
    engine::Tweens::Scale(letter, 1.0f, 0.7f)->SetUnscaled();
    // 1080 degrees are three full turns, so the letter ends upright.
    engine::Tweens::LocalRotate(letter, {0, 0, -1080}, 0.7f)->SetUnscaled();
    After(0.5f, [this] {
        if (_view->letter_animator) _view->letter_animator->SetTrigger("Play");
    });
    After(0.7f, [this] {
        if (_view->letter) engine::Tweens::AnchorPosY(_view->letter.get(), -185, 0.4f)->SetUnscaled();
    });
    After(1.1f, [this] {
        // The sorting orders change along the way, letter to 1 here and mask to 3 later, so the
        // card passes from behind the letter to its place in front. Closed puts both back.
        if (_view->letter_canvas) _view->letter_canvas->setSortingOrder(1);
        if (_view->content) engine::Tweens::AnchorPosY(_view->content.get(), 600, 0.3f)->SetUnscaled();
    });
    After(1.3f, [this] {
        if (_view->mask_canvas) _view->mask_canvas->setSortingOrder(3);
        if (engine::RectTransform* c = _view->content.get()) {
            engine::Tweens::Scale(c, 1.0f, 0.35f)->SetUnscaled();
            // The height is read when this step runs, not when it is scheduled, so it takes in the
            // size Opened has set by then. A card 900 high ends at y -145.
            engine::Tweens::AnchorPosY(c, c->sizeDelta().y - 1045, 0.35f)->SetUnscaled();
        }
    });
}

void MMessagePanel::Opened() {
    MPanel::Opened();
    if (_view && _view->content && _view->message_text) {
        engine::RectTransform* card = _view->content.get();
        const float textHeight = _view->message_text->sceneObject()->rectTransform()->sizeDelta().y;
        // The card grows with its message: a text 300 high gives a card 900 high. The width stays
        // as it is.
        card->setSizeDelta({card->sizeDelta().x, textHeight + 600});
    }
}

// Runs an action later, but only if the panel still exists and is not destroyed. The actions
// capture a bare this, so they rely on the check made here.
void MMessagePanel::After(float delay, std::function<void()> action) {
    const std::weak_ptr<VLogic> weak = weak_from_this();
    engine::Tweens::DelayedCall(
        delay,
        [weak, action = std::move(action)] {
            const auto self = weak.lock();
            if (self && !self->isDestroyed()) action();
        },
        true);
}

void MMessagePanel::OnClickConfirmButton() {
    // Disabled at the first press, before anything is granted, so a second press cannot claim
    // again. Close enables it for the next opening.
    if (_view && _view->confirm_button) _view->confirm_button->setInteractable(false);
    if (_openType != MessagePanelOpenType::UpdateAward || !_view) return;
    engine::Camera* cam = camera();
    // Flights need screen points, while the icons have world positions. Without a camera or an
    // icon the point is zero.
    const auto screen = [cam](const engine::Handle<engine::RectTransform>& rect) {
        if (!cam || !rect) return engine::Vector3::zero();
        return cam->WorldToScreenPoint(rect->position());
    };
    // The claim is one step: the version is marked and every item granted and saved before any
    // flight starts, so quitting while the goods fly can neither lose them nor offer them again.
    // The counters still count up as each flight lands; they are moved by hand, not by the
    // store's change events, which fire at the grant.
    const Counts before = CurrentCounts();
    if (_archive) {
        // Must precede the grant: still subscribed, the counters would jump to the new numbers
        // before the flights land.
        Subscribe(false);
        // Appended in the "~version" form that IsVersionAwarded searches for, so the two must
        // change together.
        _archive->setAlreadyGotUpdateAwardVersionStatistics(
            _archive->AlreadyGotUpdateAwardVersionStatistics() + "~" + engine::Application::version());
        _archive->ModifyItemNum(EItem::GOLD, _award.coin, false);
        _archive->ModifyItemNum(EItem::STAR, _award.star, false);
        _archive->ModifyItemNum(EItem::TICKET, _award.ticket, false);
        _archive->SaveAll();
    }
    // Together with before, this gives the range each counter runs through. With 1000 gold and an
    // award of 500, the label rolls from 1000 to 1500 although the store already holds 1500.
    const Counts after = CurrentCounts();
    engine::RectTransform* root = rectTransform();
    if (_award.coin != 0) {
        MTools::PlayFlyCoinEffect(screen(_view->gift_coin_icon), screen(_view->coin_icon), root, this, cam,
                                  {-190, -150, 0}, {190, 150, 0}, 30);
        UpdateRewardEvent(EItem::GOLD, _award.coin);
        // Calls the change handler directly, since the subscription is off. Gold starts counting
        // at 0.5 s, stars and tickets at 1.5 s.
        After(0.5f, [this, before, after] { OnGoldChange(EItem::GOLD, before.coin, after.coin); });
    }
    if (_award.star != 0) {
        MTools::PlayFlyStarEffect(screen(_view->gift_star_icon), screen(_view->star_icon), root, this, cam,
                                  {200, -170, 0}, {-200, 170, 0});
        UpdateRewardEvent(EItem::STAR, _award.star);
        After(1.5f, [this, before, after] { OnStarChange(EItem::STAR, before.star, after.star); });
    }
    if (_award.ticket != 0) {
        MTools::PlayFlyTicketEffect(screen(_view->gift_ticket_icon), screen(_view->ticket_icon), root, this,
                                    cam, {350, 200, 0}, {-350, 200, 0});
        UpdateRewardEvent(EItem::TICKET, _award.ticket);
        After(1.5f, [this, before, after] { OnTicketChange(EItem::TICKET, before.ticket, after.ticket); });
    }
    // Late enough for the star and ticket counters, which start at 1.5 s and take a quarter second
    // to type in.
    After(2.0f, [this] {
        if (const auto ui = V::UIModule()) ui->ClosePanel(this, false);
    });
}

MMessagePanel::Counts MMessagePanel::CurrentCounts() const {
    if (!_archive) return {};
    // The order is star, coin, ticket, not the order in which the items are granted.
    return {_archive->GetItemNum(EItem::STAR), _archive->GetItemNum(EItem::GOLD),
            _archive->GetItemNum(EItem::TICKET)};
}

void MMessagePanel::UpdateRewardEvent(EItem item, int32_t amount) const {
    if (const auto statistics = V::Module<MStatisticsModule>())
        statistics->SendResourceEvent("update_reward", std::to_string(_key), static_cast<int32_t>(item),
                                      amount, {});
}

void MMessagePanel::Subscribe(bool on) {
    // Repeating the current state does nothing, so Close may unsubscribe again after confirm
    // already has, and a second opening does not double the handlers.
    if (!_archive || on == _subscribed) return;
    _subscribed = on;
    _subscriptions.clear();
    if (!on) return;
    // All three handlers listen to the same event, and each one ignores items other than its own.
    _subscriptions.emplace_back(_archive, _archive->onItemChange,
                                ItemDelegate::Bind(this, &MMessagePanel::OnGoldChange));
    _subscriptions.emplace_back(_archive, _archive->onItemChange,
                                ItemDelegate::Bind(this, &MMessagePanel::OnStarChange));
    _subscriptions.emplace_back(_archive, _archive->onItemChange,
                                ItemDelegate::Bind(this, &MMessagePanel::OnTicketChange));
}

void MMessagePanel::OnGoldChange(EItem key, int32_t oldNum, int32_t newNum) {
    if (key != EItem::GOLD || !_view) return;
    // The coin bar gets a fixed size, unlike the star and ticket bars, which are laid out again
    // around their new count.
    if (_view->coin_bar) _view->coin_bar->setSizeDelta({240, 66.5f});
    if (_view->coin_num) MTools::CoinTextRollAnim(_view->coin_num.get(), oldNum, newNum, 1.5f, 50);
}

void MMessagePanel::OnStarChange(EItem key, int32_t, int32_t newNum) {
    if (key != EItem::STAR || !_view) return;
    // The old number is not needed: the new count is typed in, not rolled up from the old one.
    TypeCount(_view->star_num, _view->star_bar, newNum);
}

void MMessagePanel::OnTicketChange(EItem key, int32_t, int32_t newNum) {
    if (key != EItem::TICKET || !_view) return;
    TypeCount(_view->ticket_num, _view->ticket_bar, newNum);
}

// The count is typed in over a quarter second, its digits scrambled while it runs; the label and its
// bar are laid out again once it stands.
void MMessagePanel::TypeCount(const engine::Handle<engine::Text>& label,
                              const engine::Handle<engine::RectTransform>& bar, int32_t count) {
    if (!label) return;
    const engine::Handle<engine::RectTransform> rect = label->sceneObject()->rectTransform();
    // The completion captures handles, not the panel, and tests them, because the label or bar may
    // be gone by the time the text stands.
    engine::UiTweens::TextTo(label.get(), std::to_string(count), 0.25f, true)->OnComplete([rect, bar] {
        if (rect) engine::LayoutGroup::RebuildNow(rect.get());
        if (bar) engine::LayoutGroup::RebuildNow(bar.get());
    });
}

void MMessagePanel::Close(bool direct, bool gcAssetsMemoryWhenClosed) {
    if (_view && _view->confirm_button) _view->confirm_button->setInteractable(true);
    Subscribe(false);
    const auto machine = V::GameMachine();
    // While the game is in its loading state the home panel is not brought back. Without a machine
    // the cast gives null, which counts as not loading.
    const bool loading = machine && std::dynamic_pointer_cast<VLoadingState>(machine->trunkState());
    if (!loading) {
        if (const auto ui = V::UIModule()) ui->OpenPanel(MHomeScreen::PanelType(), false);
    }
    MPanel::Close(direct, gcAssetsMemoryWhenClosed);
}

void MMessagePanel::Closed() {
    // Undoes PlayLetter once the panel is closed, so the reset is not seen during closing. The
    // card's position must be restored here because PlayLetter sets only its starting scale; the
    // letter's own position and scale are set at each start.
    if (_view) {
        if (_view->letter_animator) _view->letter_animator->SetTrigger("Restore");
        if (_view->letter_canvas) _view->letter_canvas->setSortingOrder(3);
        if (_view->mask_canvas) _view->mask_canvas->setSortingOrder(1);
        if (_view->content) _view->content->setAnchoredPosition({0, -450});
    }
    MPanel::Closed();
}

}  // namespace Lurix
