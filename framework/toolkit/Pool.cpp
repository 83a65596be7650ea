// The toolkit's object pool.
#include "framework/toolkit/Pool.h"

#include "engine/core/Log.h"
#include "engine/object/Transform.h"
#include "framework/toolkit/PooledItem.h"

namespace Qel::Wyx::Pooling {

// Fills a list with inactive copies of the template and hands them out through GetNext, which
// first looks for an idle copy and then tries to grow the pool. The active flag is the whole
// bookkeeping: Destroy deactivates a copy, and that alone makes it free again. Initialize has to
// run first, since it names the pool, creates the copies and records the size that Shrink works
// back to.
ENGINE_TYPE_DEFINE(Pool, "Qel.Wyx.Pooling.Pool")
ENGINE_TYPE_DEFINE(PooledItem, "Qel.Wyx.Pooling.PooledItem")

std::string PoolName(const std::string& templateName) {
    return "pool-" + templateName;
}

void SendOptionalMessage(engine::SceneObject* object, std::string_view method, const std::string& argument) {
    if (!object) return;
    for (int32_t i = 0; i < object->componentCount(); ++i) {
        if (object->GetComponentAt(i)->HasMessageHandler(method)) {
            // One send reaches the object's handlers, so the loop stops at the first match; going
            // on would deliver the message again for each further handler.
            object->SendMessage(method, argument);
            return;
        }
    }
}

void Pool::Initialize() {
    initialSize = size;
    poolRoot = sceneObject()->transform();
    // The name must be set before the copies are made, because AddToPool stores it in each one as
    // sourcePool.
    if (templateObject) sceneObject()->setName(PoolName(templateObject->name()));
    pooledObjects.clear();
    for (int32_t i = 0; i < size; ++i) AddToPool();
    currentIndex = 0;
}

engine::SceneObject* Pool::AddToPool() {
    if (!templateObject) return nullptr;
    engine::SceneObject* instance = engine::Object::Instantiate(templateObject.get());
    instance->SetActive(false);
    instance->SetParent(poolRoot ? poolRoot->sceneObject() : sceneObject(), true);
    if (hideInHierarchy) instance->setHideFlags(instance->hideFlags() | engine::HideFlags::HideInTree);
    auto* item = instance->GetComponent<PooledItem>();
    if (!item) item = instance->AddComponent<PooledItem>();
    // PoolController::Destroy uses this name to find the pool a copy belongs to.
    item->sourcePool = sceneObject()->name();
    pooledObjects.emplace_back(instance);
    return instance;
}

engine::SceneObject* Pool::GetNextAvailable() {
    // The search resumes behind the last copy found. With size 3, handing out index 2 sets
    // currentIndex to 3, and the next call starts again at 0.
    if (currentIndex >= size) currentIndex = 0;
    for (int32_t i = currentIndex; i < static_cast<int32_t>(pooledObjects.size()); ++i) {
        engine::SceneObject* o = pooledObjects[i].get();
        if (o && !o->activeSelf()) {
            currentIndex = i + 1;
            return o;
        }
    }
    return nullptr;
}

engine::SceneObject* Pool::IncreasePool() {
    if (limit && size >= limitSize) return nullptr;
    engine::SceneObject* instance = AddToPool();
    // AddToPool returns null without a template, and size must not count a copy that was never
    // made.
    if (instance) ++size;
    return instance;
}

engine::SceneObject* Pool::GetNext(bool activate) {
    engine::SceneObject* instance = GetNextAvailable();
    if (!instance) instance = IncreasePool();
    if (!instance) {
        if (!suppressLimitErrors)
            engine::Log::Error("POOL: Unable to increase pool size.  All instances used and limit reached.");
        return nullptr;
    }
    // With activate false the copy still counts as free, so the caller has to activate it before
    // the pool comes round to it again.
    instance->SetActive(activate);
    SendOptionalMessage(instance, "OnInstantiated");
    return instance;
}

void Pool::Destroy(engine::SceneObject* instance) {
    if (!instance) return;
    // Sent before the deactivation, so handlers run while the object is still active.
    SendOptionalMessage(instance, "OnDestroyed");
    instance->SetActive(false);
}

void Pool::DestroyAll() {
    for (auto& handle : pooledObjects) {
        if (handle) engine::Object::Destroy(handle.get());
    }
    pooledObjects.clear();
}

void Pool::Frame() {
    if (shrinkBack) Shrink();
}

void Pool::Shrink() {
    // A pool never shrinks below its initial size or below one copy.
    if (size <= initialSize || size < 2) return;
    // The last instance stays, so a copy just handed out is never the one removed.
    for (size_t i = 0; i + 1 < pooledObjects.size(); ++i) {
        engine::SceneObject* o = pooledObjects[i].get();
        if (o && !o->activeSelf()) {
            engine::Object::Destroy(o);
            pooledObjects.erase(pooledObjects.begin() + static_cast<std::ptrdiff_t>(i));
            --size;
            // Leaving right after the erase keeps the index valid and limits the work to one copy
            // a frame: a pool grown from 2 to 5 needs three such frames.
            return;
        }
    }
}

}  // namespace Qel::Wyx::Pooling
