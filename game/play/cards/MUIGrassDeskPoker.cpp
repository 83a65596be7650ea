#include "game/play/cards/MUIGrassDeskPoker.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MUIGrassDeskPoker, "Lurix.MUIGrassDeskPoker")

void MUIGrassDeskPoker::OnOpened() {
    // A card whose grass is already gone (turned face down by a sun, say) opens bare.
    if (_grassDespelCount == 0) _view->PlayCue(EKindCue::GrassGrow);
}

void MUIGrassDeskPoker::DoDespel() {
    if (_grassDespelCount == 0) {
        // Neither to the hand nor to the discard pile: the card stays on the desk.
        _grassDespelCount = 1;
        _view->PlayCue(EKindCue::GrassQuit);
        return;
    }
    _grassDespelCount = 2;
    _handAble = true;
}

void MUIGrassDeskPoker::UnDespel() {
    // The second play goes back to the eaten state; the first grows the grass back.
    if (_handAble) {
        _handAble = false;
        _grassDespelCount = 1;
        return;
    }
    _grassDespelCount = 0;
    _view->PlayCue(EKindCue::GrassGrow);
}

}  // namespace Lurix
