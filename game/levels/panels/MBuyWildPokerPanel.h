// The wild card's flight into the hand: a wild card rises from the wild button along a curve
// while the panel's "show" animation plays, hands over at 83 % of it to a card image that flies
// into the hand slot, and only when that image arrives is the hand card swapped for a wild card.
// The wild card was paid for at the press that opened the panel, so a flight cut short while the
// play goes on still swaps: nothing is paid for nothing.
#pragma once

#include <memory>

#include "engine/anim/BezierPath.h"
#include "engine/object/Handle.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Image.h"
#include "framework/ui/VView.h"
#include "game/base/MPanel.h"

namespace Lurix {

class MGamingPanel;
class MPlayPanel;

class BuyWildPokerView : public VView {
    ENGINE_TYPE(BuyWildPokerView, VView)

    engine::Handle<engine::RectTransform> fly_poker;
    engine::Handle<engine::Image> fly_poker_image;
    engine::Handle<engine::RectTransform> poker_card;
    engine::Handle<engine::Image> poker_card_image;

  protected:
    void BindFields() override;
};

class MBuyWildPokerPanel : public MPanel {
    ENGINE_TYPE(MBuyWildPokerPanel, MPanel)

    static constexpr const char* kShowState = "show";
    static constexpr float kFlightSeconds = 0.9f;
    static constexpr float kShowAt = 0.01f;
    static constexpr float kHandOverAt = 0.83f;
    static constexpr float kMoveSeconds = 1;
    static constexpr float kScaleSeconds = 0.8f;
    static constexpr float kHandScale = 0.5822293f;
    static constexpr float kFadeSeconds = 0.4f;

    MBuyWildPokerPanel() : MPanel("buy_wild_poker_panel", 10) {}

    void DoStart() override;
    void Open(bool direct = false, const VArgs& args = {}) override;
    void Opened() override;
    void Close(bool direct = false, bool gcAssetsMemoryWhenClosed = false) override;
    void DoUpdate() override;
    // The back key does nothing while the wild card flies.
    void OnKeydownBackspace() override {}

    void DoMoveComplete();
    void DoFadeComplete();

    bool flying() const { return _curve != nullptr; }
    bool handedOver() const { return _handedOver; }
    // The hand card has been swapped for a wild card, once per flight: when the card image has
    // arrived, or when the panel closed before that while the play was in Gaming.
    bool swapped() const { return _swapped; }
    BuyWildPokerView* wildView() const { return _view.get(); }

  private:
    void Swap();
    // A screen point as an anchored position on this panel's centre.
    engine::Vector2 ToPanelPoint(const engine::Vector3& screen) const;

    engine::Handle<BuyWildPokerView> _view;
    std::weak_ptr<MPlayPanel> _playPanel;
    std::weak_ptr<MGamingPanel> _gamingPanel;
    engine::Handle<engine::BezierPath> _curve;
    bool _handedOver = false;
    bool _swapped = true;
};

}  // namespace Lurix
