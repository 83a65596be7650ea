// The board of a level: it creates the play with the places of its view, gives the play window
// card views under its card parent, drives those views each frame, flies the tool-basket cards in
// at the start, grants a won level and opens its result panel, and ends the play when it closes.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/object/Handle.h"
#include "game/base/MPanel.h"
#include "game/levels/panels/MPlayView.h"

namespace Lurix {

class ComboRowData;
class MPlayGame;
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
    void Closed() override;
    // The back key during a level belongs to the in-play screen.
    void OnKeydownBackspace() override {}

    // The tool basket's cards fly into the stock; the play takes taps once they have landed.
    void AddToolBasketAward();
    // A won level: the grants in their order, then the ladder's result panel.
    void OnGameWillOver(bool isWin);

    MPlayView* playView() const { return _view.get(); }
    // The card views alive now, oldest first.
    std::vector<std::shared_ptr<MPokerCardView>> cardViews() const;
    // Builds a window card view under the card parent; the play's view factory while open.
    std::shared_ptr<MPokerCardView> NewCardView();

    // A cleared board with boards left: the in-play screen shows the screen between the boards,
    // which deals the next board when it has closed.
    void OnBoardCleared(int32_t board);
    // A combo step paid: the bar's award image pulses, its glow starts over and a coin award
    // replays the coin effect.
    void OnComboAwardPaid(ComboRowData* step);
    void CoinComboAnim();

    // The band the desk cards' centres keep to, in the card parent's local y: from under the top
    // bar (where the in-play screen brings it in) down to above the hand and the stock.
    std::pair<float, float> DeskBand() const;

  private:
    void StartPlay();
    // Where the combo award cards and the tool-basket cards fly from and to: the top bar's award
    // image (at its size) and the basket image, in the card parent's space.
    void PlaceEffectAnchors(MPlayGame& game) const;
    // Subscribes to the live play and starts the tool basket, or makes the play ready at once.
    void WatchPlay(bool on);
    void OpenResultPanel(int32_t festival, int32_t monthly);
    // Shows an effect picture from its start, grows it in and takes it away after that long.
    static void PlayOnce(engine::SceneObject* effect, float seconds);
    engine::Handle<MPlayView> _view;
    // Runs one frame pass over the card views; the list it drives is kept between passes and
    // made again only when a view was added or one has gone (destroyed, or let go by its card).
    void DriveCardViews(void (VLogic::*pass)());
    bool DrivenViewGone() const;
    std::vector<std::weak_ptr<MPokerCardView>> _cardViews;
    std::vector<std::shared_ptr<MPokerCardView>> _drivenViews;
    bool _cardViewsChanged = false;
    int _drivingCardViews = 0;
    // The play whose end is watched.
    std::weak_ptr<MPlayGame> _watched;
    engine::Subscription _watchSubscription;
    // On the play this panel made: its combo payouts and cleared boards, for the play's life.
    std::vector<engine::Subscription> _playSubscriptions;
};

}  // namespace Lurix
