// The virtual deck of a play and the difficulty that shapes it. A card's value is decided only
// as the card turns face up: each draw first decides whether the new value should be an option
// (one that connects to a card in play, so the player can move), with a probability that the
// difficulty point biases, then picks at random from that part of the values still waiting.
// The deck is three pools: the values still waiting, the values in sight (face-up desk cards and
// the hand) and the values that left play with the move they left at, recycled into the waiting
// ones after a while on large boards. The point starts from the player's running difficulty and
// moves by three adjusters: progress through the desk, streaks of desk moves, and runs of
// unhelpful stock draws (which make the next stock draw more helpful); it stays within 0 to 200.
// Every random number a play draws for values is drawn here, in the order the rules ask.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "game/base/tables/LayoutSheetData.h"

namespace Lurix {

class MUIDeskPoker;
class MUIPoker;
class Tool_basketRowData;

// A value's own rank and the ranks it connects to (one apart, ace and king connected), as sets
// of ranks (bits 1 to 13); both empty for a value that is no card value (suit 1 to 4 in the
// hundreds, rank 1 to 13).
struct CardRanks {
    uint16_t rank = 0;
    uint16_t near = 0;
};
constexpr CardRanks ComputeCardRanks(int32_t value) {
    const int32_t suit = value / 100;
    const int32_t rank = value % 100;
    if (suit < 1 || suit > 4 || rank < 1 || rank > 13) return {};
    uint32_t near = (1u << (rank - 1)) | (1u << (rank + 1));
    if (rank == 1) near |= 1u << 13;
    if (rank == 13) near |= 1u << 1;
    return {static_cast<uint16_t>(1u << rank), static_cast<uint16_t>(near & 0x3ffeu)};
}
// Read from a table for the values a card can hold: the value draws ask it of every waiting value.
inline constexpr int32_t kTabledCardValues = 500;
inline constexpr auto kCardRanksTable = [] {
    std::array<CardRanks, kTabledCardValues> out{};
    for (int32_t v = 0; v < kTabledCardValues; ++v) out[static_cast<size_t>(v)] = ComputeCardRanks(v);
    return out;
}();
constexpr CardRanks CardRanksOf(int32_t value) {
    return value >= 0 && value < kTabledCardValues ? kCardRanksTable[static_cast<size_t>(value)]
                                                   : ComputeCardRanks(value);
}

// The ranks one apart from some rank of the set (ace and king connected): a value connects to a
// card of some rank of the set exactly when its own rank is among these.
constexpr uint16_t NearRanks(uint16_t ranks) {
    uint32_t near = (static_cast<uint32_t>(ranks) << 1) | (static_cast<uint32_t>(ranks) >> 1);
    if ((ranks & (1u << 1)) != 0) near |= 1u << 13;
    if ((ranks & (1u << 13)) != 0) near |= 1u << 1;
    return static_cast<uint16_t>(near & 0x3ffeu);
}

// A suit 1 to 4 (hundreds) and a rank 1 to 13.
constexpr bool IsCardValue(int32_t value) {
    const int32_t suit = value / 100;
    const int32_t rank = value % 100;
    return suit >= 1 && suit <= 4 && rank >= 1 && rank <= 13;
}
// Two values connect when both are card values whose ranks differ by 1 or 12.
constexpr bool ValuesConnect(int32_t a, int32_t b) {
    if (!IsCardValue(a) || !IsCardValue(b)) return false;
    const int32_t diff = std::abs(a % 100 - b % 100);
    return diff == 1 || diff == 12;
}

// The values still in the virtual deck, in the order the draws pick from, with their count by
// rank kept as they come and go: a draw counts its options by rank, not over the list.
class WaitingValues {
  public:
    using value_type = int32_t;
    using const_iterator = std::vector<int32_t>::const_iterator;
    using iterator = const_iterator;

    WaitingValues() = default;
    WaitingValues(std::initializer_list<int32_t> values) { Assign(values.begin(), values.end()); }
    WaitingValues& operator=(const std::vector<int32_t>& values) {
        Assign(values.begin(), values.end());
        return *this;
    }
    WaitingValues& operator=(std::initializer_list<int32_t> values) {
        Assign(values.begin(), values.end());
        return *this;
    }
    bool operator==(const std::vector<int32_t>& other) const { return _values == other; }
    const std::vector<int32_t>& values() const { return _values; }
    size_t size() const { return _values.size(); }
    bool empty() const { return _values.empty(); }
    const_iterator begin() const { return _values.begin(); }
    const_iterator end() const { return _values.end(); }
    int32_t operator[](size_t i) const { return _values[i]; }

    void push_back(int32_t value) {
        _values.push_back(value);
        _rankBits.push_back(CardRanksOf(value).rank);
        Count(_rankBits.back(), 1);
        if (Tabled(value)) ++_copies[static_cast<size_t>(value)];
    }
    void clear() {
        _values.clear();
        _rankBits.clear();
        _byRank.fill(0);
        _copies.fill(0);
    }
    // Takes out the first copy of value; false when there is none.
    bool EraseFirst(int32_t value) {
        // Most values asked for have already left (a card turned up, then taken to the hand).
        if (Tabled(value) && _copies[static_cast<size_t>(value)] == 0) return false;
        const auto it = std::find(_values.begin(), _values.end(), value);
        if (it == _values.end()) return false;
        const auto at = it - _values.begin();
        Count(_rankBits[static_cast<size_t>(at)], -1);
        if (Tabled(value)) --_copies[static_cast<size_t>(value)];
        _values.erase(it);
        _rankBits.erase(_rankBits.begin() + at);
        return true;
    }
    bool Contains(int32_t value) const {
        if (Tabled(value)) return _copies[static_cast<size_t>(value)] != 0;
        return std::find(_values.begin(), _values.end(), value) != _values.end();
    }
    // How many values have a rank among ranks (bits 1 to 13).
    int32_t CountOfRanks(uint16_t ranks) const {
        int32_t n = 0;
        for (uint32_t bits = ranks & 0x3ffeu; bits != 0; bits &= bits - 1)
            n += _byRank[static_cast<size_t>(std::countr_zero(bits))];
        return n;
    }
    // The n-th value (from 0) whose rank is among ranks (or, with among false, is not); 0 when
    // there are not that many.
    int32_t NthOfRanks(int32_t n, uint16_t ranks, bool among) const {
        // Counted down without a branch on each value: which values match is a coin toss.
        for (size_t i = 0; i < _rankBits.size(); ++i) {
            n -= static_cast<int32_t>(((_rankBits[i] & ranks) != 0) == among);
            if (n < 0) return _values[i];
        }
        return 0;
    }

  private:
    template <class It>
    void Assign(It first, It last) {
        clear();
        _values.assign(first, last);
        _rankBits.resize(_values.size());
        for (size_t i = 0; i < _values.size(); ++i) {
            _rankBits[i] = CardRanksOf(_values[i]).rank;
            Count(_rankBits[i], 1);
            if (Tabled(_values[i])) ++_copies[static_cast<size_t>(_values[i])];
        }
    }
    static bool Tabled(int32_t value) { return value >= 0 && value < kTabledCardValues; }
    void Count(uint16_t rankBit, int32_t delta) {
        if (rankBit != 0)
            _byRank[static_cast<size_t>(std::countr_zero(rankBit))] += static_cast<int16_t>(delta);
    }
    std::vector<int32_t> _values;
    // Each value's rank bit (none for a value that is no card value), in list order.
    std::vector<uint16_t> _rankBits;
    std::array<int16_t, 16> _byRank{};
    // How many copies of each value the list holds, for the values a card can hold.
    std::array<uint8_t, kTabledCardValues> _copies{};
};

class MPlayValueDraw {
  public:
    // Collected values in the order they were first collected, with the move they left play at.
    using CollectedMap = std::vector<std::pair<int32_t, int32_t>>;
    using DeskCards = std::vector<std::shared_ptr<MUIDeskPoker>>;

    // Whether a card of the kind draws a value as it turns face up without one: keys, reward
    // cards and wild cards open with none.
    static constexpr bool DrawsValue(EPokerType type) {
        switch (type) {
            case EPokerType::Normal:
            case EPokerType::Grass:
            case EPokerType::Lockset:
            case EPokerType::Water:
            case EPokerType::LockedByWater:
            case EPokerType::Sun:
            case EPokerType::Increase:
                return true;
            case EPokerType::Key:
            case EPokerType::Wild:
            case EPokerType::GetItems:
            case EPokerType::GetPokers:
            case EPokerType::GetSales:
            case EPokerType::GetPiggyCoin:
                return false;
        }
        return false;
    }

    // --- the draws ---
    // The value of a desk card turning face up, for the hand card's value (0 for none or a wild
    // card). Changes no pool: the card's opening does.
    int32_t DeskValue(int32_t handValue);
    // The value of a stock card drawn to the hand, for the desk's playable cards; isOptionList
    // tells whether an option was wanted (not whether the value is one).
    int32_t StockValue(const DeskCards& desk, bool& isOptionList);
    // One of the waiting options for the desk's playable cards, in place of a draw that wanted
    // none; false (value untouched) when the pool holds no option.
    bool TakeOption(const DeskCards& desk, int32_t& value);
    // The ranks of the desk's playable cards (face up and uncovered).
    static uint16_t PlayableRanks(const DeskCards& desk);
    // The threshold of an option draw: ratio × (1 + d) for o options among w values.
    static float OptionThreshold(int32_t options, int32_t waiting, int32_t difficultyPoint);
    // 1 + d for a difficulty point.
    static float DifficultyFactor(int32_t difficultyPoint);

    // --- the pools ---
    WaitingValues& waiting() { return _waittingPokerValueList; }
    const WaitingValues& waiting() const { return _waittingPokerValueList; }
    const std::vector<int32_t>& showing() const { return _showingPokerValueList; }
    const CollectedMap& collected() const { return _pokerValue2DespelRoundDict; }
    // A board is laid: every value of the deck waits again but the one held (0 for none).
    void RefillWaiting(int32_t held);
    // A value taken back into play unseen waits again (award and reward cards undone).
    void ReturnToWaiting(int32_t value) { _waittingPokerValueList.push_back(value); }
    // A face-up card's value comes back into sight (a sun's last lock lifted), unless it shows.
    void ShowAgain(int32_t value);
    void ReserveCollected(size_t values) { _pokerValue2DespelRoundDict.reserve(values); }
    // The card moves that change the pools; a value of 0 changes nothing.
    void OnFaceUp(int32_t value);
    void OnHand(int32_t value);
    void OnCollected(int32_t value, int32_t round);
    void OnFaceDown(int32_t value);
    void OnValueChange(int32_t oldValue, int32_t newValue);
    // The value's entry in the collected map goes (its card came back into play).
    void CollectedErase(int32_t value);
    // The value left play at the round; an earlier entry of it is overwritten.
    void CollectedSet(int32_t value, int32_t round);
    // The collected values due at the round (interval moves or more since they left) that are not
    // in sight (the hand or a face-up desk card) wait again, in the collected order.
    void Recycle(int32_t round, int32_t interval, const MUIPoker* hand, const DeskCards& desk) {
        // Most moves return none: no round is looked at before the earliest could be due.
        if (_pokerValue2DespelRoundDict.empty() || round - _collectedRoundFloor < interval) return;
        RecycleDue(round, interval, hand, desk);
    }

    // --- the difficulty ---
    int32_t point() const { return _currentDiffultyPoint; }
    // The point a play starts from, before the clamp.
    void SetPoint(int32_t point) { _currentDiffultyPoint = point; }
    // Keeps the point within its bounds.
    void Clamp();
    // A: progress through the desk, by the desk cards now in the piles against the board's count.
    void AdjustA(int32_t deskCardsInPiles, int32_t boardCards);
    // B: a desk card left the desk (forward), or such a move was undone.
    void AdjustB(bool undo);
    // B's streak ends at a stock draw; its bonus goes with it.
    void ResetStreak();
    // C: after each stock value draw, by whether it wanted an option.
    void AdjustC(bool isOptionPoker);
    // The tool basket's score for a booster used (wild card, +5 cards, undo), then the clamp.
    void AddBoosterScore(int32_t eItem, const Tool_basketRowData& basket);
    int32_t streak() const { return _comboTimesForDiffulty; }
    int32_t unhelpfulDraws() const { return _continuationNotOptionPokerTimes; }
    float optionAddition() const { return _dynamicAdjustCOptionRateAddation; }
    // The milestones go and the adjusters start over (the play ends); the point stays.
    void ResetAdjusters();
    // The pools empty (the play ends).
    void ClearPools();
    void ReserveMilestones(size_t n) { _impactDiffultyIndexList.reserve(n); }

  protected:
    void RecycleDue(int32_t round, int32_t interval, const MUIPoker* hand, const DeskCards& desk);
    // The wanted kind's oldest collected value, else the oldest of all, else any of the deck's
    // (an error logged).
    int32_t DrawFromCollected(const std::function<bool(int32_t)>& wanted, bool anyQualifies);
    // The earliest round of the collected values; the largest int when there are none.
    int32_t CollectedRoundFloor() const;
    static bool CollectedTabled(int32_t value) { return value >= 0 && value < kTabledCardValues; }

    WaitingValues _waittingPokerValueList;
    CollectedMap _pokerValue2DespelRoundDict;
    // No collected value left play before this round (it may be lower than the earliest).
    int32_t _collectedRoundFloor = std::numeric_limits<int32_t>::max();
    // Which values the map holds, for the values a card can hold (every change of the map goes
    // through CollectedSet, CollectedErase and the return of due values).
    std::array<uint8_t, kTabledCardValues> _collectedHas{};
    std::vector<int32_t> _showingPokerValueList;
    int32_t _maxDifficultScore = 200;
    int32_t _minDifficultScore = 0;
    int32_t _currentDiffultyPoint = 0;
    std::vector<int32_t> _impactDiffultyIndexList;
    int32_t _comboTimesForDiffulty = 0;
    int32_t _continuationNotOptionPokerTimes = 0;
    float _dynamicAdjustCOptionRateAddation = 0;
};

}  // namespace Lurix
