// A body moved by code that slides along static boxes: a move is taken one axis at a time (x,
// then z, then y), and an axis that would take the body's box into a static box stops at that
// box's face, so a diagonal push against a wall keeps the part along it.
#pragma once

#include "engine/math/Bounds.h"
#include "engine/object/Component.h"

namespace engine {

class KinematicBody : public Component {
    ENGINE_TYPE(KinematicBody, Component)
    KinematicBody() = default;

    // The body's box about the object's position.
    Vector3 size = Vector3(0.5f, 0.5f, 0.5f);

    // Moves the object by up to delta (world units); returns how far it went.
    Vector3 Move(const Vector3& delta);

  protected:
    void CloneInto(Component& copy, const CloneMap& map) const override;
};

}  // namespace engine
