// The piggy award.
#include "game/monetisation/panels/MPiggyAwardPanel.h"

#include "engine/anim/Tweens.h"
#include "framework/core/V.h"
#include "framework/core/VGameMachine.h"
#include "framework/core/VRequiredModule.h"
#include "framework/resources/VLoadingState.h"
#include "framework/ui/VUIModule.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MHomeScreen.h"
#include "game/base/MTools.h"
#include "game/monetisation/MPiggyModule.h"
#include "game/monetisation/panels/PiggyAwardPanelView.h"
#include "game/monetisation/panels/SaleUi.h"

namespace Lurix {

// Shows the bought pig, then has the bank pay out after a delay. Open draws the stage's pig and
// the coin count from before the payout, and subscribes to item changes; Opened schedules the
// payout, whose gold change comes back through OnGoldChange and rolls the number up. The payout
// timer belongs to the game rather than to the panel, so closing early loses the animation but not
// the coins.
ENGINE_TYPE_DEFINE(MPiggyAwardPanel, "Lurix.MPiggyAwardPanel")

PiggyAwardPanelView* MPiggyAwardPanel::view() const {
    return _view.get();
}

namespace {

using ItemChange = engine::Delegate<void(EItem, int32_t, int32_t)>;

}  // namespace

void MPiggyAwardPanel::DoStart() {
    MPanel::DoStart();
    _archive = V::ArchiveModule<MArchiveModule>();
    if (PiggyAwardPanelView* built = GetView<PiggyAwardPanelView>()) _view = built;
}

// Stages 3 and 5 share the rainbow picture; a stage outside 1 to 5 gives an empty name.
std::string MPiggyAwardPanel::PigSprite(int32_t stage) {
    switch (stage) {
        case 1:
            return "img_pink_pig_0";
        case 2:
            return "img_gold_pig_0";
        case 3:
        case 5:
            return "img_rainbow_pig_0";
        case 4:
            return "img_emerald_pig_0";
        default:
            return {};
    }
}

void MPiggyAwardPanel::Open(bool direct, const VArgs& args) {
    MPanel::Open(direct, args);
    if (const auto ui = V::UIModule()) ui->ClosePanel(MHomeScreen::PanelType());
    if (!_view || !_archive) return;
    if (_view->bg_image) MTools::NotFrameAppearBG(_view->bg_image.get());
    if (_view->coin_rect) _view->coin_rect->setSizeDelta({240, 66.5f});
    SaleUi::SetText(_view->coin_text, MTools::CoinTextConversion(_archive->GetItemNum(EItem::GOLD)));
    // Opening again without a Closed in between keeps the existing subscription, so one gold
    // change starts one roll.
    if (!_goldSubscription.active()) {
        _goldSubscription = engine::Subscription(_archive, _archive->onItemChange,
                                                 ItemChange::Bind(this, &MPiggyAwardPanel::OnGoldChange));
    }
    SaleUi::SetSprite(this, _view->pig_icon_sprite.get(), PigSprite(_archive->PiggyCurrentStage()), false);
    SaleUi::Show(_view->pig_animator, false);
    // Back to opaque and untinted, so a colour left on the sprite by an earlier showing does not
    // carry over.
    if (_view->pig_icon_sprite) _view->pig_icon_sprite->setColor({1, 1, 1, 1});
    SaleUi::Show(_view->effect_Piggy_bank_rect, true);
    SaleUi::Restart(_view->pig_animator);
}

void MPiggyAwardPanel::Opened() {
    MPanel::Opened();
    // The payout belongs to the opening, not to the panel staying open; a second opening while
    // one waits pays nothing more.
    if (_payoutPending) return;
    _payoutPending = true;
    // The callbacks capture nothing and use static state and modules alone, which lets them run
    // after the panel is destroyed. The close is asked for 0.1 s after the payout, 4.6 s after
    // Opened.
    engine::Tweens::DelayedCall(
        kPayoutSeconds,
        [] {
            // Cleared before the payout, so the flag covers just the waiting time and a later
            // opening can schedule its own.
            _payoutPending = false;
            if (const auto piggy = RequiredModule<MPiggyModule>()) piggy->PayOut();
            engine::Tweens::DelayedCall(
                kCloseAfterPayoutSeconds,
                [] {
                    if (const auto ui = V::UIModule()) ui->ClosePanel<MPiggyAwardPanel>();
                },
                true);
        },
        true);
}

void MPiggyAwardPanel::OnGoldChange(EItem key, int32_t old, int32_t now) {
    // The archive reports changes of other items through the same event; without this test their
    // amounts would roll in the coin text.
    if (key != EItem::GOLD || !_view) return;
    if (_view->coin_rect) _view->coin_rect->setSizeDelta({240, 66.5f});
    if (_view->coin_text) MTools::CoinTextRollAnim(_view->coin_text.get(), old, now, 0.5f, 25);
}

void MPiggyAwardPanel::Close(bool direct, bool gcAssetsMemoryWhenClosed) {
    const auto machine = V::GameMachine();
    const bool loading =
        machine && std::dynamic_pointer_cast<VLoadingState>(machine->trunkState()) != nullptr;
    // Open closed the home screen, so it is brought back here, except during loading, when another
    // screen stands in for home, or when this panel was not open. isOpened is asked before the
    // base class closes the panel.
    if (!loading && isOpened() && !MHomeScreen::ScreenInPlaceOfHome()) {
        if (const auto ui = V::UIModule()) ui->OpenPanel(MHomeScreen::PanelType());
    }
    MPanel::Close(direct, gcAssetsMemoryWhenClosed);
}

void MPiggyAwardPanel::Closed() {
    // From here on a payout still waiting changes the archive without touching this panel's text.
    _goldSubscription.Reset();
    MHomeScreen::WakePopUps();
    MPanel::Closed();
}

}  // namespace Lurix
