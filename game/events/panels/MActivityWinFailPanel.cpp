// The result of an event level.
#include "game/events/panels/MActivityWinFailPanel.h"

#include "engine/device/Analytics.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/core/V.h"
#include "framework/core/VTools.h"
#include "framework/resources/VAudioModule.h"
#include "framework/ui/VUIModule.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MGamingScreen.h"
#include "game/base/MPanelSlots.h"
#include "game/base/MRunningLevel.h"
#include "game/base/MTools.h"
#include "game/base/MUIModule.h"
#include "game/base/SoundKey.h"
#include "game/events/MActivityModule.h"
#include "game/events/panels/ActivityViews.h"
#include "game/monetisation/MIntestitialAdModule.h"
#include "game/monetisation/panels/MLoadAdPanel.h"
#include "game/shell/panels/MDialogTools.h"
#include "game/shell/panels/MLoadingPanel.h"
#include "game/shell/panels/PanelTools.h"

namespace Lurix {

// Shows how an event level ended and routes the player onward. The panel reads the win flag from
// its arguments, saves the archive, and then builds the component that matches the saved event
// type; the component fills in the texts, updates the win and loss counters and handles the
// buttons. A win leads through continue to the loading panel, with an interstitial ad possibly
// opened on the way. A loss offers quit, which settles the level and goes to the loading panel, or
// stay, which just closes the result.
ENGINE_TYPE_DEFINE(MActivityWinFailPanel, "Lurix.MActivityWinFailPanel")
ENGINE_TYPE_DEFINE(MActivityWinFailComponent, "Lurix.MActivityWinFailComponent")
ENGINE_TYPE_DEFINE(MValentineWinFailComponent, "Lurix.MValentineWinFailComponent")
ENGINE_TYPE_DEFINE(MChristmasWinFailComponent, "Lurix.MChristmasWinFailComponent")

namespace {

using Click = engine::Delegate<void()>;

using PanelTools::Show;

void PlaySound(int32_t key) {
    // With no audio module the sound is skipped and the caller carries on.
    if (const auto audio = V::AudioModule()) audio->Play(key);
}

}  // namespace

void MActivityWinFailPanel::DoStart() {
    MPanel::DoStart();
    _view = GetView<ActivityWinFailView>();
    _archiveModule = V::ArchiveModule<MArchiveModule>();
    _activityModule = V::Module<MActivityModule>();
    _intestitialAdModule = V::Module<MIntestitialAdModule>();
}

std::vector<std::string> MActivityWinFailPanel::PreLoadComponents(const VArgs& args) {
    std::vector<std::string> list = MPanel::PreLoadComponents(args);
    // Added to the base's list so that the skin's asset is loaded ahead of the moment Open builds
    // the component.
    list.push_back(
        MUIModule::GetUIAssetShortPath(MValentineWinFailComponent::kTemplateName, EUIAsset::Component));
    return list;
}

void MActivityWinFailPanel::Open(bool direct, const VArgs& args) {
    MPanel::Open(direct, args);
    // The type is tested before the cast because any_cast throws on a mismatch. An empty list, or
    // a first argument that is not exactly a bool (an int 1, for instance), counts as a loss.
    _isWin = !args.empty() && args[0].type() == typeid(bool) && std::any_cast<bool>(args[0]);
    // The board is hidden on a win only. After a loss it has to remain, since stay closes this
    // panel and returns the player to it.
    if (const auto play = MPanelSlots::play ? V::Panel(*MPanelSlots::play) : nullptr; play && _isWin) {
        if (VView* board = play->view(); board && board->sceneObject())
            board->sceneObject()->SetActive(false);
    }
    if (const auto gaming = MGamingScreen::Current()) gaming->ResetVideoOffers();
    // The level's grants are the player's before anything else is shown.
    if (_archiveModule) _archiveModule->SaveAll();
    OpenActivityPanel();
}

void MActivityWinFailPanel::OpenActivityPanel() {
    if (!_archiveModule) return;
    engine::SceneObject* parent = _view ? _view->sceneObject() : sceneobject();
    const EActivityType type = _archiveModule->curActivityType();
    std::shared_ptr<MActivityWinFailComponent> component;
    // With no event, or with a type that has no skin, the method returns before a component is
    // made, so the frame stays empty and _winFailComponent is not touched.
    switch (type) {
        case EActivityType::None:
            return;
        case EActivityType::Valentine:
            component = std::make_shared<MValentineWinFailComponent>(parent);
            break;
        case EActivityType::Christmas:
            component = std::make_shared<MChristmasWinFailComponent>(parent);
            break;
        default:
            V::LogError("未定义的活动类型：" + std::to_string(static_cast<int32_t>(type)));
            return;
    }
    component->Open(_isWin);
    AddToDirveList(component);
    // Kept besides the panel's own list so that Closed can destroy it.
    _winFailComponent = component;
}

void MActivityWinFailPanel::Close(bool direct, bool releaseAtlasWhenClosed) {
    MPanel::Close(direct, releaseAtlasWhenClosed);
}

void MActivityWinFailPanel::Closed() {
    MPanel::Closed();
    // The base's Closed has already run by now, so the check keeps DoDestroy from running twice on
    // a component that is already gone.
    if (_winFailComponent && !_winFailComponent->isDestroyed()) _winFailComponent->DoDestroy();
    _winFailComponent = nullptr;
}

void MActivityWinFailPanel::OnKeydownBackspace() {
    if (_isWin) return;
    MPanel::OnKeydownBackspace();
}

MActivityWinFailComponent::MActivityWinFailComponent(const std::string& templateName,
                                                     engine::SceneObject* parent)
    : MPoolUIComponent(templateName, parent) {
    // The buttons are wired once here, for the life of the component, and the subscriptions are
    // held until DoDestroy. Without a view there is nothing to wire, and Open copes with that too.
    _view = GetView<WinFailView>();
    _archiveModule = V::ArchiveModule<MArchiveModule>();
    _intestitialAdModule = V::Module<MIntestitialAdModule>();
    if (!_view) return;
    _clickSubscriptions.clear();
    _clickSubscriptions.push_back(MDialogTools::HeldClick(_view->continue_button, this,
                                                          &MActivityWinFailComponent::OnClickWinQuitButton));
    _clickSubscriptions.push_back(
        MDialogTools::HeldClick(_view->quit_button, this, &MActivityWinFailComponent::OnClickLossQuitButton));
    _clickSubscriptions.push_back(
        MDialogTools::HeldClick(_view->stay_button, this, &MActivityWinFailComponent::OnClickCloseButton));
}

void MActivityWinFailComponent::Open(bool isWin) {
    // Asked here and not in the constructor, where a virtual call would not reach the derived
    // skin's answer.
    if (activatesFirst() && sceneobject()) sceneobject()->SetActive(true);
    if (_archiveModule) {
        MArchiveModule& a = *_archiveModule;
        // This counter rises after a loss as well as a win. ConstantFail counts losses in a row:
        // from 2, a loss makes it 3 and a win sets it back to 0.
        a.setLastSalePassedLevelNum(a.LastSalePassedLevelNum() + 1);
        a.setConstantFail(isWin ? 0 : a.ConstantFail() + 1);
    }
    if (_view) {
        Show(_view->win_rect, isWin);
        Show(_view->loss_rect, !isWin);
    }
    // Comes before the view check, so the sound and the ad do not depend on the view being there.
    if (isWin) {
        PlaySound(SoundKey::kLevelWin);
        WinOpenAnim();
    }
    if (!_view) return;
    const int32_t coins = MRunningLevel::BalanceGold();
    if (_view->coin_text)
        _view->coin_text->setText(MTools::CoinArtTestConversion(MTools::CoinTextConversion(coins)));
    if (_view->msg_text) _view->msg_text->setText(VTools::GetLanguageText(kMsgText));
    if (_view->quit_text) _view->quit_text->setText(VTools::GetLanguageText(kQuitText));
    if (_view->stay_text) _view->stay_text->setText(VTools::GetLanguageText(kStayText));
    if (_view->continue_text) _view->continue_text->setText(VTools::GetLanguageText(kContinueText));
    // Rebuilt after the coin text is set, because the row's layout depends on how wide the new
    // number is.
    if (_view->coin_row_rect) engine::LayoutGroup::RebuildNow(_view->coin_row_rect.get());
}

void MActivityWinFailComponent::WinOpenAnim() {
    if (!_intestitialAdModule) return;
    // The level is counted before the trigger check below, so a check that reads this number sees
    // the current win included. While ads are not opened, the count does not move.
    if (_intestitialAdModule->IsAdOpened() && _archiveModule)
        _archiveModule->setIntestitialGameCompletedNum(_archiveModule->intestitialGameCompletedNum() + 1);
    // Both skins use this one placement, the Valentine one included.
    if (!_intestitialAdModule->CheckIntestitialIsTriggle(EIntestitial::ChristmasLevelCompleted)) return;
    if (const auto ui = V::UIModule())
        ui->OpenPanel<MLoadAdPanel>(
            false, nullptr,
            MLoadAdPanel::Args(_intestitialAdModule->GetIntestitialKey(EIntestitial::ChristmasLevelCompleted),
                               0, nullptr, 0, 1));
}

void MActivityWinFailComponent::OnClickWinQuitButton() {
    PlaySound(SoundKey::kButtonClick);
    if (const auto ui = V::UIModule()) {
        // Unlike quitting after a loss, this does not call Balance; it closes the result and goes
        // on to the loading panel.
        ui->ClosePanel<MActivityWinFailPanel>();
        ui->OpenPanel<MLoadingPanel>();
    }
}

void MActivityWinFailComponent::OnClickLossQuitButton() {
    PlaySound(SoundKey::kButtonClick);
    // Settling a level left with cards on both sides still records the loss on the ladder.
    MRunningLevel::Balance();
    engine::Analytics::DesignEvent("Event_Cupids:Event_UI:Event_Lose_Quit");
    if (const auto ui = V::UIModule()) {
        ui->ClosePanel<MActivityWinFailPanel>();
        ui->OpenPanel<MLoadingPanel>();
    }
}

void MActivityWinFailComponent::OnClickCloseButton() {
    PlaySound(SoundKey::kButtonClick);
    // Nothing is settled here: the level goes on, and Balance is left to the quit button.
    if (const auto ui = V::UIModule()) ui->ClosePanel<MActivityWinFailPanel>();
    engine::Analytics::DesignEvent("Event_Cupids:Event_UI:Event_Lose_Stay");
}

void MActivityWinFailComponent::DoDestroy() {
    MPoolUIComponent::DoDestroy();
    // The pooled view goes on to another item: its buttons must not call this one.
    _clickSubscriptions.clear();
}

}  // namespace Lurix
