// Reverse particle playback.
#include "framework/resources/MParticleSystemReverseSimulationSuperSimple.h"

#include "engine/assets/ComponentProperties.h"
#include "engine/object/SceneObject.h"
#include "engine/time/Time.h"
#include "framework/resources/VParticleBridge.h"

namespace Lurix {

// Replays a list of particle systems at a time of its own choosing instead of letting them run on.
// Enabled finds the systems and sets their clocks to zero, then Frame moves each clock and
// simulates each system afresh at startTime plus that clock. The lists particleSystems and
// simulationTimes run parallel, index by index, and SetUp sizes them together.
ENGINE_TYPE_DEFINE(MParticleSystemReverseSimulationSuperSimple,
                   "Lurix.MParticleSystemReverseSimulationSuperSimple")

namespace {

// Runs during static initialization, so the property reader is registered before any template is
// read; the bool exists only to carry that call.
[[maybe_unused]] const bool kProperties = [] {
    engine::ComponentProperties::Register(
        MParticleSystemReverseSimulationSuperSimple::StaticType(),
        [](engine::Component& component, const engine::Json& properties, engine::SceneObject&) {
            auto& reverse = static_cast<MParticleSystemReverseSimulationSuperSimple&>(component);
            // A property that is absent or no number leaves the member's default in place.
            if (properties.contains("startTime") && properties["startTime"].is_number()) {
                reverse.startTime = properties["startTime"].get<float>();
            }
            if (properties.contains("simulationSpeedScale") &&
                properties["simulationSpeedScale"].is_number()) {
                reverse.simulationSpeedScale = properties["simulationSpeedScale"].get<float>();
            }
        });
    return true;
}();

}  // namespace

void MParticleSystemReverseSimulationSuperSimple::SetUp() {
    particleSystems = VParticleBridge::Find(sceneObject());
    for (const auto& system : particleSystems) system->setUseUnscaledTime(true);
    simulationTimes.assign(particleSystems.size(), 0.0f);
}

void MParticleSystemReverseSimulationSuperSimple::Enabled() {
    // The search is repeated only while the list is empty; once systems are found, later enables
    // reuse them and just reset the clocks.
    if (particleSystems.empty()) SetUp();
    std::fill(simulationTimes.begin(), simulationTimes.end(), 0.0f);
    if (!particleSystems.empty()) particleSystems.front()->Simulate(startTime, true, false, true);
}

void MParticleSystemReverseSimulationSuperSimple::Frame() {
    if (particleSystems.empty()) return;
    particleSystems.front()->StopAndClear(true);
    // Runs from the last system to the first; the test before the decrement keeps the unsigned
    // index from wrapping.
    for (size_t i = particleSystems.size(); i-- > 0;) {
        const auto& system = particleSystems[i];
        // The system's own seed setting is remembered here and put back after Simulate, so the
        // replay does not change it for good.
        const bool seed = system->useAutoRandomSeed();
        system->setUseAutoRandomSeed(false);
        system->Play(false);
        const float delta =
            system->useUnscaledTime() ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
        // With startTime 2, speed 1 and scale -1, a delta of 0.5 moves the clock to -0.5 and shows
        // time 1.5; the next such frame shows 1.0.
        simulationTimes[i] += delta * system->simulationSpeed() * simulationSpeedScale;
        const float at = startTime + simulationTimes[i];
        system->Simulate(at, false, false, true);
        system->setUseAutoRandomSeed(seed);
        // Time 0 itself is still shown; only below it is the system emptied.
        if (at < 0) {
            system->Play(false);
            system->StopAndClear(false);
        }
    }
}

void MParticleSystemReverseSimulationSuperSimple::CloneInto(engine::Component& copy,
                                                            const engine::CloneMap& map) const {
    engine::Component::CloneInto(copy, map);
    auto& target = static_cast<MParticleSystemReverseSimulationSuperSimple&>(copy);
    // The two lists are not copied, so a fresh copy finds the systems under its own object when
    // enabled.
    target.startTime = startTime;
    target.simulationSpeedScale = simulationSpeedScale;
}

}  // namespace Lurix
