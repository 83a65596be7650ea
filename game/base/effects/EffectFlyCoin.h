// A coin flying along a reward curve: half a second, then it shrinks to nothing and goes back to
// the component pool.
#pragma once

#include <memory>

#include "engine/object/Handle.h"
#include "engine/ui/Image.h"
#include "framework/ui/VView.h"
#include "game/base/effects/MFlyEffect.h"

namespace Lurix {

class EffectFlyCoinView : public VView {
    ENGINE_TYPE(EffectFlyCoinView, VView)

    engine::Handle<engine::Image> coin_image;

  protected:
    void BindFields() override;
};

class EffectFlyCoin : public MFlyEffect {
    ENGINE_TYPE(EffectFlyCoin, MFlyEffect)

    static constexpr const char* kTemplateName = "effect_fly_coin";
    static constexpr float kFlySeconds = 0.5f;

    // Starts at once; the caller places it at the curve's start and need not keep it.
    static std::shared_ptr<EffectFlyCoin> Create(engine::BezierPath* curve, engine::Transform* parent,
                                                 VPanel* panel) {
        return Launch<EffectFlyCoin>(curve, parent, panel);
    }

    EffectFlyCoin(engine::BezierPath* curve, engine::Transform* parent, VPanel* panel);

    EffectFlyCoinView* coinView() const { return GetView<EffectFlyCoinView>(); }

  protected:
    void Start() override;
};

}  // namespace Lurix
