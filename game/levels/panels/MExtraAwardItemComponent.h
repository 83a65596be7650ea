// One picked-up item under the win screen's items area: the item's icon from the win panel's
// sheet (the sale tag for a sale key) and its count from two up. It shows what the play has
// already granted.
#pragma once

#include <cstdint>
#include <string>

#include "game/base/MPoolUIComponent.h"

namespace Lurix {

class MExtraAwardItemComponentView;

class MExtraAwardItemComponent : public MPoolUIComponent {
    ENGINE_TYPE(MExtraAwardItemComponent, MPoolUIComponent)

    static constexpr const char* kTemplateName = "extra_award_item_component";

    MExtraAwardItemComponent(int32_t id, int32_t num, bool isSales, engine::SceneObject* parent);

    MExtraAwardItemComponentView* itemView() const { return _view; }
    // The sprite the icon was given.
    const std::string& spriteName() const { return _spriteName; }

  private:
    MExtraAwardItemComponentView* _view = nullptr;
    std::string _spriteName;
};

}  // namespace Lurix
