// The help page of the level entry dialog.
#include "game/levels/panels/MGameEntryHelpPanel.h"

#include "engine/ui/UiTweens.h"
#include "framework/core/V.h"
#include "framework/ui/VUIModule.h"
#include "game/base/MHomeScreen.h"
#include "game/base/MTools.h"
#include "game/levels/panels/LevelPanelTools.h"
#include "game/levels/panels/MGameEntryPanel.h"

namespace Lurix {

// Runs a help page that takes the place of the home screen and the entry dialog. Open closes both
// of them, and a tap on the background closes the page and brings back the home screen, not the
// dialog. DoUpdate blinks the continue text while the page is open, and Closed returns that text
// to full opacity.
ENGINE_TYPE_DEFINE(GameEntryHelplView, "Lurix.GameEntryHelplView")
ENGINE_TYPE_DEFINE(MGameEntryHelpPanel, "Lurix.MGameEntryHelpPanel")

void GameEntryHelplView::BindFields() {
    VView::BindFields();
    VIEW_FIELDS(bg_image, bg_button, title_text, message_text, line1_text, line2_text, line3_text,
                continue_text);
}

void MGameEntryHelpPanel::DoStart() {
    MPanel::DoStart();
    GameEntryHelplView* built = GetView<GameEntryHelplView>();
    // Open runs DoStart at every opening, so a view that is already bound returns here; going on
    // would add a second click handler and one tap would fire twice.
    if (built == nullptr || built == _view.get()) return;
    _view = built;
    if (_view->bg_button) {
        _view->bg_button->onClick +=
            engine::Delegate<void()>::Bind(this, &MGameEntryHelpPanel::OnClickBackground);
    }
    LevelPanelTools::SetLanguageText(_view->title_text, 102204);
    LevelPanelTools::SetLanguageText(_view->message_text, 102205);
    LevelPanelTools::SetLanguageText(_view->line1_text, 102206);
    LevelPanelTools::SetLanguageText(_view->line2_text, 102207);
    LevelPanelTools::SetLanguageText(_view->line3_text, 102208);
    LevelPanelTools::SetLanguageText(_view->continue_text, 100705);
}

void MGameEntryHelpPanel::Open(bool direct, const VArgs& args) {
    MPanel::Open(direct, args);
    DoStart();
    if (_view) MTools::NotFrameAppearBG(_view->bg_image.get());
    if (const auto ui = V::UIModule()) {
        ui->ClosePanel(MHomeScreen::PanelType());
        ui->ClosePanel<MGameEntryPanel>();
    }
}

void MGameEntryHelpPanel::DoUpdate() {
    MPanel::DoUpdate();
    if (isOpened() && _view) LevelPanelTools::Blink(_view->continue_text, b, kBlinkFrames);
}

void MGameEntryHelpPanel::OnClickBackground() {
    const auto ui = V::UIModule();
    if (!ui) return;
    ui->ClosePanel<MGameEntryHelpPanel>();
    ui->OpenPanel(MHomeScreen::PanelType());
}

void MGameEntryHelpPanel::Closed() {
    // Blinking can stop while the text is faint, so it is faded back to 1 over 0.1 seconds.
    if (_view && _view->continue_text) engine::UiTweens::Fade(_view->continue_text.get(), 1, 0.1f);
    MPanel::Closed();
}

}  // namespace Lurix
