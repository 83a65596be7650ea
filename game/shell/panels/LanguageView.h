// The widgets of the language dialog: dim and frame, the title, the close button and the grid of languages.
#pragma once

#include "engine/object/Handle.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/VView.h"

namespace Lurix {

class LanguageView : public VView {
    ENGINE_TYPE(LanguageView, VView)

    engine::Handle<engine::Image> bg_image;
    engine::Handle<engine::Button> bg_button;
    engine::Handle<engine::RectTransform> frame_rect;
    engine::Handle<engine::Text> title_text;
    engine::Handle<engine::Button> close_button;
    engine::Handle<engine::RectTransform> dialog_rect;
    engine::Handle<engine::RectTransform> content_rect;
    engine::Handle<engine::GridLayout> content_grid;

  protected:
    void BindFields() override;
};

}  // namespace Lurix
