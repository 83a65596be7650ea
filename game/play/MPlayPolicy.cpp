// The headless player.
#include "game/play/MPlayPolicy.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "game/play/MDealEntry.h"
#include "game/play/MPlayGame.h"

namespace Lurix {

std::optional<EPlayPolicy> MPlayPolicy::ByName(const std::string& name) {
    if (name == "greedy") return EPlayPolicy::Greedy;
    if (name == "random") return EPlayPolicy::Random;
    return std::nullopt;
}

// A run is a chain of face-up cards the player can see, each played on the one before. Its worth
// is the cards it frees (a card is freed when every card lying on it has left the desk), then
// its length. A first grass hit leaves the grass on the desk and frees nothing; the hand goes
// back to the card before, which the run does not follow.
//
// The search visits a few hundred runs a start, each step asking which open cards may follow
// and whether the run has played them: the run keeps a count of played and of open cards by id
// and, for the first 64 places of the open list, the cards each hand lets follow and those played
// as bits, so a step looks only at the cards it follows. What it asks of an open card is read
// once, when the card opens, and what lies under a card once a choice, since nothing changes on
// the desk while the player thinks.
struct MPlayPolicy::Run {
    const MPlayGame& game;
    std::vector<OpenCard>& open;
    Marks& marks;
    int32_t budget;
    int32_t bestFreed = -1;
    int32_t bestLength = 0;

    bool Played(int32_t id) const {
        if (marks.Dense(id)) return marks.played[static_cast<size_t>(id)] != 0;
        return PlayedSearched(id);
    }
    [[gnu::noinline]] bool PlayedSearched(int32_t id) const {
        return std::find(marks.playedIds.begin(), marks.playedIds.end(), id) != marks.playedIds.end();
    }
    bool IsOpen(const MUIDeskPoker* card, int32_t id) const {
        if (marks.Dense(id) && marks.open[static_cast<size_t>(id)] == 0) return false;
        return std::any_of(open.begin(), open.end(), [card](const OpenCard& o) { return o.card == card; });
    }
    // The card with that id, at that place of open, joins the run, and leaves it again.
    void Play(int32_t id, size_t place) {
        marks.playedIds.push_back(id);
        if (marks.Dense(id)) ++marks.played[static_cast<size_t>(id)];
        if (place < Marks::kMaskedOpen) marks.playedPlaces |= uint64_t{1} << place;
    }
    void Unplay(size_t place) {
        const int32_t id = marks.playedIds.back();
        marks.playedIds.pop_back();
        if (marks.Dense(id)) --marks.played[static_cast<size_t>(id)];
        if (place < Marks::kMaskedOpen) marks.playedPlaces &= ~(uint64_t{1} << place);
    }
    // The cards under the card with that id that its leaving frees, face-up ones among them
    // joining open.
    int32_t Free(int32_t cardId, size_t& added) {
        if (!marks.Dense(cardId)) return FreeSearched(cardId, added);
        int32_t freed = 0;
        const auto [from, to] = marks.UndersOf(game, cardId);
        for (const Under* under = from; under != to; ++under) {
            if (Played(under->coveredId)) continue;
            bool free = true;
            for (uint32_t i = under->oversFrom; i < under->oversTo; ++i) {
                if (!Played(marks.overs[i])) {
                    free = false;
                    break;
                }
            }
            if (!free || IsOpen(under->card, under->id)) continue;
            ++freed;
            if (under->opens) {
                marks.Open(open, *under->card);
                ++added;
            }
        }
        return freed;
    }
    // The same, asking the desk at every step: for an id outside the dense marks.
    int32_t FreeSearched(int32_t cardId, size_t& added) {
        int32_t freed = 0;
        for (const auto& [self, coveredId] : game.CoverPairsOf(cardId)) {
            const auto* under = game.DeskPokerOnDesk(coveredId);
            if (!under || Played(coveredId)) continue;
            bool free = true;
            for (const int32_t over : under->layoutRowData()->prePokerIDS) {
                if (game.IsOnDesk(over) && !Played(over)) {
                    free = false;
                    break;
                }
            }
            if (!free || IsOpen(under, under->pokerID())) continue;
            ++freed;
            if (under->isFront() && MPlayGame::IsCardValue(under->pokerValue())) {
                marks.Open(open, *under);
                ++added;
            }
        }
        return freed;
    }
    // Plays card, open[place], and follows every run from it, recording the best found. The card
    // is a copy: open may grow, and move, while its runs are followed.
    void Follow(const OpenCard card, size_t place, uint16_t handRank, bool wildHand, int32_t freed,
                int32_t length) {
        --budget;
        ++length;
        const bool firstGrassHit = card.type == EPokerType::Grass && !card.grassHit;
        size_t added = 0;
        if (!firstGrassHit) {
            Play(card.id, place);
            freed += Free(card.id, added);
            if (!card.anyValue) {
                handRank = card.rank;
                wildHand = false;
            }
        }
        if (freed > bestFreed || (freed == bestFreed && length > bestLength)) {
            bestFreed = freed;
            bestLength = length;
        }
        if (!firstGrassHit && open.size() <= Marks::kMaskedOpen) {
            // The open cards that may follow and are not in the run, in their order (with every
            // place masked, the run's cards all lie in the masked places): every run followed
            // from here gives back what it opened and played, so the set stays what it was when
            // the loop began.
            for (uint64_t places = marks.Followers(handRank, wildHand) & ~marks.playedPlaces;
                 places != 0 && budget > 0; places &= places - 1) {
                const auto next = static_cast<size_t>(std::countr_zero(places));
                Follow(OpenCard(open[next]), next, handRank, wildHand, freed, length);
            }
        } else if (!firstGrassHit) {
            for (size_t i = 0; i < open.size() && budget > 0; ++i) {
                // Looked at in place; copied only when followed, since following may move open.
                const OpenCard& next = open[i];
                if (!next.Follows(handRank, wildHand) || Played(next.id)) continue;
                Follow(OpenCard(next), i, handRank, wildHand, freed, length);
            }
        }
        for (; added > 0; --added) marks.Close(open);
        if (!firstGrassHit) Unplay(place);
    }
};

MPlayPolicy::OpenCard MPlayPolicy::OpenCard::Of(const MUIDeskPoker& card) {
    OpenCard open;
    open.card = &card;
    open.id = card.pokerID();
    open.type = card.pokerType();
    open.grassHit = card.grassHit();
    open.anyValue = MPlayGame::MatchesAnyValue(card.pokerType());
    // Cards a lock or a sun holds are left out of every run.
    open.blocked = card.waitUnlock() || card.lockedByWater() || card.sunLocked();
    open.rank = MPlayGame::RankBit(card.pokerValue());
    open.near = CardRanksOf(card.pokerValue()).near;
    return open;
}

void MPlayPolicy::Marks::Open(std::vector<OpenCard>& open, const MUIDeskPoker& card) {
    open.push_back(OpenCard::Of(card));
    const OpenCard& opened = open.back();
    if (Dense(opened.id)) ++this->open[static_cast<size_t>(opened.id)];
    const size_t place = open.size() - 1;
    if (place >= kMaskedOpen || opened.blocked) return;
    const uint64_t bit = uint64_t{1} << place;
    unblocked |= bit;
    if (opened.anyValue) followsAny |= bit;
    for (uint32_t ranks = opened.near; ranks != 0; ranks &= ranks - 1)
        followsRank[std::countr_zero(ranks)] |= bit;
}

void MPlayPolicy::Marks::Close(std::vector<OpenCard>& open) {
    const OpenCard& closed = open.back();
    if (Dense(closed.id)) --this->open[static_cast<size_t>(closed.id)];
    const size_t place = open.size() - 1;
    if (place < kMaskedOpen) {
        const uint64_t keep = ~(uint64_t{1} << place);
        unblocked &= keep;
        followsAny &= keep;
        for (uint32_t ranks = closed.near; ranks != 0; ranks &= ranks - 1)
            followsRank[std::countr_zero(ranks)] &= keep;
    }
    open.pop_back();
}

std::pair<const MPlayPolicy::Under*, const MPlayPolicy::Under*> MPlayPolicy::Marks::UndersOf(
    const MPlayGame& game, int32_t id) {
    const auto at = static_cast<size_t>(id);
    if (readIn[at] != choice) {
        readIn[at] = choice;
        const auto from = static_cast<uint32_t>(unders.size());
        for (const auto& [self, coveredId] : game.CoverPairsOf(id)) {
            const auto* card = game.DeskPokerOnDesk(coveredId);
            if (!card) continue;
            Under under{card,
                        coveredId,
                        card->pokerID(),
                        card->isFront() && MPlayGame::IsCardValue(card->pokerValue()),
                        static_cast<uint32_t>(overs.size()),
                        0};
            for (const int32_t over : card->layoutRowData()->prePokerIDS) {
                if (game.IsOnDesk(over)) overs.push_back(over);
            }
            under.oversTo = static_cast<uint32_t>(overs.size());
            unders.push_back(under);
        }
        underRange[at] = {from, static_cast<uint32_t>(unders.size())};
    }
    const auto [from, to] = underRange[at];
    return {unders.data() + from, unders.data() + to};
}

void MPlayPolicy::Marks::Size(const MPlayGame& game) {
    int32_t top = -1;
    for (const auto& card : game.deskPokers()) top = std::max(top, card->pokerID());
    const size_t size = static_cast<size_t>(std::clamp(top + 1, 0, kDenseIds));
    if (played.size() < size) {
        played.resize(size, 0);
        open.resize(size, 0);
        readIn.resize(size, 0);
        underRange.resize(size);
    }
    // The desk has changed since the last choice: what lies under each card is read again.
    unders.clear();
    overs.clear();
    if (++choice == 0) {
        std::fill(readIn.begin(), readIn.end(), 0);
        choice = 1;
    }
}

MUIPoker* MPlayPolicy::Greedy(const MPlayGame& game) {
    _free.clear();
    _free.reserve(game.deskPokers().size());
    for (const auto& card : game.deskPokers()) {
        if (card->dispelAble()) _free.push_back(card.get());
    }
    const auto& hand = game.currentHandPoker();
    const uint16_t handRank = hand ? MPlayGame::RankBit(hand->pokerValue()) : 0;
    const bool wildHand = hand && hand->pokerType() == EPokerType::Wild;
    const MUIDeskPoker* best = nullptr;
    int32_t bestFreed = -1;
    int32_t bestLength = 0;
    _marks.Size(game);
    while (!_open.empty()) _marks.Close(_open);
    for (const auto* card : _free) _marks.Open(_open, *card);
    for (size_t place = 0; place < _free.size(); ++place) {
        MUIDeskPoker* card = _free[place];
        if (!game.CheckDeskPokerDespelAble(*card)) continue;
        // Keys and reward cards leave the hand as it is: taken at once.
        if (card->pokerValue() == 0 && MPlayGame::MatchesAnyValue(card->pokerType())) {
            best = card;
            break;
        }
        // Each start looks at a bounded number of runs, so a wide open board stays quick.
        Run run{game, _open, _marks, 400};
        run.Follow(OpenCard::Of(*card), place, handRank, wildHand, 0, 0);
        if (run.bestFreed > bestFreed || (run.bestFreed == bestFreed && run.bestLength > bestLength)) {
            bestFreed = run.bestFreed;
            bestLength = run.bestLength;
            best = card;
        }
    }
    while (!_open.empty()) _marks.Close(_open);
    if (best) return const_cast<MUIDeskPoker*>(best);
    return game.currentRepertoryCount() > 0 ? game.repertoryPokers().front().get() : nullptr;
}

MUIPoker* MPlayPolicy::Choose(const MPlayGame& game) {
    if (_policy == EPlayPolicy::Greedy) return Greedy(game);
    std::vector<MUIPoker*> legal;
    for (const auto& card : game.deskPokers()) {
        if (game.CheckDeskPokerDespelAble(*card)) legal.push_back(card.get());
    }
    const auto& hand = game.currentHandPoker();
    if (game.currentRepertoryCount() > 0 && !(hand && hand->pokerType() == EPokerType::Wild))
        legal.push_back(game.repertoryPokers().front().get());
    if (legal.empty()) return nullptr;
    return legal[static_cast<size_t>(_rng.Range(0, static_cast<int32_t>(legal.size())))];
}

MPlayOutcome MPlayPolicy::PlayOut(MPlayGame& game, const std::function<void()>& frame, std::ostream* log,
                                  int32_t maxFrames) {
    MPlayOutcome outcome;
    bool lost = false;
    const engine::Event<bool>::Handler handle = [&lost](bool won) { lost = lost || !won; };
    game.onGameWillOver.Add(handle);
    int32_t frames = 0;
    auto wait = [&] {
        if (frame) frame();
        ++frames;
    };
    while (frames < maxFrames) {
        const EPlayPhase phase = game.playPhase();
        if (phase == EPlayPhase::Balabced || phase == EPlayPhase::Break || game.isDestroyed()) break;
        if (phase != EPlayPhase::Gaming || (game.GetDeskPokerCount() == 0 && !lost)) {
            // A board being dealt, or the success flow before the settlement.
            wait();
            continue;
        }
        MUIPoker* card = lost ? nullptr : Choose(game);
        if (!card) {
            // Nothing left to tap: the loss path settles the level.
            game.Balance();
            break;
        }
        const bool draw = dynamic_cast<MUIRepertoryPoker*>(card) != nullptr;
        const int32_t before = game.currentRound();
        if (log) {
            *log << "move " << outcome.moves + 1 << ": ";
            if (draw) {
                *log << "draw";
            } else {
                *log << "play " << MDealEntry::CardName(card->pokerValue()) << " (card "
                     << static_cast<MUIDeskPoker*>(card)->pokerID() << ")";
            }
            *log << " on "
                 << MDealEntry::CardName(game.currentHandPoker() ? game.currentHandPoker()->pokerValue() : 0);
        }
        game.OperatePoker(card);
        if (log) {
            const auto& hand = game.currentHandPoker();
            *log << " -> hand " << MDealEntry::CardName(hand ? hand->pokerValue() : 0) << ", desk "
                 << game.GetDeskPokerCount() << ", stock " << game.currentRepertoryCount() << "\n";
        }
        ++outcome.moves;
        if (draw) ++outcome.draws;
        // A tap the rules refused would repeat forever.
        if (game.currentRound() == before && game.playPhase() == EPlayPhase::Gaming && !lost &&
            game.GetDeskPokerCount() != 0) {
            if (log) *log << "the move was refused\n";
            break;
        }
    }
    game.onGameWillOver.Remove(handle);
    outcome.settled = game.playPhase() == EPlayPhase::Balabced;
    outcome.won = outcome.settled && game.GetDeskPokerCount() == 0;
    outcome.deskLeft = game.GetDeskPokerCount();
    outcome.stockLeft = game.currentRepertoryCount();
    outcome.coins = game.totalBalanceGold();
    return outcome;
}

}  // namespace Lurix
