// The ad-removal offer.
#include "game/monetisation/panels/MBanAdPanel.h"

#include "framework/core/V.h"
#include "framework/core/VGameMachine.h"
#include "framework/core/VLaunchManager.h"
#include "framework/core/VTools.h"
#include "framework/resources/VAudioModule.h"
#include "framework/resources/VLoadingState.h"
#include "framework/ui/VUIModule.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MHomeScreen.h"
#include "game/base/MTools.h"
#include "game/base/SoundKey.h"
#include "game/monetisation/AndroidPaySDk.h"
#include "game/monetisation/HalcyAndroidSDK.h"
#include "game/monetisation/HalcySdk.h"
#include "game/monetisation/panels/BanAdView.h"
#include "game/monetisation/panels/MShopPanel.h"

namespace Lurix {

// Sells the removal of ads and restarts the game once it is owned. DoStart wires the buttons and
// fetches the product row, and Open closes the home screen, fills the texts and subscribes to the
// store's results. Buy either starts a payment or, when isBanAd is already set, restarts. Close
// brings the home screen back and drops the subscription.
ENGINE_TYPE_DEFINE(MBanAdPanel, "Lurix.MBanAdPanel")

BanAdView* MBanAdPanel::view() const {
    return _view.get();
}

namespace {

using Result = engine::Delegate<void(const std::string&, int32_t)>;

void PlayClick() {
    if (const auto audio = V::AudioModule()) audio->Play(SoundKey::kButtonClick);
}

}  // namespace

void MBanAdPanel::DoStart() {
    MPanel::DoStart();
    _archiveModule = V::ArchiveModule<MArchiveModule>();
    BanAdView* built = GetView<BanAdView>();
    // Handlers are added with +=, so running on with a view that is already wired would make each
    // tap count twice.
    if (built == nullptr || built == _view.get()) return;
    _view = built;
    using Click = engine::Delegate<void()>;
    if (_view->close_button)
        _view->close_button->onClick += Click::Bind(this, &MBanAdPanel::OnClickCloseButton);
    if (_view->pay_button) _view->pay_button->onClick += Click::Bind(this, &MBanAdPanel::OnClickBuyButton);
    // The row of the table in use when the panel was first built.
    _data = V::SheetData<ProductSheetData>()->GetRowData(product_key, true);
    // The lambda holds a bare this, so a copy of it must not outlive the panel.
    onPurchaseSuccess = [this] { PurchaseSuccess(); };
}

void MBanAdPanel::Open(bool direct, const VArgs& args) {
    MPanel::Open(direct, args);
    if (const auto ui = V::UIModule()) ui->ClosePanel(MHomeScreen::PanelType());
    InitLayer();
    // The store bridge lives as long as the process; held here, the handler goes with the panel.
    if (!_purchaseSubscription.active())
        _purchaseSubscription = engine::Subscription(HalcySingleton<HalcyAndroidSDK>::Instance().CallBack,
                                                     Result::Bind(this, &MBanAdPanel::OnPurchaseResult));
}

// Title and message need only the view; without a product row the coin amount and the price keep
// whatever they showed before.
void MBanAdPanel::InitLayer() {
    if (!_view) return;
    if (_view->title_text) _view->title_text->setText(VTools::GetLanguageText(kTitleText));
    if (_view->msg_text) _view->msg_text->setText(VTools::GetLanguageText(kMsgText));
    if (!_data) return;
    if (_view->coin_num_text) {
        _view->coin_num_text->setText(
            MTools::CoinArtTestConversion(MTools::CoinTextConversion(_data->currentCoin)));
    }
    if (_view->pay_text_text) _view->pay_text_text->setText(MShopPanel::PriceText(_data->price, true));
}

// Does nothing unless isBanAd is set, so both buttons can call it without checking first.
void MBanAdPanel::RestartIfBought() {
    if (!_archiveModule || !_archiveModule->isBanAd()) return;
    if (VLaunchManager* launcher = VLaunchManager::instance()) launcher->ReStart(true);
}

void MBanAdPanel::OnClickCloseButton() {
    PlayClick();
    // The panel is closed before a possible restart; when nothing was bought, closing is all that
    // happens.
    if (const auto ui = V::UIModule()) ui->ClosePanel<MBanAdPanel>();
    RestartIfBought();
}

void MBanAdPanel::OnClickBuyButton() {
    PlayClick();
    // Bought already: the game only starts over without ads.
    if (_archiveModule && _archiveModule->isBanAd()) return RestartIfBought();
    // Without a product row there is no key to pay for, so the tap ends here with only the click
    // sound.
    if (!_data) return;
    HalcySingleton<HalcySdk>::Instance().pay(_data->key);
    // Counts taps that reached the payment call, whatever its outcome; taps that only restart are
    // not counted.
    if (_archiveModule) _archiveModule->setClickPurchaseButton(_archiveModule->ClickPurchaseButton() + 1);
}

// Any text other than exactly "true" is treated as a failure, an empty one included.
void MBanAdPanel::OnPurchaseResult(const std::string& result, int32_t key) {
    // A success was granted (coins, isBanAd, the box that restarts) before this runs; a failure is
    // reported to the purchase statistics.
    if (result != "true") AndroidPaySDk::ReportFailedPurchase(key);
}

void MBanAdPanel::PurchaseSuccess() {
    const auto ui = V::UIModule();
    if (!ui) return;
    ui->ClosePanel<MBanAdPanel>();
    // The home screen is opened before Current() is asked for it, as the icon change needs an
    // instance to act on.
    ui->OpenPanel(MHomeScreen::PanelType());
    if (const auto home = MHomeScreen::Current()) home->ChangeShopIconToNormal();
}

// Shared by Close and DoDestroy; the next Open sees an inactive subscription and makes a new one.
void MBanAdPanel::StopListening() {
    _purchaseSubscription.Reset();
}

void MBanAdPanel::DoDestroy() {
    // The handler is bound to this object, so it is removed before the base class tears the panel
    // down.
    StopListening();
    MPanel::DoDestroy();
}

void MBanAdPanel::Close(bool direct, bool gcAssetsMemoryWhenClosed) {
    const auto machine = V::GameMachine();
    // No game machine, or a trunk state of another type, counts as not loading.
    const bool loading =
        machine && std::dynamic_pointer_cast<VLoadingState>(machine->trunkState()) != nullptr;
    // While the game is loading, closing this panel must not put the home screen up. Otherwise
    // home opens, and its waiting pop-ups are woken from the open callback.
    if (!loading) {
        if (const auto ui = V::UIModule())
            ui->OpenPanel(MHomeScreen::PanelType(), false, [](VPanel*) { MHomeScreen::WakePopUps(); });
    }
    StopListening();
    MPanel::Close(direct, gcAssetsMemoryWhenClosed);
}

}  // namespace Lurix
