// Marks a sprite that always faces the camera that draws it: its picture stands in the camera's
// plane on the object's position (the middle of its bottom edge), scaled by the object's scale,
// whatever the object's rotation.
#pragma once

#include "engine/object/Component.h"

namespace engine {

class Billboard : public Component {
    ENGINE_TYPE(Billboard, Component)
    Billboard() = default;

  protected:
    // The sprite pass keeps each sprite's billboard as found, good until the tree's count of
    // marked changes moves.
    bool marksObject() const override { return true; }
};

}  // namespace engine
