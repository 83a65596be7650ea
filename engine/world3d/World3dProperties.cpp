// Template properties of the 3D pieces: sprite renderers, billboards, static boxes, kinematic
// bodies and follow rigs. Paths name objects from the template's root.
#include <string>

#include "engine/assets/ComponentProperties.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/world3d/FollowCamera.h"
#include "engine/world3d/KinematicBody.h"
#include "engine/world3d/StaticBox.h"

namespace engine {

namespace {

// All or nothing: out is written only after all three elements have proved to be numbers, so [1,
// "a", 3] or a list of two leaves it as it was. The readers below ignore the result for that
// reason, and a field keeps its default.
bool ReadVector3(const Json& p, const char* key, Vector3& out) {
    const auto it = p.find(key);
    if (it == p.end() || !it->is_array() || it->size() != 3) return false;
    for (const auto& v : *it) {
        if (!v.is_number()) return false;
    }
    out = Vector3((*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>());
    return true;
}

void ReadFloat(const Json& p, const char* key, float& out) {
    const auto it = p.find(key);
    if (it != p.end() && it->is_number()) out = it->get<float>();
}

// An empty path or "." means the root itself. Null for a missing key or a value that is not a
// string, which the caller takes as leaving its handle alone.
SceneObject* ReadObject(const Json& p, const char* key, SceneObject& root) {
    const auto it = p.find(key);
    if (it == p.end() || !it->is_string()) return nullptr;
    const std::string path = it->get<std::string>();
    return path.empty() || path == "." ? &root : root.FindChild(path);
}

template <class T, class F>
void Register(F&& apply) {
    // The reader is kept past this call, so apply is captured by copy. The cast to T is unchecked
    // and relies on the reader being called only with components of the type it is registered
    // under.
    ComponentProperties::Register(T::StaticType(), [apply](Component& c, const Json& p, SceneObject& root) {
        apply(static_cast<T&>(c), p, root);
    });
}

// The constant exists for its initialiser: the lambda runs during static initialisation and
// registers the readers, with no call from elsewhere.
[[maybe_unused]] const bool kRegistered = [] {
    Register<SpriteRenderer>([](SpriteRenderer& r, const Json& p, SceneObject&) {
        // Whole numbers only: 2.5 is ignored, not cut to 2.
        if (const auto it = p.find("sortingOrder"); it != p.end() && it->is_number_integer())
            r.setSortingOrder(it->get<int32_t>());
        if (const auto it = p.find("color"); it != p.end() && it->is_array() && it->size() == 4) {
            // Each element is checked before the first is read, since get throws on a value that
            // is not a number. A colour of three elements, without alpha, is ignored too.
            bool numbers = true;
            for (const auto& v : *it) numbers = numbers && v.is_number();
            if (numbers) {
                r.setColor(Color((*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(),
                                 (*it)[3].get<float>()));
            }
        }
        if (const auto it = p.find("flipX"); it != p.end() && it->is_boolean()) r.setFlipX(it->get<bool>());
    });
    Register<StaticBox>([](StaticBox& box, const Json& p, SceneObject&) {
        ReadVector3(p, "center", box.center);
        ReadVector3(p, "size", box.size);
    });
    Register<KinematicBody>(
        [](KinematicBody& body, const Json& p, SceneObject&) { ReadVector3(p, "size", body.size); });
    Register<FollowCamera>([](FollowCamera& rig, const Json& p, SceneObject& root) {
        if (SceneObject* target = ReadObject(p, "target", root)) rig.target = target;
        // The path names the object; the rig holds the Camera component found on it.
        if (SceneObject* camera = ReadObject(p, "camera", root)) rig.camera = camera->GetComponent<Camera>();
        ReadVector3(p, "offset", rig.offset);
        ReadFloat(p, "fieldOfView", rig.fieldOfView);
        ReadFloat(p, "fovDamping", rig.fovDamping);
        ReadFloat(p, "positionDamping", rig.positionDamping);
    });
    return true;
}();

}  // namespace

}  // namespace engine
