// A toggle: a click flips is-on; every change of is-on raises value changed with the new value.
// A checkmark graphic, when set, is active exactly while the toggle is on.
#pragma once

#include "engine/core/Event.h"
#include "engine/object/Handle.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Toggle : public Selectable, public PointerClickReceiver {
    ENGINE_TYPE(Toggle, Selectable)
    Toggle() = default;

    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Raises value changed when the value changes.
    void setIsOn(bool on);
    // Without raising value changed.
    void SetIsOnWithoutNotify(bool on);
    SceneObject* checkmark() const { return checkmark_.get(); }
    void setCheckmark(SceneObject* checkmark);

    void PointerClick(PointerEvent& event) override;

  protected:
    void CloneInto(Component& copy, const CloneMap& map) const override;

  private:
    void ShowCheckmark();

    bool isOn_ = true;
    Handle<SceneObject> checkmark_;
};

}  // namespace engine
