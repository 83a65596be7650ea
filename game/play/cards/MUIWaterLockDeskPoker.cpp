/*
 * Records whether water holds the card, plays the matching cue on every call and reports only a
 * real change.
 */
#include "game/play/cards/MUIWaterLockDeskPoker.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MUIWaterLockDeskPoker, "Lurix.MUIWaterLockDeskPoker")

bool MUIWaterLockDeskPoker::SetLockedByWater(bool locked) {
    const bool changed = locked != _lockedByWater;
    _lockedByWater = locked;
    _view->PlayCue(locked ? EKindCue::Lock : EKindCue::Unchain);
    return changed;
}

}  // namespace Lurix
