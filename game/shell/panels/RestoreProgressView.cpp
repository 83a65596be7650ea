// The widgets of the restore dialog.
#include "game/shell/panels/RestoreProgressView.h"

namespace Lurix {

// Binds the restore dialog's widgets: BindFields lets VView bind first, then hands this view's
// handles to VIEW_FIELDS.
ENGINE_TYPE_DEFINE(RestoreProgressView, "Lurix.RestoreProgressView")

void RestoreProgressView::BindFields() {
    VView::BindFields();
    // The list names all twenty handles the header declares; a new one has to be added here too.
    VIEW_FIELDS(bg_image, bg_button, frame_rect, frame_image, title_text, close_button, local_title_text,
                local_coin_text, local_star_text, local_level_caption_text, local_level_text, upload_button,
                upload_text, cloud_title_text, cloud_coin_text, cloud_star_text, cloud_level_caption_text,
                cloud_level_text, load_button, load_text);
}

}  // namespace Lurix
