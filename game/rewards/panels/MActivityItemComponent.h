// The tool basket's strip in the level entry dialog while the basket runs: the basket of the
// player's step with its name; a tap opens the basket's help page in place of the dialog.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Subscription.h"
#include "engine/object/Handle.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/ui/VView.h"
#include "game/base/MPoolUIComponent.h"

namespace Lurix {

class ActivityItemComponentView : public VView {
    ENGINE_TYPE(ActivityItemComponentView, VView)

    engine::Handle<engine::Button> tool_basket_btn_button;
    engine::Handle<engine::RectTransform> tool_basket_btn_rect;
    engine::Handle<engine::Image> act_image_image;
    engine::Handle<engine::Text> act_name_label;
    engine::Handle<engine::Image> act_item_image;
    engine::Handle<engine::Slider> time_progress_slider;
    engine::Handle<engine::RectTransform> progress_img_time_rect;
    engine::Handle<engine::Text> time_label;
    engine::Handle<engine::Image> clock_image;
    engine::Handle<engine::RectTransform> layout_two_item_rect;
    engine::Handle<engine::Image> act_item_1_image;
    engine::Handle<engine::Image> act_item_2_image;
    engine::Handle<engine::Text> no_item_text_label;

  protected:
    void BindFields() override;
};

class MActivityItemComponent : public MPoolUIComponent {
    ENGINE_TYPE(MActivityItemComponent, MPoolUIComponent)

    static constexpr const char* kTemplateName = "activity_item_component";
    static constexpr int32_t kNameText = 102402;
    static constexpr int32_t kNoItemText = 102403;
    // The atlas the baskets' pictures come from.
    static constexpr const char* kBasketAtlas = "balance";

    explicit MActivityItemComponent(engine::SceneObject* parent);

    // The basket picture of the player's step (the template's own at the first step).
    void InitItem();
    void OnItemClick();
    // Every 30th frame while the basket runs: the time left on the strip's bar and label.
    void DoUpdate() override;
    void DoDestroy() override;

  private:
    void SetPicture(engine::Image* image, const std::string& name) const;

    engine::Subscription _clickSubscription;
};

}  // namespace Lurix
