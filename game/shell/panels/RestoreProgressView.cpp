// The widgets of the restore dialog.
#include "game/shell/panels/RestoreProgressView.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(RestoreProgressView, "Lurix.RestoreProgressView")

void RestoreProgressView::BindFields() {
    VView::BindFields();
    Bind("bg_image", bg_image);
    Bind("bg_button", bg_button);
    Bind("frame_rect", frame_rect);
    Bind("frame_image", frame_image);
    Bind("title_text", title_text);
    Bind("close_button", close_button);
    Bind("local_title_text", local_title_text);
    Bind("local_coin_text", local_coin_text);
    Bind("local_star_text", local_star_text);
    Bind("local_level_caption_text", local_level_caption_text);
    Bind("local_level_text", local_level_text);
    Bind("upload_button", upload_button);
    Bind("upload_text", upload_text);
    Bind("cloud_title_text", cloud_title_text);
    Bind("cloud_coin_text", cloud_coin_text);
    Bind("cloud_star_text", cloud_star_text);
    Bind("cloud_level_caption_text", cloud_level_caption_text);
    Bind("cloud_level_text", cloud_level_text);
    Bind("load_button", load_button);
    Bind("load_text", load_text);
}

}  // namespace Lurix
