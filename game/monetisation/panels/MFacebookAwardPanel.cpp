// The social-login award.
#include "game/monetisation/panels/MFacebookAwardPanel.h"

#include "engine/anim/Tweens.h"
#include "engine/ui/Camera.h"
#include "framework/core/V.h"
#include "framework/core/VGameMachine.h"
#include "framework/core/VTools.h"
#include "framework/resources/VLoadingState.h"
#include "framework/ui/VUIModule.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MHomeScreen.h"
#include "game/base/MStatisticsModule.h"
#include "game/base/MTools.h"
#include "game/monetisation/MFBModule.h"
#include "game/monetisation/panels/FacebookAwardPanelView.h"
#include "game/monetisation/tables/Facebook_awardSheetData.h"
#include "game/shell/panels/MDialogTools.h"

namespace Lurix {

// Pays the social-login award and shows the coin counter rising. DoStart wires the widgets; Open
// reads the award, picks the connect or collect button and starts listening. A successful sign-in
// swaps connect for collect. Collecting marks the award as taken, grants and saves the coins at
// once, and rolls the counter after a delay. Close and DoDestroy stop listening.
ENGINE_TYPE_DEFINE(MFacebookAwardPanel, "Lurix.MFacebookAwardPanel")

namespace {

using ItemDelegate = engine::Delegate<void(EItem, int32_t, int32_t)>;

}  // namespace

void MFacebookAwardPanel::DoStart() {
    MPanel::DoStart();
    FacebookAwardPanelView* built = GetView<FacebookAwardPanelView>();
    // A view that is already wired is left alone, so the click handlers are not attached again.
    if (built == nullptr || built == _view.get()) return;
    _view = built;
    // Both modules are held weakly, so each use locks them first and copes with a module that is
    // gone.
    _fbModule = V::Module<MFBModule>();
    _archive = V::ArchiveModule<MArchiveModule>();
    FacebookAwardPanelView& v = *_view;
    MDialogTools::OnClick(v.connect_button, this, &MFacebookAwardPanel::OnClickConnectButton);
    MDialogTools::OnClick(v.collect_button, this, &MFacebookAwardPanel::OnClickCollectButton);
    MDialogTools::OnClick(v.close_button, this, &MFacebookAwardPanel::OnClickCloseButton);
    MDialogTools::SetLabel(v.collect_text, kCollectText);
    MDialogTools::SetLabel(v.connect_text, kConnectText);
    MDialogTools::SetLabel(v.title_text, kTitleText);
    MDialogTools::SetLabel(v.message_text, kMessageText);
    MDialogTools::SetLabel(v.warning_text, kWarningText);
}

void MFacebookAwardPanel::Open(bool direct, const VArgs& args) {
    MPanel::Open(direct, args);
    MDialogTools::CloseHome();
    const auto row = V::SheetData<Facebook_awardSheetData>()->GetRowData(kAwardRow);
    // A missing row gives 0, which also replaces an amount left from an earlier Open.
    _award_coin = row ? row->award : 0;
    if (!_view) return;
    FacebookAwardPanelView& v = *_view;
    MDialogTools::SetText(v.award_text, "<font=\"english\" material=\"english-golden\">" +
                                            MTools::CoinTextConversion(_award_coin) + "</font>");
    const auto archive = _archive.lock();
    // Both the platform name and the id must be filled in. With only one of them, or with no
    // archive, the connect button is shown.
    ShowButtons(archive && !archive->bind_platform_name.empty() && !archive->bind_platform_id.empty());
    // Undoes the lock that the collect tap put on these two buttons, since the view is kept
    // between openings.
    if (v.close_button) v.close_button->setInteractable(true);
    if (v.collect_button) v.collect_button->setInteractable(true);
    MDialogTools::SetText(v.coin_text,
                          MTools::CoinTextConversion(archive ? archive->GetItemNum(EItem::GOLD) : 0));
    Listen(true);
}

// Exactly one of the two buttons is meant to show, so both are set from the same flag.
void MFacebookAwardPanel::ShowButtons(bool bound) {
    if (!_view) return;
    MDialogTools::Show(_view->connect_button, !bound);
    MDialogTools::Show(_view->collect_button, bound);
}

// Repeated calls with the same value return at once, so opening twice does not subscribe twice,
// and closing followed by destruction unsubscribes only once.
void MFacebookAwardPanel::Listen(bool on) {
    if (on == _listening) return;
    const auto archive = _archive.lock();
    const auto fb = _fbModule.lock();
    _listening = on;
    // Dropping the subscriptions is what detaches the handlers; for off, this is all there is to
    // do.
    _subscriptions.clear();
    if (!on) return;
    // Each subscription is made only if its module is still there, so one can be missing without
    // stopping the other.
    if (archive)
        _subscriptions.emplace_back(archive, archive->onItemChange,
                                    ItemDelegate::Bind(this, &MFacebookAwardPanel::OnItemChange));
    if (fb)
        _subscriptions.emplace_back(
            fb, fb->onFacebookConnectedSuccess,
            engine::Delegate<void()>::Bind(this, &MFacebookAwardPanel::OnFacebookConnectedSuccess));
}

void MFacebookAwardPanel::OnClickConnectButton() {
    MDialogTools::PlayClick();
    const auto fb = _fbModule.lock();
    // The mask image's object goes along with the request; without that image null is passed, and
    // the sign-in is still started.
    if (fb && _view) fb->MConnectFacebook(20, _view->mask_image ? _view->mask_image->sceneObject() : nullptr);
}

void MFacebookAwardPanel::OnClickCollectButton() {
    MDialogTools::PlayClick();
    const auto archive = _archive.lock();
    // Paid once: a panel opened again after the collection pays nothing.
    if (!archive || archive->HaveObtainFBAward() || !_view) return;
    // Set before anything else happens, so a second tap is turned away by the check above.
    archive->setHaveObtainFBAward(true);
    const auto ui = V::UIModule();
    if (const auto home = MHomeScreen::Current()) home->SetFacebookIconActive();
    FacebookAwardPanelView& v = *_view;
    // Both buttons stay locked until the next Open.
    if (v.close_button) v.close_button->setInteractable(false);
    if (v.collect_button) v.collect_button->setInteractable(false);
    engine::Camera* cam = camera();
    const auto screen = [cam](const engine::Handle<engine::RectTransform>& rect) {
        // Without a camera or the rect the point is zero, so the effect is still called, with the
        // origin in its place.
        return cam && rect ? cam->WorldToScreenPoint(rect->position()) : engine::Vector3::zero();
    };
    MTools::PlayFlyCoinEffect(screen(v.fly_coin_start_rect), screen(v.coin_bg_rect), rectTransform(), this,
                              cam, {-190, -150, 0}, {190, 150, 0}, 30);
    if (const auto statistics = V::Module<MStatisticsModule>()) {
        statistics->SendResourceEvent("facebook_sign_reward", "", static_cast<int32_t>(EItem::GOLD),
                                      _award_coin, "");
    }
    // The claim is one step: the flag and the coins are set and saved at the tap, before the coins
    // fly, so a quit or a close while they fly neither loses the award nor offers it again. The
    // counter still rolls when the coins land; it is moved by hand, not by the store's change event,
    // which fires at the grant.
    const int32_t before = archive->GetItemNum(EItem::GOLD);
    // The grant fires onItemChange while ModifyItemNum runs. With this flag up OnItemChange
    // ignores it; otherwise the counter would roll at the tap and again when the delay ends. It
    // must be lowered right after the grant so that later changes roll as usual.
    _grantingAtTap = true;
    archive->ModifyItemNum(EItem::GOLD, _award_coin, false);
    _grantingAtTap = false;
    archive->SaveAll();
    // Both amounts are read from the archive around the grant. With 500 coins and an award of 200
    // they are 500 and 700, and the label stays at 500 until the roll.
    const int32_t after = archive->GetItemNum(EItem::GOLD);
    // The delayed call can outlive the panel, so it holds a weak reference rather than this.
    const std::weak_ptr<VLogic> weak = weak_from_this();
    engine::Tweens::DelayedCall(
        kPayDelay,
        [weak, before, after] {
            const auto self = std::dynamic_pointer_cast<MFacebookAwardPanel>(weak.lock());
            // The coins are already saved, so skipping the roll for a closed or destroyed panel
            // costs only the animation.
            if (self && !self->isDestroyed() && self->isOpened()) self->RollCoins(before, after);
        },
        true);
}

void MFacebookAwardPanel::OnClickCloseButton() {
    MDialogTools::PlayClick();
    if (const auto ui = V::UIModule()) ui->ClosePanel<MFacebookAwardPanel>();
}

void MFacebookAwardPanel::OnItemChange(EItem key, int32_t oldNum, int32_t newNum) {
    // Only gold is shown here; changes to other items pass by.
    if (key != EItem::GOLD || _grantingAtTap) return;
    RollCoins(oldNum, newNum);
}

void MFacebookAwardPanel::RollCoins(int32_t oldNum, int32_t newNum) {
    if (!_view) return;
    if (_view->coin_text_rect) _view->coin_text_rect->setSizeDelta({240, 66.5f});
    if (_view->coin_text) MTools::CoinTextRollAnim(_view->coin_text.get(), oldNum, newNum, 1.5f, 50);
}

// Shows collect without reading the archive's bound account again; nothing is paid until it is
// tapped.
void MFacebookAwardPanel::OnFacebookConnectedSuccess() {
    ShowButtons(true);
}

void MFacebookAwardPanel::Close(bool direct, bool releaseAtlasWhenClosed) {
    // Listening ends before the home screen opens, so gold changes from then on no longer reach
    // this counter.
    Listen(false);
    if (!MDialogTools::InLoading()) MDialogTools::OpenHome(false);
    MPanel::Close(direct, releaseAtlasWhenClosed);
}

void MFacebookAwardPanel::DoDestroy() {
    // Covers a panel destroyed while open; after a normal Close this call returns at once.
    Listen(false);
    MPanel::DoDestroy();
}

}  // namespace Lurix
