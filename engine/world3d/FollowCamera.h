// A follow rig: each late frame it puts the camera it drives at the target's position plus an
// offset, looking back along the offset at the target, and eases the camera's field of view towards the rig's
// lens field of view. The rig settles exactly (it snaps once close), so a still scene draws nothing new.
#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Handle.h"

namespace engine {

class Camera;
class SceneObject;

class FollowCamera : public Component {
    ENGINE_TYPE(FollowCamera, Component)
    FollowCamera() = default;

    Handle<SceneObject> target;
    Handle<Camera> camera;
    // World offset from the target to the camera.
    Vector3 offset = Vector3(0, 12, -12);
    // The lens: the field of view (degrees) the camera eases to.
    float fieldOfView = 30;
    // How fast the camera closes on the lens (per second, as a share of what is left); 0 snaps.
    float fovDamping = 8;
    // How fast the camera closes on its place; 0 snaps.
    float positionDamping = 0;

    // Puts the camera in place at once, its field of view on the lens.
    void Snap();

  protected:
    void Started() override;
    void LateFrame() override;
    void CloneInto(Component& copy, const CloneMap& map) const override;

  private:
    void Place(float dt);
};

}  // namespace engine
