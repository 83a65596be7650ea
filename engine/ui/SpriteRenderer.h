// A sprite drawn in the scene (not on a canvas): colour, flips and a sorting order among sprites.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/UiSprite.h"
#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/DrawnVersion.h"

namespace engine {

class SpriteRenderer : public Component {
    ENGINE_TYPE(SpriteRenderer, Component)
    SpriteRenderer() = default;

    const UiSpritePtr& sprite() const { return sprite_; }
    void setSprite(UiSpritePtr sprite) {
        if (drawn::Assign(sprite_, std::move(sprite))) NoteChange();
    }
    const Color& color() const { return color_; }
    void setColor(const Color& color) {
        if (drawn::Assign(color_, color)) NoteChange();
    }
    float alpha() const { return color_.a; }
    void setAlpha(float alpha) {
        if (drawn::Assign(color_.a, alpha)) NoteChange();
    }
    int32_t sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int32_t order) {
        if (drawn::Assign(sortingOrder_, order)) NoteChange();
    }
    const std::string& sortingLayerName() const { return sortingLayer_; }
    void setSortingLayerName(std::string name) {
        if (drawn::Assign(sortingLayer_, std::move(name))) NoteChange();
    }
    bool flipX() const { return flipX_; }
    void setFlipX(bool on) {
        if (drawn::Assign(flipX_, on)) NoteChange();
    }
    bool flipY() const { return flipY_; }
    void setFlipY(bool on) {
        if (drawn::Assign(flipY_, on)) NoteChange();
    }

    // Enabled renderers, in the order they were enabled: the 3D pass draws them through cameras.
    static const std::vector<SpriteRenderer*>& EnabledRenderers();

  protected:
    void Enabled() override;
    void Disabled() override;
    void CloneInto(Component& copy, const CloneMap& map) const override;

  private:
    // A setting changed: the world's picture, or the canvas' above a rectangle.
    void NoteChange();

    UiSpritePtr sprite_;
    Color color_ = Color::white();
    int32_t sortingOrder_ = 0;
    std::string sortingLayer_ = "Default";
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace engine
