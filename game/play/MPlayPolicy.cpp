// The headless player.
#include "game/play/MPlayPolicy.h"

#include <algorithm>
#include <vector>

#include "game/play/MDealEntry.h"
#include "game/play/MPlayGame.h"

namespace Lurix {

std::optional<EPlayPolicy> MPlayPolicy::ByName(const std::string& name) {
    if (name == "greedy") return EPlayPolicy::Greedy;
    if (name == "random") return EPlayPolicy::Random;
    return std::nullopt;
}

namespace {

// Whether a face-up desk card may follow a hand of that value in a run the player can see: its
// kind matches any hand, or its rank is one away. Cards a lock or a sun holds are left out.
bool Follows(const MUIDeskPoker& card, int32_t handValue, bool wildHand) {
    if (card.waitUnlock() || card.lockedByWater() || card.sunLocked()) return false;
    if (MPlayGame::MatchesAnyValue(card.pokerType()) || wildHand) return true;
    return MPlayGame::CheckDespelAble(card.pokerValue(), handValue);
}

}  // namespace

// A run is a chain of face-up cards the player can see, each played on the one before. Its worth
// is the cards it frees (a card is freed when every card lying on it has left the desk), then
// its length. A first grass hit leaves the grass on the desk and frees nothing; the hand goes
// back to the card before, which the run does not follow.
struct MPlayPolicy::Run {
    const MPlayGame& game;
    std::vector<const MUIDeskPoker*>& open;
    std::vector<const MUIDeskPoker*> played;
    int32_t budget;
    int32_t bestFreed = -1;
    int32_t bestLength = 0;

    bool Played(int32_t id) const {
        return std::any_of(played.begin(), played.end(), [id](const auto* p) { return p->pokerID() == id; });
    }
    // The cards under card that its leaving frees, face-up ones among them joining open.
    int32_t Free(const MUIDeskPoker& card, size_t& added) {
        int32_t freed = 0;
        for (const auto& [self, coveredId] : game.CoverPairsOf(card.pokerID())) {
            const auto* under = game.DeskPokerOnDesk(coveredId);
            if (!under || Played(coveredId)) continue;
            bool free = true;
            for (const int32_t over : under->layoutRowData()->prePokerIDS) {
                if (game.IsOnDesk(over) && !Played(over)) free = false;
            }
            if (!free || std::find(open.begin(), open.end(), under) != open.end()) continue;
            ++freed;
            if (under->isFront() && MPlayGame::IsCardValue(under->pokerValue())) {
                open.push_back(under);
                ++added;
            }
        }
        return freed;
    }
    // Plays card and follows every run from it, recording the best found.
    void Follow(const MUIDeskPoker& card, int32_t handValue, bool wildHand, int32_t freed, int32_t length) {
        --budget;
        ++length;
        const bool firstGrassHit = card.pokerType() == EPokerType::Grass && !card.grassHit();
        size_t added = 0;
        bool goesOn = !firstGrassHit;
        if (!firstGrassHit) {
            played.push_back(&card);
            freed += Free(card, added);
            if (!MPlayGame::MatchesAnyValue(card.pokerType())) {
                handValue = card.pokerValue();
                wildHand = false;
            }
        }
        if (freed > bestFreed || (freed == bestFreed && length > bestLength)) {
            bestFreed = freed;
            bestLength = length;
        }
        if (goesOn) {
            for (size_t i = 0; i < open.size() && budget > 0; ++i) {
                const auto* next = open[i];
                if (Played(next->pokerID()) || !Follows(*next, handValue, wildHand)) continue;
                Follow(*next, handValue, wildHand, freed, length);
            }
        }
        open.resize(open.size() - added);
        if (!firstGrassHit) played.pop_back();
    }
};

MUIPoker* MPlayPolicy::Greedy(const MPlayGame& game) {
    _free.clear();
    _free.reserve(game.deskPokers().size());
    for (const auto& card : game.deskPokers()) {
        if (card->dispelAble()) _free.push_back(card.get());
    }
    const auto& hand = game.currentHandPoker();
    const int32_t handValue = hand ? hand->pokerValue() : 0;
    const bool wildHand = hand && hand->pokerType() == EPokerType::Wild;
    const MUIDeskPoker* best = nullptr;
    int32_t bestFreed = -1;
    int32_t bestLength = 0;
    _open.assign(_free.begin(), _free.end());
    for (auto* card : _free) {
        if (!game.CheckDeskPokerDespelAble(*card)) continue;
        // Keys and reward cards leave the hand as it is: taken at once.
        if (card->pokerValue() == 0 && MPlayGame::MatchesAnyValue(card->pokerType())) return card;
        // Each start looks at a bounded number of runs, so a wide open board stays quick.
        Run run{game, _open, {}, 400};
        run.Follow(*card, handValue, wildHand, 0, 0);
        if (run.bestFreed > bestFreed || (run.bestFreed == bestFreed && run.bestLength > bestLength)) {
            bestFreed = run.bestFreed;
            bestLength = run.bestLength;
            best = card;
        }
    }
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
