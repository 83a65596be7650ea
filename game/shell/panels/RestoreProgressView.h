// The widgets of the restore dialog: dim and frame, title, close button, and the device and cloud columns
// (heading, coins, stars, level) with the keep and load buttons.
#pragma once

#include "engine/object/Handle.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/VView.h"

namespace Lurix {

class RestoreProgressView : public VView {
    ENGINE_TYPE(RestoreProgressView, VView)

    engine::Handle<engine::Image> bg_image;
    engine::Handle<engine::Button> bg_button;
    engine::Handle<engine::RectTransform> frame_rect;
    engine::Handle<engine::Image> frame_image;
    engine::Handle<engine::Text> title_text;
    engine::Handle<engine::Button> close_button;
    engine::Handle<engine::Text> local_title_text;
    engine::Handle<engine::Text> local_coin_text;
    engine::Handle<engine::Text> local_star_text;
    engine::Handle<engine::Text> local_level_caption_text;
    engine::Handle<engine::Text> local_level_text;
    engine::Handle<engine::Button> upload_button;
    engine::Handle<engine::Text> upload_text;
    engine::Handle<engine::Text> cloud_title_text;
    engine::Handle<engine::Text> cloud_coin_text;
    engine::Handle<engine::Text> cloud_star_text;
    engine::Handle<engine::Text> cloud_level_caption_text;
    engine::Handle<engine::Text> cloud_level_text;
    engine::Handle<engine::Button> load_button;
    engine::Handle<engine::Text> load_text;

  protected:
    void BindFields() override;
};

}  // namespace Lurix
