// The construction timeline's stage machine.
#include "game/home/MEvolutionCtrl.h"

#include <cmath>

#include "engine/assets/ComponentProperties.h"
#include "engine/object/CloneMap.h"
#include "engine/object/SceneObject.h"
#include "engine/time/Time.h"

namespace Lurix {

// Plays a building's construction timeline by hand, stage by stage. SetUp puts the director in
// manual mode, so a new time shows once Evaluate is called. Evolution picks the stage that the
// elapsed time has reached, and Frame then moves on from there, at most one stage a frame, raising
// onEvolutionChange except on the return to Ready. SpeedUp and ManualFinish change nothing but
// _totalWaitTime, which Frame reads to leave the Waiting and Click stages.
ENGINE_TYPE_DEFINE(MEvolutionCtrl, "Lurix.MEvolutionCtrl")

namespace {

constexpr float kTolerance = 1e-4f;

// "timeLineFrameRate" and "phases": [[x, y, z, w], ...] in frames.
[[maybe_unused]] const bool kProperties = [] {
    engine::ComponentProperties::Register(
        MEvolutionCtrl::StaticType(), [](engine::Component& c, const engine::Json& p, engine::SceneObject&) {
            auto& ctrl = static_cast<MEvolutionCtrl&>(c);
            // A negative or fractional rate is ignored and the rate stays as it was.
            if (const auto it = p.find("timeLineFrameRate"); it != p.end() && it->is_number_unsigned())
                ctrl.timeLineFrameRate = it->get<uint32_t>();
            const auto phases = p.find("phases");
            if (phases == p.end() || !phases->is_array()) return;
            ctrl._phases.clear();
            for (const auto& v : *phases) {
                // A malformed entry is dropped and the later ones move up: in [[1, 2, 3], [0, 60,
                // 120, 180]] the second entry becomes level 0.
                if (!v.is_array() || v.size() != 4) continue;
                bool numbers = true;
                for (const auto& f : v) numbers = numbers && f.is_number();
                if (numbers)
                    ctrl._phases.emplace_back(v[0].get<float>(), v[1].get<float>(), v[2].get<float>(),
                                              v[3].get<float>());
            }
        });
    return true;
}();

}  // namespace

void MEvolutionCtrl::Created() {
    SetUp();
}

void MEvolutionCtrl::SetUp() {
    if (_setUp) return;
    // Set before the director is looked for, so a component without one does not search again.
    _setUp = true;
    _director = sceneObject()->GetComponent<engine::PlayableDirector>();
    engine::PlayableDirector* d = _director.get();
    if (d == nullptr) return;
    d->setPlayOnAwake(false);
    d->setTimeUpdateMode(engine::DirectorUpdateMode::Manual);
    d->setTime(0);
    d->setInitialTime(0);
    // A construction needs a level to start from and a next one, so fewer than two phases count as
    // nothing staged.
    if (_phases.size() >= 2) {
        d->Stop();
        d->Evaluate();
    } else {
        // Nothing staged: the template's timeline runs by itself.
        d->setTimeUpdateMode(engine::DirectorUpdateMode::GameTime);
        d->Play();
    }
}

// Matches the marker -1 within a tolerance; the 0 left by SpeedUp does not match.
bool MEvolutionCtrl::NoWait() const {
    return std::fabs(_totalWaitTime + 1) < kTolerance;
}

void MEvolutionCtrl::SetFlow(EEvolutionFlow flow, bool raise) {
    _flow = flow;
    if (raise) onEvolutionChange(this);
}

void MEvolutionCtrl::SetTime(float seconds) {
    if (engine::PlayableDirector* d = _director.get()) d->setTime(seconds);
}

void MEvolutionCtrl::Ready(int32_t level) {
    SetUp();
    // A level out of range changes nothing and raises no event.
    if (level < 0 || _phases.empty() || level >= static_cast<int32_t>(_phases.size())) return;
    _level = level;
    // Phases are in frames and the director in seconds: frame 120 at rate 60 is 2 seconds.
    const float t = _phases[static_cast<size_t>(level)].x / Rate();
    if (engine::PlayableDirector* d = _director.get()) {
        d->Stop();
        d->setTime(t);
        d->setInitialTime(t);
        d->Evaluate();
    }
    SetFlow(EEvolutionFlow::Ready);
}

// Tests the latest stage first. With phases (0, 60, 120, 180), rate 60 and a wait of 10 seconds,
// 0.5 passed seconds play on in ToWatting, 5 hold the pose at 1 second in Waiting, and 10 rest at
// 2 seconds in Click. With a wait of 1.2 and 1.5 passed, the wait is over but the pose at 2
// seconds is not reached, so it plays on in ToClick.
void MEvolutionCtrl::Evolution(int32_t startLevel, float passSeconds, float totalWaitSeconds) {
    Ready(startLevel);
    // The last level has no next one to build towards; Ready has still put it on show.
    if (startLevel < 0 || startLevel + 1 >= static_cast<int32_t>(_phases.size())) return;
    const engine::Vector4 p = _phases[static_cast<size_t>(startLevel)];
    const float r = Rate();
    _passTime = passSeconds;
    _totalWaitTime = totalWaitSeconds;
    engine::PlayableDirector* d = _director.get();
    auto evaluate = [d] {
        if (d != nullptr) d->Evaluate();
    };
    // With the marker -1 the timeline starts at x and runs through to w: Waiting ends on the next
    // frame, and Click goes on without a click.
    if (NoWait()) {
        _passTime = 0;
        SetTime(p.x / r);
        evaluate();
        SetFlow(EEvolutionFlow::ToWatting);
        return;
    }
    // A z of 0 counts as not set. Both the wait and the playing time up to z must be over.
    if (p.z != 0 && _passTime >= _totalWaitTime && _passTime >= (p.z - p.x) / r) {
        SetTime(p.z / r);
        evaluate();
        SetFlow(EEvolutionFlow::Click);
        return;
    }
    if (p.y != 0 && _passTime >= (p.y - p.x) / r) {
        const bool waiting = _passTime < _totalWaitTime;
        if (!waiting) {
            SetTime(_passTime + p.x / r);
        } else {
            SetTime(p.y / r);
        }
        evaluate();
        SetFlow(waiting ? EEvolutionFlow::Waiting : EEvolutionFlow::ToClick);
        if (waiting) onEvolutionSpeedUpAble(this);
        return;
    }
    SetTime(_passTime + p.x / r);
    evaluate();
    SetFlow(EEvolutionFlow::ToWatting);
}

void MEvolutionCtrl::Frame() {
    if (_flow == EEvolutionFlow::Ready || _flow == EEvolutionFlow::Evolutioned) return;
    if (_level < 0 || _level >= static_cast<int32_t>(_phases.size())) return;
    engine::PlayableDirector* d = _director.get();
    const engine::Vector4 p = _phases[static_cast<size_t>(_level)];
    const float r = Rate();
    const float dt = engine::Time::deltaTime();
    const float time = d != nullptr ? static_cast<float>(d->time()) : 0;
    switch (_flow) {
        case EEvolutionFlow::ToWatting: {
            _passTime += dt;
            SetTime(time + dt);
            if (time + dt >= p.y / r) {
                // With waiting time left, the time is set back to exactly y for the held pose;
                // otherwise the overshoot is kept and the movement runs on smoothly into ToClick.
                const bool left = _passTime < _totalWaitTime;
                if (left) SetTime(p.y / r);
                if (d != nullptr) d->Evaluate();
                SetFlow(EEvolutionFlow::Waiting);
                if (left) onEvolutionSpeedUpAble(this);
                return;
            }
            if (d != nullptr) d->Evaluate();
            return;
        }
        case EEvolutionFlow::Waiting:
            _passTime += dt;
            // Also true on the next frame after SpeedUp or ManualFinish, since 0 and -1 are not
            // above the passed time.
            if (_totalWaitTime <= _passTime) SetFlow(EEvolutionFlow::ToClick);
            return;
        case EEvolutionFlow::ToClick: {
            SetTime(time + dt);
            if (time + dt >= p.z / r) {
                // Stops exactly at z when a click is awaited; with -1 the overshoot is kept
                // because the play goes on.
                if (_totalWaitTime >= 0) SetTime(p.z / r);
                if (d != nullptr) d->Evaluate();
                SetFlow(EEvolutionFlow::Click);
                return;
            }
            if (d != nullptr) d->Evaluate();
            return;
        }
        case EEvolutionFlow::Click:
            // Holds here, frame after frame, until ManualFinish sets the marker.
            if (!NoWait()) return;
            SetTime(time + dt);
            if (d != nullptr) d->Evaluate();
            SetFlow(EEvolutionFlow::ToFinish);
            return;
        case EEvolutionFlow::ToFinish: {
            SetTime(time + dt);
            if (time + dt >= p.w / r) {
                SetTime(p.w / r);
                if (d != nullptr) d->Evaluate();
                SetFlow(EEvolutionFlow::Finish);
                return;
            }
            if (d != nullptr) d->Evaluate();
            return;
        }
        case EEvolutionFlow::Finish: {
            // Silently back to rest at the new level.
            const int32_t next = _level + 1;
            // At the last phase the level and the pose stay as they are.
            if (next < static_cast<int32_t>(_phases.size())) {
                _level = next;
                const float t = _phases[static_cast<size_t>(next)].x / r;
                if (d != nullptr) {
                    d->Stop();
                    d->setTime(t);
                    d->setInitialTime(t);
                    d->Evaluate();
                }
            }
            // Listeners have already heard Finish; from Ready on, Frame does nothing until
            // Evolution is called again.
            SetFlow(EEvolutionFlow::Ready, false);
            return;
        }
        default:
            return;
    }
}

// Copies the settings alone. The stage, level and passed time are not carried over, and the copy
// finds its own director in SetUp.
void MEvolutionCtrl::CloneInto(engine::Component& copy, const engine::CloneMap& map) const {
    engine::Component::CloneInto(copy, map);
    auto& c = static_cast<MEvolutionCtrl&>(copy);
    c.timeLineFrameRate = timeLineFrameRate;
    c._phases = _phases;
}

}  // namespace Lurix
