// The pass screen.
#include "game/farmnote/panels/MZuvuNotePanel.h"

#include "engine/time/Time.h"
#include "framework/core/V.h"
#include "framework/ui/VUIModule.h"
#include "game/farmnote/MZuvuNoteModule.h"
#include "game/shell/MArchiveModule.h"
#include "game/shell/panels/MDialogTools.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MZuvuNotePanel, "Lurix.MZuvuNotePanel")
ENGINE_TYPE_DEFINE(ZuvuNoteView, "Lurix.ZuvuNoteView")

void MZuvuNotePanel::DoStart() {
    MPanel::DoStart();
    ZuvuNoteView* built = GetView<ZuvuNoteView>();
    if (built == nullptr || _started) return;
    _started = true;
    _view = built;
    MDialogTools::OnClick(_view->close_button, this, &MZuvuNotePanel::OnClickCloseButton);
}

void MZuvuNotePanel::Open(bool direct, const VArgs& args) {
    MPanel::Open(direct, args);
    MDialogTools::CloseHome();
    const auto archive = V::ArchiveModule<MArchiveModule>();
    if (!archive) return;
    // Seeing the pass answers the badge's new-challenge mark (not the claim marks).
    archive->setIsZuvuNoteNewTask(false);
    if (_view)
        MDialogTools::SetLabel(_view->novice_expert_text_label,
                               archive->isBumperDoredoz() ? kExpertText : kNoviceText);
}

void MZuvuNotePanel::DoUpdate() {
    MPanel::DoUpdate();
    if (!isOpened() || engine::Time::frameCount() % kCheckFrames != 0) return;
    const auto note = V::Module<MZuvuNoteModule>();
    if (!note || !note->zuvuNoteIsOpen()) LeaveToHome();
}

void MZuvuNotePanel::Close(bool direct, bool releaseAtlasWhenClosed) {
    if (const auto note = V::Module<MZuvuNoteModule>()) note->SendProgressEvent();
    MPanel::Close(direct, releaseAtlasWhenClosed);
}

void MZuvuNotePanel::OnClickCloseButton() {
    MDialogTools::PlayClick();
    LeaveToHome();
}

void MZuvuNotePanel::LeaveToHome() {
    if (const auto ui = V::UIModule()) ui->ClosePanel(this);
    MDialogTools::OpenHome(false);
}

}  // namespace Lurix
