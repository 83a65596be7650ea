// A headless player for the content checks and the deal command: it chooses the next tap of a
// play by a policy and plays a level to its end. Greedy plays as a careful player would: it takes
// keys and reward cards at once, otherwise follows every run of the face-up cards it can see and
// starts the one that frees the most cards, then the longest one (a first grass hit frees
// nothing), and draws only when no desk card fits; random
// taps any legal card, the top stock card among them. Its own generator, seeded, so a seed
// replays the same game.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/PlayRandom.h"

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
    // How many cards of each id a run has played and holds open (ids from 0 below kDenseIds;
    // others are searched), and the played ids in order.
    struct Marks {
        static constexpr int32_t kDenseIds = 4096;
        std::vector<uint16_t> played;
        std::vector<uint16_t> open;
        std::vector<int32_t> playedIds;

        bool Dense(int32_t id) const { return id >= 0 && static_cast<size_t>(id) < played.size(); }
        // Room for every id of the desk.
        void Size(const MPlayGame& game);
        void Open(std::vector<OpenCard>& cards, const MUIDeskPoker& card);
        // Takes back the last card opened.
        void Close(std::vector<OpenCard>& cards);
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
