// Object identity and the destroy operations.
#include "engine/object/Object.h"

#include "engine/object/ObjectHost.h"

namespace engine {
namespace {

// Hands out instance ids from 1 upwards and routes destruction: Destroy queues the object with the
// current host, or destroys it at once when there is none, while DestroyImmediate goes straight to
// DestroyNow. Both ignore null and destroyed objects.
int32_t NextInstanceId() {
    static int32_t next = 0;
    return ++next;
}

}  // namespace

ENGINE_TYPE_DEFINE(Object, "Engine.Object")

Object::Object() : instanceId_(NextInstanceId()) {}
Object::Object(std::string name) : instanceId_(NextInstanceId()), name_(std::move(name)) {}

void Object::Destroy(Object* object) {
    if (object == nullptr || object->destroyed_) return;
    if (ObjectHost* world = ObjectHost::Current()) {
        world->QueueDestroy(object);
    } else {
        DestroyImmediate(object);
    }
}

void Object::DestroyImmediate(Object* object) {
    if (object == nullptr || object->destroyed_) return;
    object->DestroyNow();
}

}  // namespace engine
