// One bird.
#include "game/home/Bird2.h"

#include "engine/assets/ComponentProperties.h"
#include "engine/core/Random.h"
#include "engine/object/CloneMap.h"
#include "engine/object/Object.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/time/Time.h"

namespace Lurix {

// Registers a reader that copies speedRange and life from the template's properties into a bird,
// then runs the bird frame by frame. Started draws the first speed and fetches the animator that
// Frame uses. Frame moves the bird, adds up its age and in the end destroys the whole scene
// object, not just this component.
ENGINE_TYPE_DEFINE(Bird2, "Lurix.Bird2")

namespace {

[[maybe_unused]] const bool kProperties = [] {
    engine::ComponentProperties::Register(
        Bird2::StaticType(), [](engine::Component& c, const engine::Json& p, engine::SceneObject&) {
            auto& bird = static_cast<Bird2&>(c);
            // Only an array of exactly two numbers is taken; anything else leaves the range as it
            // was, by default {1, 1}.
            if (const auto it = p.find("speedRange"); it != p.end() && it->is_array() && it->size() == 2 &&
                                                      (*it)[0].is_number() && (*it)[1].is_number()) {
                bird.speedRange[0] = (*it)[0].get<float>();
                bird.speedRange[1] = (*it)[1].get<float>();
            }
            if (const auto it = p.find("life"); it != p.end() && it->is_number())
                bird.life = it->get<float>();
        });
    return true;
}();

}  // namespace

void Bird2::Started() {
    speed = engine::Random::Range(speedRange[0], speedRange[1]);
    anim = sceneObject()->GetComponent<engine::Animator>();
}

void Bird2::Frame() {
    if (engine::Animator* animator = anim.get()) {
        // An 11 % chance a frame to glide while flapping.
        const bool flapping = animator->GetCurrentStateInfo(0).name == "flap";
        animator->SetBool("glide", flapping && engine::Random::Range(1, 101) >= 90);
    }
    const float dt = engine::Time::deltaTime();
    engine::Transform* t = transform();
    t->Translate(t->forward() * (speed * dt));
    timer += dt;
    if (timer >= life) {
        engine::Object::Destroy(sceneObject());
        return;
    }
    // The count is the engine's, not the bird's own: a bird started at frame 2990 draws again at
    // 3000, ten frames later.
    if (engine::Time::frameCount() % 1000 == 0) speed = engine::Random::Range(speedRange[0], speedRange[1]);
}

void Bird2::CloneInto(engine::Component& copy, const engine::CloneMap& map) const {
    engine::Component::CloneInto(copy, map);
    auto& c = static_cast<Bird2&>(copy);
    // Only the settings are copied: speed and anim are filled by the copy's own Started, and its
    // timer begins at 0.
    c.speedRange[0] = speedRange[0];
    c.speedRange[1] = speedRange[1];
    c.life = life;
}

}  // namespace Lurix
