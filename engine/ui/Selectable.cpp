// Selectable state and looks.
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiGraphic.h"

namespace engine {

// Keeps the pressed and hovered flags from pointer events and shows the state on the target
// graphic. Changes to the pressed or interactable flag are followed by ApplyLook, which works out
// the whole look from the fields, so it can be called at any time. Hovering is only recorded and
// does not alter the look.
ENGINE_TYPE_DEFINE(Selectable, "Engine.Selectable")

void Selectable::setInteractable(bool on) {
    interactable_ = on;
    // Dropped here so that switching the widget on again does not bring back an old press.
    if (!on) pressed_ = false;
    ApplyLook();
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::AllowsInteraction(sceneObject());
}

UiGraphic* Selectable::targetGraphic() const {
    if (UiGraphic* g = targetGraphic_.get()) return g;
    return GetComponent<UiGraphic>();
}

void Selectable::PointerDown(PointerEvent& event) {
    (void)event;
    if (!IsInteractable()) return;
    pressed_ = true;
    ApplyLook();
}

void Selectable::PointerUp(PointerEvent& event) {
    (void)event;
    // Done without asking IsInteractable, so a press ends even if the widget was blocked while
    // held.
    pressed_ = false;
    ApplyLook();
}

void Selectable::PointerEnter(PointerEvent& event) {
    (void)event;
    hovered_ = true;
}

void Selectable::PointerExit(PointerEvent& event) {
    (void)event;
    hovered_ = false;
}

// Clears the pointer state so that none of it survives until the next enabling; ApplyLook also
// puts a swapped sprite back.
void Selectable::Disabled() {
    pressed_ = false;
    hovered_ = false;
    ApplyLook();
}

void Selectable::ApplyLook() {
    UiGraphic* graphic = targetGraphic();
    tint_ = Color::white();
    if (graphic == nullptr) return;
    // The look follows the button's own flag: a canvas group that blocks taps for a moment (a fade,
    // a panel opening) does not grey its buttons.
    const bool showPressed = pressed_ && interactable_;
    if (transition_ == Transition::ColorTint) {
        tint_ = !interactable_ ? disabledColor_ : (showPressed ? pressedColor_ : normalColor_);
    } else if (transition_ == Transition::SpriteSwap) {
        auto* image = dynamic_cast<Image*>(graphic);
        if (image == nullptr) return;
        // swapped_ makes the swap happen once per press. Without it a second call while pressed
        // would save the pressed sprite as the normal one, and the release could not restore the
        // image.
        if (showPressed && !swapped_ && pressedSprite_) {
            normalSprite_ = image->sprite();
            image->setSprite(pressedSprite_);
            swapped_ = true;
        } else if (!showPressed && swapped_) {
            image->setSprite(normalSprite_);
            swapped_ = false;
        }
    }
    // Reached with white for the None and SpriteSwap transitions, which clears an earlier tint.
    graphic->setTint(tint_);
}

void Selectable::CloneInto(Component& copy, const CloneMap& map) const {
    Component::CloneInto(copy, map);
    auto& c = static_cast<Selectable&>(copy);
    c.interactable_ = interactable_;
    c.targetGraphic_ = map.Map(targetGraphic_);
    c.transition_ = transition_;
    c.normalColor_ = normalColor_;
    c.pressedColor_ = pressedColor_;
    c.disabledColor_ = disabledColor_;
    c.pressedSprite_ = pressedSprite_;
    c.highlightedSprite_ = highlightedSprite_;
    c.disabledSprite_ = disabledSprite_;
}

}  // namespace engine
