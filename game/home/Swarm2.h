// A flock of birds: launched in a V from one of its spawn points, flown forward while it turns,
// relaunched every life cycle from another point (the only one again when there is one; none
// launches nothing).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Handle.h"

namespace Lurix {

class Swarm2 : public engine::Component {
    ENGINE_TYPE(Swarm2, engine::Component)

    Swarm2() = default;

    engine::Handle<engine::SceneObject> bird;
    int32_t birdCount = 0;
    float speed = 0;
    float angle = 0;
    float lifeCycle = 10;
    std::vector<engine::Vector3> bornPosArray;
    std::vector<engine::Vector3> bornRotationArray;
    float amplitudeX = 0;
    float amplitudeY = 0;
    float amplitudeZ = 0;
    float timer = 0;
    int32_t posIndex = -1;

    // Picks the next spawn point and starts the turn; false when there is none.
    bool ChangePos();
    void BornBird();
    // Where bird i of a flock flies in the formation (y is drawn by the caller).
    static engine::Vector3 FormationOffset(int32_t i, float ax, float y, float az);

  protected:
    void Started() override;
    void Frame() override;
    void CloneInto(engine::Component& copy, const engine::CloneMap& map) const override;
};

}  // namespace Lurix
