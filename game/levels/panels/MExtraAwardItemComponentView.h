// The widgets of one picked-up item on the win screen: its animation area, icon and count.
#pragma once

#include "engine/object/Handle.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/VView.h"

namespace Lurix {

class MExtraAwardItemComponentView : public VView {
    ENGINE_TYPE(MExtraAwardItemComponentView, VView)

    engine::Handle<engine::RectTransform> anim_rect;
    engine::Handle<engine::Image> icon_image;
    engine::Handle<engine::Text> count_text;

  protected:
    void BindFields() override;
};

}  // namespace Lurix
