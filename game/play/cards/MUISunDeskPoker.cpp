/*
 * Adds the sun's front and back cues on turning over, and hides or shows its kind picture around
 * the base class's play and undo.
 */
#include "game/play/cards/MUISunDeskPoker.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MUISunDeskPoker, "Lurix.MUISunDeskPoker")

void MUISunDeskPoker::OnOpened() {
    _view->PlayCue(EKindCue::SunFront);
}

void MUISunDeskPoker::OnClosed() {
    _view->PlayCue(EKindCue::SunBack);
}

void MUISunDeskPoker::DoDespel() {
    MUIDeskPoker::DoDespel();
    _view->PlayCue(EKindCue::KindHide);
}

void MUISunDeskPoker::UnDespel() {
    MUIDeskPoker::UnDespel();
    _view->PlayCue(EKindCue::KindShow);
}

}  // namespace Lurix
