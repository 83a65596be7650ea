// Sprite renderer registration and copying.
#include "engine/ui/SpriteRenderer.h"

#include <algorithm>

#include "engine/object/Transform.h"

namespace engine {

// Keeps one list of the enabled renderers, which the enable and disable callbacks fill and empty,
// and passes on reports that something drawn has changed.
ENGINE_TYPE_DEFINE(SpriteRenderer, "Engine.SpriteRenderer")

namespace {
std::vector<SpriteRenderer*>& RendererList() {
    // Built on first use, so it doesn't depend on the order in which globals start.
    static std::vector<SpriteRenderer*> list;
    return list;
}
}  // namespace

void SpriteRenderer::NoteChange() {
    if (Transform* t = transform()) {
        t->NoteDrawnChange();
    } else {
        drawn::NoteChange();
    }
}

const std::vector<SpriteRenderer*>& SpriteRenderer::EnabledRenderers() {
    return RendererList();
}

void SpriteRenderer::Enabled() {
    RendererList().push_back(this);
}

void SpriteRenderer::Disabled() {
    auto& list = RendererList();
    // The remaining renderers keep their order; a renderer not in the list changes nothing.
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void SpriteRenderer::CloneInto(Component& copy, const CloneMap& map) const {
    Component::CloneInto(copy, map);
    auto& c = static_cast<SpriteRenderer&>(copy);
    // The list isn't touched here: a copy joins it through its own Enabled().
    c.sprite_ = sprite_;
    c.color_ = color_;
    c.sortingOrder_ = sortingOrder_;
    c.sortingLayer_ = sortingLayer_;
    c.flipX_ = flipX_;
    c.flipY_ = flipY_;
}

}  // namespace engine
