/*
 * Shows the water when the card opens or its play is undone, and bursts it after the base class
 * has played the card.
 */
#include "game/play/cards/MUIWaterDeskPoker.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MUIWaterDeskPoker, "Lurix.MUIWaterDeskPoker")

void MUIWaterDeskPoker::OnOpened() {
    _view->PlayCue(EKindCue::WaterShow);
}

void MUIWaterDeskPoker::DoDespel() {
    MUIDeskPoker::DoDespel();
    _view->PlayCue(EKindCue::WaterExplode);
}

void MUIWaterDeskPoker::UnDespel() {
    MUIDeskPoker::UnDespel();
    _view->PlayCue(EKindCue::WaterShow);
}

}  // namespace Lurix
