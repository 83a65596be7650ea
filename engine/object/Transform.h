// Position, rotation and scale of a scene object, local to its parent and in the world, and
// the hierarchy seen from the transform (parent, children, path lookup).
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"

namespace engine {

enum class Space : uint8_t { Self, World };

class Transform : public Component {
    ENGINE_TYPE(Transform, Component)
    Transform() = default;

    virtual Vector3 localPosition() const { return localPosition_; }
    virtual void setLocalPosition(const Vector3& position) { localPosition_ = position; }
    const Quaternion& localRotation() const { return localRotation_; }
    void setLocalRotation(const Quaternion& rotation) { localRotation_ = rotation.normalized(); }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void setLocalEulerAngles(const Vector3& degrees) { localRotation_ = Quaternion::Euler(degrees); }
    const Vector3& localScale() const { return localScale_; }
    void setLocalScale(const Vector3& scale) { localScale_ = scale; }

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

  protected:
    void CloneInto(Component& copy, const CloneMap& map) const override;
    bool hasLifecycle() const override { return false; }
    void DestroyNow() override;

  private:
    friend class SceneObject;

    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
};

}  // namespace engine
