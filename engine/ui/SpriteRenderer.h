// A sprite drawn in the scene (not on a canvas): colour, flips and a sorting order among sprites.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/UiSprite.h"
#include "engine/math/Color.h"
#include "engine/object/Component.h"

namespace engine {

class SpriteRenderer : public Component {
    ENGINE_TYPE(SpriteRenderer, Component)
    SpriteRenderer() = default;

    const UiSpritePtr& sprite() const { return sprite_; }
    void setSprite(UiSpritePtr sprite) { sprite_ = std::move(sprite); }
    const Color& color() const { return color_; }
    void setColor(const Color& color) { color_ = color; }
    float alpha() const { return color_.a; }
    void setAlpha(float alpha) { color_.a = alpha; }
    int32_t sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int32_t order) { sortingOrder_ = order; }
    const std::string& sortingLayerName() const { return sortingLayer_; }
    void setSortingLayerName(std::string name) { sortingLayer_ = std::move(name); }
    bool flipX() const { return flipX_; }
    void setFlipX(bool on) { flipX_ = on; }
    bool flipY() const { return flipY_; }
    void setFlipY(bool on) { flipY_ = on; }

    // Enabled renderers, in the order they were enabled: the 3D pass draws them through cameras.
    static const std::vector<SpriteRenderer*>& EnabledRenderers();

  protected:
    void Enabled() override;
    void Disabled() override;
    void CloneInto(Component& copy, const CloneMap& map) const override;

  private:
    UiSpritePtr sprite_;
    Color color_ = Color::white();
    int32_t sortingOrder_ = 0;
    std::string sortingLayer_ = "Default";
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace engine
