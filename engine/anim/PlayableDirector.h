// The player of a timeline on a scene object: it holds a time and applies the timeline there.
// On game or unscaled time a playing director advances each frame and holds at the end; on
// manual time it only moves when its owner sets the time and evaluates.
#pragma once

#include <cstdint>

#include "engine/anim/Timeline.h"
#include "engine/object/Component.h"

namespace engine {

enum class DirectorUpdateMode : uint8_t { GameTime, UnscaledGameTime, Manual };
enum class PlayState : uint8_t { Paused, Playing };

class PlayableDirector : public Component {
    ENGINE_TYPE(PlayableDirector, Component)
    PlayableDirector() = default;

    const TimelinePtr& timeline() const { return timeline_; }
    void setTimeline(TimelinePtr timeline) { timeline_ = std::move(timeline); }
    double duration() const { return timeline_ ? timeline_->duration() : 0.0; }
    double time() const { return time_; }
    // Only stores the time; Evaluate shows it.
    void setTime(double seconds) { time_ = seconds; }
    double initialTime() const { return initialTime_; }
    void setInitialTime(double seconds) { initialTime_ = seconds; }
    DirectorUpdateMode timeUpdateMode() const { return mode_; }
    void setTimeUpdateMode(DirectorUpdateMode mode) { mode_ = mode; }
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool play) { playOnAwake_ = play; }
    PlayState state() const { return state_; }

    // Applies the timeline at the current time.
    void Evaluate();
    // From the current time (from the initial time when stopped).
    void Play();
    void Pause() { state_ = PlayState::Paused; }
    void Resume() { state_ = PlayState::Playing; }
    // Back to the initial time, paused.
    void Stop();
    // How many times the timeline was applied: tests read what moved.
    uint64_t evaluations() const { return evaluations_; }

  protected:
    void Started() override;
    void Frame() override;
    void CloneInto(Component& copy, const CloneMap& map) const override;

  private:
    TimelinePtr timeline_;
    double time_ = 0;
    double initialTime_ = 0;
    DirectorUpdateMode mode_ = DirectorUpdateMode::GameTime;
    PlayState state_ = PlayState::Paused;
    bool playOnAwake_ = false;
    bool stopped_ = true;
    uint64_t evaluations_ = 0;
};

}  // namespace engine
