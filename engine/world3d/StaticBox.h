// A static axis-aligned box that kinematic bodies cannot enter: its world box is the object's
// position plus center, sized by size times the object's lossy scale (rotation ignored).
#pragma once

#include <vector>

#include "engine/math/Bounds.h"
#include "engine/object/Component.h"

namespace engine {

class StaticBox : public Component {
    ENGINE_TYPE(StaticBox, Component)
    StaticBox() = default;

    Vector3 center;
    Vector3 size = Vector3::one();

    Bounds worldBounds() const;

    // Enabled boxes on active objects.
    static const std::vector<StaticBox*>& EnabledBoxes();

  protected:
    void Enabled() override;
    void Disabled() override;
    void CloneInto(Component& copy, const CloneMap& map) const override;
};

}  // namespace engine
