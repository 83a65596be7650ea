// The increase card's effect: a glow in its suit's colour whose texture scrolls while the card is
// face up, and a mask over the face that hides the number while it changes.
#pragma once

#include <cstdint>

#include "engine/anim/Tween.h"
#include "engine/object/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "game/play/views/MPlayAbleCtrl.h"

namespace Lurix {

class MIncreasePlayAbleCtrl : public MPlayAbleCtrl {
    ENGINE_TYPE(MIncreasePlayAbleCtrl, MPlayAbleCtrl)
    MIncreasePlayAbleCtrl() = default;

    static constexpr const char* component_name = "poker_increase";
    static constexpr float kScrollSeconds = 2;
    static constexpr float kMaskSeconds = 0.2f;

    // Spades and clubs glow blue, hearts and diamonds red; the glow's texture starts scrolling.
    void OnOpen(int32_t value);
    // Both glows hidden, the scroll stopped.
    void OnClose();
    // The mask fades in over the face; cb runs once it covers it.
    void ToChangeNum(CallBack cb);
    // The mask fades out and hides; then cb (when given).
    void ChangeOver(CallBack cb);
    void ToHide(CallBack cb) { (void)cb; }

    // Set by the template's "_freezeFrameIndex"; nothing reads it.
    int32_t _freezeFrameIndex = 0;
    engine::TweenPtr tween;
    // The template's "face/red_effect", "face/blue_effect" and "face/mask", found at set-up.
    engine::Handle<engine::RawImage> redEffect;
    engine::Handle<engine::RawImage> blueEffect;
    engine::Handle<engine::Image> mask;

  protected:
    void SetUpKind() override;
    void Destroyed() override;
    void CloneInto(engine::Component& copy, const engine::CloneMap& map) const override;

  private:
    void FindWidgets();
    engine::TweenPtr _maskTween;
};

}  // namespace Lurix
