// The coin of a combo award flying along a curve in half a second: on arrival it runs its
// callback, and two seconds later it goes back to the component pool. Its creator binds its sprites.
#pragma once

#include <functional>
#include <memory>

#include "game/base/effects/MFlyEffect.h"

namespace Lurix {

class MEffectComboCoin : public MFlyEffect {
    ENGINE_TYPE(MEffectComboCoin, MFlyEffect)

    static constexpr const char* kTemplateName = "effect_combo_coin";
    static constexpr float kFlySeconds = 0.5f;
    // Unscaled seconds it stays after landing before it goes back to the pool.
    static constexpr float kStaySeconds = 2.0f;

    static std::shared_ptr<MEffectComboCoin> Create(engine::BezierPath* curve, engine::Transform* parent,
                                                    std::function<void()> callback) {
        return Launch<MEffectComboCoin>(curve, parent, std::move(callback));
    }

    MEffectComboCoin(engine::BezierPath* curve, engine::Transform* parent, std::function<void()> callback);

  protected:
    void Start() override;

  private:
    std::function<void()> _callback;
};

}  // namespace Lurix
