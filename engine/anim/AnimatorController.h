// An animator controller: plain data of named states on layer 0, each with a clip length and a
// loop flag, the default state, parameters, and transitions (on a trigger, on a bool, or when a
// non-looping state has played through). Made in code, from JSON (the asset loader's form), or
// taken from the built-in ones by path.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"

namespace engine {

struct AnimatorStateData {
    std::string name;
    // Seconds of one play of the state's clip.
    float length = 1;
    bool loop = false;
    float speed = 1;
};

struct AnimatorTransition {
    // Empty: from any state.
    std::string from;
    std::string to;
    // A trigger or bool parameter that must be set; empty for none.
    std::string condition;
    // Only once the source state has played through (normalized time 1).
    bool atEnd = false;
};

enum class AnimatorParameterKind : uint8_t { Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterKind kind = AnimatorParameterKind::Trigger;
};

class AnimatorController {
  public:
    AnimatorController() = default;
    // {"name": "...", "defaultState": "...", "states": [{"name", "length", "loop", "speed"}],
    //  "parameters": [{"name", "type": "bool"|"trigger"}],
    //  "transitions": [{"from", "to", "condition", "atEnd"}]}. Unknown keys are ignored; states
    //  without a name are skipped.
    explicit AnimatorController(const Json& json);

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::vector<AnimatorStateData>& states() const { return states_; }
    void AddState(AnimatorStateData state) { states_.push_back(std::move(state)); }
    const AnimatorStateData* FindState(std::string_view name) const;
    // The named default state, else the first.
    const AnimatorStateData* defaultState() const;
    void setDefaultState(std::string name) { defaultState_ = std::move(name); }
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    void AddParameter(AnimatorParameter parameter) { parameters_.push_back(std::move(parameter)); }
    const std::vector<AnimatorTransition>& transitions() const { return transitions_; }
    void AddTransition(AnimatorTransition transition) { transitions_.push_back(std::move(transition)); }

    // The built-in controller at that path, or null. "UIAnimation/default/ctrl" is the panels'
    // default: opening and closing play once (0.25 s), opened and closed loop.
    static std::shared_ptr<const AnimatorController> BuiltIn(std::string_view path);

  private:
    std::string name_;
    std::string defaultState_;
    std::vector<AnimatorStateData> states_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorTransition> transitions_;
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace engine
