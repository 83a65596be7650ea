// Animator state playback and the list of enabled animators.
#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/anim/TweenManager.h"

namespace engine {

// Plays one controller state at a time and moves between states by name, trigger, bool or reaching
// the end. Enabled animators sit in a shared list that StepAll walks, giving each one scaled or
// unscaled time. A step advances the clock first and then looks for a transition. Every change of
// state goes through Enter, which sets the clock and tells the listeners.
ENGINE_TYPE_DEFINE(Animator, "Engine.Animator")

namespace {
// Holds raw pointers without owning them; Enabled adds an animator and Disabled takes it out.
std::vector<Animator*>& Animators() {
    static std::vector<Animator*> animators;
    return animators;
}
}  // namespace

// The current state points into the controller's data, so it is replaced together with the
// controller. Pending triggers are dropped, while bools are kept.
void Animator::setController(AnimatorControllerPtr controller) {
    controller_ = std::move(controller);
    triggers_.clear();
    Enter(controller_ ? controller_->defaultState() : nullptr, 0);
}

bool Animator::HasState(int32_t layer, std::string_view name) const {
    return layer == 0 && controller_ && controller_->FindState(name) != nullptr;
}

bool Animator::Play(std::string_view name, int32_t layer, float normalizedTime) {
    // There is a single layer: one above 0 is refused, a negative one plays on it. A refused call
    // leaves the current state running.
    if (layer > 0 || !controller_) return false;
    const AnimatorStateData* state = controller_->FindState(name);
    if (state == nullptr) return false;
    transitionLeft_ = 0;
    Enter(state, normalizedTime);
    return true;
}

bool Animator::CrossFade(std::string_view name, float normalizedDuration, int32_t layer,
                         float normalizedTime) {
    if (!Play(name, layer, normalizedTime)) return false;
    // The duration is a fraction of the new state's length: 0.25 of a 2 second state is 0.5
    // seconds. The state itself has already switched.
    transitionLeft_ = std::max(0.0f, normalizedDuration) * (state_ ? state_->length : 0);
    return true;
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int32_t layer) const {
    AnimatorStateInfo info;
    if (layer != 0 || state_ == nullptr) return info;
    info.name = state_->name;
    info.length = state_->length;
    info.loop = state_->loop;
    info.normalizedTime = normalizedTime();
    return info;
}

float Animator::normalizedTime() const {
    if (state_ == nullptr) return 0;
    // A state without length has played through at once.
    return state_->length > 0 ? time_ / state_->length : 1.0f;
}

void Animator::SetTrigger(std::string_view name) {
    // A trigger set twice before it is used is held once and fires one transition.
    if (!GetTrigger(name)) triggers_.emplace_back(name);
}

void Animator::ResetTrigger(std::string_view name) {
    triggers_.erase(std::remove(triggers_.begin(), triggers_.end(), name), triggers_.end());
}

bool Animator::GetTrigger(std::string_view name) const {
    return std::find(triggers_.begin(), triggers_.end(), name) != triggers_.end();
}

void Animator::SetBool(std::string_view name, bool value) {
    for (auto& [n, v] : bools_) {
        if (n == name) {
            v = value;
            return;
        }
    }
    bools_.emplace_back(std::string(name), value);
}

bool Animator::GetBool(std::string_view name) const {
    for (const auto& [n, v] : bools_) {
        if (n == name) return v;
    }
    return false;
}

void Animator::Enter(const AnimatorStateData* state, float normalizedTime) {
    state_ = state;
    time_ = state ? normalizedTime * state->length : 0;
    // Raised last, so handlers see the new state and its time and may themselves switch again.
    if (state != nullptr) onStateEntered.Invoke(state->name);
}

void Animator::Step(float seconds) {
    if (state_ == nullptr) return;
    const float advance = seconds * speed_ * state_->speed;
    time_ += advance;
    if (transitionLeft_ > 0) transitionLeft_ = std::max(0.0f, transitionLeft_ - advance);
    CheckTransitions();
}

void Animator::CheckTransitions() {
    if (!controller_ || state_ == nullptr) return;
    // The first match in the controller's order wins, and at most one is taken per step. An empty
    // from matches whatever state is current.
    for (const AnimatorTransition& t : controller_->transitions()) {
        if (!t.from.empty() && t.from != state_->name) continue;
        // End transitions wait for a full play-through, so a looping state never takes one.
        if (t.atEnd && (state_->loop || normalizedTime() < 1)) continue;
        if (!t.condition.empty()) {
            const bool isTrigger = GetTrigger(t.condition);
            if (!isTrigger && !GetBool(t.condition)) continue;
            // A trigger is used up here, while a bool stays set and can match again next step.
            if (isTrigger) ResetTrigger(t.condition);
        } else if (!t.atEnd) {
            continue;
        }
        const AnimatorStateData* next = controller_->FindState(t.to);
        if (next == nullptr) continue;
        Enter(next, 0);
        return;
    }
}

void Animator::StepAll(float deltaTime, float unscaledDeltaTime) {
    // Walks a copy because state handlers may enable or disable animators; one enabled meanwhile
    // waits for the next pass.
    const std::vector<Animator*> animators = Animators();
    for (Animator* a : animators) {
        // An animator disabled by an earlier one's handler has left the list.
        if (std::find(Animators().begin(), Animators().end(), a) == Animators().end()) continue;
        a->Step(a->updateMode_ == AnimatorUpdateMode::UnscaledTime ? unscaledDeltaTime : deltaTime);
    }
}

void Animator::Enabled() {
    TweenManager::Current();
    Animators().push_back(this);
    triggers_.clear();
    transitionLeft_ = 0;
    // Enabling restarts from the default state instead of resuming, though bools survive.
    Enter(controller_ ? controller_->defaultState() : nullptr, 0);
}

void Animator::Disabled() {
    auto& list = Animators();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void Animator::CloneInto(Component& copy, const CloneMap& map) const {
    Component::CloneInto(copy, map);
    auto& c = static_cast<Animator&>(copy);
    // Settings and bools are copied; the running state, its time and pending triggers are not, as
    // Enabled sets those up.
    c.controller_ = controller_;
    c.updateMode_ = updateMode_;
    c.speed_ = speed_;
    c.bools_ = bools_;
}

}  // namespace engine
