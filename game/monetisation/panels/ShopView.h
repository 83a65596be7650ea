// The shop's widgets: dim, coin counter, title, close button, the content and its two item parents.
#pragma once

#include "engine/object/Handle.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/VView.h"

namespace Lurix {

// Holds the widget handles of the shop screen itself, not those of the packs in it. Packs have
// their own views, ShopHighItemView for wide ones and ShopLowItemView for half-width ones, and the
// two parent rects keep the two kinds apart.
class ShopView : public VView {
    ENGINE_TYPE(ShopView, VView)

    engine::Handle<engine::Image> bg_image;
    engine::Handle<engine::Button> bg_button;
    engine::Handle<engine::RectTransform> coin_bg_rect;
    engine::Handle<engine::Text> coin_text;
    engine::Handle<engine::RectTransform> coin_rect;
    // Held as a plain rect; a layout component on it has to be fetched from its object.
    engine::Handle<engine::RectTransform> coin_fitter;
    engine::Handle<engine::Text> title_text;
    engine::Handle<engine::Button> close_button;
    engine::Handle<engine::RectTransform> content_rect;
    engine::Handle<engine::RectTransform> parent_high_rect;
    engine::Handle<engine::RectTransform> parent_low_rect;

  protected:
    void BindFields() override;
};

}  // namespace Lurix
