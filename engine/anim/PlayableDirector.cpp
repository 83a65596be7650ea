// The timeline player.
#include "engine/anim/PlayableDirector.h"

#include <algorithm>

#include "engine/object/SceneObject.h"
#include "engine/time/Time.h"

namespace engine {

ENGINE_TYPE_DEFINE(PlayableDirector, "Engine.PlayableDirector")

void PlayableDirector::Evaluate() {
    // Without a timeline or a scene object nothing is applied, and the count does not move.
    if (!timeline_ || sceneObject() == nullptr) return;
    ++evaluations_;
    timeline_->Evaluate(*sceneObject(), static_cast<float>(time_));
}

void PlayableDirector::Play() {
    // Only a stopped director goes back to the initial time; one that is paused, or holding at the
    // end, keeps its time.
    if (stopped_) time_ = initialTime_;
    stopped_ = false;
    state_ = PlayState::Playing;
}

void PlayableDirector::Stop() {
    // Only the time is reset; the object keeps its last pose until the next Evaluate.
    time_ = initialTime_;
    stopped_ = true;
    state_ = PlayState::Paused;
}

void PlayableDirector::Started() {
    if (playOnAwake_) Play();
}

void PlayableDirector::Frame() {
    if (state_ != PlayState::Playing || mode_ == DirectorUpdateMode::Manual) return;
    const double dt =
        mode_ == DirectorUpdateMode::UnscaledGameTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    // The step is cut at the end, and the end is applied before pausing: 1.95 + 0.1 on a 2 s
    // timeline shows exactly 2.
    time_ = std::min(time_ + dt, duration());
    Evaluate();
    if (time_ >= duration()) state_ = PlayState::Paused;
}

void PlayableDirector::CloneInto(Component& copy, const CloneMap& map) const {
    Component::CloneInto(copy, map);
    auto& c = static_cast<PlayableDirector&>(copy);
    // The play state and evaluation count are not copied.
    c.timeline_ = timeline_;
    c.time_ = time_;
    c.initialTime_ = initialTime_;
    c.mode_ = mode_;
    c.playOnAwake_ = playOnAwake_;
}

}  // namespace engine
