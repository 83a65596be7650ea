// LockByWater effect steps.
#include "game/play/views/MLockByWaterPlayAbleCtrl.h"

namespace Lurix {

// Moves the lock between its shut and broken-open frames by passing the target and the callback to
// Play2Frame; the base class does the stepping and calls back on arrival.
ENGINE_TYPE_DEFINE(MLockByWaterPlayAbleCtrl, "Lurix.MLockByWaterPlayAbleCtrl")

namespace {

// Runs at static initialization, tying the template's property name to the member.
[[maybe_unused]] const bool kProperties = MPlayAbleCtrl::RegisterFrameIndex<MLockByWaterPlayAbleCtrl>(
    "_lockedFrameIndex", &MLockByWaterPlayAbleCtrl::_lockedFrameIndex);

}  // namespace

void MLockByWaterPlayAbleCtrl::ToLock(CallBack cb) {
    Play2Frame(_lockedFrameIndex, false, std::move(cb));
}

void MLockByWaterPlayAbleCtrl::ToUnchain(CallBack cb) {
    Play2Frame(kUnchainFrame, false, std::move(cb));
}

void MLockByWaterPlayAbleCtrl::CloneInto(engine::Component& copy, const engine::CloneMap& map) const {
    MPlayAbleCtrl::CloneInto(copy, map);
    static_cast<MLockByWaterPlayAbleCtrl&>(copy)._lockedFrameIndex = _lockedFrameIndex;
}

}  // namespace Lurix
