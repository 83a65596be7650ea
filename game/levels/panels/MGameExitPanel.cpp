// The leave dialog of a level.
#include "game/levels/panels/MGameExitPanel.h"

#include <string>

#include "engine/device/Analytics.h"
#include "framework/core/V.h"
#include "framework/ui/VUIModule.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MLevelModule.h"
#include "game/base/MTools.h"
#include "game/farmnote/MZuvuNoteModule.h"
#include "game/levels/panels/LevelPanelTools.h"
#include "game/levels/panels/MGamingPanel.h"
#include "game/play/MPlayGame.h"
#include "game/rewards/MToolBasketModule.h"
#include "game/shell/panels/MLoadingPanel.h"

namespace Lurix {

// Asks a player who is leaving a level to continue or quit, and carries out the answer. Open takes
// the in-play screen away, notes in _isToolBasketEndGame which route led here and picks the
// message layout. Continue brings the in-play screen back, while quit reads the flag: clear, it
// goes to AbandonLevel; set, it asks the in-play screen to show the loss. Both quit routes finish
// with the same task checks.
ENGINE_TYPE_DEFINE(GameExitView, "Lurix.GameExitView")
ENGINE_TYPE_DEFINE(MGameExitPanel, "Lurix.MGameExitPanel")

void GameExitView::BindFields() {
    VView::BindFields();
    VIEW_FIELDS(bg_image, bg_button, frame_rect, title_text, close_button, quit_button, quit_text,
                continue_button, continue_text, basket_layout, basket_message_text, common_layout,
                common_message_text);
}

namespace {

// Runs the full and the daily task check, and does nothing without the note module or while the
// note is closed.
void CheckPassMissions() {
    const auto note = V::Module<MZuvuNoteModule>();
    if (!note || !note->zuvuNoteIsOpen()) return;
    note->CheckTaskComplete();
    note->CheckDailyTaskComplete();
}

}  // namespace

void MGameExitPanel::DoStart() {
    MPanel::DoStart();
    GameExitView* built = GetView<GameExitView>();
    // DoStart runs again at each Open. The handlers below are added with +=, so binding the same
    // view twice would make one click run twice.
    if (built == nullptr || built == _view.get()) return;
    _view = built;
    LevelPanelTools::SetLanguageText(_view->title_text, kTitleText);
    LevelPanelTools::SetLanguageText(_view->common_message_text, kCommonText);
    LevelPanelTools::SetLanguageText(_view->basket_message_text, kBasketText);
    LevelPanelTools::SetLanguageText(_view->quit_text, kQuitText);
    LevelPanelTools::SetLanguageText(_view->continue_text, kContinueText);
    using Click = engine::Delegate<void()>;
    for (const auto* button : {&_view->continue_button, &_view->close_button}) {
        if (*button) (*button)->onClick += Click::Bind(this, &MGameExitPanel::OnClickContinueButton);
    }
    if (_view->quit_button)
        _view->quit_button->onClick += Click::Bind(this, &MGameExitPanel::OnClickQuitButton);
}

void MGameExitPanel::Open(bool direct, const VArgs& args) {
    MPanel::Open(direct, args);
    DoStart();
    // The pointer form of any_cast gives null for a value of another type, so missing or non-bool
    // arguments count as false.
    const bool* flag = args.empty() ? nullptr : std::any_cast<bool>(&args.front());
    _isToolBasketEndGame = flag != nullptr && *flag;
    if (const auto ui = V::UIModule()) ui->ClosePanel<MGamingPanel>();
    if (!_view) return;
    MTools::NotFrameAppearBG(_view->bg_image.get());
    // The layout follows the basket, not the flag.
    const auto basket = V::Module<MToolBasketModule>();
    const bool basketOpen = basket && basket->ToolBasketIsOpen();
    LevelPanelTools::Show(_view->basket_layout, basketOpen);
    LevelPanelTools::Show(_view->common_layout, !basketOpen);
}

void MGameExitPanel::OnClickContinueButton() {
    LevelPanelTools::PlayClick();
    const auto ui = V::UIModule();
    if (!ui) return;
    ui->ClosePanel<MGameExitPanel>();
    // This runs MGamingPanel::Open afresh, which restores the buttons and counters from the play
    // still in progress.
    ui->OpenPanel<MGamingPanel>();
    if (_isToolBasketEndGame) engine::Analytics::DesignEvent("Operation_Event:ToolsKit:LeaveLevel_Continue");
}

void MGameExitPanel::OnClickQuitButton() {
    LevelPanelTools::PlayClick();
    const auto ui = V::UIModule();
    if (ui) ui->ClosePanel<MGameExitPanel>();
    if (!_isToolBasketEndGame) {
        AbandonLevel();
        return;
    }
    const auto archive = V::ArchiveModule<MArchiveModule>();
    engine::Analytics::DesignEvent("Operation_Event:ToolsKit:LeaveLevel_Quit");
    // The number is one below the archive's tool-basket level: at level 3 the event ends in
    // Lose_2, and without an archive in Lose_0. It is read before showLossPanel settles the level.
    engine::Analytics::DesignEvent("Operation_Event:ToolsKit:Lose_" +
                                   std::to_string(archive ? archive->toolBasketLevel() - 1 : 0));
    if (const auto gaming = ui ? ui->GetPanel<MGamingPanel>() : nullptr) gaming->showLossPanel();
    CheckPassMissions();
}

// Raises the sale counter and the row of failures by one each and puts both tool-basket levels
// back to 1. The play's exit data goes out before another screen is opened.
void MGameExitPanel::AbandonLevel() {
    if (const auto archive = V::ArchiveModule<MArchiveModule>()) {
        archive->setLastSalePassedLevelNum(archive->LastSalePassedLevelNum() + 1);
        archive->setConstantFail(archive->ConstantFail() + 1);
        archive->setToolBasketLevel(1);
        archive->setToolBasketOriginalLevel(1);
    }
    const auto ui = V::UIModule();
    if (const auto gaming = ui ? ui->GetPanel<MGamingPanel>() : nullptr) gaming->ResetVideoOffers();
    if (const auto game = MPlayGame::current()) game->GameExitSendData();
    const auto levels = V::Module<MLevelModule>();
    // Without the level module the main ladder is assumed, which leads to the loading screen
    // below.
    const ELevel ladder = levels ? levels->e_level : ELevel::AllLevels;
    if (ui && (ladder == ELevel::FestivalLevels || ladder == ELevel::MonthlyLevels)) {
        LevelPanelTools::BackToEventPanel(ladder);
    } else if (ui) {
        // With the go-to-game flag clear the loading screen takes the level down and goes home.
        ui->OpenPanel<MLoadingPanel>();
    }
    CheckPassMissions();
}

}  // namespace Lurix
