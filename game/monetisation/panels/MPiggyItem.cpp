// The piggy bank's home icon.
#include "game/monetisation/panels/MPiggyItem.h"

#include "engine/device/Analytics.h"
#include "engine/time/Time.h"
#include "framework/core/V.h"
#include "framework/core/VTools.h"
#include "framework/resources/VSpriteAtlasPool.h"
#include "framework/ui/VUIModule.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MHomeScreen.h"
#include "game/base/MTools.h"
#include "game/monetisation/MPiggyModule.h"
#include "game/monetisation/panels/MPiggyBankPanel.h"
#include "game/monetisation/panels/PiggyItemView.h"
#include "game/monetisation/panels/SaleUi.h"

namespace Lurix {

// Shows the bank on the home screen from two polled facts: whether the saving period runs and how
// long it has left. The constructor sets up the label and the click, but the pig's picture waits
// until DoUpdate has asked for the sale sheet and the sheet has arrived. From then on a change of
// _canBought, made through setCanBought, picks the picture anew. A click opens the bank panel and
// reports the bank's state and stage.
ENGINE_TYPE_DEFINE(MPiggyItem, "Lurix.MPiggyItem")

PiggyItemView* MPiggyItem::view() const {
    return _view.get();
}

namespace {

using Click = engine::Delegate<void()>;

}  // namespace

MPiggyItem::MPiggyItem(engine::SceneObject* parent, engine::Vector2 position)
    : MPoolUIComponent(kTemplateName, parent) {
    _archive = V::ArchiveModule<MArchiveModule>();
    _piggyModule = V::Module<MPiggyModule>();
    _view = GetView<PiggyItemView>();
    if (recttransform()) recttransform()->setAnchoredPosition(position);
    if (!_view) return;
    _canBought = _piggyModule && _piggyModule->PeriodRuns();
    OnBoughtStatusChange();
    ShowTime();
    if (_view->icon_bottom_button)
        _clickSubscription =
            engine::Subscription(_view->icon_bottom_button->weak_from_this().lock(),
                                 _view->icon_bottom_button->onClick, Click::Bind(this, &MPiggyItem::OnClick));
}

std::string MPiggyItem::PigSprite(int32_t stage, bool ready) {
    static const char* const notReady[] = {"btn_pig", "btn_gold_pig_1", "btn_rainbow_pig_1", "btn_pig",
                                           "btn_pig"};
    static const char* const readyPigs[] = {"btn_pink_pig", "btn_gold_pig", "btn_rainbow_pig",
                                            "btn_emerald_pig", "btn_rainbow_pig"};
    // Outside stages 1 to 5 a bank that is not ready still has the plain pig, while a ready one
    // gives an empty name. Stage 2 reads index 1: btn_gold_pig when ready, btn_gold_pig_1 when
    // not.
    if (stage < 1 || stage > 5) return ready ? std::string() : "btn_pig";
    return ready ? readyPigs[stage - 1] : notReady[stage - 1];
}

std::string MPiggyItem::TimeText(int64_t seconds) {
    // A time below zero counts as no days and takes the clock branch. 90000 seconds are one day
    // and one hour: the label shows the days text and 1d, and the hour is dropped.
    const auto parts = MTools::TimeFormatToDHMS(static_cast<int32_t>(std::max<int64_t>(0, seconds)));
    if (parts[0] == 0) return SaleUi::ClockText(seconds);
    return VTools::GetLanguageText(kDaysText) + " " + std::to_string(parts[0]) + "d";
}

void MPiggyItem::ShowTime() {
    if (!_view || !_piggyModule) return;
    SaleUi::SetText(_view->time_text, _piggyModule->PeriodRuns() ? TimeText(_piggyModule->SecondsLeft())
                                                                 : VTools::GetLanguageText(kNoPeriodText));
}

void MPiggyItem::setCanBought(bool value) {
    if (value == _canBought) return;
    _canBought = value;
    OnBoughtStatusChange();
}

void MPiggyItem::OnBoughtStatusChange() {
    // Until the sheet is in, this returns without drawing. The flag is already stored by then, and
    // the sheet's callback calls here again to draw it.
    if (!_view || !_archive || !_sheetReady) return;
    const std::string sprite = PigSprite(_archive->PiggyCurrentStage(), _canBought);
    SaleUi::SetSprite(nullptr, _view->icon_image.get(), sprite, true);
}

void MPiggyItem::AskForSprites() {
    _spritesAsked = true;
    const auto atlases = V::Pool<VSpriteAtlasPool>();
    if (!atlases) return;
    // The sheet may come after the icon is gone, hence the weak pointer. It is taken here and not
    // in the constructor, where weak_from_this is still empty and the callback would give up.
    std::weak_ptr<VLogic> alive = weak_from_this();
    atlases->GetAsset(SaleUi::SaleAtlasPath(),
                      [this, alive](const std::string&, engine::Object* asset, const VArgs&) {
                          if (alive.expired() || isDestroyed()) return;
                          RecoverSprites(dynamic_cast<engine::SpriteAtlas*>(asset));
                          _sheetReady = true;
                          OnBoughtStatusChange();
                      });
}

void MPiggyItem::DoUpdate() {
    MPoolUIComponent::DoUpdate();
    // The home screen does not load the sale sheet the pigs are on: the icon asks for it.
    if (!_spritesAsked) AskForSprites();
    if (!_piggyModule || engine::Time::frameCount() % kCheckFrames != 0) return;
    const bool runs = _piggyModule->PeriodRuns();
    // The old value is read before setCanBought replaces it; afterwards the two would be equal and
    // the end of a period could not be seen.
    const bool ran = _canBought;
    setCanBought(runs);
    // A period that just ended (run out or bought) leaves no stale time on the label.
    if (runs || ran) ShowTime();
}

void MPiggyItem::OnClick() {
    SaleUi::PlayClick();
    if (MHomeScreen::PopUpsWaiting()) return;
    if (const auto ui = V::UIModule()) {
        if (const auto home = MHomeScreen::Current()) home->CheckHomeIntestitialAd();
        ui->OpenPanel<MPiggyBankPanel>();
    }
    if (_archive) _archive->setOpenPiggyInitiative(_archive->OpenPiggyInitiative() + 1);
    if (!_piggyModule || !_archive) return;
    // At stage 2 the event ends in :Piggy_Bank_002; the two zeros are fixed text, not padding.
    engine::Analytics::DesignEvent(
        "Piggy_Bank_Clicked:" + std::string(MPiggyModule::StateWord(_piggyModule->State())) +
        ":Piggy_Bank_00" + std::to_string(_archive->PiggyCurrentStage()));
}

void MPiggyItem::DoDestroy() {
    _clickSubscription.Reset();
    MPoolUIComponent::DoDestroy();
}

}  // namespace Lurix
