// Sprite renderer registration and copying.
#include "engine/ui/SpriteRenderer.h"

namespace engine {

ENGINE_TYPE_DEFINE(SpriteRenderer, "Engine.SpriteRenderer")

void SpriteRenderer::CloneInto(Component& copy, const CloneMap& map) const {
    Component::CloneInto(copy, map);
    auto& c = static_cast<SpriteRenderer&>(copy);
    c.sprite_ = sprite_;
    c.color_ = color_;
    c.sortingOrder_ = sortingOrder_;
    c.sortingLayer_ = sortingLayer_;
    c.flipX_ = flipX_;
    c.flipY_ = flipY_;
}

}  // namespace engine
