// Masks by graphic.
#include "engine/ui/Mask.h"

namespace engine {

// Registers the mask type and copies both its flags into a clone, which must itself be a Mask.
ENGINE_TYPE_DEFINE(Mask, "Engine.Mask")

void Mask::CloneInto(Component& copy, const CloneMap& map) const {
    Component::CloneInto(copy, map);
    static_cast<Mask&>(copy).showMaskGraphic_ = showMaskGraphic_;
    static_cast<Mask&>(copy).cutOut_ = cutOut_;
}

}  // namespace engine
