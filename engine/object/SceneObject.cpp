// Scene objects: creation, hierarchy, activity, components, copies, lookup and destruction.
#include "engine/object/SceneObject.h"

#include <algorithm>
#include <exception>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/object/DrawnVersion.h"
#include "engine/object/HierarchyVersion.h"
#include "engine/object/ObjectHost.h"
#include "engine/object/RectTransform.h"
#include "engine/object/Scene.h"
#include "engine/object/Transform.h"

namespace engine {

// Builds, rearranges, copies, searches and destroys trees of objects. An attached object is owned
// by one shared_ptr list, its parent's children or its scene's roots, while the parent, scene and
// transform links are plain pointers that have to be kept in step with that list. New objects and
// copies are made outside any list, hung in with AttachTo, and then given to PropagateActivity,
// which settles the activity flags before it refreshes components. Moving is Detach, AttachTo and
// the same activity pass. Destruction flags the whole subtree, runs the hooks while the tree is
// still intact, and only then takes it apart.
ENGINE_TYPE_DEFINE(SceneObject, "Engine.SceneObject")

namespace {

// Needs an object that a shared_ptr already owns, so it cannot be used in the constructor. Callers
// hold the result across hooks that might drop the last other owner.
std::shared_ptr<SceneObject> SelfOf(const SceneObject* object) {
    return std::static_pointer_cast<SceneObject>(const_cast<SceneObject*>(object)->shared_from_this());
}

// Does not look at whether the world is ending; CreateIn and InstantiateWith test that themselves.
bool WorldAcceptsObjects(const char* what) {
    ObjectHost* world = ObjectHost::Current();
    if (world == nullptr || world->activeScene() == nullptr) {
        Log::Error(std::string(what) + ": there is no engine world with an active scene");
        return false;
    }
    return true;
}

// Works axis by axis and leaves an axis alone where the divisor is 0, so a flattened parent gives
// no infinity: (4, 6, 2) by (2, 0, 1) gives (2, 6, 2).
Vector3 DivideScale(const Vector3& scale, const Vector3& by) {
    return {by.x != 0 ? scale.x / by.x : scale.x, by.y != 0 ? scale.y / by.y : scale.y,
            by.z != 0 ? scale.z / by.z : scale.z};
}

struct WorldPose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
};

WorldPose PoseOf(const Transform& t) {
    return {t.position(), t.rotation(), t.lossyScale()};
}

// Call it after the object has its new parent, because the local scale is worked out from the
// parent found now. A world scale of 6 below a parent scaled by 2 becomes a local scale of 3.
void ApplyPose(Transform& t, const WorldPose& pose) {
    t.setPosition(pose.position);
    t.setRotation(pose.rotation);
    const Transform* parent = t.parent();
    t.setLocalScale(parent ? DivideScale(pose.scale, parent->lossyScale()) : pose.scale);
}

}  // namespace

// The transform goes straight into slot 0 of components_, and transform_ points at that same
// entry. ReplaceTransform and CloneTree rely on the slot, so nothing may be put in front of it.
SceneObject::SceneObject(Key, std::string name, TransformKind kind) : Object(std::move(name)) {
    std::shared_ptr<Transform> t;
    if (kind == TransformKind::Rect) {
        t = std::make_shared<RectTransform>();
    } else {
        t = std::make_shared<Transform>();
    }
    t->owner_ = this;
    transform_ = t.get();
    components_.push_back(std::move(t));
}

SceneObject::~SceneObject() = default;

// The result is in no list yet: the returned pointer is its only owner until AttachTo stores it.
std::shared_ptr<SceneObject> SceneObject::Make(std::string name, TransformKind kind) {
    return std::make_shared<SceneObject>(Key{}, std::move(name), kind);
}

// --- creation ---

namespace {
SceneObject* CreateObject(std::string name, SceneObject* parent, TransformKind kind) {
    if (!WorldAcceptsObjects("SceneObject::Create")) return nullptr;
    if (parent != nullptr && parent->isDestroyed()) {
        Log::Error("SceneObject::Create: the parent is destroyed", name);
        return nullptr;
    }
    Scene* scene = ObjectHost::Current()->activeScene();
    SceneObject* created = SceneObject::CreateIn(scene, std::move(name), kind);
    // The object starts as a root of the active scene and moves from there, so it ends up in the
    // parent's scene even if that is another one. SetParent can still refuse a parent whose
    // destruction has begun but not finished; the new object is then destroyed rather than left
    // behind as a stray root.
    if (created != nullptr && parent != nullptr && !created->SetParent(parent, false)) {
        Object::DestroyImmediate(created);
        return nullptr;
    }
    return created;
}
}  // namespace

SceneObject* SceneObject::Create(std::string name, SceneObject* parent) {
    return CreateObject(std::move(name), parent, TransformKind::Plain);
}

SceneObject* SceneObject::CreateUI(std::string name, SceneObject* parent) {
    return CreateObject(std::move(name), parent, TransformKind::Rect);
}

SceneObject* SceneObject::CreateIn(Scene* scene, std::string name, TransformKind kind) {
    ObjectHost* world = ObjectHost::Current();
    // A missing world is accepted here as long as the scene is valid. The scene need not be live,
    // which is how templates get into a detached one.
    if (scene == nullptr || !scene->isValid() || (world != nullptr && world->ending())) {
        Log::Error("SceneObject::CreateIn: no open scene to create in", name);
        return nullptr;
    }
    auto object = Make(std::move(name), kind);
    object->AttachTo(nullptr, scene, object);
    // The flag starts false, so in a live scene this counts as a change and refreshes the
    // transform component; in a detached scene it does nothing.
    object->PropagateActivity();
    return object.get();
}

// --- hierarchy ---

std::vector<std::shared_ptr<SceneObject>>* SceneObject::Holder() const {
    // A child has both parent_ and scene_ set, so the parent must be tested first; only a root is
    // listed in its scene.
    if (parent_ != nullptr) return &parent_->children_;
    if (scene_ != nullptr) return &scene_->roots_;
    return nullptr;
}

// Leaves scene_ and the children as they were, so the caller must follow with AttachTo or clear
// the scene itself, as DestroyNow does.
std::shared_ptr<SceneObject> SceneObject::Detach() {
    hierarchy::NoteMarkedChange();
    drawn::NoteChange();
    // Taken before the erase, which may drop the only other owner.
    auto self = SelfOf(this);
    if (auto* list = Holder()) std::erase(*list, self);
    parent_ = nullptr;
    return self;
}

// Expects an object that is in no list, or it would be listed twice. It is added last among its
// siblings. With a parent, the scene argument is ignored in favour of the parent's scene; with
// neither, nothing here keeps the object alive.
void SceneObject::AttachTo(SceneObject* parent, Scene* scene, std::shared_ptr<SceneObject> self) {
    hierarchy::NoteMarkedChange();
    drawn::NoteChange();
    // Below another parent, the objects here stand elsewhere in the world.
    if (transform_ != nullptr) transform_->MarkMovedBelow();
    if (parent != nullptr) {
        parent_ = parent;
        parent->children_.push_back(std::move(self));
        SetSceneBelow(parent->scene_);
    } else {
        parent_ = nullptr;
        if (scene != nullptr) scene->roots_.push_back(std::move(self));
        SetSceneBelow(scene);
    }
}

// Each object stores its own scene pointer, so the whole subtree is rewritten on every attach.
void SceneObject::SetSceneBelow(Scene* scene) {
    scene_ = scene;
    for (const auto& child : children_) child->SetSceneBelow(scene);
}

SceneObject* SceneObject::root() {
    SceneObject* o = this;
    while (o->parent_ != nullptr) o = o->parent_;
    return o;
}

bool SceneObject::CanChange(const char* what) const {
    if (isDestroyed() || destroying_) {
        Log::Error(std::string(what) + " on a destroyed object", name());
        return false;
    }
    return true;
}

// All refusals come before the first change, so a false result leaves the tree untouched.
bool SceneObject::SetParent(SceneObject* parent, bool keepWorld) {
    if (!CanChange("SetParent")) return false;
    if (parent != nullptr) {
        if (parent->isDestroyed() || parent->destroying_) {
            Log::Error("SetParent: the new parent is destroyed", name());
            return false;
        }
        // IsChildOf is also true for the object itself, so this covers parent == this. A cycle
        // would make the walks up through parent_ and down through children_ endless.
        if (parent->IsChildOf(this)) {
            Log::Error("SetParent: an object cannot go below itself", name());
            return false;
        }
    }
    // An object with neither parent nor scene passes this test even when parent is null, so that
    // it can still be placed in the active scene below.
    if (parent == parent_ && (parent != nullptr || scene_ != nullptr)) return true;

    // Pose and rectangle size depend on the old parent, so both are read before Detach.
    const WorldPose pose = PoseOf(*transform_);
    RectTransform* rect = rectTransform();
    const Vector2 oldSize = rect ? rect->rect().size() : Vector2();

    // An object that loses its parent becomes a root of the scene it is already in; the active
    // scene is used only when it has none.
    Scene* scene = scene_;
    if (parent == nullptr && scene == nullptr)
        scene = ObjectHost::Current() ? ObjectHost::Current()->activeScene() : nullptr;
    // Between Detach and AttachTo this may be the only owner, and it also keeps the object alive
    // if a hook run by PropagateActivity destroys it.
    auto self = Detach();
    AttachTo(parent, scene, self);
    if (keepWorld) ApplyPose(*transform_, pose);
    if (rect) rect->AfterMove(oldSize);
    // Comes last so that hooks find the final parent, pose and rectangle. An active object moved
    // below an inactive one is switched off here.
    PropagateActivity();
    return true;
}

SceneObject* SceneObject::GetChild(int32_t index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)].get();
}

// 0 means either the first sibling or an object in no list. The search is linear in the number of
// siblings.
int32_t SceneObject::siblingIndex() const {
    const auto* list = Holder();
    if (list == nullptr) return 0;
    for (size_t i = 0; i < list->size(); ++i) {
        if ((*list)[i].get() == this) return static_cast<int32_t>(i);
    }
    return 0;
}

// The index is the position after the move. In A, B, C, D, moving A to 2 first leaves B, C, D and
// then gives B, C, A, D. Out of range values are clamped: with four siblings, -1 becomes 0 and 9
// becomes 3. The test for an empty list also keeps the upper bound of the clamp from falling below
// 0.
void SceneObject::SetSiblingIndex(int32_t index) {
    auto* list = Holder();
    if (list == nullptr || list->empty()) return;
    const auto from = static_cast<size_t>(siblingIndex());
    const auto to = static_cast<size_t>(std::clamp(index, 0, static_cast<int32_t>(list->size()) - 1));
    if (from == to) return;
    auto self = (*list)[from];
    list->erase(list->begin() + static_cast<std::ptrdiff_t>(from));
    list->insert(list->begin() + static_cast<std::ptrdiff_t>(to), std::move(self));
    drawn::NoteChange();
}

void SceneObject::SetAsLastSibling() {
    if (const auto* list = Holder()) SetSiblingIndex(static_cast<int32_t>(list->size()) - 1);
}

// A null ancestor gives false, since the walk stops before null is compared.
bool SceneObject::IsChildOf(const SceneObject* ancestor) const {
    for (const SceneObject* o = this; o != nullptr; o = o->parent_) {
        if (o == ancestor) return true;
    }
    return false;
}

// --- activity, layer ---

void SceneObject::SetActive(bool active) {
    // Hooks of an object on its way out may tidy up by hiding things; that is no error.
    if (destroying_ && !isDestroyed()) return;
    // An object in the middle of destruction has already returned quietly, so the error is left
    // for one that is fully destroyed.
    if (!CanChange("SetActive")) return;
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    const auto keep = SelfOf(this);
    PropagateActivity();
}

// Reads the parent's stored flag, so a parent has to be settled before its children; the recursion
// goes down in that order.
void SceneObject::CollectActivityChanges(std::vector<std::shared_ptr<SceneObject>>& changed) {
    const bool now =
        activeSelf_ && (parent_ != nullptr ? parent_->activeInHierarchy_
                                           : scene_ != nullptr && scene_->isLive() && scene_->isValid());
    // Children depend on this flag and their own activeSelf_, so if it stays the same nothing
    // below can change and the walk stops. Activating a child of an inactive parent therefore only
    // records activeSelf_; the child is picked up when the parent is activated.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    drawn::NoteChange();
    changed.push_back(SelfOf(this));
    for (const auto& child : children_) child->CollectActivityChanges(changed);
}

void SceneObject::PropagateActivity() {
    // Every flag first, so hooks read a consistent tree; then the hooks, parents first.
    std::vector<std::shared_ptr<SceneObject>> changed;
    // The list owns its objects, so a hook may destroy or move one that is still waiting. A hook
    // that changes activity runs a complete nested pass first, so Refresh can be called again on a
    // component that pass has already handled.
    CollectActivityChanges(changed);
    for (const auto& node : changed) {
        // A copy, because a hook may add a component and reallocate the list being walked.
        const auto components = node->components_;
        for (const auto& c : components) c->Refresh();
    }
}

void SceneObject::setLayer(int32_t layer) {
    if (layer < 0 || layer > 31) {
        Log::Error("A layer is 0 to 31, not " + std::to_string(layer), name());
        return;
    }
    drawn::Set(layer_, layer);
}

void SceneObject::SetLayerRecursively(int32_t layer) {
    setLayer(layer);
    // A refused layer never equals layer_, so the walk ends here with one error instead of one for
    // each object below.
    if (layer_ != layer) return;
    for (const auto& child : children_) child->SetLayerRecursively(layer);
}

// --- components ---

RectTransform* SceneObject::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform_);
}

Component* SceneObject::AddComponent(const TypeInfo& type) {
    if (!type.Is(Component::StaticType())) {
        Log::Error("AddComponent: " + type.fullName() + " is not a component type", name());
        return nullptr;
    }
    // A failed creation and an instance that is not a component both give null here, so one test
    // covers them.
    auto component = std::dynamic_pointer_cast<Component>(type.Create());
    if (!component) {
        Log::Error("AddComponent: " + type.fullName() + " cannot be created", name());
        return nullptr;
    }
    return AddComponentInstance(std::move(component));
}

// The result need not be the instance passed in, so callers must use what is returned. The
// parameter also keeps the component alive while Refresh runs hooks.
Component* SceneObject::AddComponentInstance(std::shared_ptr<Component> component) {
    if (!CanChange("AddComponent")) return nullptr;
    if (auto transform = std::dynamic_pointer_cast<Transform>(component)) {
        // One transform per object; a plain one can become a rectangle transform.
        if (std::dynamic_pointer_cast<RectTransform>(transform) && rectTransform() == nullptr) {
            return ReplaceTransform(std::move(transform));
        }
        // The new instance is dropped and the existing transform returned, both for a plain
        // Transform and for a second RectTransform.
        return transform_;
    }
    const auto keep = SelfOf(this);
    // Owner and list entry are in place before Refresh, so hooks can already reach the object and
    // its other components.
    component->owner_ = this;
    if (component->marksObject()) {
        heldMarked_ = true;
        hierarchy::NoteMarkedChange();
    }
    components_.push_back(component);
    drawn::NoteChange();
    component->Refresh();
    return component.get();
}

// Parent and child links run between objects, not transforms, so only slot 0 and transform_
// change. The old transform stays owned by the local pointer until its local position, rotation
// and scale have been carried over. Pointers to it kept elsewhere then refer to a released
// component.
Component* SceneObject::ReplaceTransform(std::shared_ptr<Transform> replacement) {
    std::shared_ptr<Component> old = components_.front();
    Transform* previous = transform_;
    replacement->owner_ = this;
    components_.front() = replacement;
    transform_ = replacement.get();
    // What is below finds a rectangle above it now.
    hierarchy::NoteMarkedChange();
    transform_->MarkMovedBelow();
    drawn::NoteChange();
    replacement->setLocalPosition(previous->localPosition());
    replacement->setLocalRotation(previous->localRotation());
    replacement->setLocalScale(previous->localScale());
    previous->Release();
    if (ObjectHost* world = ObjectHost::Current()) world->Bury(old);
    return transform_;
}

// The first match in list order wins, and the transform is first in that order.
Component* SceneObject::GetComponent(const TypeInfo& type) const {
    for (const auto& c : components_) {
        if (!c->isDestroyed() && c->GetType().Is(type)) return c.get();
    }
    return nullptr;
}

// Unlike GetComponent, this does not skip destroyed components; componentCount counts them too.
Component* SceneObject::GetComponentAt(int32_t index) const {
    if (index < 0 || index >= componentCount()) return nullptr;
    return components_[static_cast<size_t>(index)].get();
}

void SceneObject::CallRectChanged() {
    if (!activeInHierarchy_) return;
    const auto components = components_;
    for (const auto& c : components) {
        // Tested just before each call rather than when the list is copied, because an earlier
        // hook may have destroyed a later component.
        if (c->created_ && !c->isDestroyed() && !c->destroying_) c->CallHook(&Component::RectChanged);
    }
}

// --- messages ---

bool SceneObject::ReceiveMessage(std::string_view method, const std::string& argument) {
    bool received = false;
    const auto components = components_;
    for (const auto& c : components) {
        // Goes on after a component has accepted the message, so several can handle the same one.
        if (!c->isDestroyed() && c->ReceiveMessage(method, argument)) received = true;
    }
    return received;
}

bool SceneObject::SendMessage(std::string_view method, const std::string& argument) {
    if (isDestroyed()) return false;
    const auto keep = SelfOf(this);
    if (ReceiveMessage(method, argument)) return true;
    Log::Warning("SendMessage " + std::string(method) + " has no receiver", name());
    return false;
}

bool SceneObject::SendMessageTo(std::string_view objectName, std::string_view method,
                                const std::string& argument) {
    // Find returns active objects only, so an inactive target ends in the warning too.
    SceneObject* target = Find(objectName);
    if (target == nullptr) {
        Log::Warning("SendMessage " + std::string(method) + ": no object named " + std::string(objectName));
        return false;
    }
    return target->SendMessage(method, argument);
}

// --- lookup ---

SceneObject* SceneObject::FindChild(std::string_view path) const {
    const SceneObject* current = this;
    size_t pos = 0;
    // The bound includes path.size() so that a trailing slash works: for "a/" the second round
    // starts at 2, sees an empty segment and stops with a as the result.
    while (current != nullptr && pos <= path.size()) {
        const size_t slash = path.find('/', pos);
        const std::string_view segment =
            path.substr(pos, slash == std::string_view::npos ? slash : slash - pos);
        // Empty segments are skipped: "a//b" is the same as "a/b", and an empty path gives this
        // object itself.
        if (!segment.empty()) {
            const SceneObject* next = nullptr;
            // Takes the first child of that name and does not go back. With two children named a,
            // of which only the second has a child b, "a/b" finds nothing.
            for (const auto& child : current->children_) {
                if (!child->isDestroyed() && child->name() == segment) {
                    next = child.get();
                    break;
                }
            }
            current = next;
        }
        if (slash == std::string_view::npos) break;
        pos = slash + 1;
    }
    return const_cast<SceneObject*>(current);
}

namespace {

// The first active object named first, parents before children, whose path rest resolves to an active object.
SceneObject* FindActive(SceneObject* object, std::string_view first, std::string_view rest) {
    // Nothing below an inactive object is active, so the whole branch can be left out.
    if (!object->activeInHierarchy()) return nullptr;
    if (object->name() == first) {
        SceneObject* found = rest.empty() ? object : object->FindChild(rest);
        // FindChild also returns inactive objects, hence the test. If the rest of the path fails
        // here, the search continues below, where another object may bear the same first name.
        if (found != nullptr && found->activeInHierarchy()) return found;
    }
    for (int32_t i = 0; i < object->childCount(); ++i) {
        if (SceneObject* found = FindActive(object->GetChild(i), first, rest)) return found;
    }
    return nullptr;
}

}  // namespace

SceneObject* SceneObject::Find(std::string_view nameOrPath) {
    ObjectHost* world = ObjectHost::Current();
    if (world == nullptr || nameOrPath.empty()) return nullptr;
    // "/a/b/c" gives first "a" and rest "b/c", and first is compared with roots only. Without the
    // leading slash, the same first may match at any depth.
    const bool rooted = nameOrPath.front() == '/';
    const std::string_view path = rooted ? nameOrPath.substr(1) : nameOrPath;
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    for (Scene* scene : world->liveScenes()) {
        for (int32_t i = 0; i < scene->rootCount(); ++i) {
            SceneObject* root = scene->GetRoot(i);
            if (rooted) {
                if (root->name() != first || !root->activeInHierarchy()) continue;
                SceneObject* found = rest.empty() ? root : root->FindChild(rest);
                if (found != nullptr && found->activeInHierarchy()) return found;
            } else if (SceneObject* found = FindActive(root, first, rest)) {
                return found;
            }
        }
    }
    return nullptr;
}

// --- copies ---

namespace {

using ComponentPairs = std::vector<std::pair<const Component*, Component*>>;

}  // namespace

SceneObject* Object::Instantiate(const SceneObject* original, SceneObject* parent, bool keepWorld) {
    CloneMap map;
    return SceneObject::InstantiateWith(original, parent, keepWorld, map);
}

// Copies the component's whole object with everything below it, then uses the map to find the
// counterpart of this one component.
Component* Object::InstantiateComponent(const Component* original, SceneObject* parent, bool keepWorld) {
    if (original == nullptr || original->isDestroyed() || original->sceneObject() == nullptr) {
        Log::Error("Instantiate: the original component is null or destroyed");
        return nullptr;
    }
    CloneMap map;
    if (SceneObject::InstantiateWith(original->sceneObject(), parent, keepWorld, map) == nullptr)
        return nullptr;
    Component* match = map.Map(const_cast<Component*>(original));
    // Getting the original back means that no copy of it was noted, for example because CloneTree
    // could not create its type. The copy may also be gone already, since hooks have run by now.
    if (match == original || match->isDestroyed()) {
        Log::Error("Instantiate: the component could not be copied", original->name());
        return nullptr;
    }
    return match;
}

// Works in fixed steps: build the detached tree, fill in the fields, attach, set the pose, then
// activate. Hooks wait for the last step, so they never see a half-filled copy.
SceneObject* SceneObject::InstantiateWith(const SceneObject* original, SceneObject* parent, bool keepWorld,
                                          CloneMap& map) {
    if (original == nullptr || original->isDestroyed()) {
        Log::Error("Instantiate: the original is null or destroyed");
        return nullptr;
    }
    if (!WorldAcceptsObjects("Instantiate") || ObjectHost::Current()->ending()) return nullptr;
    if (parent != nullptr && (parent->isDestroyed() || parent->destroying_)) {
        Log::Error("Instantiate: the parent is destroyed", original->name());
        return nullptr;
    }
    ComponentPairs pairs;
    auto copy = CloneTree(*original, map, pairs);
    // Every copy exists before any field is copied, so references can point into the copy.
    for (const auto& [from, to] : pairs) {
        try {
            from->CloneInto(*to, map);
        } catch (const std::exception& e) {
            // One component that throws does not stop the others; the copy is still attached and
            // returned, with that component's fields perhaps only partly copied.
            Log::Exception(std::string("Instantiate: ") + e.what(), original->name());
        }
    }
    // Only the top object is renamed: "Door" becomes "Door(Clone)", while its children keep their
    // names.
    copy->setName(original->name() + "(Clone)");

    // Without a parent the local values would lose what the original's ancestors add. For an
    // original at 1 below an unrotated, unscaled parent at 10, the copy belongs at 11, not 1.
    const bool worldPose = parent == nullptr || keepWorld;
    const WorldPose pose = PoseOf(*original->transform());
    copy->AttachTo(parent, parent ? parent->scene_ : ObjectHost::Current()->activeScene(), copy);
    if (worldPose) ApplyPose(*copy->transform_, pose);
    copy->PropagateActivity();
    return copy.get();
}

std::shared_ptr<SceneObject> SceneObject::CloneTree(
    const SceneObject& original, CloneMap& map, std::vector<std::pair<const Component*, Component*>>& pairs) {
    auto copy = Make(original.name(), original.rectTransform() ? TransformKind::Rect : TransformKind::Plain);
    map.Add(&original, copy.get());
    // Only the object's own switch is copied. activeInHierarchy_ stays false, so the activity pass
    // after attaching sees a change.
    copy->activeSelf_ = original.activeSelf_;
    copy->layer_ = original.layer_;
    copy->tag_ = original.tag_;
    copy->hideFlags_ = original.hideFlags_;
    // Make has already created a transform of the right kind, so it is paired here and the loop
    // starts at 1.
    map.Add(original.transform_, copy->transform_);
    pairs.emplace_back(original.transform_, copy->transform_);
    for (size_t i = 1; i < original.components_.size(); ++i) {
        const Component* from = original.components_[i].get();
        if (from->isDestroyed()) continue;
        auto made = std::dynamic_pointer_cast<Component>(from->GetType().Create());
        const Component* madeRaw = made.get();
        // A class without its own ENGINE_TYPE reports its base's type, so Create would build the
        // base. The exact comparison keeps CloneInto from being handed an object of the wrong
        // class.
        if (madeRaw == nullptr || typeid(*madeRaw) != typeid(*from)) {
            Log::Error("Instantiate: cannot copy a " + from->GetType().fullName() +
                           " (a component class needs its own ENGINE_TYPE and a default constructor)",
                       original.name());
            continue;
        }
        made->owner_ = copy.get();
        if (made->marksObject()) {
            copy->heldMarked_ = true;
            hierarchy::NoteMarkedChange();
        }
        // Added directly instead of through AddComponentInstance, which would call Refresh before
        // the fields are copied.
        copy->components_.push_back(made);
        map.Add(from, made.get());
        pairs.emplace_back(from, made.get());
    }
    for (const auto& child : original.children_) {
        if (child->isDestroyed()) continue;
        auto childCopy = CloneTree(*child, map, pairs);
        // Linked by hand because there is no scene yet; attaching the top object later sets the
        // scene for the whole tree.
        childCopy->parent_ = copy.get();
        copy->children_.push_back(std::move(childCopy));
    }
    return copy;
}

// --- destruction ---

void SceneObject::CollectForDestroy(std::vector<std::shared_ptr<SceneObject>>& nodes) {
    if (destroying_ || isDestroyed()) return;
    destroying_ = true;
    nodes.push_back(SelfOf(this));
    for (const auto& c : components_) c->destroying_ = true;
    for (const auto& child : children_) child->CollectForDestroy(nodes);
}

void SceneObject::DestroyNow() {
    if (destroying_) return;
    const auto self = SelfOf(this);
    std::vector<std::shared_ptr<SceneObject>> nodes;
    CollectForDestroy(nodes);
    // Copies of the lists: hooks may not add to a destroying object, but stay safe if they try.
    for (const auto& node : nodes) {
        const auto components = node->components_;
        // All disable hooks come before the first destroyed hook: for P with a child C the order
        // is P disabled, C disabled, P destroyed, C destroyed.
        for (const auto& c : components) {
            c->StopAllRoutines();
            c->RunDisableHook();
        }
    }
    for (const auto& node : nodes) {
        const auto components = node->components_;
        for (const auto& c : components) c->RunDestroyedHook();
    }
    // After the hooks, so they could still read the parent and the scene. Only the top object is
    // unlinked; those below stay in its children.
    Detach();
    for (const auto& node : nodes) {
        node->MarkDestroyed();
        // Cleared directly, without an activity pass, because the disable hooks have already run.
        node->activeInHierarchy_ = false;
        node->scene_ = nullptr;
        for (const auto& c : node->components_) c->Release();
    }
    // The children are still owned through self, so handing over the top object hands over the
    // whole subtree. Without a world, it goes when the local pointers do, unless someone else
    // still owns part of it.
    if (ObjectHost* world = ObjectHost::Current()) world->Bury(self);
}

}  // namespace engine
