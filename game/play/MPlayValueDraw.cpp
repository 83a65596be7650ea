/*
 * Draws card values from the waiting pool and keeps the pools and the difficulty point in step
 * with the card moves. DeskValue and StockValue roll once against OptionThreshold, pick from the
 * waiting values, and fall back on DrawFromCollected when none of the wanted kind waits. They
 * leave the pools alone, so the value has to be reported through OnFaceUp or OnHand, or it can be
 * drawn again. The collected map, its presence flags and its round floor are changed together.
 * AdjustA and AdjustB move the point that later draws read, while AdjustC raises the stock
 * threshold directly.
 */
#include "game/play/MPlayValueDraw.h"

#include <cmath>

#include "engine/core/PlayRandom.h"
#include "framework/core/V.h"
#include "game/base/EItem.h"
#include "game/base/MDefine.h"
#include "game/play/MUIPoker.h"
#include "game/rewards/tables/Tool_basketSheetData.h"

namespace Lurix {

namespace {

// Removes one copy at most, so a second card showing the same value keeps its entry.
void EraseFirst(std::vector<int32_t>& list, int32_t value) {
    const auto it = std::find(list.begin(), list.end(), value);
    if (it != list.end()) list.erase(it);
}

bool Contains(const std::vector<int32_t>& list, int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The arctangent is turned into degrees, and each degree is worth 1.2 percent. Point 0 gives 45
// degrees and a factor of 1.54, point 100 gives exactly 1, and point 200 gives 0.46: a higher
// point makes options rarer.
float ComputeDifficultyFactor(int32_t difficultyPoint) {
    const float degrees = std::atan(1.0f - static_cast<float>(difficultyPoint) / 100.0f) * 57.29578f;
    return 1.0f + degrees * 1.2f / 100.0f;
}

// Every value draw asks for the factor; the point stays within its limits (0 to 200 unless a
// level's override or the tool basket set others), so those are worked out once.
constexpr int32_t kTabledPoints = 201;

}  // namespace

// --- the draws ---

float MPlayValueDraw::DifficultyFactor(int32_t difficultyPoint) {
    // Filled on the first call; a point outside 0 to 200 is computed afresh with the same formula,
    // so both paths agree.
    static const auto table = [] {
        std::array<float, kTabledPoints> out{};
        for (int32_t p = 0; p < kTabledPoints; ++p) out[static_cast<size_t>(p)] = ComputeDifficultyFactor(p);
        return out;
    }();
    return difficultyPoint >= 0 && difficultyPoint < kTabledPoints
               ? table[static_cast<size_t>(difficultyPoint)]
               : ComputeDifficultyFactor(difficultyPoint);
}

// With 10 options among 40 waiting values the ratio is 0.25, which becomes 0.385 at point 0 and
// 0.115 at point 200. When every waiting value is an option the factor is left out, so a high
// point cannot ask for a non-option that does not exist. An empty pool gives -1, which callers
// take as "no roll".
float MPlayValueDraw::OptionThreshold(int32_t options, int32_t waiting, int32_t difficultyPoint) {
    if (waiting <= 0) return -1.0f;
    const float ratio = static_cast<float>(options) / static_cast<float>(waiting);
    const float factor = ratio < 1.0f ? DifficultyFactor(difficultyPoint) : 1.0f;
    return ratio * factor;
}

int32_t MPlayValueDraw::DrawFromCollected(const std::function<bool(int32_t)>& wanted, bool anyQualifies) {
    const std::pair<int32_t, int32_t>* best = nullptr;
    if (anyQualifies) {
        // The strict comparison lets the earlier entry win when two values left at the same round,
        // so the map's order matters.
        for (const auto& entry : _pokerValue2DespelRoundDict) {
            if (!wanted(entry.first)) continue;
            if (!best || entry.second < best->second) best = &entry;
        }
    }
    // Reached when nothing passed the filter or the filter was skipped: the oldest value is taken
    // whatever its kind.
    if (!best) {
        for (const auto& entry : _pokerValue2DespelRoundDict) {
            if (!best || entry.second < best->second) best = &entry;
        }
    }
    if (best) return best->first;
    V::LogError("没有合理的可用牌……");
    const auto& all = MDefine::allPokerValue();
    return all[static_cast<size_t>(engine::PlayRandom::Range(0, static_cast<int32_t>(all.size())))];
}

// A hand of 101 (an ace) makes ranks 2 and 13 the options. A hand of 0 has no rank, so there are
// no options and the threshold is 0.
int32_t MPlayValueDraw::DeskValue(int32_t handValue) {
    const uint16_t hand = CardRanksOf(handValue).rank;
    const auto& waiting = _waittingPokerValueList;
    // The options connect to the hand: their ranks are the ones next to the hand's.
    const uint16_t near = NearRanks(hand);
    const int32_t options = waiting.CountOfRanks(near);
    const auto total = static_cast<int32_t>(waiting.size());
    const float threshold = OptionThreshold(options, total, _currentDiffultyPoint);
    // The threshold test comes first so that an empty pool uses up no random number; swapping the
    // two would shift the later draws.
    const bool wantOption = threshold >= 0 && engine::PlayRandom::value() <= threshold;
    // Every desk card turned up draws, so the option and other lists are counted, not built.
    const int32_t count = wantOption ? options : total - options;
    if (count > 0) return waiting.NthOfRanks(engine::PlayRandom::Range(0, count), near, wantOption);
    return DrawFromCollected(
        [&](int32_t value) { return ((CardRanksOf(value).near & hand) != 0) == wantOption; }, true);
}

uint16_t MPlayValueDraw::PlayableRanks(const DeskCards& desk) {
    uint16_t ranks = 0;
    for (const auto& card : desk) {
        if (card->dispelAble()) ranks |= CardRanksOf(card->pokerValue()).rank;
    }
    return ranks;
}

int32_t MPlayValueDraw::StockValue(const DeskCards& desk, bool& isOptionList) {
    // Counted, not built, as for the desk draw: the options are the waiting values that connect
    // to a playable desk card.
    const uint16_t ranks = PlayableRanks(desk);
    const auto connects = [ranks](int32_t value) { return (CardRanksOf(value).near & ranks) != 0; };
    const auto& waiting = _waittingPokerValueList;
    const uint16_t near = NearRanks(ranks);
    const int32_t options = waiting.CountOfRanks(near);
    const auto total = static_cast<int32_t>(waiting.size());
    float threshold = OptionThreshold(options, total, _currentDiffultyPoint);
    // The addition applies only where an option is waiting: a threshold of 0 or -1 stays as it is,
    // since no bonus could produce an option from the pool.
    if (threshold > 0) threshold += _dynamicAdjustCOptionRateAddation;
    const bool wantOption = threshold >= 0 && engine::PlayRandom::value() <= threshold;
    // Set from the roll, before any fallback, so it stays true even if the collected values then
    // supply a card that does not connect.
    isOptionList = wantOption;
    const int32_t count = wantOption ? options : total - options;
    if (count > 0) return waiting.NthOfRanks(engine::PlayRandom::Range(0, count), near, wantOption);
    DeskCards playable;
    for (const auto& card : desk) {
        if (card->dispelAble()) playable.push_back(card);
    }
    // With no playable card neither test below can pass, so the filtered search is skipped and the
    // oldest collected value is taken.
    return DrawFromCollected(
        [&](int32_t value) {
            if (wantOption) return connects(value);
            return std::any_of(playable.begin(), playable.end(),
                               [&](const auto& card) { return !ValuesConnect(value, card->pokerValue()); });
        },
        !playable.empty());
}

// A random number is used only when an option exists. The value stays in the waiting pool until
// the card's opening removes it.
bool MPlayValueDraw::TakeOption(const DeskCards& desk, int32_t& value) {
    const uint16_t near = NearRanks(PlayableRanks(desk));
    const auto& waiting = _waittingPokerValueList;
    const int32_t options = waiting.CountOfRanks(near);
    if (options <= 0) return false;
    value = waiting.NthOfRanks(engine::PlayRandom::Range(0, options), near, true);
    return true;
}

// --- the pools ---

void MPlayValueDraw::RefillWaiting(int32_t held) {
    _waittingPokerValueList = MDefine::allPokerValue();
    if (held != 0) _waittingPokerValueList.EraseFirst(held);
}

void MPlayValueDraw::ShowAgain(int32_t value) {
    if (value != 0 && !Contains(_showingPokerValueList, value)) _showingPokerValueList.push_back(value);
}

// With an interval of 10, a value that left at round 4 is due from round 14. A due value still in
// sight keeps its entry and round, and is tried again on a later call.
void MPlayValueDraw::RecycleDue(int32_t round, int32_t interval, const MUIPoker* hand,
                                const DeskCards& desk) {
    // The visible values are looked at only when some value is due.
    const auto due = [&](const auto& entry) { return round - entry.second >= interval; };
    if (std::none_of(_pokerValue2DespelRoundDict.begin(), _pokerValue2DespelRoundDict.end(), due)) {
        // The floor was lower than the real earliest round, so it is raised here to let Recycle
        // return early on the next moves.
        _collectedRoundFloor = CollectedRoundFloor();
        return;
    }
    const auto visible = [&](int32_t value) {
        if (hand && hand->pokerValue() == value) return true;
        return std::any_of(desk.begin(), desk.end(), [value](const auto& card) {
            return card->isFront() && card->pokerValue() != 0 && card->pokerValue() == value;
        });
    };
    // In the collected order, each value at most once: back to the waiting list and out of the map.
    std::erase_if(_pokerValue2DespelRoundDict, [&](const auto& entry) {
        if (!due(entry) || visible(entry.first)) return false;
        _waittingPokerValueList.push_back(entry.first);
        if (CollectedTabled(entry.first)) _collectedHas[static_cast<size_t>(entry.first)] = 0;
        return true;
    });
    _collectedRoundFloor = CollectedRoundFloor();
}

int32_t MPlayValueDraw::CollectedRoundFloor() const {
    int32_t floor = std::numeric_limits<int32_t>::max();
    for (const auto& entry : _pokerValue2DespelRoundDict) floor = std::min(floor, entry.second);
    return floor;
}

// The floor is not recomputed here. It may then be too low, which costs one extra pass in
// RecycleDue but cannot miss a due value.
void MPlayValueDraw::CollectedErase(int32_t value) {
    // Most hand cards were never collected.
    if (CollectedTabled(value) && _collectedHas[static_cast<size_t>(value)] == 0) return;
    std::erase_if(_pokerValue2DespelRoundDict, [&](const auto& entry) { return entry.first == value; });
    if (CollectedTabled(value)) _collectedHas[static_cast<size_t>(value)] = 0;
}

void MPlayValueDraw::CollectedSet(int32_t value, int32_t round) {
    // A value is in the map at most once: a new one is added without a search.
    if (CollectedTabled(value) && _collectedHas[static_cast<size_t>(value)] == 0) {
        _collectedHas[static_cast<size_t>(value)] = 1;
        _pokerValue2DespelRoundDict.emplace_back(value, round);
        _collectedRoundFloor = std::min(_collectedRoundFloor, round);
        return;
    }
    // Overwriting keeps the entry's place in the order, which decides ties in DrawFromCollected.
    // Values outside the flag table also come here, as only a search can tell whether they are
    // held.
    for (auto& entry : _pokerValue2DespelRoundDict) {
        if (entry.first == value) {
            entry.second = round;
            _collectedRoundFloor = std::min(_collectedRoundFloor, round);
            return;
        }
    }
    _pokerValue2DespelRoundDict.emplace_back(value, round);
    _collectedRoundFloor = std::min(_collectedRoundFloor, round);
}

// A collected entry of the value is left in place; RecycleDue holds it back while the card is in
// sight.
void MPlayValueDraw::OnFaceUp(int32_t value) {
    if (value == 0) return;
    _showingPokerValueList.push_back(value);
    _waittingPokerValueList.EraseFirst(value);
}

void MPlayValueDraw::OnHand(int32_t value) {
    if (value == 0) return;
    CollectedErase(value);
    _waittingPokerValueList.EraseFirst(value);
    // A card taken from the desk already shows its value, so it is added only when missing, as for
    // a stock card.
    if (!Contains(_showingPokerValueList, value)) _showingPokerValueList.push_back(value);
}

void MPlayValueDraw::OnCollected(int32_t value, int32_t round) {
    if (value == 0) return;
    EraseFirst(_showingPokerValueList, value);
    CollectedSet(value, round);
}

void MPlayValueDraw::OnFaceDown(int32_t value) {
    if (value == 0) return;
    EraseFirst(_showingPokerValueList, value);
}

// The new value is added before the old one is looked up, so a change to the same value does not
// put it back among the waiting ones. The old value waits again only if no other card shows it.
void MPlayValueDraw::OnValueChange(int32_t oldValue, int32_t newValue) {
    EraseFirst(_showingPokerValueList, oldValue);
    _showingPokerValueList.push_back(newValue);
    if (!Contains(_showingPokerValueList, oldValue)) _waittingPokerValueList.push_back(oldValue);
    _waittingPokerValueList.EraseFirst(newValue);
}

void MPlayValueDraw::ClearPools() {
    _waittingPokerValueList.clear();
    _showingPokerValueList.clear();
    _pokerValue2DespelRoundDict.clear();
    _collectedHas.fill(0);
    _collectedRoundFloor = std::numeric_limits<int32_t>::max();
}

// --- the difficulty ---

void MPlayValueDraw::Clamp() {
    if (_currentDiffultyPoint > _maxDifficultScore) {
        _currentDiffultyPoint = _maxDifficultScore;
    } else if (_currentDiffultyPoint < _minDifficultScore) {
        _currentDiffultyPoint = _minDifficultScore;
    }
}

// The division is whole: a board of 28 cards gives 5, so a milestone needs at least 6 cards more
// than the last one. Moving one card at a time, milestones fall at 6, 12, 18 and 24, each worth 5
// points. The list only grows upwards, so its back is the latest milestone, and falling below it
// removes that one. One call adds or removes a single milestone.
void MPlayValueDraw::AdjustA(int32_t deskCardsInPiles, int32_t boardCards) {
    const int32_t count = deskCardsInPiles;
    const int32_t last = _impactDiffultyIndexList.empty() ? 0 : _impactDiffultyIndexList.back();
    if (last < count && count - last > boardCards / 5) {
        _impactDiffultyIndexList.push_back(count);
        _currentDiffultyPoint += 5;
    } else if (count < last) {
        EraseFirst(_impactDiffultyIndexList, last);
        _currentDiffultyPoint -= 5;
    }
    Clamp();
}

void MPlayValueDraw::AdjustB(bool undo) {
    if (!undo) {
        // The count stops at 5, so the 10 points come once, on the fifth move, and longer streaks
        // add nothing.
        if (_comboTimesForDiffulty <= 4) {
            ++_comboTimesForDiffulty;
            if (_comboTimesForDiffulty == 5) _currentDiffultyPoint += 10;
        }
    } else {
        --_comboTimesForDiffulty;
        if (_comboTimesForDiffulty < 0) {
            _comboTimesForDiffulty = 4;
            _currentDiffultyPoint -= 10;
        }
    }
    Clamp();
}

void MPlayValueDraw::ResetStreak() {
    // A count below 5 ends without touching the point.
    if (_comboTimesForDiffulty == 5) _currentDiffultyPoint -= 10;
    _comboTimesForDiffulty = 0;
}

// Three unhelpful draws give an addition of 0.2, four give 0.4 and five give 0.6. A helpful draw
// takes 2 off a count above 3, else 1, so a count of 5 falls to 3 (0.2) and then to 2 (none). The
// count cannot go below 0.
void MPlayValueDraw::AdjustC(bool isOptionPoker) {
    int32_t& t = _continuationNotOptionPokerTimes;
    if (isOptionPoker) {
        if (t != 0) t -= t <= 3 ? 1 : 2;
    } else {
        ++t;
    }
    _dynamicAdjustCOptionRateAddation = t >= 3 ? static_cast<float>(t - 2) * 0.2f : 0.0f;
}

// The amounts come from the basket row; any other item adds nothing, though the point is still
// clamped.
void MPlayValueDraw::AddBoosterScore(int32_t eItem, const Tool_basketRowData& basket) {
    switch (static_cast<EItem>(eItem)) {
        case EItem::WILD_POKER:
            _currentDiffultyPoint += basket.WildCard;
            break;
        case EItem::ADD_FIVE_POKER:
            _currentDiffultyPoint += basket.fiveCard;
            break;
        case EItem::UNDO_PROP:
            _currentDiffultyPoint += basket.undo;
            break;
        default:
            break;
    }
    Clamp();
}

// Unlike ResetStreak, this takes no streak bonus back from the point.
void MPlayValueDraw::ResetAdjusters() {
    _impactDiffultyIndexList.clear();
    _comboTimesForDiffulty = 0;
    _continuationNotOptionPokerTimes = 0;
    _dynamicAdjustCOptionRateAddation = 0;
}

}  // namespace Lurix
