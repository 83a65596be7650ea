// The screen between the home screen and a level. On the way to a level it loads the level's card
// layouts, counts their special cards, pre-creates the card views and the level's panels and
// closes once every load has answered; on the way home it closes the level's panels and gives
// the home screen back. MLevelModule::isGoToGame at Opened picks the way; Closed clears it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/object/Handle.h"
#include "game/base/LevelPreload.h"
#include "game/base/MPanel.h"
#include "game/shell/panels/OtherLoadingView.h"

namespace engine {
class Object;
}

namespace Lurix {

class LayoutSheetData;
class LevelRowData;
class MHomeScreen;

class MLoadingPanel : public MPanel, public LevelPreload {
    ENGINE_TYPE(MLoadingPanel, MPanel)

    static constexpr float kHomeCloseDelay = 0.2f;

    // The home road also makes the increase cards' views and loads the slide and flip sounds; a
    // layout that does not load counts as an empty board. A level naming a layout the package
    // lacks (MissingLayout) is refused before its entry is paid: it would deal an empty board.
    MLoadingPanel()
        : MPanel("other_loading_panel"),
          LevelPreload({.countIncrease = true, .preloadSounds = true, .stopOnFailedLayout = false}) {}

    OtherLoadingView* view() const { return _view.get(); }
    const std::shared_ptr<LevelRowData>& levelRowData() const { return _levelRowData; }

    void DoStart() override;
    void Open(bool direct = false, const VArgs& args = {}) override;
    void Opened() override;
    void Closed() override;
    void DoLateUpdate() override;
    void DoDestroy() override;

  private:
    void GoToGame();
    void GoHome();
    // The last answered load closes the panel.
    void OnPreloadDone() override;
    void ClosedToGame();
    void ClosedToHome();

    std::weak_ptr<MHomeScreen> _homePanel;
    engine::Handle<OtherLoadingView> _view;
    std::shared_ptr<LevelRowData> _levelRowData;
    // The way chosen at Opened.
    bool _goToGame = false;
    engine::TweenPtr _closeCall;
};

}  // namespace Lurix
