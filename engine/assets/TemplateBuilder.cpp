// Template trees from JSON.
#include "engine/assets/TemplateBuilder.h"

#include <utility>
#include <vector>

#include "engine/assets/ComponentProperties.h"
#include "engine/core/Log.h"
#include "engine/object/Objects.h"
#include "engine/scene/Scenes.h"

namespace engine {
namespace {

// Checks template JSON and turns it into scene objects in two separate passes. The check runs over
// a whole tree first, and the build then reads names and component types without testing them
// again, so a node must not reach BuildNode unchecked. BuildNode creates the objects inactive and
// depth first, and puts component properties and activity aside in two lists. BuildTree works
// those lists off once the tree stands: properties first, activity after.
const TypeInfo* ComponentType(const std::string& name) {
    const TypeInfo* type = TypeInfo::Find(name);
    if (type == nullptr || !type->Is(Component::StaticType()) || !type->CanCreate()) return nullptr;
    // Transforms come with the node ("rect"), never from the component list.
    if (type->Is(Transform::StaticType())) return nullptr;
    return type;
}

// Walks depth first and hands the first fault straight up, so an empty string means the node and
// its whole subtree passed. The path is the parent's, empty for a root.
std::string ValidateNode(const Json& node, const std::string& path, int depth) {
    // Building, like checking, walks the tree recursively: a bound keeps the stack safe.
    if (depth > TemplateBuilder::kMaxDepth) {
        // A root counts as level 1, so level 100 still passes and level 101 is refused.
        return path + ": nodes nested deeper than " + std::to_string(TemplateBuilder::kMaxDepth) + " levels";
    }
    if (!node.is_object()) return path + ": a node must be an object";
    const auto name = node.find("name");
    if (name == node.end() || !name->is_string() || name->get<std::string>().empty()) {
        return path + ": a node needs a non-empty \"name\"";
    }
    // From here on faults name the node itself: a root "Panel" gives Panel, its child "Ok" gives
    // Panel/Ok.
    const std::string here = path.empty() ? name->get<std::string>() : path + "/" + name->get<std::string>();
    // The type is tested before the value is read, as reading a string as an int would throw. A
    // fraction such as 3.5 is refused too.
    if (node.contains("layer") && (!node["layer"].is_number_integer() || node["layer"].get<int>() < 0 ||
                                   node["layer"].get<int>() > 31)) {
        return here + ": \"layer\" must be an integer from 0 to 31";
    }
    if (node.contains("components")) {
        if (!node["components"].is_array()) return here + ": \"components\" must be an array";
        for (const auto& component : node["components"]) {
            if (!component.is_object() || !component.contains("type") || !component["type"].is_string()) {
                return here + ": a component needs a \"type\"";
            }
            const std::string type = component["type"].get<std::string>();
            // The same lookup BuildNode makes, which lets it dereference the result untested.
            if (ComponentType(type) == nullptr) return here + ": unknown component \"" + type + "\"";
        }
    }
    if (node.contains("children")) {
        if (!node["children"].is_array()) return here + ": \"children\" must be an array";
        for (const auto& child : node["children"]) {
            if (auto fault = ValidateNode(child, here, depth + 1); !fault.empty()) return fault;
        }
    }
    return {};
}

// Numbers replace the fallback axis by axis: [5, "x"] over (1, 2, 3) gives (5, 2, 3). Missing or
// non-numeric items keep the fallback, and items past the third are ignored.
Vector3 ReadVector3(const Json& value, Vector3 fallback) {
    if (!value.is_array()) return fallback;
    float v[3] = {fallback.x, fallback.y, fallback.z};
    for (size_t i = 0; i < 3 && i < value.size(); ++i) {
        if (value[i].is_number()) v[i] = value[i].get<float>();
    }
    return Vector3(v[0], v[1], v[2]);
}

Vector2 ReadVector2(const Json& value, Vector2 fallback) {
    const Vector3 v = ReadVector3(value, Vector3(fallback.x, fallback.y, 0));
    return Vector2(v.x, v.y);
}

void ApplyTransform(SceneObject& object, const Json& t) {
    if (!t.is_object()) return;
    Transform* transform = object.transform();
    // Null for a plain node, whose anchor, pivot and size keys are then ignored.
    if (RectTransform* rect = object.rectTransform()) {
        if (t.contains("anchorMin")) rect->setAnchorMin(ReadVector2(t["anchorMin"], rect->anchorMin()));
        if (t.contains("anchorMax")) rect->setAnchorMax(ReadVector2(t["anchorMax"], rect->anchorMax()));
        if (t.contains("pivot")) rect->setPivot(ReadVector2(t["pivot"], rect->pivot()));
        if (t.contains("sizeDelta")) rect->setSizeDelta(ReadVector2(t["sizeDelta"], rect->sizeDelta()));
        if (t.contains("anchoredPosition")) {
            rect->setAnchoredPosition(ReadVector2(t["anchoredPosition"], rect->anchoredPosition()));
        }
    }
    if (t.contains("position"))
        transform->setLocalPosition(ReadVector3(t["position"], transform->localPosition()));
    // Unlike position and scale, missing angles become 0 rather than keeping the current ones: [0,
    // 90] gives (0, 90, 0).
    if (t.contains("rotation")) transform->setLocalEulerAngles(ReadVector3(t["rotation"], Vector3()));
    if (t.contains("scale")) transform->setLocalScale(ReadVector3(t["scale"], transform->localScale()));
}

// Properties put aside until the tree is complete. The pointer leads into the template JSON, which
// must stay alive and unchanged until BuildTree is done; the handle lets a component that is gone
// by then be skipped.
struct PendingProperties {
    Handle<Component> component;
    const Json* properties;
};

// Objects and components first; activity is applied last so nothing runs half built.
SceneObject* BuildNode(const Json& node, Scene& scene, SceneObject* parent,
                       std::vector<PendingProperties>& pending,
                       std::vector<std::pair<SceneObject*, bool>>& activity) {
    const bool rect = node.value("rect", false);
    SceneObject* object = SceneObject::CreateIn(&scene, node["name"].get<std::string>(),
                                                rect ? TransformKind::Rect : TransformKind::Plain);
    if (object == nullptr) return nullptr;
    object->SetActive(false);
    if (parent != nullptr) object->SetParent(parent, false);
    if (node.contains("layer")) object->setLayer(node["layer"].get<int32_t>());
    if (node.contains("tag") && node["tag"].is_string()) object->setTag(node["tag"].get<std::string>());
    if (node.contains("transform")) ApplyTransform(*object, node["transform"]);
    if (node.contains("components")) {
        for (const auto& entry : node["components"]) {
            Component* component = object->AddComponent(*ComponentType(entry["type"].get<std::string>()));
            // A component that could not be added is left out with its properties; the rest of the
            // node is still built.
            if (component == nullptr) continue;
            if (entry.contains("enabled") && entry["enabled"].is_boolean()) {
                component->setEnabled(entry["enabled"].get<bool>());
            }
            // Applying waits because it is given the root of the tree, and siblings and children
            // further on do not exist yet.
            if (entry.contains("properties"))
                pending.push_back({Handle<Component>(component), &entry["properties"]});
        }
    }
    if (node.contains("children")) {
        for (const auto& child : node["children"]) BuildNode(child, scene, object, pending, activity);
    }
    // Noted after the recursion, so children come before their parent: A with children B and C
    // gives B, C, A. A node without "active" counts as active.
    activity.emplace_back(object, node.value("active", true));
    return object;
}

SceneObject* BuildTree(const Json& node, Scene& scene) {
    std::vector<PendingProperties> pending;
    std::vector<std::pair<SceneObject*, bool>> activity;
    SceneObject* root = BuildNode(node, scene, nullptr, pending, activity);
    if (root == nullptr) return nullptr;
    for (const auto& p : pending) {
        if (Component* component = p.component.get())
            ComponentProperties::Apply(*component, *p.properties, *root);
    }
    // Children before parents (the order they were noted), so a live scene wakes each object once.
    for (const auto& [object, active] : activity) object->SetActive(active);
    return root;
}

}  // namespace

std::string TemplateBuilder::Validate(const Json& node) {
    return ValidateNode(node, "", 1);
}

TemplateBuilder::Built TemplateBuilder::BuildDetached(const Json& node, const std::string& sceneName) {
    Built built;
    if (const std::string fault = Validate(node); !fault.empty()) {
        Log::Error("Template " + sceneName + " refused: " + fault);
        return built;
    }
    built.scene = Scene::CreateDetached(sceneName);
    built.root = BuildTree(node, *built.scene);
    return built;
}

bool TemplateBuilder::BuildInto(Scene& scene, const Json& sceneJson) {
    if (!sceneJson.is_object() || !sceneJson.contains("roots") || !sceneJson["roots"].is_array()) {
        Log::Error("Scene " + scene.name() + " refused: a scene needs a \"roots\" array");
        return false;
    }
    // Every root is checked before the first is built, so a fault in the last one leaves the live
    // scene untouched.
    for (const auto& node : sceneJson["roots"]) {
        if (const std::string fault = Validate(node); !fault.empty()) {
            Log::Error("Scene " + scene.name() + " refused: " + fault);
            return false;
        }
    }
    for (const auto& node : sceneJson["roots"]) BuildTree(node, scene);
    return true;
}

}  // namespace engine
