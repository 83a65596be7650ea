// An object in a scene: a name, ordered children, a transform, components, activity, layer, tag
// and hide flags. Scene objects belong to their parent or scene; others hold them by Handle.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/TypeInfo.h"
#include "engine/object/Component.h"
#include "engine/object/Object.h"

namespace engine {

class RectTransform;
class Scene;
class SceneList;
class Transform;
class World;

enum class TransformKind : uint8_t { Plain, Rect };

enum class HideFlags : uint32_t { None = 0, HideInTree = 1, NotSaved = 2, NotEditable = 4 };
constexpr HideFlags operator|(HideFlags a, HideFlags b) {
    return static_cast<HideFlags>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr bool HasFlag(HideFlags flags, HideFlags flag) {
    return (static_cast<uint32_t>(flags) & static_cast<uint32_t>(flag)) != 0;
}

class SceneObject : public Object {
    ENGINE_TYPE(SceneObject, Object)

  private:
    struct Key {
        explicit Key() = default;
    };

  public:
    SceneObject(Key, std::string name, TransformKind kind);
    ~SceneObject() override;

    // A new root object in the active scene, or a child of parent. Null without a world.
    static SceneObject* Create(std::string name = "New Object", SceneObject* parent = nullptr);
    // The same with a RectTransform.
    static SceneObject* CreateUI(std::string name = "New Object", SceneObject* parent = nullptr);
    // A root object of the given scene; in a detached scene (templates) its components do not run.
    static SceneObject* CreateIn(Scene* scene, std::string name, TransformKind kind = TransformKind::Plain);

    // The first active object of that name in the running scenes (open ones, then the
    // keep-alive scene), parents before children. A name with '/' is a path: "a/b" is a child
    // b of an object a, "/a/b" starts at a root a.
    static SceneObject* Find(std::string_view nameOrPath);
    // By slash path below this object ("a/b"), inactive objects included.
    SceneObject* FindChild(std::string_view path) const;

    bool activeSelf() const { return activeSelf_; }
    // Inside its own destruction: it can no longer be moved or changed.
    bool isDestroying() const { return destroying_; }
    // Active itself, every ancestor active, and in a running scene.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    int32_t layer() const { return layer_; }
    // 0 to 31.
    void setLayer(int32_t layer);
    // This object and every object below it, inactive ones included.
    void SetLayerRecursively(int32_t layer);
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    HideFlags hideFlags() const { return hideFlags_; }
    void setHideFlags(HideFlags flags) { hideFlags_ = flags; }
    // Null for a copy still being built and once destroyed.
    Scene* scene() const { return scene_; }

    Transform* transform() const { return transform_; }
    // The transform as a RectTransform, or null.
    RectTransform* rectTransform() const;

    SceneObject* parent() const { return parent_; }
    SceneObject* root();
    // Moves this object under parent (a root of its scene when null), last among the children.
    // keepWorld keeps its world position, rotation and scale; else its local values. Refuses
    // (false, with an error) to move an object below itself or onto a destroyed object.
    bool SetParent(SceneObject* parent, bool keepWorld = true);
    int32_t childCount() const { return static_cast<int32_t>(children_.size()); }
    // Null when out of range.
    SceneObject* GetChild(int32_t index) const;
    int32_t siblingIndex() const;
    // Clamped to the sibling range.
    void SetSiblingIndex(int32_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // True for the object itself and anything below ancestor.
    bool IsChildOf(const SceneObject* ancestor) const;

    // A new component of type T, its Created and Enabled run at once when the object is active.
    // Adding a RectTransform to a plain object turns its Transform into one.
    template <class T>
    T* AddComponent();
    // By runtime type (template loading); null with an error when it is no creatable component.
    Component* AddComponent(const TypeInfo& type);

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (c->isDestroyed()) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    Component* GetComponent(const TypeInfo& type) const;
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_) {
            if (c->isDestroyed()) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        return out;
    }
    // On this object or the nearest ancestor; inactive objects only when includeInactive.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const SceneObject* o = this; o != nullptr; o = o->parent_) {
            if (!includeInactive && !o->activeInHierarchy_) continue;
            if (auto* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    // On this object or below it, parents first; inactive objects only when includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (const auto& child : children_) {
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    int32_t componentCount() const { return static_cast<int32_t>(components_.size()); }
    // Whether a component that marks its object (Component::marksObject) was ever added to this
    // object; it stays set when that component goes.
    bool everHeldMarkedComponent() const { return heldMarked_; }
    Component* GetComponentAt(int32_t index) const;

    // Calls the handlers named method on this object's components; false, with a warning,
    // when none has one.
    bool SendMessage(std::string_view method, const std::string& argument = {});
    // The same on the object Find(objectName) returns.
    static bool SendMessageTo(std::string_view objectName, std::string_view method,
                              const std::string& argument = {});

  protected:
    void DestroyNow() override;

  private:
    friend class Component;
    friend class Object;
    friend class Scene;
    friend class SceneList;
    friend class Transform;
    friend class RectTransform;
    friend class World;

    static std::shared_ptr<SceneObject> Make(std::string name, TransformKind kind);
    // Copies the tree detached (no scene, so nothing runs yet), noting each copy in map.
    static std::shared_ptr<SceneObject> CloneTree(
        const SceneObject& original, CloneMap& map,
        std::vector<std::pair<const Component*, Component*>>& pairs);
    static SceneObject* InstantiateWith(const SceneObject* original, SceneObject* parent, bool keepWorld,
                                        CloneMap& map);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& c : components_) {
            if (c->isDestroyed()) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        for (const auto& child : children_) child->CollectInChildren(out, includeInactive);
    }
    Component* AddComponentInstance(std::shared_ptr<Component> component);
    Component* ReplaceTransform(std::shared_ptr<Transform> replacement);
    bool CanChange(const char* what) const;

    // The list that holds this object: its parent's children or its scene's roots; null when detached.
    std::vector<std::shared_ptr<SceneObject>>* Holder() const;
    std::shared_ptr<SceneObject> Detach();
    void AttachTo(SceneObject* parent, Scene* scene, std::shared_ptr<SceneObject> self);
    void SetSceneBelow(Scene* scene);
    // Recomputes activity below this object and runs the hooks of every object whose activity changed.
    void PropagateActivity();
    void CollectActivityChanges(std::vector<std::shared_ptr<SceneObject>>& changed);
    void CollectForDestroy(std::vector<std::shared_ptr<SceneObject>>& nodes);
    void CallRectChanged();
    bool ReceiveMessage(std::string_view method, const std::string& argument);
    static SceneObject* FindByName(SceneObject* object, std::string_view name);

    Scene* scene_ = nullptr;
    SceneObject* parent_ = nullptr;
    std::vector<std::shared_ptr<SceneObject>> children_;
    // The transform first.
    std::vector<std::shared_ptr<Component>> components_;
    Transform* transform_ = nullptr;
    std::string tag_ = "Untagged";
    int32_t layer_ = 0;
    HideFlags hideFlags_ = HideFlags::None;
    bool activeSelf_ = true;
    bool heldMarked_ = false;
    bool activeInHierarchy_ = false;
    bool destroying_ = false;
};

namespace detail {
// True when T declares its own type (ENGINE_TYPE in its body), not only inherits one.
template <class T>
inline constexpr bool DeclaresOwnType = std::is_same_v<decltype(&T::GetType), const TypeInfo& (T::*)() const>;
}  // namespace detail

template <class T>
T* SceneObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a component type");
    static_assert(detail::DeclaresOwnType<T>, "declare the component's type with ENGINE_TYPE");
    return static_cast<T*>(AddComponentInstance(std::make_shared<T>()));
}

template <class T>
T* Component::GetComponent() const {
    return owner_ ? owner_->GetComponent<T>() : nullptr;
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return owner_ ? owner_->GetComponentInParent<T>(includeInactive) : nullptr;
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_ ? owner_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return owner_ ? owner_->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
}

}  // namespace engine
