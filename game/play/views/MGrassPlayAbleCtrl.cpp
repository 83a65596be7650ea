// Grass effect steps.
#include "game/play/views/MGrassPlayAbleCtrl.h"

namespace Lurix {

// Turns the two grass steps into timeline moves: each hands a target frame and its callback to
// Play2Frame, which picks the direction and runs the callback on arrival.
ENGINE_TYPE_DEFINE(MGrassPlayAbleCtrl, "Lurix.MGrassPlayAbleCtrl")

namespace {

[[maybe_unused]] const bool kProperties = MPlayAbleCtrl::RegisterFrameIndex<MGrassPlayAbleCtrl>(
    "_growFrameIndex", &MGrassPlayAbleCtrl::_growFrameIndex);

}  // namespace

void MGrassPlayAbleCtrl::ToGrow(CallBack cb) {
    Play2Frame(_growFrameIndex, false, std::move(cb));
}

void MGrassPlayAbleCtrl::ToQuit(CallBack cb) {
    Play2Frame(kQuitFrame, false, std::move(cb));
}

void MGrassPlayAbleCtrl::CloneInto(engine::Component& copy, const engine::CloneMap& map) const {
    MPlayAbleCtrl::CloneInto(copy, map);
    // The grow frame is a plain member, so a clone gets the template's value only through this
    // line.
    static_cast<MGrassPlayAbleCtrl&>(copy)._growFrameIndex = _growFrameIndex;
}

}  // namespace Lurix
