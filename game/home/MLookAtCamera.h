// Keeps an object turned towards a camera about the vertical axis, never tilting.
#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Handle.h"
#include "engine/ui/Camera.h"

namespace Lurix {

class MLookAtCamera : public engine::Component {
    ENGINE_TYPE(MLookAtCamera, engine::Component)

    MLookAtCamera() = default;

    engine::Handle<engine::Camera> targetCamera;
    engine::Vector3 tempPos;

    // The turn, public so a test can run it without the frame loop.
    void Face();

  protected:
    void Frame() override { Face(); }
    void CloneInto(engine::Component& copy, const engine::CloneMap& map) const override;
};

}  // namespace Lurix
