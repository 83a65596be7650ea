// The short screen between two boards of a level (the great banner, then the next board is dealt
// once it has closed) and, on the Festival and Monthly ladders, the final summary of the level:
// the coins and event items it paid, after which the player goes back to the event's panel.
// Which of the two it is follows from the play's board index alone.
#pragma once

#include <cstdint>

#include "engine/object/Handle.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/VView.h"
#include "game/base/MPanel.h"

namespace Lurix {

class ChangeLayoutView : public VView {
    ENGINE_TYPE(ChangeLayoutView, VView)

    engine::Handle<engine::Image> bg_image;
    engine::Handle<engine::RectTransform> great_banner;
    engine::Handle<engine::RectTransform> well_done_banner;
    engine::Handle<engine::RectTransform> bottom_image;
    engine::Handle<engine::Button> bottom_button;
    engine::Handle<engine::RectTransform> left_effect;
    engine::Handle<engine::RectTransform> right_effect;
    engine::Handle<engine::RectTransform> item_lines;
    engine::Handle<engine::Text> coin_text;
    engine::Handle<engine::Image> item_icon;
    engine::Handle<engine::Text> item_text;
    engine::Handle<engine::Text> continue_text;

  protected:
    void BindFields() override;
};

class MChangeLayoutPanel : public MPanel {
    ENGINE_TYPE(MChangeLayoutPanel, MPanel)

    static constexpr int32_t kContinueText = 100705;
    static constexpr float kBannerSeconds = 0.2f;
    static constexpr int32_t kBlinkFrames = 60;

    MChangeLayoutPanel() : MPanel("change_layout_panel") {}

    void DoStart() override;
    // args: none between boards; [int event items] for the final summary.
    void Open(bool direct = false, const VArgs& args = {}) override;
    void Opened() override;
    void Closed() override;
    void DoUpdate() override;

    void OnClickCloseButton();
    void InitEndParam();

    // Boards remain after the one just cleared.
    static bool IsNextBoard();
    int32_t festivalItemNum() const { return _festival_item_num; }

  private:
    engine::Handle<ChangeLayoutView> _view;
    int32_t _festival_item_num = 0;
    bool _continueTextCouldFlash = false;
    bool b = false;
    bool _nextBoard = false;
};

}  // namespace Lurix
