// The headless player.
#include "game/play/MPlayPolicy.h"

#include <algorithm>
#include <array>
#include <vector>

#include "game/play/MDealEntry.h"
#include "game/play/MPlayGame.h"

namespace Lurix {

std::optional<EPlayPolicy> MPlayPolicy::ByName(const std::string& name) {
    if (name == "greedy") return EPlayPolicy::Greedy;
    if (name == "random") return EPlayPolicy::Random;
    return std::nullopt;
}

MUIPoker* MPlayPolicy::Greedy(const MPlayGame& game) {
    // The face-up cards free to play, by rank: a card's follow-ups are those one rank away. One
    // pass over the desk; only the free cards can match the hand.
    std::array<int32_t, 15> openByRank{};
    _free.clear();
    _free.reserve(game.deskPokers().size());
    for (const auto& card : game.deskPokers()) {
        if (!card->dispelAble()) continue;
        _free.push_back(card.get());
        if (MPlayGame::IsCardValue(card->pokerValue()))
            ++openByRank[static_cast<size_t>(card->pokerValue() % 100)];
    }
    MUIDeskPoker* best = nullptr;
    int32_t bestScore = -1;
    for (auto* card : _free) {
        if (!game.CheckDeskPokerDespelAble(*card)) continue;
        // Keys and reward cards leave the hand as it is: always worth taking.
        int32_t score = card->pokerValue() == 0 ? 1000 : 0;
        const int32_t id = card->pokerID();
        const bool cardFiled = game.IsOnDesk(id);
        for (const auto& [self, coveredId] : game.CoverPairsOf(id)) {
            const auto* under = game.DeskPokerOnDesk(coveredId);
            if (!under) continue;
            const auto& overs = under->layoutRowData()->prePokerIDS;
            bool freed = true;
            if (under->coverCount() >= 0) {
                // The play counts the cards on it that are on the desk: freed when they are this
                // card (as often as the row names it) and no other.
                const auto named = static_cast<int32_t>(std::count(overs.begin(), overs.end(), id));
                freed = under->coverCount() == (cardFiled ? named : 0);
            } else {
                for (const int32_t over : overs) {
                    if (over != id && game.IsOnDesk(over)) freed = false;
                }
            }
            if (freed) score += 4;
        }
        // A card that leaves another face-up card playable keeps the run going (the card itself
        // is of its own rank, never one away).
        if (MPlayGame::IsCardValue(card->pokerValue())) {
            const int32_t rank = card->pokerValue() % 100;
            score += openByRank[static_cast<size_t>(rank - 1)] + openByRank[static_cast<size_t>(rank + 1)];
            if (rank == 1) score += openByRank[13];
            if (rank == 13) score += openByRank[1];
        }
        if (score > bestScore) {
            bestScore = score;
            best = card;
        }
    }
    if (best) return best;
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
