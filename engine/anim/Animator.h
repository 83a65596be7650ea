// Plays the states of a controller on layer 0: the current state's time advances each frame on
// scaled or unscaled time, times the animator's and the state's speed; normalized time is plays
// so far (it passes 1 and keeps growing, also for looping states). Play and CrossFade switch at
// once. Re-enabling restarts from the default state. Transitions of the controller fire on set
// triggers or bools, or at the end of a non-looping state.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Event.h"
#include "engine/object/Component.h"

namespace engine {

enum class AnimatorUpdateMode : uint8_t { Normal, UnscaledTime };

struct AnimatorStateInfo {
    std::string name;
    float normalizedTime = 0;
    float length = 0;
    bool loop = false;
    bool IsName(std::string_view stateName) const { return name == stateName; }
};

class Animator : public Component {
    ENGINE_TYPE(Animator, Component)
    Animator() = default;

    // The name of each state entered.
    Event<const std::string&> onStateEntered;

    const AnimatorControllerPtr& controller() const { return controller_; }
    // Starts the default state of the new controller.
    void setController(AnimatorControllerPtr controller);
    AnimatorUpdateMode updateMode() const { return updateMode_; }
    void setUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }
    float speed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }

    bool HasState(int32_t layer, std::string_view name) const;
    // Switches to the state at a normalized time; false (nothing changes) when there is no such state.
    bool Play(std::string_view name, int32_t layer = -1, float normalizedTime = 0);
    // A zero duration switches at once; longer ones switch at once too and report a transition
    // until the duration (in normalized time of the new state) has passed.
    bool CrossFade(std::string_view name, float normalizedDuration, int32_t layer = -1,
                   float normalizedTime = 0);
    bool isInTransition() const { return transitionLeft_ > 0; }
    AnimatorStateInfo GetCurrentStateInfo(int32_t layer = 0) const;
    const std::string& currentStateName() const { return state_ ? state_->name : empty_; }
    float normalizedTime() const;

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool GetTrigger(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;

    // Advances by seconds of the animator's clock now.
    void Step(float seconds);
    // Every enabled animator by one frame (the tween manager's frame hook calls this).
    static void StepAll(float deltaTime, float unscaledDeltaTime);

  protected:
    void Enabled() override;
    void Disabled() override;
    void CloneInto(Component& copy, const CloneMap& map) const override;

  private:
    void Enter(const AnimatorStateData* state, float normalizedTime);
    void CheckTransitions();

    AnimatorControllerPtr controller_;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
    float speed_ = 1;
    const AnimatorStateData* state_ = nullptr;
    // Seconds in the current state.
    float time_ = 0;
    float transitionLeft_ = 0;
    std::vector<std::string> triggers_;
    std::vector<std::pair<std::string, bool>> bools_;
    static inline const std::string empty_;
};

}  // namespace engine
