// Plays the particle systems under its object backwards (with a negative speed scale) or from a
// later start: each frame the systems are cleared and simulated again to an earlier time. Acts
// only where a template carries it.
#pragma once

#include <memory>
#include <vector>

#include "engine/object/Component.h"

namespace Lurix {

class VParticleBridge;

class MParticleSystemReverseSimulationSuperSimple : public engine::Component {
    ENGINE_TYPE(MParticleSystemReverseSimulationSuperSimple, engine::Component)

  public:
    MParticleSystemReverseSimulationSuperSimple() = default;

    std::vector<std::shared_ptr<VParticleBridge>> particleSystems;
    std::vector<float> simulationTimes;
    float startTime = 2;
    float simulationSpeedScale = 1;

  protected:
    void Enabled() override;
    void Frame() override;
    void CloneInto(engine::Component& copy, const engine::CloneMap& map) const override;

  private:
    void SetUp();
};

}  // namespace Lurix
