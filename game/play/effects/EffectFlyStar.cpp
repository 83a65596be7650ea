// The flying star.
#include "game/play/effects/EffectFlyStar.h"

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/particles/ParticleSystem.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(EffectFlyStar, "Lurix.EffectFlyStar")

EffectFlyStar::EffectFlyStar(engine::BezierPath* curve, engine::Transform* parent, VPanel* panel)
    : MFlyEffect(kTemplateName, curve, parent) {
    // The star's sprites come from its own atlas, bound when the copy is taken.
    (void)panel;
    // The trail's particle system is optional: if the child or its component is missing, the star
    // still flies, turns and shrinks.
    if (engine::SceneObject* root = sceneobject()) {
        if (engine::SceneObject* trail = root->FindChild("effect_star_transform"))
            _particles = trail->GetComponent<engine::ParticleSystem>();
    }
    if (_particles) _particles->Play();
}

void EffectFlyStar::Start() {
    auto fly = FlyAlong(kFlySeconds);
    // The update callback holds the star, so it stays valid for as long as the tween keeps that
    // callback.
    auto keep = self();
    // The tween weakly: it holds this callback.
    std::weak_ptr<engine::Tween> weakFly = fly;
    fly->OnUpdate([keep, weakFly] {
        auto* star = static_cast<EffectFlyStar*>(keep.get());
        engine::Transform* t = star->transform();
        const auto fly = weakFly.lock();
        // A destroyed star can still be held by the callback, so being alive is not enough to go
        // on.
        if (star->isDestroyed() || t == nullptr || !fly) return;
        // Progress runs from 0 to 1, and a flight of no length counts as finished. Halfway, at
        // 0.75 of 1.5 s, v is 0.5: the star has turned 360 degrees, its scale is 0.63 and new
        // particles start between 1.6 and 1.8.
        const float v = fly->duration() > 0 ? fly->position() / fly->duration() : 1.0f;
        t->setLocalEulerAngles(engine::Vector3(0, 0, kTurnDegrees * v));
        const float scale = 1 + (kEndScale - 1) * v;
        t->setLocalScale(engine::Vector3(scale, scale, 1));
        if (engine::ParticleSystem* p = star->_particles.get()) {
            p->startSize.min = kStartSizeFrom.min + (kStartSizeTo.min - kStartSizeFrom.min) * v;
            p->startSize.max = kStartSizeFrom.max + (kStartSizeTo.max - kStartSizeFrom.max) * v;
        }
    });
    // This runs 3.5 s past the end of the flight, so the trail is not cut off on landing.
    ReturnAfter(kLifeSeconds);
}

}  // namespace Lurix
