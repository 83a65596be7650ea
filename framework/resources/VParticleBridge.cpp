// The particle interface of the effects and its recorded stand-in.
#include "framework/resources/VParticleBridge.h"

#include <algorithm>
#include <cmath>

#include "engine/object/Handle.h"
#include "engine/particles/ParticleSystem.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(VRecordedParticleSystem, "Lurix.VRecordedParticleSystem")

namespace {

class RecordedBridge : public VParticleBridge {
  public:
    explicit RecordedBridge(VRecordedParticleSystem* system) : system_(system) {}
    bool useUnscaledTime() const override { return system_ && system_->useUnscaledTime; }
    void setUseUnscaledTime(bool unscaled) override {
        if (system_) system_->useUnscaledTime = unscaled;
    }
    // The speed reads 0 once the system is gone, so a caller must not divide by it unchecked.
    float simulationSpeed() const override { return system_ ? system_->simulationSpeed : 0; }
    bool useAutoRandomSeed() const override { return system_ && system_->useAutoRandomSeed; }
    void setUseAutoRandomSeed(bool automatic) override {
        if (system_) system_->useAutoRandomSeed = automatic;
    }
    void Play(bool withChildren) override {
        if (system_) system_->Play(withChildren);
    }
    void StopAndClear(bool withChildren) override {
        if (system_) system_->StopAndClear(withChildren);
    }
    void Simulate(float seconds, bool withChildren, bool restart, bool) override {
        if (system_) system_->Simulate(seconds, withChildren, restart);
    }

  private:
    engine::Handle<VRecordedParticleSystem> system_;
};

// The engine's particle systems. Their picture follows from the seed and the simulated time, so
// the automatic seed has nothing to switch: it reads off and ignores a change.
class EngineBridge : public VParticleBridge {
  public:
    explicit EngineBridge(engine::ParticleSystem* system) : system_(system) {}
    bool useUnscaledTime() const override { return system_ && system_->useUnscaledTime(); }
    void setUseUnscaledTime(bool unscaled) override {
        if (system_) system_->setUseUnscaledTime(unscaled);
    }
    float simulationSpeed() const override { return system_ ? system_->simulationSpeed() : 0; }
    bool useAutoRandomSeed() const override { return false; }
    void setUseAutoRandomSeed(bool) override {}
    void Play(bool withChildren) override {
        if (system_) system_->Play(withChildren);
    }
    void StopAndClear(bool withChildren) override {
        if (system_) system_->Stop(withChildren, engine::ParticleStopBehavior::StopEmittingAndClear);
    }
    // Never before the start: a backwards step past it lands on time 0, as the stand-in's does.
    void Simulate(float seconds, bool withChildren, bool restart, bool fixedTimeStep) override {
        if (!system_) return;
        const float from = restart ? 0.0f : system_->time();
        // At time 0.5 a step of -2 becomes -0.5 and lands on 0, while a step of 0.3 passes
        // unchanged. With restart the start is 0, so a negative step becomes none.
        system_->Simulate(std::max(seconds, -from), withChildren, restart, fixedTimeStep);
    }

  private:
    engine::Handle<engine::ParticleSystem> system_;
};

VParticleBridge::Finder& CurrentFinder() {
    // A function-local static is built on first use, so a finder may be set even during static
    // initialization.
    static VParticleBridge::Finder finder;
    return finder;
}

// The engine's systems of the subtree, then the recorded stand-ins.
std::vector<std::shared_ptr<VParticleBridge>> FindSystems(engine::SceneObject* root) {
    std::vector<std::shared_ptr<VParticleBridge>> out;
    if (!root) return out;
    for (auto* system : root->GetComponentsInChildren<engine::ParticleSystem>(false)) {
        out.push_back(std::make_shared<EngineBridge>(system));
    }
    for (auto* system : root->GetComponentsInChildren<VRecordedParticleSystem>(false)) {
        out.push_back(std::make_shared<RecordedBridge>(system));
    }
    return out;
}

std::string Flag(bool withChildren) {
    return withChildren ? " all" : " one";
}

}  // namespace

std::vector<std::shared_ptr<VParticleBridge>> VParticleBridge::Find(engine::SceneObject* root) {
    // A set finder receives root as it is, null included; only the built-in search checks for
    // that.
    return CurrentFinder() ? CurrentFinder()(root) : FindSystems(root);
}

void VParticleBridge::SetFinder(Finder finder) {
    CurrentFinder() = std::move(finder);
}

std::vector<VRecordedParticleSystem*> VRecordedParticleSystem::Below() const {
    std::vector<VRecordedParticleSystem*> out;
    // Inactive objects are included here, unlike in FindSystems. The search also returns this
    // component, which must be left out or it would call itself.
    for (auto* system : sceneObject()->GetComponentsInChildren<VRecordedParticleSystem>(true)) {
        if (system != this) out.push_back(system);
    }
    return out;
}

void VRecordedParticleSystem::Play(bool withChildren) {
    calls.push_back("play" + Flag(withChildren));
    playing = true;
    if (withChildren) {
        // The children are called with false because Below already lists the whole subtree. With
        // true, in a chain A, B, C the last would be played twice, once from A and once from B.
        for (auto* s : Below()) s->Play(false);
    }
}

void VRecordedParticleSystem::StopAndClear(bool withChildren) {
    calls.push_back("stop" + Flag(withChildren));
    playing = false;
    time = 0;
    if (withChildren) {
        for (auto* s : Below()) s->StopAndClear(false);
    }
}

void VRecordedParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
    calls.push_back("simulate" + Flag(withChildren));
    // From time 2, a step of 0.5 gives 2.5, or 0.5 with restart; a step of -3 stops at 0.
    time = std::max(0.0f, (restart ? 0.0f : time) + seconds);
    if (withChildren) {
        for (auto* s : Below()) s->Simulate(seconds, false, restart);
    }
}

void VRecordedParticleSystem::CloneInto(engine::Component& copy, const engine::CloneMap& map) const {
    engine::Component::CloneInto(copy, map);
    auto& target = static_cast<VRecordedParticleSystem&>(copy);
    // Only the settings are copied. Time, playing and the call log belong to one instance's run
    // and are left as the copy has them.
    target.useUnscaledTime = useUnscaledTime;
    target.simulationSpeed = simulationSpeed;
    target.useAutoRandomSeed = useAutoRandomSeed;
}

}  // namespace Lurix
