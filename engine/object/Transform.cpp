// Transform math over the hierarchy, and hierarchy access through the transform.
#include "engine/object/Transform.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/object/HierarchyVersion.h"
#include "engine/object/RectTransform.h"
#include "engine/object/SceneObject.h"

namespace engine {

// World values are worked out on each read by recursing through parent(), with no world matrix
// kept, so a read costs one step per ancestor. World setters turn the value into the parent's
// space and store just the local one. When a stored value changes, NoteDrawnChange notes it for
// drawing and, with no rectangle on the object or above it, stamps the subtree with a new move
// count. Hierarchy calls go through the scene object; without one they return null, 0 or false, or
// do nothing.
ENGINE_TYPE_DEFINE(Transform, "Engine.Transform")

void Transform::NoteDrawnChange() {
    const SceneObject* o = sceneObject();
    if (o == nullptr) return;
    // Moving to another parent moves the marked count too.
    if (worldOnlyVersion_ != hierarchy::markedVersion) {
        // The walk up the parents is done once per marked version; until that version changes,
        // later calls reuse worldOnly_ and skip it.
        worldOnlyVersion_ = hierarchy::markedVersion;
        worldOnly_ = true;
        for (const Transform* t = this; t != nullptr && worldOnly_; t = t->parent()) {
            // The walk starts at this transform, so a rectangle on the object itself counts as
            // well as one above it, and the first one found ends the loop.
            worldOnly_ = !t->GetType().Is(RectTransform::StaticType());
        }
    }
    // Counted hidden too: hidden, moved and shown between two looks, it stands elsewhere.
    if (worldOnly_) MarkMovedBelow();
    if (!o->activeInHierarchy()) return;
    if (worldOnly_) {
        drawn::NoteWorldChange();
    } else {
        drawn::NoteChange();
    }
}

void Transform::MarkMovedBelow() {
    // The whole subtree shares one new count. With moves_ at 7, this transform and those below it
    // all get 8, so a value kept with count 7 is seen as out of date.
    const uint64_t now = ++moves_;
    // Without recursion, a farm's tree may be deep; the list is kept for the next call.
    static thread_local std::vector<Transform*> pending;
    pending.assign(1, this);
    while (!pending.empty()) {
        Transform* t = pending.back();
        pending.pop_back();
        // The list is worked last in, first out; the order does not matter, as each transform gets
        // the same count.
        t->movedAt_ = now;
        const SceneObject* o = t->sceneObject();
        if (o == nullptr) continue;
        for (int32_t i = 0; i < o->childCount(); ++i) pending.push_back(o->GetChild(i)->transform());
    }
}

Transform* Transform::parent() const {
    const SceneObject* o = sceneObject();
    return o != nullptr && o->parent() != nullptr ? o->parent()->transform() : nullptr;
}

Matrix4x4 Transform::localToWorldMatrix() const {
    // The position is read through the virtual localPosition(), not the field, so a subclass that
    // works out its own position is followed here too.
    const Matrix4x4 local = Matrix4x4::TRS(localPosition(), localRotation_, localScale_);
    const Transform* p = parent();
    // The parent's matrix stands on the left, so the local one is applied to a point first. With
    // an unrotated parent at x = 10 and scale 2, a child at local x = 3 lands at 10 + 2 * 3 = 16.
    return p != nullptr ? p->localToWorldMatrix() * local : local;
}

Vector3 Transform::position() const {
    const Transform* p = parent();
    // The parent's matrix is enough: this transform's own rotation and scale do not move its
    // origin.
    return p != nullptr ? p->TransformPoint(localPosition()) : localPosition();
}

void Transform::setPosition(const Vector3& position) {
    const Transform* p = parent();
    // Undoes position(): under an unrotated parent at x = 10 with scale 2, world x = 16 is stored
    // as local x = 3. The change is noted by setLocalPosition, so it is not noted again here.
    setLocalPosition(p != nullptr ? p->InverseTransformPoint(position) : position);
}

Quaternion Transform::rotation() const {
    const Transform* p = parent();
    // Normalized at each level, so rounding errors do not build up in length along a deep chain.
    return p != nullptr ? (p->rotation() * localRotation_).normalized() : localRotation_;
}

void Transform::setRotation(const Quaternion& rotation) {
    const Transform* p = parent();
    // Solves parent * local = rotation for local, hence the inverse on the left; swapping the
    // factors gives another turn. A change is noted only when Assign returns true.
    if (drawn::Assign(
            localRotation_,
            (p != nullptr ? Quaternion::Inverse(p->rotation()) * rotation : rotation).normalized())) {
        NoteDrawnChange();
    }
}

Vector3 Transform::lossyScale() const {
    const Transform* p = parent();
    // Multiplied axis by axis: a parent scale of (2, 1, 1) over a local (3, 1, 1) gives (6, 1, 1).
    return p != nullptr ? Vector3::Scale(p->lossyScale(), localScale_) : localScale_;
}

Vector3 Transform::TransformPoint(const Vector3& point) const {
    return localToWorldMatrix().MultiplyPoint3x4(point);
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    // The hierarchy's matrix is built and inverted on each call; for many points, take
    // worldToLocalMatrix() once and reuse it.
    return worldToLocalMatrix().MultiplyPoint3x4(point);
}

Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
    return Quaternion::Inverse(rotation()) * direction;
}

Vector3 Transform::TransformVector(const Vector3& vector) const {
    return localToWorldMatrix().MultiplyVector(vector);
}

void Transform::Translate(const Vector3& delta, Space relativeTo) {
    // The delta is turned but not scaled, so a Self move of 1 is one world unit even on an object
    // scaled by 2.
    setPosition(position() + (relativeTo == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const Vector3& eulerDegrees, Space relativeTo) {
    const Quaternion turn = Quaternion::Euler(eulerDegrees);
    if (relativeTo == Space::Self) {
        // On the right, the turn is about the object's own axes; on the left of the world
        // rotation, as below, it is about the world's.
        setLocalRotation(localRotation_ * turn);
    } else {
        setRotation(turn * rotation());
    }
}

void Transform::LookAt(const Vector3& worldTarget, const Vector3& worldUp) {
    const Vector3 direction = worldTarget - position();
    // A target at this very position gives no direction to face, so the rotation stays as it was.
    if (direction.sqrMagnitude() > 0) setRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    // A null parent, or one without a scene object, is passed on as null.
    if (SceneObject* o = sceneObject())
        o->SetParent(parent != nullptr ? parent->sceneObject() : nullptr, keepWorld);
}

Transform* Transform::root() const {
    SceneObject* o = sceneObject();
    return o != nullptr ? o->root()->transform() : nullptr;
}

int32_t Transform::childCount() const {
    return sceneObject() != nullptr ? sceneObject()->childCount() : 0;
}

Transform* Transform::GetChild(int32_t index) const {
    const SceneObject* child = sceneObject() != nullptr ? sceneObject()->GetChild(index) : nullptr;
    return child != nullptr ? child->transform() : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
    const SceneObject* found = sceneObject() != nullptr ? sceneObject()->FindChild(path) : nullptr;
    return found != nullptr ? found->transform() : nullptr;
}

int32_t Transform::siblingIndex() const {
    return sceneObject() != nullptr ? sceneObject()->siblingIndex() : 0;
}

void Transform::SetSiblingIndex(int32_t index) {
    if (SceneObject* o = sceneObject()) o->SetSiblingIndex(index);
}

void Transform::SetAsFirstSibling() {
    if (SceneObject* o = sceneObject()) o->SetAsFirstSibling();
}

void Transform::SetAsLastSibling() {
    if (SceneObject* o = sceneObject()) o->SetAsLastSibling();
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    return ancestor != nullptr && sceneObject() != nullptr &&
           sceneObject()->IsChildOf(ancestor->sceneObject());
}

void Transform::CloneInto(Component& copy, const CloneMap&) const {
    auto& t = static_cast<Transform&>(copy);
    // Fields are written directly, past the setters, so no change is noted here. The worldOnly_
    // cache and movedAt_ are left out because they depend on the copy's own place in the tree.
    t.localPosition_ = localPosition_;
    t.localRotation_ = localRotation_;
    t.localScale_ = localScale_;
}

void Transform::DestroyNow() {
    // Logs and returns without destroying anything, so the scene object keeps its transform.
    Log::Error("A transform goes only with its scene object; destroy the object instead", name());
}

}  // namespace engine
