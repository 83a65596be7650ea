// The flock of birds.
#include "game/home/Swarm2.h"

#include <cmath>

#include "engine/anim/Tweens.h"
#include "engine/assets/ComponentProperties.h"
#include "engine/core/Random.h"
#include "engine/object/CloneMap.h"
#include "engine/object/Object.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/time/Time.h"

namespace Lurix {

// Flies a flock as one moving object: the birds are children of the swarm's scene object, so only
// that object is moved and turned. Started and, after each life cycle, Frame call ChangePos to
// place the object and start its turn, then BornBird to fill the formation. With no spawn point
// ChangePos returns false and no birds are made. The settings come from the property reader
// registered here or from CloneInto.
ENGINE_TYPE_DEFINE(Swarm2, "Lurix.Swarm2")

namespace {

// A missing key or a non-array gives an empty list. An entry that isn't exactly three numbers is
// skipped, and the ones after it move up an index.
std::vector<engine::Vector3> ReadPoints(const engine::Json& p, const char* key) {
    std::vector<engine::Vector3> out;
    const auto it = p.find(key);
    if (it == p.end() || !it->is_array()) return out;
    for (const auto& v : *it) {
        if (v.is_array() && v.size() == 3 && v[0].is_number() && v[1].is_number() && v[2].is_number())
            out.emplace_back(v[0].get<float>(), v[1].get<float>(), v[2].get<float>());
    }
    return out;
}

// Leaves out untouched when the key is missing or not a number, so the component's default stands;
// lifeCycle, for one, stays 10.
void ReadFloat(const engine::Json& p, const char* key, float& out) {
    if (const auto it = p.find(key); it != p.end() && it->is_number()) out = it->get<float>();
}

// "bird" is a path from the swarm's root.
[[maybe_unused]] const bool kProperties = [] {
    // Runs during static initialisation; the constant exists only to trigger this registration.
    engine::ComponentProperties::Register(
        Swarm2::StaticType(), [](engine::Component& c, const engine::Json& p, engine::SceneObject& root) {
            auto& swarm = static_cast<Swarm2&>(c);
            if (const auto it = p.find("bird"); it != p.end() && it->is_string())
                swarm.bird = root.FindChild(it->get<std::string>());
            if (const auto it = p.find("birdCount"); it != p.end() && it->is_number_integer())
                swarm.birdCount = it->get<int32_t>();
            ReadFloat(p, "speed", swarm.speed);
            ReadFloat(p, "angle", swarm.angle);
            ReadFloat(p, "lifeCycle", swarm.lifeCycle);
            ReadFloat(p, "amplitudeX", swarm.amplitudeX);
            ReadFloat(p, "amplitudeY", swarm.amplitudeY);
            ReadFloat(p, "amplitudeZ", swarm.amplitudeZ);
            swarm.bornPosArray = ReadPoints(p, "bornPosArray");
            swarm.bornRotationArray = ReadPoints(p, "bornRotationArray");
        });
    return true;
}();

}  // namespace

void Swarm2::Started() {
    if (ChangePos()) BornBird();
}

void Swarm2::Frame() {
    const float dt = engine::Time::deltaTime();
    transform()->Translate(engine::Vector3(0, 0, 1) * (speed * dt));
    timer += dt;
    if (timer >= lifeCycle) {
        if (ChangePos()) BornBird();
        // Restarts from zero even when there was no spawn point, so the next attempt comes a full
        // life cycle later.
        timer = 0;
    }
}

bool Swarm2::ChangePos() {
    const int32_t count = static_cast<int32_t>(bornPosArray.size());
    if (count == 0) return false;
    int32_t index = 0;
    // Draws again until the point differs from the last one. With a single point that loop could
    // not end, so index 0 is used directly.
    if (count > 1) {
        do {
            index = engine::Random::Range(0, count);
        } while (index == posIndex);
    }
    engine::Transform* t = transform();
    t->setLocalPosition(bornPosArray[static_cast<size_t>(index)]);
    // Rotations pair with positions by index; a point without one starts unrotated.
    const engine::Vector3 euler = static_cast<size_t>(index) < bornRotationArray.size()
                                      ? bornRotationArray[static_cast<size_t>(index)]
                                      : engine::Vector3();
    t->setLocalEulerAngles(euler);
    posIndex = index;
    // Ends the previous turn first, so two tweens don't drive the same rotation.
    engine::Tweens::Kill(t);
    engine::Tweens::LocalRotate(t, euler + engine::Vector3(0, angle, 0), lifeCycle);
    return true;
}

// Even birds go to one side and odd ones to the other, two to a row behind the leader. With ax 2
// and az 3, bird 0 is at x 0, z 0, bird 3 at x -6, z -6 and bird 4 at x 8, z -6.
engine::Vector3 Swarm2::FormationOffset(int32_t i, float ax, float y, float az) {
    const float side = static_cast<float>(i % 2 == 0 ? i : -i);
    return {ax * side, y, -az * std::floor(static_cast<float>(i + 1) / 2.0f)};
}

void Swarm2::BornBird() {
    const engine::SceneObject* original = bird.get();
    if (original == nullptr) return;
    for (int32_t i = 0; i < birdCount; ++i) {
        engine::SceneObject* copy = engine::Object::Instantiate(original, sceneObject());
        if (copy == nullptr) continue;
        const float y = engine::Random::Range(-amplitudeY, amplitudeY);
        copy->transform()->setLocalPosition(FormationOffset(i, amplitudeX, y, amplitudeZ));
        copy->transform()->setLocalEulerAngles(engine::Vector3());
        copy->SetActive(true);
    }
}

// Copies the settings but not timer or posIndex, which are the running flight's state.
void Swarm2::CloneInto(engine::Component& copy, const engine::CloneMap& map) const {
    engine::Component::CloneInto(copy, map);
    auto& c = static_cast<Swarm2&>(copy);
    c.bird = map.Map(bird.get());
    c.birdCount = birdCount;
    c.speed = speed;
    c.angle = angle;
    c.lifeCycle = lifeCycle;
    c.bornPosArray = bornPosArray;
    c.bornRotationArray = bornRotationArray;
    c.amplitudeX = amplitudeX;
    c.amplitudeY = amplitudeY;
    c.amplitudeZ = amplitudeZ;
}

}  // namespace Lurix
