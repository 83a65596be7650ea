// What the event system tells widgets. A component receives an event by deriving from that
// event's receiver; the event goes to the nearest object, from the hit object upwards, that has a
// receiver for it.
#pragma once

#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Handle.h"

namespace engine {

class Camera;
class SceneObject;

struct RaycastHit {
    SceneObject* object = nullptr;
    Camera* camera = nullptr;
    // Draw order keys, the top first: camera depth (overlay canvases above all), sorting order,
    // then the widget's place in the drawing order.
    float cameraDepth = 0;
    int32_t sortingOrder = 0;
    int32_t drawIndex = 0;
    Vector3 worldPosition;
    Vector2 screenPosition;
};

struct PointerEvent {
    int32_t pointerId = 0;
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta;
    // The object that took the press (its down receiver), and the hit under the pointer now.
    Handle<SceneObject> pressed;
    Handle<SceneObject> dragging;
    RaycastHit currentHit;
    RaycastHit pressHit;
    bool eligibleForClick = false;
};

class PointerDownReceiver {
  public:
    virtual ~PointerDownReceiver() = default;
    virtual void PointerDown(PointerEvent& event) = 0;
};
class PointerUpReceiver {
  public:
    virtual ~PointerUpReceiver() = default;
    virtual void PointerUp(PointerEvent& event) = 0;
};
class PointerClickReceiver {
  public:
    virtual ~PointerClickReceiver() = default;
    virtual void PointerClick(PointerEvent& event) = 0;
};
class PointerEnterReceiver {
  public:
    virtual ~PointerEnterReceiver() = default;
    virtual void PointerEnter(PointerEvent& event) = 0;
};
class PointerExitReceiver {
  public:
    virtual ~PointerExitReceiver() = default;
    virtual void PointerExit(PointerEvent& event) = 0;
};
class SelectReceiver {
  public:
    virtual ~SelectReceiver() = default;
    virtual void Select() = 0;
    virtual void Deselect() {}
};
class UpdateSelectedReceiver {
  public:
    virtual ~UpdateSelectedReceiver() = default;
    virtual void UpdateSelected() = 0;
};
// Drags start once the pointer moved beyond the event system's drag threshold.
class DragReceiver {
  public:
    virtual ~DragReceiver() = default;
    virtual void BeginDrag(PointerEvent& event) { (void)event; }
    virtual void Drag(PointerEvent& event) = 0;
    virtual void EndDrag(PointerEvent& event) { (void)event; }
};

}  // namespace engine
