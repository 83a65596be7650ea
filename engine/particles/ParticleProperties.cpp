// The template properties of the particle system and its renderer: "rate", "burst", "lifetime",
// "speed", "size", "rotation" and "spin" as [min, max] (or one number), "color", "gravity",
// "spread", "radius", "endSize", "fadeOut", "looping", "duration", "maxParticles", "seed",
// "simulationSpeed", "unscaledTime", "playOnAwake"; the renderer's "sortingOrder".
#include "engine/assets/ComponentProperties.h"
#include "engine/object/SceneObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"

namespace engine {

namespace {

// Reads template JSON into particle components through two callbacks, registered by component type
// during static initialization. The small readers check that a key exists and has the right type
// before they write, so a missing or mistyped property leaves the component's current value in
// place and reports nothing. Ranges accept one number for both ends or an array whose first two
// entries are numbers: 3 becomes min 3 and max 3, while [1, 2] becomes min 1 and max 2.
void ReadRange(const Json& p, const char* key, MinMaxFloat& out) {
    if (!p.contains(key)) return;
    const Json& v = p[key];
    if (v.is_number()) {
        out.min = out.max = v.get<float>();
    } else if (v.is_array() && v.size() >= 2 && v[0].is_number() && v[1].is_number()) {
        out.min = v[0].get<float>();
        out.max = v[1].get<float>();
    }
}

void ReadFloat(const Json& p, const char* key, float& out) {
    // Whole numbers pass too, so 5 is read as 5.0. The contains test must come first, as p is
    // const and a missing key cannot be added by p[key].
    if (p.contains(key) && p[key].is_number()) out = p[key].get<float>();
}

void ReadBool(const Json& p, const char* key, bool& out) {
    // Takes only true or false; 0 and 1 are ignored.
    if (p.contains(key) && p[key].is_boolean()) out = p[key].get<bool>();
}

// The lambda is called on the spot, and its result exists just to give the constant a value; the
// registrations are the point.
[[maybe_unused]] const bool kRegistered = [] {
    ComponentProperties::Register(
        ParticleSystem::StaticType(), [](Component& c, const Json& p, SceneObject&) {
            auto& s = static_cast<ParticleSystem&>(c);
            ReadFloat(p, "rate", s.rateOverTime);
            // Whole numbers only: 20 is taken, 20.5 is ignored rather than cut down.
            if (p.contains("burst") && p["burst"].is_number_integer())
                s.burstCount = p["burst"].get<int32_t>();
            if (p.contains("maxParticles") && p["maxParticles"].is_number_integer())
                s.maxParticles = p["maxParticles"].get<int32_t>();
            ReadRange(p, "lifetime", s.startLifetime);
            ReadRange(p, "speed", s.startSpeed);
            ReadRange(p, "size", s.startSize);
            ReadRange(p, "rotation", s.startRotation);
            ReadRange(p, "spin", s.rotationSpeed);
            ReadFloat(p, "gravity", s.gravity);
            ReadFloat(p, "spread", s.spreadAngle);
            ReadFloat(p, "radius", s.shapeRadius);
            ReadFloat(p, "endSize", s.endSizeFactor);
            ReadFloat(p, "duration", s.duration);
            ReadBool(p, "fadeOut", s.fadeOut);
            ReadBool(p, "looping", s.looping);
            ReadBool(p, "playOnAwake", s.playOnAwake);
            if (p.contains("color") && p["color"].is_array() && p["color"].size() >= 3) {
                const Json& v = p["color"];
                bool numbers = true;
                // One entry that is not a number rejects the whole color, so it is never half set;
                // entries past the fourth are checked but not used. Three numbers give an alpha of
                // 1.
                for (const auto& x : v) numbers = numbers && x.is_number();
                if (numbers) {
                    s.startColor = Color(v[0].get<float>(), v[1].get<float>(), v[2].get<float>(),
                                         v.size() > 3 ? v[3].get<float>() : 1.0f);
                }
            }
            // A negative seed is ignored, since the seed is unsigned.
            if (p.contains("seed") && p["seed"].is_number_unsigned())
                s.setRandomSeed(p["seed"].get<uint32_t>());
            // The setting is private, so it goes through a local that starts at the current value;
            // without the key, the setter writes the same value back.
            float speed = s.simulationSpeed();
            ReadFloat(p, "simulationSpeed", speed);
            s.setSimulationSpeed(speed);
            bool unscaled = s.useUnscaledTime();
            ReadBool(p, "unscaledTime", unscaled);
            s.setUseUnscaledTime(unscaled);
        });
    ComponentProperties::Register(ParticleSystemRenderer::StaticType(),
                                  [](Component& c, const Json& p, SceneObject&) {
                                      // The cast holds because the callback is registered under
                                      // this type.
                                      auto& r = static_cast<ParticleSystemRenderer&>(c);
                                      if (p.contains("sortingOrder") && p["sortingOrder"].is_number_integer())
                                          r.setSortingOrder(p["sortingOrder"].get<int32_t>());
                                  });
    return true;
}();

}  // namespace

}  // namespace engine
