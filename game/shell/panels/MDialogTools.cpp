// Shared helpers of the general dialogs.
#include "game/shell/panels/MDialogTools.h"

#include "framework/core/V.h"
#include "framework/core/VGameMachine.h"
#include "framework/core/VTools.h"
#include "framework/resources/VAudioModule.h"
#include "framework/resources/VLoadingState.h"
#include "framework/resources/VSceneModule.h"
#include "framework/ui/VUIModule.h"
#include "game/base/MHomeScreen.h"
#include "game/base/SoundKey.h"

namespace Lurix {

// Stateless helpers that look up the framework's modules on each call and quietly do nothing, or
// answer false, when a module or widget is missing. Dialogs use them to fill their widgets and to
// swap places with the home panel: CloseHome on opening, OpenHome on closing.
void MDialogTools::PlayClick() {
    if (const auto audio = V::AudioModule()) audio->Play(SoundKey::kButtonClick);
}

void MDialogTools::SetLabel(const engine::Handle<engine::Text>& label, int32_t key) {
    if (label) label->setText(VTools::GetLanguageText(key));
}

void MDialogTools::SetText(const engine::Handle<engine::Text>& label, const std::string& text) {
    PanelTools::SetText(label, text);
}

bool MDialogTools::InLoading() {
    const auto machine = V::GameMachine();
    // The cast tests the kind of state, so a state derived from VLoadingState counts as loading
    // too.
    return machine && std::dynamic_pointer_cast<VLoadingState>(machine->trunkState()) != nullptr;
}

bool MDialogTools::InHomeScene() {
    const auto scenes = V::SceneMudule();
    return scenes && MHomeScreen::IsFarmScene(scenes->currentScene().get());
}

void MDialogTools::OpenHome(bool requeue) {
    const auto ui = V::UIModule();
    if (!ui) return;
    VPanel::CallBack done = nullptr;
    // The queue is woken from the open callback, not here, so pop-ups wait for the home panel;
    // without requeue the callback stays null.
    if (requeue) done = [](VPanel*) { MHomeScreen::WakePopUps(); };
    ui->OpenPanel(MHomeScreen::PanelType(), false, std::move(done));
}

void MDialogTools::CloseHome() {
    if (const auto ui = V::UIModule()) ui->ClosePanel(MHomeScreen::PanelType(), false);
}

}  // namespace Lurix
