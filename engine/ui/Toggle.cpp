// Toggle state.
#include "engine/ui/Toggle.h"

namespace engine {

// Stores the on state and keeps the checkmark in step with it. Clicks go through setIsOn(), which
// stores the state and updates the checkmark before raising the event, so listeners already see
// the new state.
ENGINE_TYPE_DEFINE(Toggle, "Engine.Toggle")

void Toggle::setIsOn(bool on) {
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowCheckmark();
}

void Toggle::setCheckmark(SceneObject* checkmark) {
    checkmark_ = checkmark;
    ShowCheckmark();
}

void Toggle::ShowCheckmark() {
    if (SceneObject* mark = checkmark_.get()) mark->SetActive(isOn_);
}

void Toggle::PointerClick(PointerEvent& event) {
    (void)event;
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    setIsOn(!isOn_);
}

void Toggle::CloneInto(Component& copy, const CloneMap& map) const {
    Selectable::CloneInto(copy, map);
    auto& c = static_cast<Toggle&>(copy);
    c.isOn_ = isOn_;
    // Goes through the clone map, not straight across like the flag.
    c.checkmark_ = map.Map(checkmark_);
}

}  // namespace engine
