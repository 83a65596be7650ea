// The help dialogs of the Festival and Monthly events: a title, a message and a blinking
// invitation to continue over a background that closes the dialog when tapped. The two dialogs
// differ only in their template, view and title.
#pragma once

#include <cstdint>
#include <string>

#include "game/base/MPanel.h"
#include "game/events/panels/ActivityViews.h"

namespace Lurix {

#define EVENT_HELP_FIELDS(X)     \
    X(engine::Image, bg_image)   \
    X(engine::Button, bg_button) \
    X(engine::Text, msg_label)   \
    X(engine::Text, title_label) \
    X(engine::Text, to_continue_label)
LURIX_VIEW(EventHelpView, EVENT_HELP_FIELDS)
#define EVENT_HELP_NO_FIELDS(X)
LURIX_VIEW_DERIVED(FestivalHelpView, EventHelpView, EVENT_HELP_NO_FIELDS)
LURIX_VIEW_DERIVED(MonthlyHelpView, EventHelpView, EVENT_HELP_NO_FIELDS)
#undef EVENT_HELP_NO_FIELDS

class MEventHelpPanel : public MPanel {
    ENGINE_TYPE(MEventHelpPanel, MPanel)

    static constexpr int32_t kMessageText = 102934;
    static constexpr int32_t kContinueText = 102819;
    // Every this many frames the continue label starts a fade of a second.
    static constexpr int32_t kBlinkFrames = 60;
    static constexpr float kBlinkSeconds = 1;

    void DoStart() override;
    void DoUpdate() override;
    void Open(bool direct = false, const VArgs& args = {}) override;
    void Closed() override;
    void OnBgBtnClick();

    EventHelpView* view() const { return _view.get(); }
    // The direction of the next blink: true fades the label in.
    bool blinkIn() const { return b; }

  protected:
    MEventHelpPanel(const std::string& templateName, int32_t titleText)
        : MPanel(templateName), _titleText(titleText) {}

  private:
    engine::Handle<EventHelpView> _view;
    int32_t _titleText;
    // Never reset by an opening: a second opening blinks on from where the first one stopped.
    bool b = false;
};

}  // namespace Lurix
