// A pool of copies of one template, kept inactive under the pool's object: instances are handed
// out by activity (an inactive one is free), the pool grows on demand up to an optional limit
// and shrinks back towards its initial size by one idle copy a frame.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Handle.h"
#include "engine/object/SceneObject.h"

namespace Qel::Wyx::Pooling {

class Pool : public engine::Component {
    ENGINE_TYPE(Pool, engine::Component)

  public:
    Pool() = default;

    engine::Handle<engine::SceneObject> templateObject;
    int32_t size = 1;
    bool limit = false;
    bool suppressLimitErrors = false;
    int32_t limitSize = 0;
    bool hideInHierarchy = true;
    bool shrinkBack = true;
    engine::Transform* poolRoot = nullptr;
    int32_t currentIndex = 0;
    int32_t initialSize = 0;
    std::vector<engine::Handle<engine::SceneObject>> pooledObjects;

    void Initialize();
    // A free instance (or a new one), activated when asked; null at the limit.
    engine::SceneObject* GetNext(bool activate);
    // Back to the pool: told "OnDestroyed" and deactivated.
    void Destroy(engine::SceneObject* instance);
    // Every instance destroyed and the list emptied.
    void DestroyAll();

  protected:
    void Frame() override;

  private:
    engine::SceneObject* GetNextAvailable();
    engine::SceneObject* IncreasePool();
    engine::SceneObject* AddToPool();
    void Shrink();
};

// "pool-" and the template's name.
std::string PoolName(const std::string& templateName);
// Sends the message to the object's handlers, when it has any (no receiver required).
void SendOptionalMessage(engine::SceneObject* object, std::string_view method,
                         const std::string& argument = {});

}  // namespace Qel::Wyx::Pooling
