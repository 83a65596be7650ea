// The widgets of one reward entry: the item icon and its count.
#pragma once

#include "engine/object/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/VView.h"

namespace Lurix {

class DisplayItemView : public VView {
    ENGINE_TYPE(DisplayItemView, VView)

    engine::Handle<engine::Image> icon_image;
    engine::Handle<engine::Text> num_text;

  protected:
    void BindFields() override;
};

}  // namespace Lurix
