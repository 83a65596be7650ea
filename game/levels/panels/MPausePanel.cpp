// The pause overlay of a level.
#include "game/levels/panels/MPausePanel.h"

#include "engine/ui/UiTweens.h"
#include "framework/core/V.h"
#include "framework/ui/VUIModule.h"
#include "game/base/MGuideOverlay.h"
#include "game/base/MTools.h"
#include "game/levels/panels/LevelPanelTools.h"
#include "game/levels/panels/MGamingPanel.h"

namespace Lurix {

// Wires the pause view and runs it from opening to closing. Open calls DoStart for the view,
// DoUpdate blinks the continue text while the panel is open, and a tap on the background asks the
// UI module to close it. Close then reopens the in-play screen, and Closed restores the text.
ENGINE_TYPE_DEFINE(PauseView, "Lurix.PauseView")
ENGINE_TYPE_DEFINE(MPausePanel, "Lurix.MPausePanel")

void PauseView::BindFields() {
    VView::BindFields();
    VIEW_FIELDS(bg_image, bg_button, message_text, continue_text);
}

void MPausePanel::DoStart() {
    MPanel::DoStart();
    PauseView* built = GetView<PauseView>();
    // A view already wired is left alone, so its tap is not subscribed twice.
    if (built == nullptr || built == _view.get()) return;
    _view = built;
    LevelPanelTools::SetLanguageText(_view->message_text, kMessageText);
    LevelPanelTools::SetLanguageText(_view->continue_text, kContinueText);
    if (_view->bg_button)
        _view->bg_button->onClick += engine::Delegate<void()>::Bind(this, &MPausePanel::OnBgBtnClick);
}

void MPausePanel::Open(bool direct, const VArgs& args) {
    MPanel::Open(direct, args);
    DoStart();
    if (_view) MTools::NotFrameAppearBG(_view->bg_image.get());
}

void MPausePanel::UpdateLevels(int32_t level) {
    MPanel::UpdateLevels(level);
    // Over the tutorial, whose mask would hide the overlay.
    const engine::Camera* guide = MGuideOverlay::OpenCamera();
    // A tutorial camera at depth 10 puts this one at 11.
    if (guide != nullptr && camera() != nullptr) camera()->setDepth(guide->depth() + 1);
}

void MPausePanel::DoUpdate() {
    MPanel::DoUpdate();
    if (isOpened() && _view) LevelPanelTools::Blink(_view->continue_text, b, kBlinkFrames);
}

void MPausePanel::OnBgBtnClick() {
    if (const auto ui = V::UIModule()) ui->ClosePanel<MPausePanel>();
}

void MPausePanel::Close(bool direct, bool gcAssetsMemoryWhenClosed) {
    // Done here rather than in the tap handler, so other ways of closing bring the screen back
    // too.
    if (const auto ui = V::UIModule()) ui->OpenPanel<MGamingPanel>();
    MPanel::Close(direct, gcAssetsMemoryWhenClosed);
}

void MPausePanel::Closed() {
    // The blink can stop at any opacity, so the text is faded back to full.
    if (_view && _view->continue_text) engine::UiTweens::Fade(_view->continue_text.get(), 1, 0.1f);
    MPanel::Closed();
}

}  // namespace Lurix
