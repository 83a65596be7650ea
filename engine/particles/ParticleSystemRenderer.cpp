// The particle renderer.
#include "engine/particles/ParticleSystemRenderer.h"

#include "engine/object/SceneObject.h"
#include "engine/particles/ParticleSystem.h"

namespace engine {

// Holds how a particle system is drawn, while system() looks the system up on the scene object at
// each call, so no pointer to it is kept here.
ENGINE_TYPE_DEFINE(ParticleSystemRenderer, "Engine.ParticleSystemRenderer")

ParticleSystemRenderer::ParticleSystemRenderer() {
    setRaycastTarget(false);
}

void ParticleSystemRenderer::SetClipRect(const Rect& world) {
    // ClearClipRect leaves this rectangle in place, so it counts only while clipped() is true.
    drawn::Set(clipRect_, world);
    drawn::Set(clipped_, true);
}

ParticleSystem* ParticleSystemRenderer::system() const {
    return sceneObject() != nullptr ? sceneObject()->GetComponent<ParticleSystem>() : nullptr;
}

void ParticleSystemRenderer::CloneInto(Component& copy, const CloneMap& map) const {
    UiGraphic::CloneInto(copy, map);
    auto& c = static_cast<ParticleSystemRenderer&>(copy);
    c.sortingOrder_ = sortingOrder_;
    c.sprite_ = sprite_;
    c.clipped_ = clipped_;
    c.clipRect_ = clipRect_;
}

}  // namespace engine
