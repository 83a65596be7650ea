// The widgets of the settings dialog.
#include "game/shell/panels/SettingView.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(SettingView, "Lurix.SettingView")

void SettingView::BindFields() {
    VView::BindFields();
    Bind("bg_image", bg_image);
    Bind("bg_button", bg_button);
    Bind("frame_rect", frame_rect);
    Bind("title_text", title_text);
    Bind("close_button", close_button);
    Bind("dialog_rect", dialog_rect);
    Bind("content_rect", content_rect);
    Bind("icon_image", icon_image);
    Bind("unique_text", unique_text);
    Bind("id_text", id_text);
    Bind("social_text", social_text);
    Bind("connect_button", connect_button);
    Bind("connect_rect", connect_rect);
    Bind("connect_text", connect_text);
    Bind("message_text", message_text);
    Bind("menu_grid", menu_grid);
    Bind("menu_rect", menu_rect);
    Bind("music_text", music_text);
    Bind("music_toggle", music_toggle);
    Bind("music_gray_image", music_gray_image);
    Bind("music_green_image", music_green_image);
    Bind("music_handle_image", music_handle_image);
    Bind("music_handle_rect", music_handle_rect);
    Bind("sound_text", sound_text);
    Bind("sound_toggle", sound_toggle);
    Bind("sound_gray_image", sound_gray_image);
    Bind("sound_green_image", sound_green_image);
    Bind("sound_handle_image", sound_handle_image);
    Bind("sound_handle_rect", sound_handle_rect);
    Bind("notification_text", notification_text);
    Bind("notification_toggle", notification_toggle);
    Bind("notification_gray_image", notification_gray_image);
    Bind("notification_green_image", notification_green_image);
    Bind("notification_handle_image", notification_handle_image);
    Bind("notification_handle_rect", notification_handle_rect);
    Bind("restore_button", restore_button);
    Bind("restore_text", restore_text);
    Bind("language_button", language_button);
    Bind("language_text", language_text);
    Bind("poker_back_button", poker_back_button);
    Bind("poker_back_text", poker_back_text);
    Bind("rate_button", rate_button);
    Bind("rate_text", rate_text);
    Bind("contact_button", contact_button);
    Bind("contact_text", contact_text);
    Bind("poker_mark_image", poker_mark_image);
    Bind("version_text", version_text);
    Bind("mask_image", mask_image);
    Bind("mask_button", mask_button);
}

}  // namespace Lurix
