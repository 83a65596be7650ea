// Makes a root canvas's widgets hittable by pointers: the event system asks every enabled
// raycaster on an enabled root canvas for the widgets under a screen point.
#pragma once

#include <vector>

#include "engine/object/Component.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Canvas;

class PointerRaycaster : public Component {
    ENGINE_TYPE(PointerRaycaster, Component)
    PointerRaycaster() = default;

    // Appends the hits of this canvas at the screen point, in drawing order (the top last).
    // Widgets under canvas groups that block no raycasts, outside masks, inactive, disabled or
    // not raycast targets are passed over; so is a canvas whose camera is disabled.
    void Raycast(Vector2 screen, std::vector<RaycastHit>& out) const;

  private:
    struct Walk;
};

}  // namespace engine
