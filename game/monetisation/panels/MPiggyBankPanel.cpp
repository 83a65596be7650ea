// The piggy bank.
#include "game/monetisation/panels/MPiggyBankPanel.h"

#include "engine/device/Analytics.h"
#include "engine/time/Time.h"
#include "framework/core/V.h"
#include "framework/core/VTools.h"
#include "framework/ui/VUIModule.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MHomeScreen.h"
#include "game/base/MTools.h"
#include "game/base/tables/Piggy_bankSheetData.h"
#include "game/base/tables/ProductSheetData.h"
#include "game/monetisation/MPiggyModule.h"
#include "game/monetisation/panels/MPiggyIntroductionPanel.h"
#include "game/monetisation/panels/PiggyBankPanelView.h"
#include "game/monetisation/panels/SaleUi.h"

namespace Lurix {

// Shows how full the piggy bank is and sells its contents. Refresh redraws from the archive's
// saved coins and the module's current row, on opening and again when the module reports its
// countdown over; DoUpdate rewrites just the remaining time. Home is closed on opening and comes
// back through OnClickClose. A purchase is handed to MPiggyModule, and the panel itself changes no
// coins.
ENGINE_TYPE_DEFINE(MPiggyBankPanel, "Lurix.MPiggyBankPanel")

PiggyBankPanelView* MPiggyBankPanel::view() const {
    return _view.get();
}

namespace {

using Notify = engine::Delegate<void()>;

}  // namespace

void MPiggyBankPanel::DoStart() {
    MPanel::DoStart();
    _archive = V::ArchiveModule<MArchiveModule>();
    _piggyModule = V::Module<MPiggyModule>();
    PiggyBankPanelView* built = GetView<PiggyBankPanelView>();
    // The modules above are fetched at each start, but the title and click handlers are set once
    // per view, so a repeated start does not double a tap.
    if (built == nullptr || built == _view.get()) return;
    _view = built;
    SaleUi::SetText(_view->title_text, VTools::GetLanguageText(kTitleText));
    if (_view->close_button)
        _view->close_button->onClick += Notify::Bind(this, &MPiggyBankPanel::OnClickClose);
    if (_view->question_button)
        _view->question_button->onClick += Notify::Bind(this, &MPiggyBankPanel::OnClickQuestion);
    if (_view->buy_button) _view->buy_button->onClick += Notify::Bind(this, &MPiggyBankPanel::OnClickBuy);
}

void MPiggyBankPanel::Open(bool direct, const VArgs& args) {
    MPanel::Open(direct, args);
    if (const auto ui = V::UIModule()) ui->ClosePanel(MHomeScreen::PanelType());
    Refresh();
    // Subscribes once per showing; Closed drops it, so a countdown that ends while the panel is
    // away does not redraw it.
    if (_piggyModule && !_countDownSubscription.active()) {
        _countDownSubscription = engine::Subscription(_piggyModule, _piggyModule->onCountDownIsOver,
                                                      Notify::Bind(this, &MPiggyBankPanel::Refresh));
    }
    if (!_view) return;
    SaleUi::Show(_view->effect_coin_rect, true);
    SaleUi::Restart(_view->buble_animator);
    SaleUi::Restart(_view->icon_pig_animator);
    // Kept hidden during the opening and switched on in Opened.
    SaleUi::Show(_view->effect_upgrade_rect, false);
}

void MPiggyBankPanel::Opened() {
    MPanel::Opened();
    if (_view) SaleUi::Show(_view->effect_upgrade_rect, true);
}

std::string MPiggyBankPanel::PigSprite(int32_t stage, int32_t state) {
    static const char* const kinds[] = {"", "golden_", "rainbow_", "emerald_", "rainbow_"};
    // The range test guards the array index below. Stage 2 with state 1 gives
    // "img_pig_golden_2_0"; stage 1 has no word of its own, so with state 0 it gives
    // "img_pig_1_0". Anything out of range gives an empty name.
    if (stage < 1 || stage > 5 || state < 0 || state > 2) return {};
    return "img_pig_" + std::string(kinds[stage - 1]) + std::to_string(state + 1) + "_0";
}

// Names count from 1 while states count from 0: stage 2 with state 2 gives "bg_pig_golden_3".
// Stages without a background of their own use the coin pictures.
std::string MPiggyBankPanel::BackSprite(int32_t stage, int32_t state) {
    const std::string n = std::to_string(state + 1);
    if (stage == 2) return "bg_pig_golden_" + n;
    if (stage == 3) return "bg_pig_rainbow_" + n;
    return "img_coins_" + n;
}

void MPiggyBankPanel::Refresh() {
    // With no view, archive, module or current row nothing is touched and the last drawn state
    // stays.
    if (!_view || !_archive || !_piggyModule) return;
    const auto row = _piggyModule->currentData();
    if (!row) return;
    PiggyBankPanelView& v = *_view;
    const int32_t saved = _archive->PiggyCoinAmount();
    const int32_t min = row->minimum();
    const int32_t max = row->maximum();
    SaleUi::SetText(v.current_coin_text, MTools::CoinTextConversion(saved));
    SaleUi::SetText(v.min_coin_text, MTools::CoinTextConversion(min));
    SaleUi::SetText(v.max_coin_text, MTools::CoinTextConversion(max));
    // The slider takes a share of the maximum: 300 saved of 1000 gives 0.3. A maximum of 0 would
    // divide by zero, so it gives an empty bar instead.
    if (v.progress_slider)
        v.progress_slider->setValue(max > 0 ? static_cast<float>(saved) / static_cast<float>(max) : 0);
    // Buying opens exactly at the minimum: with a minimum of 300, 299 leaves the button off and
    // 300 turns it on. The time display further down follows the same condition.
    if (v.buy_button) v.buy_button->setInteractable(saved >= min);
    const auto products = V::SheetData<ProductSheetData>();
    // A product missing from the table is priced as 0 for the text; the rest of the panel is still
    // drawn.
    const auto product = products ? products->GetRowData(row->productID, true) : nullptr;
    SaleUi::SetText(v.buy_text, SaleUi::PriceText(product ? product->price : 0));
    SaleUi::Show(v.time_bg_rect, saved >= min);
    if (v.progress_slider && v.mark_image && max > 0) {
        const float width =
            v.progress_slider->sceneObject()->GetComponent<engine::RectTransform>()->sizeDelta().x;
        auto* mark = v.mark_image->sceneObject()->GetComponent<engine::RectTransform>();
        // Places the mark at the minimum's share of the bar: width 400, minimum 300 and maximum
        // 1000 give x = 120. The minimum's label copies that position and the maximum's label goes
        // to the full width, 400.
        mark->setAnchoredPosition({width * static_cast<float>(min) / static_cast<float>(max), 0});
        if (v.min_coin_rect) v.min_coin_rect->setAnchoredPosition(mark->anchoredPosition());
        if (v.max_coin_rect) v.max_coin_rect->setAnchoredPosition({width, 0});
    }
    // An amount above the maximum (not reachable by saving) keeps the pictures as they are.
    if (saved > max) return;
    const EPiggyState state = MPiggyModule::StateOf(saved, *row);
    // Indexed by the state's number, so the order has to match EPiggyState: not ready, ready,
    // full. A new or moved state needs a change here and in the sprite names, which use the same
    // number.
    const int32_t kTexts[] = {kNotReadyText, kReadyText, kFullText};
    SaleUi::SetText(v.msg_text, VTools::GetLanguageText(kTexts[static_cast<int32_t>(state)]));
    SaleUi::SetSprite(this, v.icon_bg_image.get(), BackSprite(row->stage, static_cast<int32_t>(state)), true);
    SaleUi::SetSprite(this, v.icon_pig_sprite.get(), PigSprite(row->stage, static_cast<int32_t>(state)),
                      false);
}

std::string MPiggyBankPanel::PeriodText(int64_t seconds) {
    // Negative time is raised to 0 while still 64 bits wide, before the narrowing.
    const auto parts = MTools::TimeFormatToDHMS(static_cast<int32_t>(std::max<int64_t>(0, seconds)));
    if (parts[0] == 0)
        return SaleUi::Two(parts[1]) + "h" + SaleUi::Two(parts[2]) + "m" + SaleUi::Two(parts[3]) + "s";
    // From one day on the seconds are dropped: parts 1, 2, 3, 4 show the 1, 2 and 3 as d, h and m.
    // Under a day the day part is dropped and the seconds appear.
    return SaleUi::Two(parts[0]) + "d" + SaleUi::Two(parts[1]) + "h" + SaleUi::Two(parts[2]) + "m";
}

void MPiggyBankPanel::DoUpdate() {
    MPanel::DoUpdate();
    // The text is rewritten on one frame in kCheckFrames rather than on each. When no period runs,
    // it keeps its last value.
    if (!_view || !_piggyModule || engine::Time::frameCount() % kCheckFrames != 0) return;
    if (_piggyModule->PeriodRuns())
        SaleUi::SetText(_view->time_text, PeriodText(_piggyModule->SecondsLeft()));
}

void MPiggyBankPanel::OnKeydownBackspace() {
    OnClickClose();
}

void MPiggyBankPanel::OnClickClose() {
    SaleUi::PlayClick();
    if (_view) {
        // The effect and the pig are hidden before the close is asked for, so they do not stay
        // visible while the panel goes away.
        SaleUi::Show(_view->effect_upgrade_rect, false);
        SaleUi::Show(_view->icon_pig_animator, false);
    }
    if (const auto ui = V::UIModule()) {
        ui->ClosePanel<MPiggyBankPanel>();
        // This is the one place in the class that brings home back; closing the panel by another
        // route leaves that to whoever closed it.
        ui->OpenPanel(MHomeScreen::PanelType());
    }
}

void MPiggyBankPanel::Closed() {
    _countDownSubscription.Reset();
    if (_view) SaleUi::Show(_view->effect_coin_rect, false);
    MPanel::Closed();
}

void MPiggyBankPanel::OnClickQuestion() {
    SaleUi::PlayClick();
    if (const auto ui = V::UIModule()) ui->OpenPanel<MPiggyIntroductionPanel>();
    engine::Analytics::DesignEvent("Piggy_Bank_Help");
}

void MPiggyBankPanel::OnClickBuy() {
    if (!_piggyModule || !_archive) return;
    SaleUi::PlayClick();
    // State and stage are read before DrawMoney, so the event describes the bank as it was at the
    // tap, whatever the purchase changes.
    const EPiggyState state = _piggyModule->State();
    const int32_t stage = _archive->PiggyCurrentStage();
    _piggyModule->DrawMoney();
    SaleUi::CountPurchaseClick();
    const std::string word = MPiggyModule::StateWord(state);
    // The event path ends in the stage, such as "Piggy_Bank_002" for stage 2, except in the
    // not-ready state, where all stages share one name.
    engine::Analytics::DesignEvent(state == EPiggyState::NotReady
                                       ? "Piggy_Bank_Purchased:" + word + ":Piggy_Bank_All_Levels"
                                       : "Piggy_Bank_Purchased:" + word + ":Piggy_Bank_00" +
                                             std::to_string(stage));
}

}  // namespace Lurix
