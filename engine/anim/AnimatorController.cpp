// Controller data, its JSON form and the built-in controllers.
#include "engine/anim/AnimatorController.h"

namespace engine {

namespace {

// A missing key gives the fallback. The value also starts out as the fallback, so a reader that
// leaves it untouched yields the fallback as well.
template <class T>
T Read(const Json& json, const char* key, T fallback) {
    const auto it = json.find(key);
    if (it == json.end()) return fallback;
    T value = fallback;
    JsonValue<T>::Read(value, *it);
    return value;
}

}  // namespace

// Input that is not a JSON object leaves the controller empty, and defaultState() then returns
// null. Each list is optional, and entries that are not objects are skipped one by one without
// dropping the rest.
AnimatorController::AnimatorController(const Json& json) {
    if (!json.is_object()) return;
    name_ = Read<std::string>(json, "name", "");
    defaultState_ = Read<std::string>(json, "defaultState", "");
    if (const auto it = json.find("states"); it != json.end() && it->is_array()) {
        for (const Json& s : *it) {
            if (!s.is_object()) continue;
            AnimatorStateData state;
            state.name = Read<std::string>(s, "name", "");
            if (state.name.empty()) continue;
            state.length = Read<float>(s, "length", 1.0f);
            state.loop = Read<bool>(s, "loop", false);
            state.speed = Read<float>(s, "speed", 1.0f);
            states_.push_back(std::move(state));
        }
    }
    if (const auto it = json.find("parameters"); it != json.end() && it->is_array()) {
        for (const Json& p : *it) {
            if (!p.is_object()) continue;
            AnimatorParameter parameter;
            parameter.name = Read<std::string>(p, "name", "");
            // Only the exact text "bool" makes a bool parameter; a missing type or any other text
            // becomes a trigger.
            parameter.kind = Read<std::string>(p, "type", "trigger") == "bool"
                                 ? AnimatorParameterKind::Bool
                                 : AnimatorParameterKind::Trigger;
            if (!parameter.name.empty()) parameters_.push_back(std::move(parameter));
        }
    }
    if (const auto it = json.find("transitions"); it != json.end() && it->is_array()) {
        for (const Json& t : *it) {
            if (!t.is_object()) continue;
            AnimatorTransition transition;
            transition.from = Read<std::string>(t, "from", "");
            transition.to = Read<std::string>(t, "to", "");
            transition.condition = Read<std::string>(t, "condition", "");
            transition.atEnd = Read<bool>(t, "atEnd", false);
            // A transition needs a target, so one without "to" is dropped. An empty "from" is
            // kept, because it means any state.
            if (!transition.to.empty()) transitions_.push_back(std::move(transition));
        }
    }
}

// Linear search by exact name; with duplicate names the first added wins. The pointer leads into
// states_, so a later AddState can invalidate it when the vector grows.
const AnimatorStateData* AnimatorController::FindState(std::string_view name) const {
    for (const AnimatorStateData& s : states_) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

const AnimatorStateData* AnimatorController::defaultState() const {
    // A default name that matches no state falls through to the first state in the list, so the
    // result is null only for a controller without states.
    if (const AnimatorStateData* s = FindState(defaultState_)) return s;
    return states_.empty() ? nullptr : &states_.front();
}

std::shared_ptr<const AnimatorController> AnimatorController::BuiltIn(std::string_view path) {
    if (path == "UIAnimation/default/ctrl") {
        // Built on the first request and kept for the life of the program; every caller shares the
        // same const controller, so nothing specific to one animator may be stored in it.
        static const auto panel = [] {
            auto c = std::make_shared<AnimatorController>();
            c->setName("UIAnimation/default/ctrl");
            // The values are name, length in seconds, loop and speed, in the field order of
            // AnimatorStateData; reordering those fields would change what these lines mean.
            c->AddState({"closed", 1, true, 1});
            c->AddState({"opening", 0.25f, false, 1});
            c->AddState({"opened", 1, true, 1});
            c->AddState({"closing", 0.25f, false, 1});
            c->setDefaultState("closed");
            return std::shared_ptr<const AnimatorController>(c);
        }();
        return panel;
    }
    return nullptr;
}

}  // namespace engine
