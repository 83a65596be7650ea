// A sprite drawn in the rectangle: simple, nine-sliced, tiled or filled by an amount.
#pragma once

#include <cstdint>

#include "engine/assets/UiSprite.h"
#include "engine/object/DrawnVersion.h"
#include "engine/ui/UiGraphic.h"

namespace engine {

enum class ImageType : uint8_t { Simple, Sliced, Tiled, Filled };
enum class FillMethod : uint8_t { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Image : public UiGraphic {
    ENGINE_TYPE(Image, UiGraphic)
    Image() = default;

    const UiSpritePtr& sprite() const { return sprite_; }
    void setSprite(UiSpritePtr sprite) { drawn::Set(sprite_, std::move(sprite)); }
    ImageType type() const { return type_; }
    void setType(ImageType type) { drawn::Set(type_, type); }
    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod method) { drawn::Set(fillMethod_, method); }
    // 0 to 1; clamped.
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount);
    // 0: from the left (bottom), 1: from the right (top).
    int32_t fillOrigin() const { return fillOrigin_; }
    void setFillOrigin(int32_t origin) { drawn::Set(fillOrigin_, origin); }
    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool on) { drawn::Set(preserveAspect_, on); }

    // Sizes the rectangle to the sprite's pixels.
    void SetNativeSize();
    // A filled image only takes hits in its filled part (linear fills).
    bool HitsLocalPoint(Vector2 local, const Rect& rect) const override;

  protected:
    void CloneInto(Component& copy, const CloneMap& map) const override;

  private:
    UiSpritePtr sprite_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    float fillAmount_ = 1;
    int32_t fillOrigin_ = 0;
    bool preserveAspect_ = false;
};

}  // namespace engine
