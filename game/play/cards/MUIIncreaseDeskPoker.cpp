/*
 * Adds the kind's cues to a plain desk card: one pair for turning face up and down, another for
 * being played and taken back, with the base class doing the play and undo.
 */
#include "game/play/cards/MUIIncreaseDeskPoker.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MUIIncreaseDeskPoker, "Lurix.MUIIncreaseDeskPoker")

void MUIIncreaseDeskPoker::OnOpened() {
    _view->PlayCue(EKindCue::IncreaseOpen);
}

void MUIIncreaseDeskPoker::OnClosed() {
    _view->PlayCue(EKindCue::IncreaseClose);
}

void MUIIncreaseDeskPoker::DoDespel() {
    MUIDeskPoker::DoDespel();
    _view->PlayCue(EKindCue::KindHide);
}

void MUIIncreaseDeskPoker::UnDespel() {
    MUIDeskPoker::UnDespel();
    _view->PlayCue(EKindCue::KindShow);
}

}  // namespace Lurix
