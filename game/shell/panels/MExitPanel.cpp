// The confirmation to quit the game.
#include "game/shell/panels/MExitPanel.h"

#include "engine/platform/Application.h"
#include "engine/ui/Input.h"
#include "framework/core/V.h"
#include "framework/core/VTools.h"
#include "framework/ui/VUIModule.h"
#include "game/shell/panels/ExitView.h"

namespace Lurix {

// Labels and wires the quit confirmation once per view, then turns the player's answer into
// closing the panel or ending the application. The close button, the continue button and the back
// key share OnClickClose, so they behave alike.
ENGINE_TYPE_DEFINE(MExitPanel, "Lurix.MExitPanel")

void MExitPanel::DoStart() {
    MPanel::DoStart();
    ExitView* built = GetView<ExitView>();
    // A view already wired is left alone, as a second Bind would add each handler again; a rebuilt
    // view differs from _myView and passes.
    if (built == nullptr || built == _myView.get()) return;
    _myView = built;
    const auto text = [](const engine::Handle<engine::Text>& label, int32_t key) {
        if (label) label->setText(VTools::GetLanguageText(key));
    };
    text(_myView->title_text, kTitleText);
    text(_myView->content_text, kContentText);
    text(_myView->continue_text, kContinueText);
    text(_myView->quit_text, kQuitText);
    using Click = engine::Delegate<void()>;
    if (_myView->close_button) _myView->close_button->onClick += Click::Bind(this, &MExitPanel::OnClickClose);
    if (_myView->continue_button) {
        _myView->continue_button->onClick += Click::Bind(this, &MExitPanel::OnClickClose);
    }
    if (_myView->quit_button) _myView->quit_button->onClick += Click::Bind(this, &MExitPanel::OnClickQuit);
}

void MExitPanel::DoUpdate() {
    MPanel::DoUpdate();
    // Back counts only while the panel is opened, so a press during its opening animation does not
    // close it.
    if (engine::Input::GetKeyDown(engine::Key::Back) && isOpened()) OnClickClose();
}

void MExitPanel::OnClickClose() {
    if (const auto ui = V::UIModule()) ui->ClosePanel<MExitPanel>(false);
}

void MExitPanel::OnClickQuit() {
    engine::Application::RequestQuit();
}

}  // namespace Lurix
