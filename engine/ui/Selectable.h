// The base of widgets a person operates (button, toggle, slider): the interactable flag, the
// pressed and hovered state, and the look of each state on its target graphic (a colour tint or
// a swapped sprite). A selectable reacts only while it and every canvas group above it are
// interactable; it still takes the pointer either way, so it blocks what lies below.
#pragma once

#include <cstdint>

#include "engine/assets/UiSprite.h"
#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/Handle.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiGraphic.h"

namespace engine {

class UiGraphic;

enum class Transition : uint8_t { None, ColorTint, SpriteSwap };

class Selectable : public Component,
                   public PointerDownReceiver,
                   public PointerUpReceiver,
                   public PointerEnterReceiver,
                   public PointerExitReceiver,
                   public SelectReceiver {
    ENGINE_TYPE(Selectable, Component)
    Selectable() = default;

    bool interactable() const { return interactable_; }
    void setInteractable(bool on);
    // The flag and every canvas group above.
    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }
    bool isHovered() const { return hovered_; }

    // The graphic whose look follows the state; the one on this object when not set.
    UiGraphic* targetGraphic() const;
    void setTargetGraphic(UiGraphic* graphic) { targetGraphic_ = graphic; }
    Transition transition() const { return transition_; }
    void setTransition(Transition transition) { transition_ = transition; }
    Color normalColor() const { return normalColor_; }
    void setNormalColor(const Color& c) { normalColor_ = c; }
    Color pressedColor() const { return pressedColor_; }
    void setPressedColor(const Color& c) { pressedColor_ = c; }
    Color disabledColor() const { return disabledColor_; }
    void setDisabledColor(const Color& c) { disabledColor_ = c; }
    // The colour tint of the current state (white without a tint transition).
    Color currentTint() const { return tint_; }
    const UiSpritePtr& pressedSprite() const { return pressedSprite_; }
    void setPressedSprite(UiSpritePtr sprite) { pressedSprite_ = std::move(sprite); }
    // The swap sprites by state; the pressed one is what a press shows.
    struct SpriteState {
        UiSpritePtr highlighted;
        UiSpritePtr pressed;
        UiSpritePtr disabled;
    };
    SpriteState spriteState() const { return {highlightedSprite_, pressedSprite_, disabledSprite_}; }
    void setSpriteState(SpriteState state) {
        highlightedSprite_ = std::move(state.highlighted);
        pressedSprite_ = std::move(state.pressed);
        disabledSprite_ = std::move(state.disabled);
    }

    void PointerDown(PointerEvent& event) override;
    void PointerUp(PointerEvent& event) override;
    void PointerEnter(PointerEvent& event) override;
    void PointerExit(PointerEvent& event) override;
    void Select() override {}

  protected:
    void Enabled() override { ApplyLook(); }
    void Disabled() override;
    void CloneInto(Component& copy, const CloneMap& map) const override;
    // Shows the current state on the target graphic.
    void ApplyLook();

  private:
    bool interactable_ = true;
    bool pressed_ = false;
    bool hovered_ = false;
    Handle<UiGraphic> targetGraphic_;
    Transition transition_ = Transition::ColorTint;
    Color normalColor_ = Color::white();
    Color pressedColor_{0.784f, 0.784f, 0.784f, 1};
    Color disabledColor_{0.784f, 0.784f, 0.784f, 0.5f};
    UiSpritePtr pressedSprite_;
    UiSpritePtr highlightedSprite_;
    UiSpritePtr disabledSprite_;
    // The sprite the image had before a swap.
    UiSpritePtr normalSprite_;
    bool swapped_ = false;
    Color tint_ = Color::white();
};

}  // namespace engine
