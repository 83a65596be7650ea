// What the effects need of a particle system, behind one small interface: stop and clear, play,
// simulate to a time with a fixed step (with or without the systems below), unscaled time, the
// simulation speed and the automatic seed. The finder turns an object's subtree into the systems
// on it: by default the engine's particle systems and the recorded stand-in below, which keeps
// its simulated time and the calls it was asked.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"

namespace Lurix {

class VParticleBridge {
  public:
    virtual ~VParticleBridge() = default;
    virtual bool useUnscaledTime() const = 0;
    virtual void setUseUnscaledTime(bool unscaled) = 0;
    virtual float simulationSpeed() const = 0;
    virtual bool useAutoRandomSeed() const = 0;
    virtual void setUseAutoRandomSeed(bool automatic) = 0;
    virtual void Play(bool withChildren) = 0;
    virtual void StopAndClear(bool withChildren) = 0;
    virtual void Simulate(float seconds, bool withChildren, bool restart, bool fixedTimeStep) = 0;

    // The systems of root and its active descendants, in hierarchy order.
    using Finder = std::function<std::vector<std::shared_ptr<VParticleBridge>>(engine::SceneObject* root)>;
    static std::vector<std::shared_ptr<VParticleBridge>> Find(engine::SceneObject* root);
    // Null puts the default finder back.
    static void SetFinder(Finder finder);
};

// The headless stand-in of a particle system: its state is the simulated time, which is the
// same for the same calls, and every call is recorded.
class VRecordedParticleSystem : public engine::Component {
    ENGINE_TYPE(VRecordedParticleSystem, engine::Component)

  public:
    VRecordedParticleSystem() = default;

    bool useUnscaledTime = false;
    float simulationSpeed = 1;
    bool useAutoRandomSeed = true;
    // Seconds simulated; negative never (a stop clears to 0).
    float time = 0;
    bool playing = false;
    std::vector<std::string> calls;

    void Play(bool withChildren);
    void StopAndClear(bool withChildren);
    void Simulate(float seconds, bool withChildren, bool restart);

  protected:
    void CloneInto(engine::Component& copy, const engine::CloneMap& map) const override;

  private:
    std::vector<VRecordedParticleSystem*> Below() const;
};

}  // namespace Lurix
