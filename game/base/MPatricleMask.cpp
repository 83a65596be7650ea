// The particle-clipping mask.
#include "game/base/MPatricleMask.h"

#include "engine/object/RectTransform.h"
#include "engine/object/SceneObject.h"
#include "engine/particles/ParticleSystemRenderer.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MPatricleMask, "Lurix.MPatricleMask")

void MPatricleMask::Started() {
    engine::Mask::Started();
    UpdateClipRect();
}

void MPatricleMask::RectChanged() {
    engine::Mask::RectChanged();
    const engine::RectTransform* rect = sceneObject() ? sceneObject()->rectTransform() : nullptr;
    if (rect == nullptr) return;
    // Only a change of size moves the bounds the effects were given.
    const engine::Vector2 size(rect->rect().width, rect->rect().height);
    if (size.x == _size.x && size.y == _size.y) return;
    UpdateClipRect();
}

void MPatricleMask::UpdateClipRect() {
    const engine::RectTransform* rect = sceneObject() ? sceneObject()->rectTransform() : nullptr;
    if (rect == nullptr) return;
    _size = engine::Vector2(rect->rect().width, rect->rect().height);
    const auto corners = rect->GetWorldCorners();
    minX = corners[0].x;
    minY = corners[0].y;
    maxX = corners[2].x;
    maxY = corners[2].y;
    // Effects added under the mask later take the bounds at its next change.
    for (engine::ParticleSystemRenderer* renderer :
         sceneObject()->GetComponentsInChildren<engine::ParticleSystemRenderer>(true)) {
        renderer->SetClipRect(engine::Rect(minX, minY, maxX - minX, maxY - minY));
    }
}

}  // namespace Lurix
