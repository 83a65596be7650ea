// The shadow a card casts while it moves: a pooled copy beside the card (under the card's parent),
// drawn just under the whole card, larger and further to the lower right the more the card's
// scale pulse lifts it, and narrow while the card is seen edge-on in its flip.
#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Handle.h"
#include "engine/ui/Canvas.h"
#include "game/base/MPoolUIComponent.h"

namespace Lurix {

class MPokerCardView;

class MPokerShadow : public MPoolUIComponent {
    ENGINE_TYPE(MPokerShadow, MPoolUIComponent)

    static constexpr const char* component_name = "poker_shadow";

    MPokerShadow(MPokerCardView& target, engine::SceneObject* parent);

    void setOrderInLayer(int32_t order);
    int32_t orderInLayer() const;
    // Follows the card's place, turn and lift.
    void Track();
    void SetShown(bool shown);
    bool shown() const;
    float threshold() const { return _threshold; }

  private:
    engine::Handle<engine::Canvas> _canvas;
    MPokerCardView* _target;
    engine::Vector3 _offsetPos{35, -50, 0};
    float _threshold = 0;
};

}  // namespace Lurix
