// The tool basket's information panel, shown from the home queue after the basket's level has
// changed: the baskets of levels 2 to 4 with their rewards, the level bar moving to the new level,
// the arrow over the current basket and the time left. OK leads to the level entry dialog.
#pragma once

#include <cstdint>

#include "engine/object/Handle.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/ui/VView.h"
#include "game/base/MPanel.h"

namespace Lurix {

// Declares the widget handles of the tool basket panel and the panel that works through them. The
// view holds handles and the binding override that belongs to them; text keys, timing and the
// state of a showing sit in the panel. The panel keeps a single handle to its view, so a widget is
// reached in two steps, from panel to view and from view to widget.
class ToolBasketView : public VView {
    ENGINE_TYPE(ToolBasketView, VView)

    engine::Handle<engine::Image> bg_image;
    engine::Handle<engine::Button> bg_button;
    engine::Handle<engine::RectTransform> back_rect;
    engine::Handle<engine::Text> title_label;
    engine::Handle<engine::RectTransform> cur_level_1_rect;
    engine::Handle<engine::Image> item_one_image;
    engine::Handle<engine::Image> tool_basket_one_image;
    engine::Handle<engine::RectTransform> cur_level_2_rect;
    engine::Handle<engine::Image> item_two_image;
    engine::Handle<engine::Image> tool_basket_two_image;
    engine::Handle<engine::RectTransform> cur_level_3_rect;
    engine::Handle<engine::Image> item_three_1_image;
    engine::Handle<engine::Image> item_three_2_image;
    engine::Handle<engine::Image> tool_basket_three_image;
    engine::Handle<engine::Slider> progress_slider;
    engine::Handle<engine::RectTransform> progress_img_rect;
    engine::Handle<engine::RectTransform> progress_line_parent_rect;
    engine::Handle<engine::RectTransform> level_arrow_rect;
    engine::Handle<engine::Slider> time_progress_slider;
    engine::Handle<engine::RectTransform> progress_img_time_rect;
    engine::Handle<engine::Text> time_label;
    engine::Handle<engine::Text> description_label;
    engine::Handle<engine::Button> ok_button;
    engine::Handle<engine::Text> ok_text_label;
    engine::Handle<engine::Button> close_button;
    engine::Handle<engine::Button> help_button;

  protected:
    void BindFields() override;
};

class MToolBasketPanel : public MPanel {
    ENGINE_TYPE(MToolBasketPanel, MPanel)

    static constexpr int32_t kTitleText = 102404;
    static constexpr int32_t kDescriptionText = 102405;
    static constexpr int32_t kOkText = 102406;
    static constexpr float kBarDelay = 0.3f;
    static constexpr float kBarSeconds = 0.6f;

    MToolBasketPanel() : MPanel("tool_basket_panel") {}

    void DoStart() override;
    void DoUpdate() override;
    // Default arguments are picked by the static type of the caller's pointer, not by the override
    // that runs, so keep these equal to the base's. The empty args is a temporary that ends with
    // the call; copy whatever is needed later.
    void Open(bool direct = false, const VArgs& args = {}) override;
    void Opened() override;
    void Close(bool direct = false, bool gcAssetsMemoryWhenClosed = false) override;

    void OnClickCloseButton();
    void OnOkButton();
    void OnHelpButton();

    int32_t originalSliderValue() const { return _originalSliderValue; }

  private:
    // The const covers the panel's own members; the image passed in can still be changed.
    void SetPicture(engine::Image* image, const std::string& name) const;
    void ShowTime();

    engine::Handle<ToolBasketView> _view;
    // These initialisers run once per constructed panel, so an object that is opened again keeps
    // the values of its last showing until code sets them anew.
    int32_t _originalSliderValue = 0;
    // A whole number, so a fractional position loses its fraction when stored here: -300.5 becomes
    // -300.
    int32_t _levelArrowOriginalPos = -300;
    bool isTimeOut = false;
};

}  // namespace Lurix
