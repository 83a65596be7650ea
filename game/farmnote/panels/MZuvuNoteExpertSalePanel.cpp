// The pass's paid-tier offer.
#include "game/farmnote/panels/MZuvuNoteExpertSalePanel.h"

#include "engine/assets/AssetTypes.h"
#include "engine/time/Time.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/core/V.h"
#include "framework/core/VRequiredModule.h"
#include "framework/ui/VUIModule.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MTools.h"
#include "game/base/tables/ProductSheetData.h"
#include "game/farmnote/MZuvuNoteModule.h"
#include "game/farmnote/ZuvuNoteTime.h"
#include "game/farmnote/panels/MZuvuNotePanel.h"
#include "game/monetisation/AndroidPaySDk.h"
#include "game/monetisation/HalcyAndroidSDK.h"
#include "game/monetisation/HalcySdk.h"
#include "game/monetisation/HalcySingleton.h"
#include "game/shell/panels/MDialogTools.h"

namespace Lurix {

// Fills the paid-tier offer, keeps its countdown and buy button in step with the time left, and
// passes a purchase on to the store. DoStart binds the buttons and fetches the product row once;
// Open then sets the texts and subscribes to the store's results, while DoUpdate refreshes the
// time at intervals. A press on the buy button just starts the payment: its outcome arrives later
// in OnPurchaseResult, as long as the subscription is held.
ENGINE_TYPE_DEFINE(MZuvuNoteExpertSalePanel, "Lurix.MZuvuNoteExpertSalePanel")

namespace {

using Result = engine::Delegate<void(const std::string&, int32_t)>;

}  // namespace

// The result is rich text, so it belongs in a label that reads tags. The outer font tag is closed
// after the amount and so covers both sign and number.
std::string MZuvuNoteExpertSalePanel::PriceText(float price) {
    return "<font=\"english\" material=\"english-white\"><b>$</b> " + MTools::PurchaseAmountText(price) +
           "</font>";
}

void MZuvuNoteExpertSalePanel::DoStart() {
    MPanel::DoStart();
    ZuvuNoteExpertSaleView* built = GetView<ZuvuNoteExpertSaleView>();
    // A view that is not built yet leaves _started false, so a later call can still do the setup;
    // after that the flag keeps the click handlers from being bound twice.
    if (built == nullptr || _started) return;
    _started = true;
    _view = built;
    MDialogTools::OnClick(_view->close_button, this, &MZuvuNoteExpertSalePanel::OnClickCloseButton);
    MDialogTools::OnClick(_view->pay_button, this, &MZuvuNoteExpertSalePanel::OnClickBuyButton);
    // The row of the product table in use when the panel was first built.
    _data = V::SheetData<ProductSheetData>()->GetRowData(product_key, true);
}

void MZuvuNoteExpertSalePanel::Open(bool direct, const VArgs& args) {
    MPanel::Open(direct, args);
    MDialogTools::CloseHome();
    if (_view) {
        MDialogTools::SetLabel(_view->title_label, kTitleText);
        MDialogTools::SetLabel(_view->msg_label, kMessageText);
        MDialogTools::SetLabel(_view->time_end_label, kEndedText);
        MDialogTools::SetLabel(_view->more_reward_label, kMoreRewardText);
        MDialogTools::SetLabel(_view->more_reward_des_label, kMoreRewardDesText);
        MDialogTools::SetLabel(_view->unlock_perks_label, kUnlockPerksText);
        MDialogTools::SetLabel(_view->unlock_perks_des_label, kUnlockPerksDesText);
        if (_view->title_image)
            engine::LayoutGroup::RebuildNow(
                _view->title_image->sceneObject()->GetComponent<engine::RectTransform>());
        if (_data) MDialogTools::SetText(_view->pay_text_label, PriceText(_data->price));
    }
    UpdateOfferTime();
    // The store bridge lives as long as the process; held here, the handler goes with the panel.
    if (!_purchaseSubscription.active())
        _purchaseSubscription =
            engine::Subscription(HalcySingleton<HalcyAndroidSDK>::Instance().CallBack,
                                 Result::Bind(this, &MZuvuNoteExpertSalePanel::OnPurchaseResult));
}

void MZuvuNoteExpertSalePanel::DoUpdate() {
    MPanel::DoUpdate();
    // The check falls on multiples of 30 of the global frame counter: at 60 frames a second, twice
    // a second.
    if (isOpened() && engine::Time::frameCount() % kCheckFrames == 0) UpdateOfferTime();
}

void MZuvuNoteExpertSalePanel::UpdateOfferTime() {
    const auto note = RequiredModule<MZuvuNoteModule>();
    const auto archive = V::ArchiveModule<MArchiveModule>();
    if (!_view || !note || !archive) return;
    const int32_t left = ZuvuNoteOfferSecondsLeft(note->GetTotalTime(), archive->firstOpenZuvuNoteDateTime(),
                                                  archive->currentLocalDT());
    // Zero seconds left still counts as running; the offer is over from the first negative value.
    const bool running = left >= 0;
    if (_view->pay_button) _view->pay_button->setInteractable(running);
    MDialogTools::Show(_view->time_progress_bottom_image, running);
    MDialogTools::Show(_view->time_label, running);
    MDialogTools::Show(_view->time_end_label, !running);
    // Once the offer is over its button turns grey and takes no press.
    if (engine::Sprite* face = GetSprite(running ? "btn_orange_complete" : "btn_gray");
        face && _view->pay_image)
        _view->pay_image->setSprite(face->uiSprite());
    if (!running) return;
    MDialogTools::SetText(_view->time_label, ZuvuNoteCountdownText(left));
    const int32_t total = note->GetTotalTime();
    // The bar is set in percent, not as a fraction: 250 of 1000 seconds left gives 25. The test of
    // total prevents a division by zero.
    if (_view->time_progress_slider && total > 0)
        _view->time_progress_slider->setValue(static_cast<float>(left) / static_cast<float>(total) * 100.0f);
}

void MZuvuNoteExpertSalePanel::OnClickBuyButton() {
    MDialogTools::PlayClick();
    if (!_data) return;
    // The click is counted below whatever becomes of the payment, since its outcome is not known
    // at this point.
    HalcySingleton<HalcySdk>::Instance().pay(_data->key);
    if (const auto archive = V::ArchiveModule<MArchiveModule>())
        archive->setClickPurchaseButton(archive->ClickPurchaseButton() + 1);
}

void MZuvuNoteExpertSalePanel::OnClickCloseButton() {
    MDialogTools::PlayClick();
    if (const auto ui = V::UIModule()) ui->ClosePanel(this);
}

// Anything but exactly "true", an empty result included, is reported as a failure under the key
// that came with it.
void MZuvuNoteExpertSalePanel::OnPurchaseResult(const std::string& result, int32_t key) {
    // A success is granted by the purchase bridge, whose box closes this panel.
    if (result != "true") AndroidPaySDk::ReportFailedPurchase(key);
}

// The subscription goes first because the pass screen takes its own on the same callback when it
// opens; with both held, one failed payment would be reported twice.
void MZuvuNoteExpertSalePanel::Close(bool direct, bool releaseAtlasWhenClosed) {
    StopListening();
    // Every way out of the offer leads back to the pass screen.
    if (const auto ui = V::UIModule()) ui->OpenPanel<MZuvuNotePanel>();
    MPanel::Close(direct, releaseAtlasWhenClosed);
}

void MZuvuNoteExpertSalePanel::StopListening() {
    _purchaseSubscription.Reset();
}

void MZuvuNoteExpertSalePanel::DoDestroy() {
    StopListening();
    MPanel::DoDestroy();
}

}  // namespace Lurix
