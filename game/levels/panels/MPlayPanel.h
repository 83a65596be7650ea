// The board of a level: it creates the play with the places of its view, gives the play window
// card views under its card parent, drives those views each frame, and ends the play when it
// closes. (The grants of a won level and the result panels come later.)
#pragma once

#include <memory>
#include <vector>

#include "engine/object/Handle.h"
#include "game/levels/panels/MPlayView.h"
#include "game/shell/MPanel.h"

namespace Lurix {

class MPokerCardView;

class MPlayPanel : public MPanel {
    ENGINE_TYPE(MPlayPanel, MPanel)

    MPlayPanel() : MPanel("mplay_panel") {}

    std::vector<std::string> PreLoadComponents(const VArgs& args) override;
    void DoStart() override;
    void Open(bool direct = false, const VArgs& args = {}) override;
    void Close(bool direct = false, bool gcAssetsMemoryWhenClosed = false) override;
    void DoUpdate() override;
    void DoFixedUpdate() override;
    void DoLateUpdate() override;

    MPlayView* playView() const { return _view.get(); }
    // The card views alive now, oldest first.
    std::vector<std::shared_ptr<MPokerCardView>> cardViews() const;
    // Builds a window card view under the card parent; the play's view factory while open.
    std::shared_ptr<MPokerCardView> NewCardView();

    // A cleared board with boards left: the in-play screen shows the screen between the boards,
    // which deals the next board when it has closed.
    void OnBoardCleared(int32_t board);

  private:
    void StartPlay();
    engine::Handle<MPlayView> _view;
    std::vector<std::weak_ptr<MPokerCardView>> _cardViews;
};

}  // namespace Lurix
