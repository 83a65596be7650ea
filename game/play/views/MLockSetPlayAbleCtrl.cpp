// LockSet effect steps.
#include "game/play/views/MLockSetPlayAbleCtrl.h"

namespace Lurix {

// Drives the chains to their locked or fallen frame through Play2Frame, with no callback, so
// callers get no word of the arrival.
ENGINE_TYPE_DEFINE(MLockSetPlayAbleCtrl, "Lurix.MLockSetPlayAbleCtrl")

namespace {

// The registration happens as the constant is initialized; its value is not used.
[[maybe_unused]] const bool kProperties = MPlayAbleCtrl::RegisterFrameIndex<MLockSetPlayAbleCtrl>(
    "_lockedFrameIndex", &MLockSetPlayAbleCtrl::_lockedFrameIndex);

}  // namespace

void MLockSetPlayAbleCtrl::ToLock() {
    Play2Frame(_lockedFrameIndex, false, nullptr);
}

void MLockSetPlayAbleCtrl::ToUnchain() {
    Play2Frame(kUnchainFrame, false, nullptr);
}

void MLockSetPlayAbleCtrl::CloneInto(engine::Component& copy, const engine::CloneMap& map) const {
    MPlayAbleCtrl::CloneInto(copy, map);
    static_cast<MLockSetPlayAbleCtrl&>(copy)._lockedFrameIndex = _lockedFrameIndex;
}

}  // namespace Lurix
