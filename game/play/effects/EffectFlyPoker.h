// The glow and trail that follow a new stock card along its flight into the stock: parented to
// the card itself, sorted just under it, hidden with the card until the delay has passed, then
// shown while the halo grows to full size in 0.9 s. Its creator gives it back when the card lands.
#pragma once

#include "engine/object/Handle.h"
#include "engine/object/SceneObject.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "framework/ui/VView.h"
#include "game/base/MPoolUIComponent.h"

namespace Lurix {

class MPokerCardView;
class VPanel;

class EffectFlyPokerView : public VView {
    ENGINE_TYPE(EffectFlyPokerView, VView)

    engine::Handle<engine::SceneObject> par_glow;
    engine::Handle<engine::SceneObject> par_yuan;
    engine::Handle<engine::SceneObject> par_guang;
    engine::Handle<engine::SceneObject> par_glow01;
    engine::Handle<engine::SceneObject> par_trail;

  protected:
    void BindFields() override;
};

class EffectFlyPoker : public MPoolUIComponent {
    ENGINE_TYPE(EffectFlyPoker, MPoolUIComponent)

    static constexpr const char* component_name = "effect_fly_poker";
    static constexpr float kHaloSeconds = 0.9f;

    EffectFlyPoker(MPokerCardView& card, VPanel* panel, float delay);

    EffectFlyPokerView* flyView() const { return _view.get(); }
    void DoDestroy() override;

  private:
    engine::Handle<EffectFlyPokerView> _view;
    engine::TweenPtr _show;
    engine::TweenPtr _halo;
};

}  // namespace Lurix
