// An axis-aligned box on an object, in the shared trigger space: its world box follows the
// object each frame, and the first collider to run its late step in a frame steps the space and
// tells both sides of each pair that began or stopped touching.
#pragma once

#include <cstdint>

#include "engine/core/Event.h"
#include "engine/math/Bounds.h"
#include "engine/object/Component.h"

namespace Qel::Wyx {

class BoxCollider : public engine::Component {
    ENGINE_TYPE(BoxCollider, engine::Component)

  public:
    BoxCollider() = default;

    engine::Vector3 center;
    engine::Vector3 size = engine::Vector3::one();
    bool isTrigger = false;

    // The box in world space: centre moved with the object, size scaled by its lossy scale.
    engine::Bounds worldBounds() const;

    engine::Event<BoxCollider*> onTriggerEnter;
    engine::Event<BoxCollider*> onTriggerExit;

  protected:
    void Enabled() override;
    void Frame() override;
    void LateFrame() override;
    void Disabled() override;
    void CloneInto(engine::Component& copy, const engine::CloneMap& map) const override;

  private:
    static void StepSpace();
    int32_t id_ = 0;
};

}  // namespace Qel::Wyx
