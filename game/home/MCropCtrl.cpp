// The crop's growth look.
#include "game/home/MCropCtrl.h"

#include "engine/assets/ComponentProperties.h"
#include "engine/object/CloneMap.h"
#include "engine/object/SceneObject.h"
#include "engine/time/Time.h"

namespace Lurix {

// Moves a crop's timeline by hand between its looks. Grow sets the target, its time and the speed;
// Frame then adds delta time multiplied by speed, evaluates the director and stops once the target
// time is reached. The director is optional: without one the phases still advance on _nextTime.
// Grow runs SetUp itself, so it does not depend on Created having run.
ENGINE_TYPE_DEFINE(MCropCtrl, "Lurix.MCropCtrl")

namespace {

// "timeLineFrameRate" and "cropFrames": [min, one, max] in frames.
[[maybe_unused]] const bool kProperties = [] {
    engine::ComponentProperties::Register(
        MCropCtrl::StaticType(), [](engine::Component& c, const engine::Json& p, engine::SceneObject&) {
            auto& ctrl = static_cast<MCropCtrl&>(c);
            if (const auto it = p.find("timeLineFrameRate"); it != p.end() && it->is_number_unsigned())
                ctrl.timeLineFrameRate = it->get<uint32_t>();
            const auto frames = p.find("cropFrames");
            // Taken whole or not at all: unless there are exactly three numbers, the frames stay
            // as they were. A frame rate read above is kept either way.
            if (frames == p.end() || !frames->is_array() || frames->size() != 3) return;
            for (const auto& f : *frames) {
                if (!f.is_number()) return;
            }
            ctrl._cropFrames = engine::Vector3((*frames)[0].get<float>(), (*frames)[1].get<float>(),
                                               (*frames)[2].get<float>());
        });
    return true;
}();

}  // namespace

void MCropCtrl::Created() {
    SetUp();
}

void MCropCtrl::SetUp() {
    if (_setUp) return;
    _setUp = true;
    _director = sceneObject()->GetComponent<engine::PlayableDirector>();
    if (engine::PlayableDirector* d = _director.get()) {
        d->setPlayOnAwake(false);
        // In manual mode the director does not advance by itself, so the time set by Grow and
        // Frame stands.
        d->setTimeUpdateMode(engine::DirectorUpdateMode::Manual);
        const float min = GetCropPhaseTime(ECropPhase::Min);
        d->setTime(min);
        d->setInitialTime(min);
        d->Evaluate();
    }
}

// Turns frames into seconds: frame 90 at a rate of 60 is 1.5.
float MCropCtrl::GetCropPhaseTime(ECropPhase phase) const {
    switch (phase) {
        case ECropPhase::One:
            return _cropFrames.y / Rate();
        case ECropPhase::Min:
            return _cropFrames.x / Rate();
        default:
            return _cropFrames.z / Rate();
    }
}

void MCropCtrl::Grow(ECropPhase target, bool animation) {
    (void)animation;
    SetUp();
    if (engine::PlayableDirector* d = _director.get()) {
        const float min = GetCropPhaseTime(ECropPhase::Min), max = GetCropPhaseTime(ECropPhase::Max);
        if (d->time() < min) {
            d->setTime(min);
            d->Evaluate();
        } else if (d->time() > max) {
            d->setTime(max);
            d->Evaluate();
        }
    }
    _targetCropPhase = target;
    _targetTime = GetCropPhaseTime(target);
    // The difference of the phase numbers gives direction and pace: two apart plays 2 timeline
    // seconds per second, and a lower target gives a negative speed, which plays backwards.
    _speed = static_cast<float>(static_cast<int32_t>(target) - static_cast<int32_t>(_currentCropPhase));
}

void MCropCtrl::Frame() {
    if (_currentCropPhase == _targetCropPhase) return;
    engine::PlayableDirector* d = _director.get();
    const float now = d != nullptr ? static_cast<float>(d->time()) : _nextTime;
    _nextTime = now + engine::Time::deltaTime() * _speed;
    // Lands exactly on the target: at speed 1, 1.49 plus a 0.02 s frame gives 1.51, which is set
    // back to a target of 1.5.
    if ((_speed > 0 && _nextTime >= _targetTime) || (_speed < 0 && _nextTime <= _targetTime)) {
        _nextTime = _targetTime;
        _currentCropPhase = _targetCropPhase;
    }
    if (d != nullptr) {
        d->setTime(_nextTime);
        d->Evaluate();
    }
}

void MCropCtrl::CloneInto(engine::Component& copy, const engine::CloneMap& map) const {
    engine::Component::CloneInto(copy, map);
    auto& c = static_cast<MCropCtrl&>(copy);
    // Only the settings are copied here; the copy looks up its own director in its own SetUp.
    c.renderQueue = renderQueue;
    c.timeLineFrameRate = timeLineFrameRate;
    c._cropFrames = _cropFrames;
}

}  // namespace Lurix
