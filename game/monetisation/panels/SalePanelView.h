// The widgets of the sale panel: coins, title, close, the list of running offers and the single offer.
#pragma once

#include "engine/object/Handle.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/VView.h"
#include "game/base/MPatricleMask.h"

namespace Lurix {

class SalePanelView : public VView {
    ENGINE_TYPE(SalePanelView, VView)

    engine::Handle<engine::Image> bg_image;
    engine::Handle<engine::Text> coin_text;
    engine::Handle<engine::RectTransform> coin_rect;
    engine::Handle<engine::RectTransform> coin_bg_rect;
    engine::Handle<engine::Text> title_text;
    engine::Handle<engine::Button> close_button;
    // The list's viewport: it clips the pages and their effects, and scrolls them by drag.
    engine::Handle<MPatricleMask> scroll_rect_mpatriclemask;
    engine::Handle<engine::RectTransform> content_rect;
    engine::Handle<engine::RectTransform> list_layout_rect;
    engine::Handle<engine::RectTransform> one_content_rect;
    engine::Handle<engine::RectTransform> one_content_layout_rect;
    engine::Handle<engine::Button> bg_button;

  protected:
    void BindFields() override;
};

}  // namespace Lurix
