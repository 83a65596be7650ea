// The widgets of the settings dialog.
#include "game/shell/panels/SettingView.h"

namespace Lurix {

// Defines the settings dialog's view type and binds its widgets, with the base class's binding run
// before the view's own list.
ENGINE_TYPE_DEFINE(SettingView, "Lurix.SettingView")

void SettingView::BindFields() {
    VView::BindFields();
    // The list holds every handle the header declares, in the same order, so the two can be
    // checked side by side. A handle added to the header but not here is left out of this binding
    // step.
    VIEW_FIELDS(bg_image, bg_button, frame_rect, title_text, close_button, dialog_rect, content_rect,
                icon_image, unique_text, id_text, social_text, connect_button, connect_rect, connect_text,
                message_text, menu_grid, menu_rect, music_text, music_toggle, music_gray_image,
                music_green_image, music_handle_image, music_handle_rect, sound_text, sound_toggle,
                sound_gray_image, sound_green_image, sound_handle_image, sound_handle_rect, notification_text,
                notification_toggle, notification_gray_image, notification_green_image,
                notification_handle_image, notification_handle_rect, restore_button, restore_text,
                language_button, language_text, poker_back_button, poker_back_text, rate_button, rate_text,
                contact_button, contact_text, poker_mark_image, version_text, mask_image, mask_button);
}

}  // namespace Lurix
