// A button: a click (press and release on it) calls its click listeners while it is interactable.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public PointerClickReceiver {
    ENGINE_TYPE(Button, Selectable)
    Button() = default;

    Event<> onClick;

    void PointerClick(PointerEvent& event) override;
    // As if clicked (does nothing while not interactable).
    void Press();
};

}  // namespace engine
