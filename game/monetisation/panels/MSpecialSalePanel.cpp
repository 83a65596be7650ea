// The special offer.
#include "game/monetisation/panels/MSpecialSalePanel.h"

#include <algorithm>
#include <any>

#include "engine/device/Analytics.h"
#include "engine/time/Time.h"
#include "framework/core/V.h"
#include "framework/core/VTools.h"
#include "framework/ui/VEventTriggerListener.h"
#include "framework/ui/VUIModule.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MHomeScreen.h"
#include "game/base/records/MonetisationRecords.h"
#include "game/monetisation/HalcyAndroidSDK.h"
#include "game/monetisation/HalcySdk.h"
#include "game/monetisation/HalcySingleton.h"
#include "game/monetisation/MSaleModule.h"
#include "game/monetisation/panels/SaleUi.h"
#include "game/monetisation/panels/SpecialSalePanelView.h"
#include "game/monetisation/tables/SaleSheetData.h"
#include "game/shell/panels/MNormalPopupPanel.h"

namespace Lurix {

// Runs one timed offer from opening to closing. DoStart fetches the archive and the view, and Open
// needs both: it takes the row and the close time from its arguments, saves a newly started
// count-down in the archive, fills the texts and subscribes to purchase results. DoUpdate then
// refreshes the time left and closes the panel once the offer has run out, and Close drops the
// subscription and brings back the home screen. The methods share _saleData and _closeTime; while
// the row is null, updating and buying do nothing.
ENGINE_TYPE_DEFINE(MSpecialSalePanel, "Lurix.MSpecialSalePanel")

SpecialSalePanelView* MSpecialSalePanel::view() const {
    return _view.get();
}

namespace {

using Result = engine::Delegate<void(const std::string&, int32_t)>;

// The pointer form of any_cast gives null on a mismatch instead of throwing, and it matches the
// exact type, so both enums are tried in turn. An argument of another type counts as ActiveClick.
int32_t TypeOf(const std::any& arg) {
    if (const auto* t = std::any_cast<ESpecialSalePanelOpenType>(&arg)) return static_cast<int32_t>(*t);
    if (const auto* t = std::any_cast<ESalePanelOpenType>(&arg)) return static_cast<int32_t>(*t);
    return static_cast<int32_t>(ESpecialSalePanelOpenType::ActiveClick);
}

// Takes a shared row as it is, or rebuilds one from its JSON copy. The two zeros stand in for the
// close and start ticks, as Open gets its close time separately. Another argument type gives null.
std::shared_ptr<SaleRowData> RowOf(const std::any& arg) {
    if (const auto* row = std::any_cast<std::shared_ptr<SaleRowData>>(&arg)) return *row;
    if (const auto* saved = std::any_cast<engine::Json>(&arg))
        return MSaleModule::RowOf(SaleCountDownStruct{*saved, 0, 0});
    return nullptr;
}

}  // namespace

void MSpecialSalePanel::DoStart() {
    MPanel::DoStart();
    _archive = V::ArchiveModule<MArchiveModule>();
    SpecialSalePanelView* built = GetView<SpecialSalePanelView>();
    // Stops when the same view is already bound, so a repeated start does not add the click
    // handlers twice.
    if (built == nullptr || built == _view.get()) return;
    _view = built;
    using Click = engine::Delegate<void()>;
    if (_view->buy_button) {
        _view->buy_button->onClick += Click::Bind(this, &MSpecialSalePanel::OnClickBuy);
        VEventTriggerListener::AddPressScale(_view->buy_button->sceneObject(), 0.85f);
    }
    if (_view->close_button)
        _view->close_button->onClick += Click::Bind(this, &MSpecialSalePanel::OnClickClose);
    SaleUi::SetText(_view->title_text, VTools::GetLanguageText(kTitleText));
}

// Hours do not wrap at a day and leftover seconds are dropped: 3725 gives 01h02m, 90000 gives
// 25h00m, and the last minute reads 00h00m. Negative input counts as zero.
std::string MSpecialSalePanel::HoursMinutes(int64_t seconds) {
    seconds = std::max<int64_t>(0, seconds);
    return SaleUi::Two(seconds / 3600) + "h" + SaleUi::Two(seconds / 60 % 60) + "m";
}

void MSpecialSalePanel::ShowTime() {
    if (!_view || !_archive) return;
    // Worked out afresh from the close time and the clock, so skipped frames cause no drift.
    const int64_t left = MSaleModule::SecondsLeft(_closeTime.ticks(), _archive->currentLocalDT());
    SaleUi::SetText(_view->time_text, HoursMinutes(left));
}

void MSpecialSalePanel::Open(bool direct, const VArgs& args) {
    MPanel::Open(direct, args);
    // Must be read before the home screen is closed on the next line, or Close would never bring
    // it back.
    _reopenHome = SaleUi::HomeIsUp();
    if (const auto ui = V::UIModule()) ui->ClosePanel(MHomeScreen::PanelType());
    _openType = args.empty() ? ESpecialSalePanelOpenType::ActiveClick
                             : static_cast<ESpecialSalePanelOpenType>(TypeOf(args[0]));
    _saleData = args.size() > 1 ? RowOf(args[1]) : nullptr;
    // Without a row the panel stays open with its texts unfilled and no subscription; Close still
    // restores the home screen.
    if (!_saleData || !_archive) return;
    const SaleRowData& row = *_saleData;
    const engine::DateTime now = _archive->currentLocalDT();
    if (_openType == ESpecialSalePanelOpenType::ActiveClick) {
        // An offer already running keeps the close time it is handed. Only an exact int64_t
        // matches; otherwise the ticks are zero.
        const auto* ticks = args.size() > 2 ? std::any_cast<int64_t>(&args[2]) : nullptr;
        _closeTime = engine::DateTime(ticks ? *ticks : 0);
    } else {
        // The offer starts now, so the close time comes from the row's minutes and is saved with
        // the row and the start time.
        _archive->setSpecialSaleKey(0);
        _closeTime = MSaleModule::CloseTime(now, row.CountDownMinutes());
        _archive->setCurrentCountDownSpecialSale(
            SaleCountDownStruct{engine::ToJson(row), _closeTime.ticks(), now.ticks()});
    }
    if (_view) {
        // The amount is the second entry of a pair: {1, 500} shows 500. A list of another length
        // shows 0.
        const int32_t coins = row.item1.size() == 2 ? row.item1[1] : 0;
        SaleUi::SetText(_view->coin_number_text,
                        "<font=\"english\" material=\"english-golden\">" + std::to_string(coins) + "</font>");
        SaleUi::SetText(_view->old_price_text,
                        "<font=\"english\"><b>$</b>" +
                            std::to_string(MSaleModule::FormerPrice(row.price, row.discount)) + ".00</font>");
        SaleUi::SetText(_view->new_price_text, SaleUi::PriceText(row.price));
    }
    ShowTime();
    const bool automatic = _openType == ESpecialSalePanelOpenType::AutoPopup;
    engine::Analytics::DesignEvent(MSaleModule::EventName(row.key, automatic ? "Pack_Show" : "Pack_Click"));
    // The store bridge lives as long as the process; held here, the handler goes with the panel.
    if (!_purchaseSubscription.active())
        _purchaseSubscription =
            engine::Subscription(HalcySingleton<HalcyAndroidSDK>::Instance().CallBack,
                                 Result::Bind(this, &MSpecialSalePanel::OnPurchaseResult));
}

void MSpecialSalePanel::DoUpdate() {
    MPanel::DoUpdate();
    // Looks at the clock once in 30 frames, about twice a second at 60 frames per second.
    if (!_saleData || !_archive || !isOpened() || engine::Time::frameCount() % kCheckFrames != 0) return;
    if (MSaleModule::Closed(_closeTime.ticks(), _archive->currentLocalDT())) {
        _archive->setCurrentCountDownSpecialSale(SaleCountDownStruct{});
        // With the row gone, the check above returns on later frames, so the expiry is handled
        // once even if closing takes a while.
        _saleData = nullptr;
        if (const auto ui = V::UIModule()) ui->ClosePanel<MSpecialSalePanel>();
        return;
    }
    ShowTime();
}

void MSpecialSalePanel::Close(bool direct, bool gcAssetsMemoryWhenClosed) {
    // Results arriving after this no longer reach the panel, and the next Open finds the
    // subscription inactive and makes a new one.
    _purchaseSubscription.Reset();
    if (_reopenHome) {
        if (const auto ui = V::UIModule()) ui->OpenPanel(MHomeScreen::PanelType());
    }
    // Cleared so that a second Close without an Open in between does not open the home screen
    // again.
    _reopenHome = false;
    MPanel::Close(direct, gcAssetsMemoryWhenClosed);
}

void MSpecialSalePanel::OnClickBuy() {
    if (!_saleData) return;
    SaleUi::PlayClick();
    engine::Analytics::DesignEvent(MSaleModule::EventName(_saleData->key, "Purchase_Click"));
    // The click is logged for any price type, but only type 1 goes on to the store.
    if (_saleData->priceType != 1) return;
    HalcySingleton<HalcySdk>::Instance().pay(_saleData->productID);
    SaleUi::CountPurchaseClick();
}

void MSpecialSalePanel::OnClickClose() {
    const auto ui = V::UIModule();
    const auto popup = ui ? ui->GetPanel<MNormalPopupPanel>() : nullptr;
    if (!popup) return;
    // Copied by value because the row may expire, or the panel go, before the player answers.
    // Leaving closes the panel but does not touch the saved count-down.
    const int32_t key = _saleData ? _saleData->key : 0;
    const auto leave = [key] {
        engine::Analytics::DesignEvent(MSaleModule::EventName(key, "Close_Click"));
        if (const auto manager = V::UIModule()) manager->ClosePanel<MSpecialSalePanel>();
    };
    popup->ShowMsg(NormalPopupParm(VTools::GetLanguageText(kAskTitleText),
                                   VTools::GetLanguageText(kAskMsgText),
                                   VTools::GetLanguageText(kAskStayText), nullptr,
                                   VTools::GetLanguageText(kAskLeaveText), leave, false));
}

// Only the exact text "true" is a success, and then nothing is done here; any other text, even an
// empty one, shows the failure for this key.
void MSpecialSalePanel::OnPurchaseResult(const std::string& result, int32_t key) {
    if (result != "true") SaleUi::ShowPurchaseFailure(key);
}

}  // namespace Lurix
