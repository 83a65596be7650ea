// A card of the play: its value, kind, face and place, and the picture it moves through. The
// desk cards carry their layout row; the stock cards are plain.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "framework/core/VLogic.h"
#include "game/base/tables/LayoutSheetData.h"
#include "game/play/MPokerView.h"

namespace Lurix {

class MPlayGame;

class MUIPoker : public VLogic {
    ENGINE_TYPE(MUIPoker, VLogic)

    MUIPoker(EPokerType type, int32_t value, std::shared_ptr<MPokerView> view);

    int32_t pokerValue() const { return _pokerValue; }
    void setPokerValue(int32_t value) { _pokerValue = value; }
    EPokerType pokerType() const { return _pokerType; }
    bool isFront() const { return _isFront; }
    int32_t sortingOrder() const { return _sortingOrder; }
    void setSortingOrder(int32_t order);
    // Where the last deal sent the card.
    const engine::Vector3& targetLocalPos() const { return _targetLocalPos; }
    float targetEuler() const { return _targetEuler; }
    float dealDelay() const { return _dealDelay; }

    virtual void DoDeal(const engine::Vector3& localPos, float eulerZ, float delay, float duration);
    // Makes the card the hand card; the seconds its flight takes.
    virtual float ToHand(int32_t value, const engine::Vector3& localPos);
    // Sends the card to the collect pile with that sorting order.
    void ToCollect(int32_t sortingOrder);
    // Sends the card to the discard pile (eaten by grass, or a key or reward card played).
    void ToDiscard(int32_t sortingOrder);
    // The hand card eaten by a grass card: it runs into that card and goes to the discard pile.
    void ToGrassDiscard(const MUIPoker& grass, int32_t sortingOrder);
    // Turns the card face down; it keeps its value.
    void ToBack();
    // The card has turned face up or face down: the special kinds start or stop their own
    // animation here.
    virtual void OnOpened() {}
    virtual void OnClosed() {}
    // Slides the card to a place (the stock fan).
    void MoveTo(const engine::Vector3& localPos, float duration, float delay,
                engine::Ease ease = engine::Ease::InOutSine);
    void ScaleTo(float scale, float duration, float delay);
    void FlyCurve(const std::array<engine::Vector3, 3>& points, float delay, float duration);
    void KillTweens(bool complete) { _view->KillTweens(complete); }
    void Shake();
    void SetHighLight(bool on);
    bool highLight() const { return _highLight; }
    // The success flow's label; the seconds its rise takes.
    float DoBalance(int32_t label);
    int32_t balanceLabel() const { return _balanceLabel; }
    void SetLayer(int32_t layer);
    int32_t layer() const { return _layer; }
    float scale() const { return _scale; }
    int32_t shakeCount() const { return _shakeCount; }
    // The tap from the picture.
    void Click();
    // The card's picture (the shared headless one when nothing is drawn).
    const std::shared_ptr<MPokerView>& view() const { return _view; }

    void DoDestroy() override;

    // What happens to the card, heard by the play that owns it (it keeps its piles and its deck
    // of values by them). The deal and the discard are named apart from the play's own relays of
    // them to the desk cards.
    engine::Event<MUIPoker*> onPokerClick;
    engine::Event<MUIPoker*> onPokerDealt;
    engine::Event<MUIPoker*> onPokerClose;
    engine::Event<MUIPoker*> onPokerHand;
    engine::Event<MUIPoker*> onPokerCollect;
    engine::Event<MUIPoker*> onPokerDiscarded;

    // The play that has this card's events; cleared when it lets go of the card.
    void setOwner(MPlayGame* owner) { _owner = owner; }
    // A desk card (an MUIDeskPoker), told without a type query: the moves ask it of every card.
    bool isDeskCard() const { return _isDeskCard; }

  protected:
    int32_t _pokerValue = 0;
    EPokerType _pokerType = EPokerType::Normal;
    bool _isFront = false;
    int32_t _sortingOrder = 0;
    engine::Vector3 _targetLocalPos;
    float _targetEuler = 0;
    float _dealDelay = 0;
    bool _highLight = false;
    int32_t _balanceLabel = 0;
    int32_t _layer = 5;
    float _scale = 1;
    int32_t _shakeCount = 0;
    std::shared_ptr<MPokerView> _view;
    MPlayGame* _owner = nullptr;
    bool _isDeskCard = false;
};

// A card of the desk, built from its layout row: the cards lying on it keep it covered, suns
// may lock it face down. A plain card (Normal) is this class; each special kind is a subclass
// that holds its own rules (game/play/cards/), made by CreactDeskPoker.
class MUIDeskPoker : public MUIPoker {
    ENGINE_TYPE(MUIDeskPoker, MUIPoker)

    MUIDeskPoker(std::shared_ptr<LayoutRowData> row, int32_t value, std::shared_ptr<MPokerView> view);

    // The card of its kind for a desk row; null (with an error) for a wild card or an unknown kind.
    static std::shared_ptr<MUIDeskPoker> CreactDeskPoker(MPlayGame& game,
                                                         const std::shared_ptr<LayoutRowData>& row,
                                                         int32_t value);

    const std::shared_ptr<LayoutRowData>& layoutRowData() const { return _row; }
    int32_t pokerID() const { return _row->pokerID; }
    // Face up and no card lying on it is still on the desk. Inline: asked of every card several
    // times a move; whether the play lives is read without locking it (a card it owns is wired to it).
    bool dispelAble() const {
        return _isFront && (_owner != nullptr || !_game.expired()) && !lockedByPrePoker();
    }
    // Some card lying on it is still on the desk.
    bool lockedByPrePoker() const { return _coverCount >= 0 ? _coverCount > 0 : SearchCovers(); }
    // May turn face up: no sun locks it, and its row lays it face up or nothing covers it.
    virtual bool frontAble() const;
    // Set by DoDespel: the card goes to the hand, or has sent itself to the discard pile.
    bool handAble() const { return _handAble; }
    bool disCardAble() const { return _disCardAble; }
    // A grass card that has eaten a hand card and waits for its second play. This and the two
    // locks below are asked of every open card whenever a move is looked for: inline, and only a
    // card of the kind asks its class.
    bool grassHit() const { return _pokerType == EPokerType::Grass && KindGrassHit(); }
    bool onDesk() const { return _onDesk; }
    // The cards lying on it that are on the desk, as the play keeps them; -1 before it counts.
    int32_t coverCount() const { return _coverCount; }
    // The suns whose locks keep it face down, by id, each once.
    bool sunLocked() const { return !_sunIds.empty(); }
    const std::vector<int32_t>& sunIds() const { return _sunIds; }
    // A lockset waiting for a key.
    bool waitUnlock() const { return _pokerType == EPokerType::Lockset && KindWaitUnlock(); }
    // A card locked by water while a water card lying on it is on the desk.
    bool lockedByWater() const { return _pokerType == EPokerType::LockedByWater && KindLockedByWater(); }
    // Plays the card (a plain one goes to the hand); UnDespel takes that back.
    virtual void DoDespel();
    virtual void UnDespel();
    // Turns a face-down card face up (taking value unless it is 0); the seconds it takes, delay
    // included, also for a card already face up.
    float DoOpen(int32_t value, float delay);
    float ToHand(int32_t value, const engine::Vector3& localPos) override;

    engine::Event<MUIDeskPoker*> onDeskPokerOpen;

    // What the in-play screen's drawer shows for the card's reward once it is collected: the
    // sprite of its icons, how many fly in, and the item it picks up (0 for none).
    struct DrawerReward {
        std::string sprite;
        int32_t count = 0;
        int32_t item = 0;
        bool operator==(const DrawerReward&) const = default;
    };
    // Empty for a card whose reward does not go to the drawer, and for one whose row is missing.
    virtual std::optional<DrawerReward> drawerReward() const { return std::nullopt; }

    // Heard from the play's onPokerDeal and onPokerDisCard by the kinds that answer a card dealt
    // to the desk or discarded (the lockset).
    virtual void PlayScene_onPokerDeal(MUIPoker* card) { (void)card; }
    virtual void PlayScene_onPokerDisCard(MUIPoker* card) { (void)card; }

  protected:
    // The kind's own answers behind grassHit, waitUnlock and lockedByWater.
    virtual bool KindGrassHit() const { return false; }
    virtual bool KindWaitUnlock() const { return false; }
    virtual bool KindLockedByWater() const { return false; }
    // The play this card belongs to; null once it is gone.
    std::shared_ptr<MPlayGame> lockPlay() const;
    // A card that leaves the desk by itself (a key, a reward card) goes onto the play's discard pile.
    void DiscardSelf(MPlayGame* game);
    // A desk row of the wild kind has no card: the play logs it instead of playing it.
    bool RefusedWild(const char* message) const;

    bool _handAble = false;
    bool _disCardAble = false;

  private:
    friend class MPlayGame;
    // The cover test before the play has counted the covers: a search of the desk.
    bool SearchCovers() const;
    std::shared_ptr<LayoutRowData> _row;
    // The grass hit drew its new hand card from the stock (the collect pile was empty): the play's
    // memory of the move, for its undo.
    bool _grassReplacedFromStock = false;
    bool _onDesk = true;
    // Cards lying on it still on the desk, kept by the play as cards leave and come back; -1
    // until the play has counted them, and then the cover test searches instead.
    int32_t _coverCount = -1;
    std::vector<int32_t> _sunIds;
    // The play, held as its logic base so that no cast is needed to keep it.
    std::weak_ptr<VLogic> _game;
};

class MUIRepertoryPoker : public MUIPoker {
    ENGINE_TYPE(MUIRepertoryPoker, MUIPoker)

    using MUIPoker::MUIPoker;
    float ToHand(int32_t value, const engine::Vector3& localPos) override;
};

}  // namespace Lurix
