// Shared behaviour of the reward fly effects.
#include "game/base/effects/MFlyEffect.h"

#include "engine/anim/Tweens.h"
#include "framework/ui/VPanel.h"

namespace Lurix {

// Flies an effect's pooled copy along its curve and lets subclasses hang size changes and a
// delayed return on the same flight. Each flight and delayed return goes through Track, which
// holds the tween weakly, while the callbacks made here hold the effect strongly and test
// isDestroyed before acting. DoDestroy ends both sides: it gives the copy back and kills the
// tweens still alive.
ENGINE_TYPE_DEFINE(MFlyEffect, "Lurix.MFlyEffect")

MFlyEffect::MFlyEffect(const std::string& templateName, engine::BezierPath* curve, engine::Transform* parent)
    : MPoolUIComponent(templateName, parent != nullptr ? parent->sceneObject() : nullptr), _curve(curve) {}

void MFlyEffect::PlaceAt(engine::Vector2 local) {
    // Only x and y change; the copy keeps its own depth.
    if (engine::RectTransform* rect = recttransform())
        rect->setLocalPosition({local.x, local.y, rect->localPosition().z});
}

void MFlyEffect::BindPanelAtlas(const VPanel* panel) {
    if (panel != nullptr) RecoverSprites(panel->spriteAtlas());
}

engine::TweenPtr MFlyEffect::FlyAlong(float duration) {
    engine::TweenPtr tween;
    if (engine::RectTransform* rect = recttransform()) {
        tween = engine::Tweens::AnchorPath(rect, _curve.get(), duration);
        tween->SetEase(engine::Ease::Linear).SetUnscaled();
    } else {
        // Without a copy (template not in the pool) the effect still keeps its timing.
        tween = engine::Tweens::DelayedCall(duration, nullptr, true);
    }
    Track(tween);
    return tween;
}

engine::TweenPtr MFlyEffect::FlyAlong(float duration, std::function<void(MFlyEffect&, float)> step) {
    engine::TweenPtr fly = FlyAlong(duration);
    auto keep = self();
    // The tween weakly: it holds this callback.
    std::weak_ptr<engine::Tween> weakFly = fly;
    fly->OnUpdate([keep, weakFly, step = std::move(step)] {
        const auto tween = weakFly.lock();
        if (keep->isDestroyed() || !tween) return;
        // A flight of zero length counts as landed, which avoids dividing by zero; 0.75 s into a
        // 1.5 s flight gives 0.5.
        step(*keep, tween->duration() > 0 ? tween->position() / tween->duration() : 1.0f);
    });
    return fly;
}

void MFlyEffect::LerpStartSize(engine::ParticleSystem* particles, engine::MinMaxFloat from,
                               engine::MinMaxFloat to, float v) {
    if (particles == nullptr) return;
    // From {2.6, 2.8} to {1, 1}, v = 0.5 gives bounds of 1.8 and 1.9.
    particles->startSize.min = from.min + (to.min - from.min) * v;
    particles->startSize.max = from.max + (to.max - from.max) * v;
}

void MFlyEffect::ReturnAfter(float seconds) {
    auto keep = self();
    Track(engine::Tweens::DelayedCall(
        seconds,
        [keep] {
            if (!keep->isDestroyed()) keep->DoDestroy();
        },
        true));
}

void MFlyEffect::Track(const engine::TweenPtr& tween) {
    if (tween) _tweens.push_back(tween);
}

void MFlyEffect::DoDestroy() {
    if (isDestroyed()) return;
    // Taken first: a kill runs callbacks that may come back here.
    auto tweens = std::move(_tweens);
    // A moved-from vector has unspecified contents, so it is emptied explicitly before anything
    // can track a new tween.
    _tweens.clear();
    MPoolUIComponent::DoDestroy();
    for (const auto& weak : tweens) {
        // Tweens that have already gone fail the lock and are skipped.
        if (const auto tween = weak.lock()) tween->Kill();
    }
}

}  // namespace Lurix
