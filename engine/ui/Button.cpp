// Button clicks.
#include "engine/ui/Button.h"

namespace engine {

// Pointer clicks and direct calls share Press, which ignores them while the button is inactive or
// not interactable.
ENGINE_TYPE_DEFINE(Button, "Engine.Button")

void Button::PointerClick(PointerEvent& event) {
    (void)event;
    Press();
}

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace engine
