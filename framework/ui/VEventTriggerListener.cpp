// Pointer event relay.
#include "framework/ui/VEventTriggerListener.h"

#include "engine/object/Handle.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"

namespace Lurix {

// Finds or adds the relay component on an object and builds press feedback from its down and up
// events.
ENGINE_TYPE_DEFINE(VEventTriggerListener, "Lurix.VEventTriggerListener")

VEventTriggerListener* VEventTriggerListener::Get(engine::SceneObject* go) {
    if (go == nullptr) return nullptr;
    if (auto* found = go->GetComponent<VEventTriggerListener>()) return found;
    return go->AddComponent<VEventTriggerListener>();
}

void VEventTriggerListener::AddPressScale(engine::SceneObject* go, float scale, engine::SceneObject* target) {
    VEventTriggerListener* listener = Get(go);
    if (listener == nullptr) return;
    // The handlers stay on the listener and may outlive the target, so they hold a handle and look
    // it up at each event.
    const engine::Handle<engine::SceneObject> scaled(target != nullptr ? target : go);
    const auto scaleTo = [scaled](float s) {
        if (engine::SceneObject* o = scaled.get()) o->transform()->setLocalScale({s, s, s});
    };
    // Handlers add up: a second call on the same object adds another pair beside the first.
    listener->onDown += [scaleTo, scale](engine::SceneObject*) { scaleTo(scale); };
    listener->onUp += [scaleTo](engine::SceneObject*) { scaleTo(1); };
}

}  // namespace Lurix
