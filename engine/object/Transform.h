// Position, rotation and scale of a scene object, local to its parent and in the world, and
// the hierarchy seen from the transform (parent, children, path lookup).
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/DrawnVersion.h"

namespace engine {

enum class Space : uint8_t { Self, World };

class Transform : public Component {
    ENGINE_TYPE(Transform, Component)
    Transform() = default;

    virtual Vector3 localPosition() const { return localPosition_; }
    virtual void setLocalPosition(const Vector3& position) {
        if (drawn::Assign(localPosition_, position)) NoteDrawnChange();
    }
    const Quaternion& localRotation() const { return localRotation_; }
    void setLocalRotation(const Quaternion& rotation) {
        if (drawn::Assign(localRotation_, rotation.normalized())) NoteDrawnChange();
    }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void setLocalEulerAngles(const Vector3& degrees) {
        if (drawn::Assign(localRotation_, Quaternion::Euler(degrees))) NoteDrawnChange();
    }
    const Vector3& localScale() const { return localScale_; }
    void setLocalScale(const Vector3& scale) {
        if (drawn::Assign(localScale_, scale)) NoteDrawnChange();
    }

    Vector3 position() const;
    void setPosition(const Vector3& position);
    Quaternion rotation() const;
    void setRotation(const Quaternion& rotation);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(const Vector3& degrees) { setRotation(Quaternion::Euler(degrees)); }
    // The product of the scales up the hierarchy (exact without rotated, non-uniform parents).
    Vector3 lossyScale() const;

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 InverseTransformPoint(const Vector3& point) const;
    // Rotation only.
    Vector3 TransformDirection(const Vector3& direction) const { return rotation() * direction; }
    Vector3 InverseTransformDirection(const Vector3& direction) const;
    // Rotation and scale.
    Vector3 TransformVector(const Vector3& vector) const;

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }

    // Moves by delta along this transform's own axes (Self) or the world's.
    void Translate(const Vector3& delta, Space relativeTo = Space::Self);
    void Rotate(const Vector3& eulerDegrees, Space relativeTo = Space::Self);
    void LookAt(const Vector3& worldTarget, const Vector3& worldUp = Vector3::up());

    Transform* parent() const;
    void SetParent(Transform* parent, bool keepWorld = true);
    Transform* root() const;
    int32_t childCount() const;
    Transform* GetChild(int32_t index) const;
    // By slash path below this transform ("a/b"), inactive objects included.
    Transform* Find(std::string_view path) const;
    int32_t siblingIndex() const;
    void SetSiblingIndex(int32_t index);
    void SetAsFirstSibling();
    void SetAsLastSibling();
    bool IsChildOf(const Transform* ancestor) const;
    // Notes a change on this object that can change the picture: the world's alone while no
    // rectangle transform is on it or above it, the whole picture's otherwise. Nothing is noted
    // for an object not shown (showing it is noted), but its move is counted (movedAt).
    void NoteDrawnChange();
    // A count of moves in the world, taken when this transform or one above it last moved, turned,
    // scaled or went to another parent (or the transform was made): what is worked out from its
    // place in the world and kept stays good while this does not pass the count kept with it.
    // Counted for transforms with no rectangle above them; those with one are placed anew.
    uint64_t movedAt() const { return movedAt_; }
    static uint64_t moves() { return moves_; }

  protected:
    void CloneInto(Component& copy, const CloneMap& map) const override;
    bool hasLifecycle() const override { return false; }
    void DestroyNow() override;

  private:
    friend class SceneObject;

    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    // No rectangle on this object or above it, as found while the tree's marked count was that.
    bool worldOnly_ = false;
    uint64_t worldOnlyVersion_ = 0;
    // Takes a move of the count for this transform and every one below it.
    void MarkMovedBelow();
    static inline uint64_t moves_ = 0;
    uint64_t movedAt_ = ++moves_;
};

}  // namespace engine
