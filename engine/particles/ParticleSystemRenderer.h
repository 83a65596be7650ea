// Draws the particle system on its object as textured quads (the sprite, or plain squares) in its
// own sorting order, which the card views shift with the card. A clip rectangle in world units,
// written by a particle-clipping mask above it, keeps the particles inside that mask.
#pragma once

#include <cstdint>

#include "engine/assets/UiSprite.h"
#include "engine/math/Rect.h"
#include "engine/object/DrawnVersion.h"
#include "engine/ui/UiGraphic.h"

namespace engine {

class ParticleSystem;

class ParticleSystemRenderer : public UiGraphic {
    ENGINE_TYPE(ParticleSystemRenderer, UiGraphic)
    ParticleSystemRenderer();

    int32_t sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int32_t order) { drawn::Set(sortingOrder_, order); }
    const UiSpritePtr& sprite() const { return sprite_; }
    void setSprite(UiSpritePtr sprite) { drawn::Set(sprite_, std::move(sprite)); }

    bool clipped() const { return clipped_; }
    // World-space bounds; particles outside are not drawn.
    const Rect& clipRect() const { return clipRect_; }
    void SetClipRect(const Rect& world);
    void ClearClipRect() { clipped_ = false; }

    ParticleSystem* system() const;
    // Particles are never hit by the pointer.
    bool HitsLocalPoint(Vector2, const Rect&) const override { return false; }

  protected:
    void CloneInto(Component& copy, const CloneMap& map) const override;

  private:
    int32_t sortingOrder_ = 0;
    UiSpritePtr sprite_;
    bool clipped_ = false;
    Rect clipRect_;
};

}  // namespace engine
