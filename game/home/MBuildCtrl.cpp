// The level-by-level construction control.
#include "game/home/MBuildCtrl.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/assets/ComponentProperties.h"
#include "engine/object/CloneMap.h"
#include "engine/time/Time.h"

namespace Lurix {

// Runs one construction step as a small state machine driven by the position of the transition
// timeline. Ready and Build place the control at a level or partway through a construction, and
// Frame then carries it from Ready through Building, Waiting, WaitClick and Finish to rest. The
// timeline is held at two times, the build stop and the finish stop, which are computed from frame
// indexes. _waitingEndTime decides how long the first stop lasts, and _autoFinish whether the
// second one waits for ManualFinish. Changes made through SetFlow are announced to listeners,
// while direct assignments to _currentBuildFlow are silent.
ENGINE_TYPE_DEFINE(MBuildCtrl, "Lurix.MBuildCtrl")

namespace {

constexpr const char* kShow = "show";
constexpr const char* kHide = "hide";

// An absent or non-string entry gives null, but an empty path names the root itself, so a director
// can sit on the control's own object.
engine::SceneObject* Find(const engine::Json& p, const char* key, engine::SceneObject& root) {
    const auto it = p.find(key);
    if (it == p.end() || !it->is_string()) return nullptr;
    const std::string path = it->get<std::string>();
    return path.empty() ? &root : root.FindChild(path);
}

// "director": path of the transition timeline's object; "buildingPhases": paths of the level
// objects; "tipsParent": a path; the flag and the two frame numbers as they are named.
[[maybe_unused]] const bool kProperties = [] {
    engine::ComponentProperties::Register(
        MBuildCtrl::StaticType(), [](engine::Component& c, const engine::Json& p, engine::SceneObject& root) {
            auto& ctrl = static_cast<MBuildCtrl&>(c);
            if (engine::SceneObject* object = Find(p, "director", root))
                ctrl._director = object->GetComponent<engine::PlayableDirector>();
            if (engine::SceneObject* object = Find(p, "tipsParent", root)) ctrl._tipsParent = object;
            ctrl._hasRemovePhase = p.value("hasRemovePhase", false);
            ctrl._waitingBuildFrameIndex = p.value("waitingBuildFrameIndex", 0);
            ctrl._waitingFinishFrameIndex = p.value("waitingFinishFrameIndex", 0);
            ctrl._buildingPhases.clear();
            if (const auto phases = p.find("buildingPhases"); phases != p.end() && phases->is_array()) {
                for (const auto& path : *phases) {
                    engine::SceneObject* object =
                        path.is_string() ? root.FindChild(path.get<std::string>()) : nullptr;
                    // A path that is missing or not a string still adds an empty handle: the index
                    // in this list is the level, and skipping an entry would shift all later
                    // levels down.
                    ctrl._buildingPhases.emplace_back(object);
                }
            }
        });
    return true;
}();

engine::Animator* AnimatorOf(engine::SceneObject* phase) {
    return phase != nullptr ? phase->GetComponent<engine::Animator>() : nullptr;
}

// Sets the speed each time because an earlier call may have frozen the animator at 0. A
// normalizedTime of 0 starts the state, 1 puts it at its end. A phase without an animator is left
// alone and simply appears or disappears.
void PlayAt(engine::SceneObject* phase, const char* state, float normalizedTime, float speed) {
    if (engine::Animator* animator = AnimatorOf(phase)) {
        animator->setSpeed(speed);
        animator->Play(state, -1, normalizedTime);
    }
}

}  // namespace

void MBuildCtrl::Created() {
    // Frame indexes become seconds at 60 frames a second: index 90 gives about 1.5.
    _waitingBuildFrameTime = static_cast<float>(_waitingBuildFrameIndex) * kFrameSeconds;
    _waitingFinishFrameTime = static_cast<float>(_waitingFinishFrameIndex) * kFrameSeconds;
}

void MBuildCtrl::Enabled() {
    // The template's numbers are set after creation: take them again.
    Created();
    // With no phases there is nothing to build, so the flow starts at its end state, which Frame
    // never leaves by itself.
    if (_buildingPhases.empty()) {
        _currentBuildFlow = EBuildFlow::Builded;
    } else {
        _currentBuildFlow = EBuildFlow::Ready;
        for (size_t i = 0; i < _buildingPhases.size(); ++i) {
            if (engine::SceneObject* phase = Phase(i)) phase->SetActive(i == 0);
        }
        // Holds the first phase still until Ready or Build places the control at a real level.
        if (engine::Animator* animator = AnimatorOf(Phase(0))) animator->setSpeed(0);
    }
    if (engine::PlayableDirector* d = _director.get()) {
        d->setPlayOnAwake(false);
        d->setTimeUpdateMode(engine::DirectorUpdateMode::GameTime);
        d->Stop();
        d->setInitialTime(0);
        d->setTime(0);
        SetDirectorActive(false);
    }
    _autoFinish = false;
    _waitingEndTime = 0;
}

void MBuildCtrl::SetDirectorActive(bool active) {
    engine::PlayableDirector* d = _director.get();
    // A director on the control's own object stays: hiding it would hide the whole building.
    if (d == nullptr || d->sceneObject() == sceneObject()) return;
    d->sceneObject()->SetActive(active);
}

void MBuildCtrl::SetFlow(EBuildFlow flow) {
    // The flow is stored before the event goes out, so a listener that reads currentBuildFlow sees
    // the new state.
    _currentBuildFlow = flow;
    onBuildStateChange(flow);
}

bool MBuildCtrl::WaitEnded() const {
    // An end time of 0 means that no wait is set and counts as not ended, so callers test for 0
    // separately.
    return _waitingEndTime != 0 && engine::Time::unscaledTime() >= _waitingEndTime;
}

void MBuildCtrl::ShowPhases(int32_t level, bool freezeRemovePhase) {
    for (size_t i = 0; i < _buildingPhases.size(); ++i) {
        engine::SceneObject* phase = Phase(i);
        if (phase == nullptr) continue;
        const int32_t index = static_cast<int32_t>(i);
        const bool removePhase = _hasRemovePhase && i == 0;
        // The remove phase shows at level 0 only, the others from their own index upwards. At
        // level 2 with a remove phase, phases 1 and 2 are active and phase 0 is not; without one,
        // phases 0, 1 and 2 are all active.
        const bool active = removePhase ? level == 0 : index <= level;
        phase->SetActive(active);
        if (!active) continue;
        if (removePhase) {
            // Speed 0 keeps the site on the first frame of its hide state until ShowNextPhase
            // plays it.
            if (freezeRemovePhase) PlayAt(phase, kHide, 0, 0);
            continue;
        }
        PlayAt(phase, kShow, 1, 1);
    }
}

void MBuildCtrl::Ready(int32_t level) {
    ShowPhases(level, false);
    if (engine::PlayableDirector* d = _director.get()) {
        d->Stop();
        d->setInitialTime(0);
        d->setTime(0);
    }
    SetDirectorActive(false);
    _autoFinish = false;
    _currentBuildFlow = EBuildFlow::Ready;
    _waitingEndTime = 0;
}

void MBuildCtrl::Build(int32_t level, float passSeconds, float totalWaitSeconds) {
    ShowPhases(level, true);
    // A transition needs a level above this one: with 4 phases, levels 0 to 2 can build, while
    // level 3 is only shown.
    if (level < 0 || level >= PhaseCount() - 1) return;
    _autoFinish = totalWaitSeconds == 0;
    // With 60 seconds in total and 20 passed, the wait ends 40 seconds from now. The finish stop's
    // time is the lower bound, which also covers totals of 0 and below, where the difference would
    // be no use as a wait.
    _waitingEndTime = engine::Time::unscaledTime() +
                      static_cast<double>(std::max(_waitingFinishFrameTime, totalWaitSeconds - passSeconds));
    SetDirectorActive(true);
    engine::PlayableDirector* d = _director.get();
    const auto place = [d](float seconds, bool initial) {
        if (d == nullptr) return;
        d->Stop();
        if (initial) d->setInitialTime(seconds);
        d->setTime(seconds);
    };
    if (totalWaitSeconds <= 0) {
        _currentBuildFlow = EBuildFlow::Ready;
        // Capped at the build stop, so time already passed cannot carry the timeline beyond the
        // point where Frame turns to Waiting.
        place(std::min(passSeconds, _waitingBuildFrameTime), true);
    } else if (passSeconds >= totalWaitSeconds) {
        _currentBuildFlow = EBuildFlow::Waiting;
        // The wait is already over, and 0 makes Frame go straight to checking the finish stop.
        _waitingEndTime = 0;
        if (_hasRemovePhase && level == 0) {
            if (engine::SceneObject* phase = Phase(0)) phase->SetActive(false);
        }
        if (engine::SceneObject* next = Phase(static_cast<size_t>(level + 1))) {
            next->SetActive(true);
            PlayAt(next, kShow, 1, 1);
        }
        place(_waitingFinishFrameTime - kFrameSeconds, false);
    } else if (passSeconds >= _waitingBuildFrameTime) {
        _currentBuildFlow = EBuildFlow::Building;
        // One frame short of the build stop, so that Frame crosses it by playing on, announces
        // Waiting and pauses there, just as in a construction watched from the start.
        place(_waitingBuildFrameTime - kFrameSeconds, false);
    } else {
        _currentBuildFlow = EBuildFlow::Ready;
        place(passSeconds, true);
    }
    if (d != nullptr) {
        // Play starts from the initial time after a stop; keep the placed time.
        const double placed = d->time();
        d->Play();
        d->setTime(placed);
        d->Evaluate();
    }
}

void MBuildCtrl::SpeedUp() {
    // Acts only while the wait is running. Setting its end to now lets the next Frame release the
    // timeline, so the resuming is done in one place.
    if (_currentBuildFlow == EBuildFlow::Waiting && _waitingEndTime != 0)
        _waitingEndTime = engine::Time::unscaledTime();
}

void MBuildCtrl::ShowNextPhase() {
    engine::SceneObject* removePhase = _hasRemovePhase ? Phase(0) : nullptr;
    // The site is only started on its hide state here and stays active while that plays; the
    // Finish step in Frame switches it off.
    if (removePhase != nullptr && removePhase->activeSelf()) PlayAt(removePhase, kHide, 0, 1);
    for (size_t i = _hasRemovePhase ? 1 : 0; i < _buildingPhases.size(); ++i) {
        engine::SceneObject* phase = Phase(i);
        // The first inactive phase counts as the next level, which relies on ShowPhases having
        // activated the lower ones in order.
        if (phase == nullptr || phase->activeSelf()) continue;
        phase->SetActive(true);
        PlayAt(phase, kShow, 0, 1);
        return;
    }
}

void MBuildCtrl::ManualFinish() {
    engine::PlayableDirector* d = _director.get();
    if (_currentBuildFlow != EBuildFlow::WaitClick) {
        if (_autoFinish) return;
        if (d != nullptr && d->state() == engine::PlayState::Paused) d->Resume();
        // Before the click stop the wait is ended at once and _autoFinish set, so Frame passes
        // both stops without holding. A second call then returns early.
        _waitingEndTime = engine::Time::unscaledTime();
        _autoFinish = true;
        return;
    }
    if (d != nullptr && d->state() == engine::PlayState::Paused) d->Resume();
    ShowNextPhase();
}

void MBuildCtrl::Frame() {
    engine::PlayableDirector* d = _director.get();
    const double time = d != nullptr ? d->time() : 0;
    switch (_currentBuildFlow) {
        case EBuildFlow::Ready:
            // The flow leaves Ready only once the timeline has moved, so a control without a
            // director rests here.
            if (d != nullptr && time > 0) SetFlow(EBuildFlow::Building);
            return;
        case EBuildFlow::Building:
            if (time < _waitingBuildFrameTime) return;
            SetFlow(EBuildFlow::Waiting);
            // Paused only while some wait is left. After a hurried construction the end has
            // already passed, and the timeline runs on through this stop.
            if (d != nullptr && _waitingEndTime != 0 && !WaitEnded()) {
                d->setTime(_waitingBuildFrameTime);
                d->Evaluate();
                d->Pause();
            }
            return;
        case EBuildFlow::Waiting:
            if (_waitingEndTime != 0) {
                if (!WaitEnded()) return;
                // Clearing the end marks the wait as done, so the following frames fall through to
                // the finish stop below.
                _waitingEndTime = 0;
                if (d != nullptr && d->state() == engine::PlayState::Paused) d->Resume();
                return;
            }
            if (time < _waitingFinishFrameTime) return;
            if (_autoFinish) {
                // Assigned directly, without SetFlow: listeners are not told of a click stop that
                // nobody has to click.
                _currentBuildFlow = EBuildFlow::WaitClick;
                ShowNextPhase();
                return;
            }
            if (d != nullptr) {
                // A frame may overshoot the stop, so the timeline is set back to it exactly before
                // pausing.
                d->setTime(_waitingFinishFrameTime);
                d->Evaluate();
                d->Pause();
            }
            SetFlow(EBuildFlow::WaitClick);
            return;
        case EBuildFlow::WaitClick:
            // Paused at the finish stop, the time lies inside the timeline and nothing happens.
            // Once resumed, it reaches the duration, or reads 0 if the director has stopped by
            // itself.
            if (d == nullptr || time <= 0 || time >= d->duration()) SetFlow(EBuildFlow::Finish);
            return;
        case EBuildFlow::Finish: {
            engine::SceneObject* removePhase = _hasRemovePhase ? Phase(0) : nullptr;
            if (removePhase != nullptr && removePhase->activeSelf()) removePhase->SetActive(false);
            engine::SceneObject* last = _buildingPhases.empty() ? nullptr : Phase(_buildingPhases.size() - 1);
            // Runs one frame after Finish was announced. With the last level active the building
            // is complete; otherwise it rests in Ready for its next construction.
            const EBuildFlow next =
                last != nullptr && last->activeSelf() ? EBuildFlow::Builded : EBuildFlow::Ready;
            if (d != nullptr) {
                d->Stop();
                d->setInitialTime(0);
                d->setTime(0);
            }
            SetDirectorActive(false);
            SetFlow(next);
            return;
        }
        case EBuildFlow::Builded:
            return;
    }
}

void MBuildCtrl::CloneInto(engine::Component& copy, const engine::CloneMap& map) const {
    engine::Component::CloneInto(copy, map);
    auto& c = static_cast<MBuildCtrl&>(copy);
    // Handles go through the map so that the copy drives its own director and phases instead of
    // the template's.
    c._director = map.Map(_director);
    c._hasRemovePhase = _hasRemovePhase;
    c._buildingPhases.clear();
    // Empty handles are passed on too, which keeps index and level in step.
    for (const auto& phase : _buildingPhases) c._buildingPhases.push_back(map.Map(phase));
    c._waitingBuildFrameIndex = _waitingBuildFrameIndex;
    c._waitingFinishFrameIndex = _waitingFinishFrameIndex;
    c._tipsParent = map.Map(_tipsParent);
    c._waitingBuildFrameTime = _waitingBuildFrameTime;
    c._waitingFinishFrameTime = _waitingFinishFrameTime;
}

}  // namespace Lurix
