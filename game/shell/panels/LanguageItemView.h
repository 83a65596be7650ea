// The widgets of one language entry: its box (button and picture), its name and the check mark.
#pragma once

#include "engine/object/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/VView.h"

namespace Lurix {

class LanguageItemView : public VView {
    ENGINE_TYPE(LanguageItemView, VView)

    engine::Handle<engine::Button> bg_button;
    engine::Handle<engine::Image> bg_image;
    engine::Handle<engine::Text> title_text;
    engine::Handle<engine::Image> check_gou_image;

  protected:
    void BindFields() override;
};

}  // namespace Lurix
