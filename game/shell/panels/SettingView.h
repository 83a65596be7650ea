// The widgets of the settings dialog: dim and frame, the id and account rows, the music, sound and
// notification switches (each a track, its green filled part and a handle), the menu of buttons, the version
// and the blocking mask.
#pragma once

#include "engine/object/Handle.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/ui/VView.h"

namespace Lurix {

// Holds typed handles to the settings dialog's widgets and has no behaviour beyond binding them.
// BindFields passes every handle to the framework's field macro, so code that reads one should run
// after binding. The music, sound and notification switches repeat one set of six handles under
// different prefixes.
class SettingView : public VView {
    // No access label stands between this macro and the fields, so their access is whatever the
    // macro leaves in force.
    ENGINE_TYPE(SettingView, VView)

    engine::Handle<engine::Image> bg_image;
    engine::Handle<engine::Button> bg_button;
    engine::Handle<engine::RectTransform> frame_rect;
    engine::Handle<engine::Text> title_text;
    engine::Handle<engine::Button> close_button;
    engine::Handle<engine::RectTransform> dialog_rect;
    engine::Handle<engine::RectTransform> content_rect;
    engine::Handle<engine::Image> icon_image;
    engine::Handle<engine::Text> unique_text;
    engine::Handle<engine::Text> id_text;
    engine::Handle<engine::Text> social_text;
    // The button, its rect and its label are separate handles because each is a different
    // component type.
    engine::Handle<engine::Button> connect_button;
    engine::Handle<engine::RectTransform> connect_rect;
    engine::Handle<engine::Text> connect_text;
    engine::Handle<engine::Text> message_text;
    engine::Handle<engine::GridLayout> menu_grid;
    engine::Handle<engine::RectTransform> menu_rect;
    // Label, toggle, gray image, green image, handle image and handle rect: sound and notification
    // repeat this set in the same order. A part added to one switch usually needs its match in the
    // other two and in the bind list.
    engine::Handle<engine::Text> music_text;
    engine::Handle<engine::Toggle> music_toggle;
    engine::Handle<engine::Image> music_gray_image;
    engine::Handle<engine::Image> music_green_image;
    engine::Handle<engine::Image> music_handle_image;
    engine::Handle<engine::RectTransform> music_handle_rect;
    engine::Handle<engine::Text> sound_text;
    engine::Handle<engine::Toggle> sound_toggle;
    engine::Handle<engine::Image> sound_gray_image;
    engine::Handle<engine::Image> sound_green_image;
    engine::Handle<engine::Image> sound_handle_image;
    engine::Handle<engine::RectTransform> sound_handle_rect;
    engine::Handle<engine::Text> notification_text;
    engine::Handle<engine::Toggle> notification_toggle;
    engine::Handle<engine::Image> notification_gray_image;
    engine::Handle<engine::Image> notification_green_image;
    engine::Handle<engine::Image> notification_handle_image;
    engine::Handle<engine::RectTransform> notification_handle_rect;
    // From here come five pairs of a button and its label: restore, language, poker_back, rate and
    // contact.
    engine::Handle<engine::Button> restore_button;
    engine::Handle<engine::Text> restore_text;
    engine::Handle<engine::Button> language_button;
    engine::Handle<engine::Text> language_text;
    engine::Handle<engine::Button> poker_back_button;
    engine::Handle<engine::Text> poker_back_text;
    engine::Handle<engine::Button> rate_button;
    engine::Handle<engine::Text> rate_text;
    engine::Handle<engine::Button> contact_button;
    engine::Handle<engine::Text> contact_text;
    engine::Handle<engine::Image> poker_mark_image;
    engine::Handle<engine::Text> version_text;
    // The mask has an image and a button of its own, apart from bg_image and bg_button behind the
    // dialog.
    engine::Handle<engine::Image> mask_image;
    engine::Handle<engine::Button> mask_button;

  protected:
    void BindFields() override;
};

}  // namespace Lurix
