// Water effect steps.
#include "game/play/views/MWaterPlayAbleCtrl.h"

namespace Lurix {

// Plays the water timeline to one of two frames, the settled one or the explosion, and hands the
// caller's callback on to Play2Frame.
ENGINE_TYPE_DEFINE(MWaterPlayAbleCtrl, "Lurix.MWaterPlayAbleCtrl")

namespace {

[[maybe_unused]] const bool kProperties = MPlayAbleCtrl::RegisterFrameIndex<MWaterPlayAbleCtrl>(
    "_freezeFrameIndex", &MWaterPlayAbleCtrl::_freezeFrameIndex);

}  // namespace

void MWaterPlayAbleCtrl::ToWaterShow(CallBack cb) {
    Play2Frame(_freezeFrameIndex, false, std::move(cb));
}

void MWaterPlayAbleCtrl::ToWaterExplode(CallBack cb) {
    Play2Frame(kExplodeFrame, false, std::move(cb));
}

void MWaterPlayAbleCtrl::CloneInto(engine::Component& copy, const engine::CloneMap& map) const {
    MPlayAbleCtrl::CloneInto(copy, map);
    // Without this copy a clone would keep the default 30 instead of its template's frame.
    static_cast<MWaterPlayAbleCtrl&>(copy)._freezeFrameIndex = _freezeFrameIndex;
}

}  // namespace Lurix
