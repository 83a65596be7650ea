// One bird: flies forward at a speed drawn from its range, glides now and then while flapping, and
// removes itself when its life is over.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/object/Component.h"
#include "engine/object/Handle.h"

namespace Lurix {

class Bird2 : public engine::Component {
    ENGINE_TYPE(Bird2, engine::Component)

    Bird2() = default;

    float speedRange[2] = {1, 1};
    float life = 10;
    float speed = 0;
    engine::Handle<engine::Animator> anim;
    float timer = 0;

  protected:
    void Started() override;
    void Frame() override;
    void CloneInto(engine::Component& copy, const engine::CloneMap& map) const override;
};

}  // namespace Lurix
