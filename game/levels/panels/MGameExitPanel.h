// The leave dialog of a level: continue, or quit. Quitting abandons the level with its penalties
// (the ladder, the level's record and the difficulty stay as they were), or, when the end of a
// tool-basket level led here, settles the level as lost.
#pragma once

#include "engine/object/Handle.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/VView.h"
#include "game/base/MPanel.h"

namespace Lurix {

class GameExitView : public VView {
    ENGINE_TYPE(GameExitView, VView)

    engine::Handle<engine::Image> bg_image;
    engine::Handle<engine::Button> bg_button;
    engine::Handle<engine::RectTransform> frame_rect;
    engine::Handle<engine::Text> title_text;
    engine::Handle<engine::Button> close_button;
    engine::Handle<engine::Button> quit_button;
    engine::Handle<engine::Text> quit_text;
    engine::Handle<engine::Button> continue_button;
    engine::Handle<engine::Text> continue_text;
    engine::Handle<engine::RectTransform> basket_layout;
    engine::Handle<engine::Text> basket_message_text;
    engine::Handle<engine::RectTransform> common_layout;
    engine::Handle<engine::Text> common_message_text;

  protected:
    void BindFields() override;
};

class MGameExitPanel : public MPanel {
    ENGINE_TYPE(MGameExitPanel, MPanel)

    static constexpr int32_t kTitleText = 100603;
    static constexpr int32_t kCommonText = 100604;
    static constexpr int32_t kBasketText = 102411;
    static constexpr int32_t kQuitText = 100605;
    static constexpr int32_t kContinueText = 100606;

    MGameExitPanel() : MPanel("game_exit_panel") {}

    void DoStart() override;
    // args: [bool isToolBasketEndGame].
    void Open(bool direct = false, const VArgs& args = {}) override;
    // The back key never quits.
    void OnKeydownBackspace() override { OnClickContinueButton(); }

    void OnClickContinueButton();
    void OnClickQuitButton();

    bool isToolBasketEndGame() const { return _isToolBasketEndGame; }

  private:
    // The level is left unfinished: the penalties, then back where it was entered from.
    void AbandonLevel();

    engine::Handle<GameExitView> _view;
    bool _isToolBasketEndGame = false;
};

}  // namespace Lurix
