// Pointer event relay.
#include "framework/ui/VEventTriggerListener.h"

#include "engine/object/SceneObject.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(VEventTriggerListener, "Lurix.VEventTriggerListener")

VEventTriggerListener* VEventTriggerListener::Get(engine::SceneObject* go) {
    if (go == nullptr) return nullptr;
    if (auto* found = go->GetComponent<VEventTriggerListener>()) return found;
    return go->AddComponent<VEventTriggerListener>();
}

}  // namespace Lurix
