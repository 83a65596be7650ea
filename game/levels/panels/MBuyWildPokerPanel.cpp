// The wild card's flight.
#include "game/levels/panels/MBuyWildPokerPanel.h"

#include "engine/anim/Tweens.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/V.h"
#include "framework/ui/VUIModule.h"
#include "game/levels/panels/MGamingPanel.h"
#include "game/levels/panels/MPlayPanel.h"
#include "game/play/MPlayGame.h"

namespace Lurix {

// Runs the flight as a chain in which one stage starts the next. Open resets the flags and places
// the flying card, Opened starts the animation and the tween along the curve, and DoUpdate watches
// the animation's progress to hand over to the second card image. The end of that image's move
// swaps the hand card and starts a fade, and the end of the fade closes the panel. The normal path
// and an early Close share _swapped, which keeps the hand from being replaced twice in one
// opening.
ENGINE_TYPE_DEFINE(BuyWildPokerView, "Lurix.BuyWildPokerView")
ENGINE_TYPE_DEFINE(MBuyWildPokerPanel, "Lurix.MBuyWildPokerPanel")

void BuyWildPokerView::BindFields() {
    VView::BindFields();
    VIEW_FIELDS(fly_poker, fly_poker_image, poker_card, poker_card_image);
}

void MBuyWildPokerPanel::DoStart() {
    MPanel::DoStart();
    _view = GetView<BuyWildPokerView>();
    _playPanel = V::Panel<MPlayPanel>();
    _gamingPanel = V::Panel<MGamingPanel>();
}

void MBuyWildPokerPanel::Open(bool direct, const VArgs& args) {
    MPanel::Open(direct, args);
    _view = GetView<BuyWildPokerView>();
    _handedOver = false;
    _swapped = false;
    if (!_view || !_view->fly_poker || !_view->fly_poker_image) return;
    // DoUpdate disables this image at the hand-over and does nothing while it is disabled, so
    // without this line a reopened panel would never hand over.
    _view->fly_poker_image->setEnabled(true);
    _view->fly_poker->sceneObject()->SetActive(false);
    // Over the wild button, through the in-play screen's camera.
    const auto gaming = _gamingPanel.lock();
    GamingView* gamingView = gaming ? gaming->gamingView() : nullptr;
    if (gamingView != nullptr && gamingView->wild_button && gaming->camera() != nullptr) {
        const engine::Vector3 screen =
            gaming->camera()->WorldToScreenPoint(gamingView->wild_button->transform()->position());
        // If the in-play panel, its button or its camera is not there, the card starts from the
        // position it already has.
        _view->fly_poker->setAnchoredPosition(ToPanelPoint(screen));
    }
    if (_view->poker_card_image) {
        _view->poker_card_image->setEnabled(false);
        // A finished flight leaves this image faded to alpha 0, so the colour must be restored or
        // the next card would be invisible.
        _view->poker_card_image->setColor(engine::Color::white());
    }
}

engine::Vector2 MBuyWildPokerPanel::ToPanelPoint(const engine::Vector3& screen) const {
    // Moves the origin from the screen's corner to its centre, then undoes the UI scale: on a
    // screen 1080 wide at scale 1.5, x = 840 becomes (840 - 540) / 1.5 = 200. A scale of 0 or less
    // counts as 1, which avoids a division by zero.
    const float scale = uiScale() > 0 ? uiScale() : 1;
    return engine::Vector2((screen.x - static_cast<float>(engine::Screen::width()) * 0.5f) / scale,
                           (screen.y - static_cast<float>(engine::Screen::height()) * 0.5f) / scale);
}

void MBuyWildPokerPanel::Opened() {
    MPanel::Opened();
    if (_playPanel.expired() || !_view || !_view->fly_poker || sceneobject() == nullptr) return;
    if (animator() != nullptr) animator()->CrossFade(kShowState, 0, 0);
    auto* curve = sceneobject()->AddComponent<engine::BezierPath>();
    // The path starts where Open put the card, so it can only be built after that. The middle
    // point lies at 54 % of the start's x and at height 0: a start at x = 200 puts it at 108.
    const engine::Vector3 p0 = _view->fly_poker->localPosition();
    curve->AddPoint({p0, {}, {}});
    // The middle point's handles at half size.
    curve->AddPoint({engine::Vector3(0.54f * p0.x, 0, p0.z), engine::Vector3(465, -150, 0) * 0.5f,
                     engine::Vector3(-465, 150, 0) * 0.5f});
    curve->AddPoint({engine::Vector3::zero(), {}, {}});
    _curve = curve;
    // The tween can outlive what it moves: the weak pointer guards the panel in the callback, and
    // the handles guard the card and the path.
    std::weak_ptr<VLogic> weak = weak_from_this();
    engine::Handle<engine::RectTransform> card = _view->fly_poker;
    engine::Handle<engine::BezierPath> path = _curve;
    engine::Tweens::Virtual(0, 1, kFlightSeconds,
                            [card, path](float v) {
                                if (card && path) card->setPosition(path->PositionAt(v));
                            })
        ->SetEase(engine::Ease::InOutQuad)
        .SetUnscaled()
        .OnComplete([this, weak, path] {
            if (weak.expired()) return;
            // Each opening adds its own path component, so it is removed here once the card has
            // travelled it. Clearing _curve also turns flying() false.
            if (path) engine::Object::Destroy(path.get());
            _curve = nullptr;
        });
}

void MBuyWildPokerPanel::DoUpdate() {
    MPanel::DoUpdate();
    // The enabled flag of the flying image stands for "not handed over yet": it is cleared further
    // down, so the hand-over runs once per opening.
    if (_playPanel.expired() || !_view || !_view->fly_poker_image || !_view->fly_poker_image->enabled())
        return;
    if (animator() == nullptr) return;
    const engine::AnimatorStateInfo state = animator()->GetCurrentStateInfo(0);
    if (state.normalizedTime >= kShowAt) _view->fly_poker->sceneObject()->SetActive(true);
    // The name is tested as well because the progress of another state could also be past 0.83.
    if (!state.IsName(kShowState) || state.normalizedTime < kHandOverAt) return;
    _handedOver = true;
    _view->fly_poker->sceneObject()->SetActive(false);
    _view->fly_poker_image->setEnabled(false);
    if (!_view->poker_card || !_view->poker_card_image) return;
    // The second card starts at the first one's position, so that the exchange shows no jump.
    _view->poker_card->setAnchoredPosition(_view->fly_poker->anchoredPosition());
    _view->poker_card_image->setEnabled(true);
    // The hand slot of the board, through the board's camera into this panel's plane.
    const auto game = MPlayGame::current();
    const auto play = _playPanel.lock();
    // Without a board slot or camera to aim at, the target is the card's own place. The move then
    // still takes its full time, and its end still swaps the hand card.
    engine::Vector2 target = _view->poker_card->anchoredPosition();
    if (game && play && play->playView() && play->playView()->poker_parent && play->camera() != nullptr) {
        const engine::Vector3 world =
            play->playView()->poker_parent->TransformPoint(game->handPokerLocalPos());
        target = ToPanelPoint(play->camera()->WorldToScreenPoint(world));
    }
    std::weak_ptr<VLogic> weak = weak_from_this();
    engine::Tweens::AnchorPos(_view->poker_card.get(), target, kMoveSeconds)
        ->SetUnscaled()
        .OnComplete([this, weak] {
            if (!weak.expired()) DoMoveComplete();
        });
    // Scaling takes 0.8 s and the move 1 s, so the card has its hand size before it arrives. The
    // next stage therefore hangs on the move.
    engine::Tweens::Scale(_view->poker_card.get(), kHandScale, kScaleSeconds)->SetUnscaled();
}

void MBuyWildPokerPanel::DoMoveComplete() {
    // If the panel is no longer open, Close has already settled the swap and there is nothing left
    // to do.
    if (!isOpened() || !_view || !_view->poker_card_image) return;
    std::weak_ptr<VLogic> weak = weak_from_this();
    engine::UiTweens::Fade(_view->poker_card_image.get(), 0, kFadeSeconds)
        ->SetUnscaled()
        .OnComplete([this, weak] {
            if (!weak.expired()) DoFadeComplete();
        });
    // The hand card changes while the image above it has barely begun to fade, so the fade
    // uncovers a wild card that is already in place.
    Swap();
}

void MBuyWildPokerPanel::DoFadeComplete() {
    if (!isOpened()) return;
    if (const auto ui = V::UIModule()) ui->ClosePanel<MBuyWildPokerPanel>(true);
}

void MBuyWildPokerPanel::Swap() {
    if (_swapped) return;
    // Set before the play is looked up, so a later call does nothing even if no play was found
    // here.
    _swapped = true;
    const auto game = MPlayGame::current();
    if (game && !game->isDestroyed()) game->ReplaceHandByWild(false);
}

void MBuyWildPokerPanel::Close(bool direct, bool gcAssetsMemoryWhenClosed) {
    // Paid at the press: a flight closed early while the play goes on still brings the wild card.
    const auto game = MPlayGame::current();
    if (!_swapped && game && !game->isDestroyed() && game->playPhase() == EPlayPhase::Gaming) Swap();
    // Set even when no swap was made, so that a move tween ending after this point cannot change
    // the hand.
    _swapped = true;
    MPanel::Close(direct, gcAssetsMemoryWhenClosed);
}

}  // namespace Lurix
