// Too few stars for a farm step: its confirm button leads to the level entry dialog.
#pragma once

#include "engine/object/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/VView.h"
#include "game/base/MPanel.h"

namespace Lurix {

// Pairs a view, whose handles BindFields fills, with the panel that subscribes to its two buttons
// and sets its three texts.
class NotEnoughStarsView : public VView {
    ENGINE_TYPE(NotEnoughStarsView, VView)

    engine::Handle<engine::Button> close_button;
    engine::Handle<engine::Text> title_text;
    engine::Handle<engine::Text> message_text;
    engine::Handle<engine::Button> confirm_button;
    engine::Handle<engine::Text> confirm_text;

  protected:
    void BindFields() override;
};

class MNotEnouchStarsPanel : public MPanel {
    ENGINE_TYPE(MNotEnouchStarsPanel, MPanel)

    MNotEnouchStarsPanel() : MPanel("not_enough_stars_panel") {}

    void DoStart() override;
    void Open(bool direct = false, const VArgs& args = {}) override;

    void OnClickClose();
    void OnClickConfirm();

  private:
    // The view DoStart wired last, kept to tell a rebuilt view, which still needs its clicks and
    // texts, from one already wired.
    engine::Handle<NotEnoughStarsView> _view;
};

}  // namespace Lurix
