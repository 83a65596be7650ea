// The toolkit's pool controller.
#include "framework/toolkit/PoolController.h"

#include "engine/core/Log.h"
#include "engine/object/Handle.h"
#include "engine/routine/Routine.h"
#include "framework/toolkit/Pool.h"
#include "framework/toolkit/PooledItem.h"

namespace Qel::Wyx::Pooling {

// Gathers the pools below its object when first enabled and routes requests to them by name.
// GetNext finds a pool through the template's name, while Destroy finds it through the sourcePool
// name stored on the copy. One controller is active at a time, held in instance_, and disabling it
// destroys the pooled copies and clears both lists.
ENGINE_TYPE_DEFINE(PoolController, "Qel.Wyx.Pooling.PoolController")

namespace {

void PoolMissing(const std::string& name) {
    engine::Log::Error("POOL: Pool doesn't exist. [poolName: '" + name + "']");
}

}  // namespace

void PoolController::Enabled() {
    if (instance_ && instance_ != this) {
        engine::Log::Error("POOL: There can only be one PoolController, detected multiple instances.");
        return;
    }
    if (!collected_) {
        collected_ = true;
        for (Pool* pool : sceneObject()->GetComponentsInChildren<Pool>(true)) {
            // The pool's name comes from its template, so a pool without one cannot be filed.
            if (!pool->templateObject) continue;
            const std::string name = PoolName(pool->templateObject->name());
            pool->sceneObject()->setName(name);
            pools.push_back(pool);
            // If two templates share a name, the table keeps the later pool while the list holds
            // both.
            poolTable[name] = pool;
            pool->Initialize();
        }
    }
    instance_ = this;
}

void PoolController::Disabled() {
    // A second controller that was turned away in Enabled must not clear the active one's
    // registration or its pools.
    if (instance_ != this) return;
    instance_ = nullptr;
    DestroyAll();
}

engine::SceneObject* PoolController::GetNext(const std::string& poolName, bool activate) {
    // Takes the bare template name: "Ball" is looked up as "pool-Ball".
    const std::string name = PoolName(poolName);
    const auto it = poolTable.find(name);
    if (it == poolTable.end()) {
        PoolMissing(name);
        return nullptr;
    }
    return it->second->GetNext(activate);
}

void PoolController::DestroyPool(const std::string& poolName) {
    // Expects the full key, such as "pool-Ball", with no prefix added. The emptied pool stays in
    // the table.
    const auto it = poolTable.find(poolName);
    if (it == poolTable.end()) {
        PoolMissing(poolName);
        return;
    }
    it->second->DestroyAll();
}

void PoolController::Destroy(engine::SceneObject* instance) {
    if (!instance) return;
    auto* item = instance->GetComponent<PooledItem>();
    if (!item) {
        engine::Log::Error("POOL: PoolItem doesn't exist on " + instance->name());
        return;
    }
    const auto it = poolTable.find(item->sourcePool);
    if (it == poolTable.end()) {
        PoolMissing(item->sourcePool);
        return;
    }
    it->second->Destroy(instance);
}

void PoolController::Destroy(engine::SceneObject* instance, float delay) {
    // The handle lets the routine notice that the object was destroyed during the wait, in which
    // case nothing is returned to a pool.
    engine::Handle<engine::SceneObject> target(instance);
    StartRoutine([this, target, delay]() -> engine::Routine {
        co_await engine::WaitSeconds{delay};
        if (target) Destroy(target.get());
    });
}

void PoolController::DestroyAll() {
    // Goes through the list instead of the table, so pools that share a name are all emptied.
    for (Pool* pool : pools) pool->DestroyAll();
    pools.clear();
    poolTable.clear();
}

}  // namespace Qel::Wyx::Pooling
