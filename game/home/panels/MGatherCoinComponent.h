// One harvest coin flying from a crop on the farm to the home panel's coin counter: it waits
// 0.3 s at the crop, then flies 1.3 s (in-cubic) and goes back to the pool; a coin destroyed
// meanwhile (the panel closed) does nothing more.
#pragma once

#include <memory>

#include "engine/anim/Tween.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/base/MPoolUIComponent.h"

namespace Lurix {

class MHomePanel;

class MGatherCoinComponent : public MPoolUIComponent {
    ENGINE_TYPE(MGatherCoinComponent, MPoolUIComponent)

    static constexpr const char* kTemplateName = "gather_coin_component";
    static constexpr float kWait = 0.3f;
    static constexpr float kFlight = 1.3f;

    // Screen points (z ignored); parent: where the coin is placed.
    MGatherCoinComponent(const engine::Vector3& startScreen, const engine::Vector3& endScreen,
                         engine::SceneObject* parent);

    engine::Vector2 startUIPos() const { return _startUIPos; }
    engine::Vector2 endUIPos() const { return _endUIPos; }

    // The wait and the flight; run once the object is shared (the tweens hold it weakly).
    void Launch();

  private:
    engine::Vector2 _startUIPos;
    engine::Vector2 _endUIPos;
    std::weak_ptr<MHomePanel> _homePanel;
};

}  // namespace Lurix
