// The widgets of the card-back choice: the dim and its button, the frame, the title, the close
// button and the viewport whose grid holds one item per card back.
#pragma once

#include "engine/object/Handle.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/VView.h"

namespace Lurix {

class PokerBackStyleView : public VView {
    ENGINE_TYPE(PokerBackStyleView, VView)

    engine::Handle<engine::Image> bg_image;
    engine::Handle<engine::Button> bg_button;
    engine::Handle<engine::RectTransform> frame;
    engine::Handle<engine::Image> frame_bg_image;
    engine::Handle<engine::Text> title_text;
    engine::Handle<engine::Button> close_button;
    engine::Handle<engine::RectTransform> content;
    engine::Handle<engine::RectTransform> viewport;
    engine::Handle<engine::GridLayout> viewport_grid;

  protected:
    void BindFields() override;
};

// One card back of the choice: the whole item is a button, with the back's picture and the check
// mark of the chosen one.
class PokerBackStyleItemView : public VView {
    ENGINE_TYPE(PokerBackStyleItemView, VView)

    engine::Handle<engine::Button> bg_button;
    engine::Handle<engine::Image> bg_image;
    engine::Handle<engine::Image> check_gou_image;

  protected:
    void BindFields() override;
};

}  // namespace Lurix
