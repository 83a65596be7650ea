// The UI event system of the current world. At the start of each frame it places the canvases,
// rebuilds layouts, takes the input queue and turns pointer events into down, up, click, enter,
// exit, drag and select calls on the top hit widget (by camera depth, then sorting order, then
// drawing order, through the raycasters of the enabled canvases); then it tells the selected
// object that it stays selected. It attaches itself to a world the first time it is needed.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/object/Handle.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Input.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class UiEventSystem {
  public:
    // The event system of the current world, attached on first use (a new world gets a fresh one).
    static UiEventSystem& Current();

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    // Screen pixels a pressed pointer moves before a drag starts.
    float dragThreshold() const { return dragThreshold_; }
    void setDragThreshold(float pixels) { dragThreshold_ = pixels; }

    // Every hit at the screen point, the top first.
    std::vector<RaycastHit> RaycastAll(Vector2 screen) const;
    bool IsPointerOverUi(Vector2 screen) const { return !RaycastAll(screen).empty(); }

    SceneObject* selected() const { return selected_.get(); }
    // Deselects the previous object and selects this one (null clears the selection).
    void SetSelected(SceneObject* object);
    // Sends a click to the nearest click receiver from object upwards, as if it had been tapped.
    bool SendClick(SceneObject* object);

    // Runs one frame step now (the frame hook calls this).
    void Process();

    // The nearest object from object upwards with an enabled component that is an R.
    template <class R>
    static SceneObject* FindReceiver(SceneObject* object);
    // Calls call(receiver) on each enabled R component of the object; whether there was one.
    template <class R, class F>
    static bool Send(SceneObject* object, F&& call);

  private:
    struct PointerState {
        PointerEvent event;
        Handle<SceneObject> clickTarget;
        Handle<SceneObject> dragTarget;
        std::vector<Handle<SceneObject>> hovered;
        bool down = false;
    };

    UiEventSystem() = default;
    void Attach();
    void Dispatch(const InputEvent& input);
    void UpdateHover(PointerState& state, SceneObject* top);

    uint64_t worldId_ = 0;
    uint64_t hookId_ = 0;
    bool enabled_ = true;
    float dragThreshold_ = 10;
    Handle<SceneObject> selected_;
    std::map<int32_t, PointerState> pointers_;
};

template <class R>
SceneObject* UiEventSystem::FindReceiver(SceneObject* object) {
    for (SceneObject* o = object; o != nullptr; o = o->parent()) {
        for (Component* c : o->GetComponents<Component>()) {
            if (c->isActiveAndEnabled() && dynamic_cast<R*>(c) != nullptr) return o;
        }
    }
    return nullptr;
}

template <class R, class F>
bool UiEventSystem::Send(SceneObject* object, F&& call) {
    if (object == nullptr) return false;
    bool any = false;
    std::vector<Handle<Component>> targets;
    for (Component* c : object->GetComponents<Component>()) {
        if (dynamic_cast<R*>(c) != nullptr) targets.emplace_back(c);
    }
    for (const Handle<Component>& h : targets) {
        Component* c = h.get();
        if (c == nullptr || !c->isActiveAndEnabled()) continue;
        any = true;
        call(*dynamic_cast<R*>(c));
    }
    return any;
}

}  // namespace engine
