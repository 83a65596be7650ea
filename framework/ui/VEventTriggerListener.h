// Relays the event system's pointer and selection events on one object to plain callbacks:
// VEventTriggerListener::Get(widget)->onDown += handler. Handlers get the listener's object.
#pragma once

#include "engine/core/Event.h"
#include "engine/object/Component.h"
#include "engine/ui/PointerEvents.h"

namespace Lurix {

class VEventTriggerListener : public engine::Component,
                              public engine::PointerClickReceiver,
                              public engine::PointerDownReceiver,
                              public engine::PointerEnterReceiver,
                              public engine::PointerExitReceiver,
                              public engine::PointerUpReceiver,
                              public engine::SelectReceiver,
                              public engine::UpdateSelectedReceiver {
    ENGINE_TYPE(VEventTriggerListener, engine::Component)

    using VoidDelegate = engine::Event<engine::SceneObject*>;

    // The listener on go, added when there is none; null for no object.
    static VEventTriggerListener* Get(engine::SceneObject* go);
    // Press feedback: while go is pressed, target (go itself when null) stands at scale; on release
    // it is back at 1. Nothing for no object.
    static void AddPressScale(engine::SceneObject* go, float scale, engine::SceneObject* target = nullptr);

    VoidDelegate onClick;
    VoidDelegate onDown;
    VoidDelegate onEnter;
    VoidDelegate onExit;
    VoidDelegate onUp;
    VoidDelegate onSelect;
    VoidDelegate onUpdateSelect;

    void PointerClick(engine::PointerEvent&) override { onClick.Invoke(sceneObject()); }
    void PointerDown(engine::PointerEvent&) override { onDown.Invoke(sceneObject()); }
    void PointerEnter(engine::PointerEvent&) override { onEnter.Invoke(sceneObject()); }
    void PointerExit(engine::PointerEvent&) override { onExit.Invoke(sceneObject()); }
    void PointerUp(engine::PointerEvent&) override { onUp.Invoke(sceneObject()); }
    void Select() override { onSelect.Invoke(sceneObject()); }
    void UpdateSelected() override { onUpdateSelect.Invoke(sceneObject()); }
};

}  // namespace Lurix
