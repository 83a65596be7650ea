// The base of the reward fly effects: a pooled copy of an effect template under a parent that
// flies along a Bezier curve on unscaled time (a paused game clock does not hold it back) and
// gives itself back to the component pool when it is done.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/BezierPath.h"
#include "engine/anim/Tween.h"
#include "engine/math/Vector2.h"
#include "engine/object/Handle.h"
#include "engine/object/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "game/base/MPoolUIComponent.h"

namespace Lurix {

class VPanel;

class MFlyEffect : public MPoolUIComponent {
    ENGINE_TYPE(MFlyEffect, MPoolUIComponent)

    // Builds the effect and starts it. The effect's own tweens keep it alive until it has given
    // itself back, so the caller may place it and drop the pointer.
    template <class T, class... Args>
    static std::shared_ptr<T> Launch(Args&&... args) {
        auto effect = std::make_shared<T>(std::forward<Args>(args)...);
        static_cast<MFlyEffect&>(*effect).Start();
        return effect;
    }

    MFlyEffect(const std::string& templateName, engine::BezierPath* curve, engine::Transform* parent);

    engine::BezierPath* curve() const { return _curve.get(); }
    // Stands the copy at a point of its parent's plane, in the terms the curve's points use.
    void PlaceAt(engine::Vector2 local);

    // Gives the copy back to its pool and stops what the effect still has running.
    void DoDestroy() override;

  protected:
    // Runs once the effect is held by a shared pointer.
    virtual void Start() = 0;
    // Binds the sprites of the copy from the panel's own atlas, when it has one.
    void BindPanelAtlas(const VPanel* panel);
    // Moves the copy's anchored position along the curve from fraction 0 to 1, linear, unscaled;
    // without a copy, only waits as long. Callbacks set on the tween may hold the effect.
    engine::TweenPtr FlyAlong(float duration);
    // The same, also calling `step` with the flight's fraction (0 to 1) on every update while the
    // effect lives: what else the flight drives follows the same value.
    engine::TweenPtr FlyAlong(float duration, std::function<void(MFlyEffect&, float)> step);
    // Sets the particles' start size bounds to the point v (0 to 1) between two pairs of bounds.
    static void LerpStartSize(engine::ParticleSystem* particles, engine::MinMaxFloat from,
                              engine::MinMaxFloat to, float v);
    // Gives the effect back after that many unscaled seconds, whatever else it is doing.
    void ReturnAfter(float seconds);
    // Keeps a tween to stop when the effect is given back early.
    void Track(const engine::TweenPtr& tween);
    std::shared_ptr<MFlyEffect> self() { return SharedAs<MFlyEffect>(); }

  private:
    engine::Handle<engine::BezierPath> _curve;
    std::vector<std::weak_ptr<engine::Tween>> _tweens;
};

}  // namespace Lurix
