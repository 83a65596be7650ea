// A reward cell of the event ladder's screens: an item's picture from the ladder panel's atlas and
// "× count".
#pragma once

#include <cstdint>
#include <string>

#include "engine/object/Handle.h"
#include "game/base/MPoolUIComponent.h"
#include "game/events/panels/ActivityViews.h"

namespace Lurix {

class MItemComponent : public MPoolUIComponent {
    ENGINE_TYPE(MItemComponent, MPoolUIComponent)

    static constexpr const char* kTemplateName = "item_component";

    MItemComponent(engine::SceneObject* parent, const std::string& item_pic, int32_t item_num);
    void InitItem(const std::string& item_pic, int32_t item_num);
    ItemComponentView* view() const { return _view.get(); }

  private:
    engine::Handle<ItemComponentView> _view;
};

}  // namespace Lurix
