// A headless player for the content checks and the deal command: it chooses the next tap of a
// play by a policy and plays a level to its end. Greedy plays as a careful player would: it takes
// keys and reward cards at once, otherwise follows every run of the face-up cards it can see and
// starts the one that frees the most cards, then the longest one (a first grass hit frees
// nothing), and draws only when no desk card fits; random
// taps any legal card, the top stock card among them. Its own generator, seeded, so a seed
// replays the same game.
#pragma once

#include <bit>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/PlayRandom.h"
#include "game/play/MDeskIndex.h"

namespace Lurix {

class MPlayGame;
class MUIDeskPoker;
enum class EPokerType : uint8_t;
class MUIPoker;

enum class EPlayPolicy : int32_t { Greedy = 0, Random = 1 };

struct MPlayOutcome {
    bool won = false;
    // Settled by the balance (a level that never reached its end is neither won nor lost).
    bool settled = false;
    int32_t moves = 0;
    int32_t draws = 0;
    int32_t deskLeft = 0;
    int32_t stockLeft = 0;
    int32_t coins = 0;
};

class MPlayPolicy {
  public:
    MPlayPolicy(EPlayPolicy policy, uint32_t seed) : _policy(policy), _rng(seed) {}

    static std::optional<EPlayPolicy> ByName(const std::string& name);

    // The card to tap next: a playable desk card or the top stock card; null when none is left.
    MUIPoker* Choose(const MPlayGame& game);

    // Plays the level from the start of play to its settlement, running frame() whenever the
    // play waits for time (a board being dealt, the success flow). Each move is written to log
    // when given. Stops after maxFrames frames without an end.
    MPlayOutcome PlayOut(MPlayGame& game, const std::function<void()>& frame, std::ostream* log = nullptr,
                         int32_t maxFrames = 20000);

  private:
    struct Run;
    // What a run asks of a face-up card it may play, read once when the card opens.
    struct OpenCard {
        const MUIDeskPoker* card = nullptr;
        int32_t id = 0;
        EPokerType type{};
        bool grassHit = false;
        // Its kind matches any hand.
        bool anyValue = false;
        // A lock or a sun holds it.
        bool blocked = false;
        // Its rank, and the ranks it plays on.
        uint16_t rank = 0;
        uint16_t near = 0;

        static OpenCard Of(const MUIDeskPoker& card);
        // It may follow a hand of that rank in a run the player can see.
        bool Follows(uint16_t handRank, bool wildHand) const {
            return !blocked && (anyValue || wildHand || (near & handRank) != 0);
        }
    };
    // A desk card under another, as leaving that other may free it: the cards on the desk lying
    // on it are overs[oversFrom, oversTo) of its Covers.
    struct Under {
        const MUIDeskPoker* card = nullptr;
        int32_t coveredId = 0;
        int32_t id = 0;
        // Face up with a value: it joins the open cards when freed.
        bool opens = false;
        uint32_t oversFrom = 0;
        uint32_t oversTo = 0;
    };
    // How many cards of each id a run has played and holds open (ids from 0 below kDenseIds;
    // others are searched), and the played ids in order. For the first kMaskedOpen places of the
    // open list, which a hand of each rank may follow, as bits; and what lies under each card
    // with a dense id, read the first time a choice asks.
    struct Marks {
        // The same ids the desk index looks up directly.
        static constexpr int32_t kDenseIds = MDeskIndex::kDenseIds;
        static constexpr size_t kMaskedOpen = 64;
        std::vector<uint16_t> played;
        std::vector<uint16_t> open;
        std::vector<int32_t> playedIds;
        // By rank bit: the open places that a hand of that rank lets follow; then those that any
        // hand lets follow (by their kind), and those not held by a lock or a sun.
        uint64_t followsRank[16] = {};
        uint64_t followsAny = 0;
        uint64_t unblocked = 0;
        // The masked places the run has played.
        uint64_t playedPlaces = 0;
        // By id: the choice its unders were read in (0 for none yet), and where they are.
        uint32_t choice = 0;
        std::vector<uint32_t> readIn;
        std::vector<std::pair<uint32_t, uint32_t>> underRange;
        std::vector<Under> unders;
        std::vector<int32_t> overs;

        bool Dense(int32_t id) const { return id >= 0 && static_cast<size_t>(id) < played.size(); }
        // Room for every id of the desk; a new choice, whose unders are read afresh.
        void Size(const MPlayGame& game);
        void Open(std::vector<OpenCard>& cards, const MUIDeskPoker& card);
        // Takes back the last card opened.
        void Close(std::vector<OpenCard>& cards);
        // The open places (all below kMaskedOpen) that may follow a hand of that rank in a run.
        uint64_t Followers(uint16_t handRank, bool wildHand) const {
            if (wildHand) return unblocked;
            uint64_t places = followsAny;
            for (uint32_t ranks = handRank; ranks != 0; ranks &= ranks - 1)
                places |= followsRank[std::countr_zero(ranks)];
            return places;
        }
        // The cards under the card with that dense id, as the desk lies now.
        std::pair<const Under*, const Under*> UndersOf(const MPlayGame& game, int32_t id);
    };
    MUIPoker* Greedy(const MPlayGame& game);

    EPlayPolicy _policy;
    engine::RandomStream _rng;
    // The desk cards free to play, gathered by each greedy choice (the buffer kept for the next).
    std::vector<MUIDeskPoker*> _free;
    // The face-up cards a run may use: the free ones and those the run has freed so far.
    std::vector<OpenCard> _open;
    Marks _marks;
};

}  // namespace Lurix
