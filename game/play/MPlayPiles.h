// The two piles a card leaves play to: the collect pile (matched cards, the hand card a draw
// replaces) and the discard pile (cards a grass hit or a key takes away), with the count of desk
// cards in them kept as they change: the deal's checks ask it every move.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "game/play/MUIPoker.h"

namespace Lurix {

class MPlayPiles {
  public:
    using Pile = std::vector<std::shared_ptr<MUIPoker>>;

    const Pile& collected() const { return _collected; }
    const Pile& discarded() const { return _discarded; }
    // The desk cards among the collected and discarded ones.
    int32_t deskCards() const { return _deskCards; }

    void Collect(std::shared_ptr<MUIPoker> card) { Put(_collected, std::move(card)); }
    void Discard(std::shared_ptr<MUIPoker> card) { Put(_discarded, std::move(card)); }
    // The top card of a pile, taken off it; the pile must hold one.
    std::shared_ptr<MUIPoker> TakeCollected() { return Take(_collected); }
    std::shared_ptr<MUIPoker> TakeDiscarded() { return Take(_discarded); }

    void Reserve(size_t collect, size_t discard) {
        _collected.reserve(collect);
        _discarded.reserve(discard);
    }
    void Clear() {
        _collected.clear();
        _discarded.clear();
        _deskCards = 0;
    }

  private:
    void Put(Pile& pile, std::shared_ptr<MUIPoker> card) {
        if (card && card->isDeskCard()) ++_deskCards;
        pile.push_back(std::move(card));
    }
    std::shared_ptr<MUIPoker> Take(Pile& pile) {
        auto card = std::move(pile.back());
        pile.pop_back();
        if (card && card->isDeskCard()) --_deskCards;
        return card;
    }

    Pile _collected;
    Pile _discarded;
    int32_t _deskCards = 0;
};

}  // namespace Lurix
