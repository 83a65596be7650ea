// The timeline stepper.
#include "game/play/views/MPlayAbleCtrl.h"

#include <algorithm>

#include "engine/object/SceneObject.h"
#include "engine/time/Time.h"

namespace Lurix {

// Drives a timeline by hand to a wanted frame, forward or backward, and keeps the particle systems
// under it in step. Play2Frame sets the target, the speed and the callback; Step, called by Frame
// with the frame's time, advances the director until the target is reached, then pauses it and
// runs the callback. A negative _nextPauseTime means that no move is under way.
ENGINE_TYPE_DEFINE(MPlayAbleCtrl, "Lurix.MPlayAbleCtrl")

engine::PlayableDirector* MPlayAbleCtrl::director() {
    if (!_directorLooked && sceneObject() != nullptr) {
        _director = sceneObject()->GetComponent<engine::PlayableDirector>();
        // A miss is remembered too, so the component is searched for once; without a scene object
        // the search stays open for a later call.
        _directorLooked = true;
    }
    return _director.get();
}

float MPlayAbleCtrl::duration() {
    engine::PlayableDirector* d = director();
    return d != nullptr ? static_cast<float>(d->duration()) : 0.0f;
}

void MPlayAbleCtrl::Play2Frame(int frameIndex, bool immediately, CallBack callBack) {
    SetUp();
    engine::PlayableDirector* d = director();
    if (d == nullptr) return;
    // In single precision, as the frames are counted.
    const float target = std::clamp(static_cast<float>(frameIndex) * kFrameSeconds, 0.0f, duration());
    _nextPauseTime = target;
    _callBack = std::move(callBack);
    if (!isActiveAndEnabled() || immediately) {
        d->setTime(target);
        d->Evaluate();
        _nextPauseTime = -1;
        return;
    }
    _playSpeed = d->time() > target ? kBackwardSpeed : kForwardSpeed;
}

void MPlayAbleCtrl::SetShown(bool shown) {
    if (sceneObject() != nullptr) sceneObject()->SetActive(shown);
}

void MPlayAbleCtrl::Started() {
    SetUp();
}

void MPlayAbleCtrl::SetUp() {
    if (_setUp) return;
    // Set before the work, so a nested call returns at once.
    _setUp = true;
    engine::PlayableDirector* d = director();
    if (d == nullptr) return;
    d->setInitialTime(0);
    d->setPlayOnAwake(false);
    // In manual mode time moves only through setTime and Evaluate, which leaves Step in control of
    // it.
    d->setTimeUpdateMode(engine::DirectorUpdateMode::Manual);
    d->Pause();
    _particleSystemList.clear();
    Collect(sceneObject(), true);
    for (engine::ParticleSystem* p : _particleSystemList) p->setUseUnscaledTime(true);
    _simulationTimeList.assign(_particleSystemList.size(), 0.0f);
    if (!_particleSystemList.empty()) _particleSystemList.front()->Simulate(0, true, false, true);
    SetUpKind();
}

void MPlayAbleCtrl::Collect(engine::SceneObject* object, bool isRoot) {
    if (object == nullptr) return;
    // A child with a controller of its own is left out with all below it, since that controller
    // steps its own particles. The root is exempt, as it carries this one.
    if (!isRoot && object->GetComponent<MPlayAbleCtrl>() != nullptr) return;
    if (auto* p = object->GetComponent<engine::ParticleSystem>()) _particleSystemList.push_back(p);
    for (int32_t i = 0; i < object->childCount(); ++i) Collect(object->GetChild(i), false);
}

void MPlayAbleCtrl::Frame() {
    Step(engine::Time::deltaTime());
}

void MPlayAbleCtrl::Step(float deltaTime) {
    SetUp();
    engine::PlayableDirector* d = director();
    if (d == nullptr || _nextPauseTime < 0) return;
    d->setTime(d->time() + _playSpeed * deltaTime);
    d->Evaluate();
    const bool reached = _playSpeed > 0 ? d->time() >= _nextPauseTime : d->time() <= _nextPauseTime;
    if (reached) {
        // A step may overshoot: from 0.98 s, a step of 0.03 s gives 1.01 s, brought back to a
        // target of 1.0 s. The idle mark is set before the callback runs, so a new target asked
        // for there survives.
        d->setTime(_nextPauseTime);
        d->Evaluate();
        d->Pause();
        _nextPauseTime = -1;
    }
    LoopParticleSystem(_playSpeed * deltaTime);
    if (reached) {
        // Taken first: the callback may ask for the next frame with a callback of its own.
        CallBack done = std::move(_callBack);
        _callBack = nullptr;
        if (done) done();
    }
}

void MPlayAbleCtrl::LoopParticleSystem(float deltaTime) {
    if (_particleSystemList.empty()) return;
    _particleSystemList.front()->Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
    for (size_t i = _particleSystemList.size(); i-- > 0;) {
        engine::ParticleSystem* p = _particleSystemList[i];
        if (p == nullptr || p->sceneObject() == nullptr || !p->sceneObject()->activeInHierarchy()) continue;
        p->Play(false);
        // Each system has its own clock, at the same index as in the particle list, and it runs
        // backward with the timeline: at simulation speed 1, steps of 0.5 and -0.7 leave -0.2, and
        // the system is cleared. Inactive systems are skipped and their clocks stand still.
        _simulationTimeList[i] += p->simulationSpeed() * deltaTime;
        const float t = _simulationTimeList[i];
        if (t < 0) {
            // The timeline ran back before the effect began.
            p->Stop(false, engine::ParticleStopBehavior::StopEmittingAndClear);
            continue;
        }
        // From the start each time: the picture at t does not depend on the way there.
        p->Simulate(t, false, true, true);
    }
}
}  // namespace Lurix
