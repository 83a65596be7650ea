// A synchronous scene object that carries a camera: the given camera's own object, or an empty
// object from the Transform pool with a new camera on it.
#pragma once

#include "framework/resources/VSyncSceneObject.h"

namespace engine {
class Camera;
}

namespace Lurix {

class VCamera : public VSyncSceneObject {
    ENGINE_TYPE(VCamera, VSyncSceneObject)

  public:
    engine::Camera* camera() const { return _camera.get(); }
    void DoDestroy() override;

  protected:
    explicit VCamera(engine::Camera* cam);

    engine::Handle<engine::Camera> _camera;
};

}  // namespace Lurix
