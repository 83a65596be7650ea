// The play object: the stock fan, cards added to the stock and the curve flight.
#include <algorithm>

#include "engine/core/PlayRandom.h"
#include "game/base/MDefine.h"
#include "game/base/SoundKey.h"
#include "game/play/MPlayGame.h"

namespace Lurix {

namespace {

// Lays out the stock fan and brings new cards into it. Index 0 of the stock list sits at the end
// point and higher indexes run back towards the start. Adding takes two steps: the cards first
// enter the list, then slots and sorting orders are worked out again from the new size, so a
// caller of AddRepertoryPoker alone still has to lay out the fan. The curve flight stands apart
// and moves just the card it is given.
constexpr int32_t kFanSteps = 18;

}  // namespace

// Slots are an eighteenth of the width apart whatever the stock size, and start has to lie left of
// end for the clamp to work. With start.x 0 and end.x 180 the step is 10: card 3 sits at 150,
// while card 20 would reach -20 and is held at 0. Depth is not clamped and goes on stepping.
engine::Vector3 MPlayGame::FanSlotPosition(const engine::Vector3& start, const engine::Vector3& end,
                                           int32_t i) {
    const float step = (end.x - start.x) / static_cast<float>(kFanSteps);
    const float f = static_cast<float>(i);
    engine::Vector3 position(end.x - step * f, end.y,
                             end.z - static_cast<float>(MDefine::pokerIntervalZ) * f);
    position.x = std::max(position.x, start.x);
    return position;
}

int32_t MPlayGame::FanSlotOrder(int32_t i, int32_t n) {
    return MDefine::repertoryPokerOrderStart + n - MDefine::sortingOrderInterval * i;
}

void MPlayGame::AdjustRepertoryPokers() {
    const auto n = static_cast<int32_t>(_repertoryPokerList.size());
    for (int32_t i = 0; i < n; ++i) {
        auto& card = *_repertoryPokerList[static_cast<size_t>(i)];
        card.setSortingOrder(FanSlotOrder(i, n));
        // Earlier tweens are ended first, so that an unfinished flight does not compete with the
        // new move.
        card.KillTweens(true);
        card.MoveTo(FanSlotPosition(_repertoryPokerStartLocalPos, _repertoryPokerEndLocalPos, i), 0.2f, 0,
                    engine::Ease::Unset);
        card.view()->ResetRotation();
    }
}

std::vector<std::shared_ptr<MUIRepertoryPoker>> MPlayGame::AddRepertoryPoker(int32_t num, bool isWild) {
    std::vector<std::shared_ptr<MUIRepertoryPoker>> added;
    if (num <= 0) return added;
    added.reserve(static_cast<size_t>(num));
    for (int32_t k = 0; k < num; ++k) {
        auto card =
            std::make_shared<MUIRepertoryPoker>(isWild ? EPokerType::Wild : EPokerType::Normal, 0, NewView());
        const auto n = static_cast<int32_t>(_repertoryPokerList.size());
        // Normal cards go to the bottom, behind the cards already waiting.
        int32_t index = n;
        if (isWild) {
            if (n == 0) {
                index = 0;
            } else if (_wildPokerIndexBeforeUndo != -1) {
                // Cards drawn since the undo can leave the remembered place below the bottom.
                index = std::clamp(_wildPokerIndexBeforeUndo, 0, n);
            } else {
                // Without a remembered place the lowest index is 1, so a wild card does not become
                // the next draw of a stock that already holds cards.
                index = n == 1 ? 1 : engine::PlayRandom::Range(1, n);
            }
            // The remembered place serves one wild card; further ones in the same call get a
            // random place.
            _wildPokerIndexBeforeUndo = -1;
        }
        Wire(card);
        _repertoryPokerList.insert(_repertoryPokerList.begin() + index, card);
        added.push_back(std::move(card));
    }
    onRepertoryPokerChange.Invoke(currentRepertoryCount());
    return added;
}

namespace {

template <class List, class Card>
int32_t IndexIn(const List& list, const Card* card) {
    const auto it = std::find_if(list.begin(), list.end(), [card](const auto& c) { return c.get() == card; });
    return it == list.end() ? -1 : static_cast<int32_t>(it - list.begin());
}

}  // namespace

void MPlayGame::FlyInAdded(const std::vector<std::shared_ptr<MUIRepertoryPoker>>& added,
                           const engine::Vector3& from, float duration, bool grow) {
    const auto n = static_cast<int32_t>(_repertoryPokerList.size());
    for (int32_t i = 0; i < n && !added.empty(); ++i) {
        auto& card = *_repertoryPokerList[static_cast<size_t>(i)];
        card.setSortingOrder(FanSlotOrder(i, n));
        card.KillTweens(true);
        const auto slot = FanSlotPosition(_repertoryPokerStartLocalPos, _repertoryPokerEndLocalPos, i);
        // k counts in the order of adding, not by place in the fan, so it sets the stagger of the
        // flights.
        const int32_t k = IndexIn(added, &card);
        if (k < 0) {
            // The cards already there make room, first drawing back a little.
            card.MoveTo(slot, duration, 0, engine::Ease::InBack);
            PlaySound(SoundKey::kCardSlide);
            continue;
        }
        // For k = 2 the move waits 0.4; with grow, the scaling and the sound both wait 0.6.
        const float f = static_cast<float>(k);
        card.DoDeal(from, 0, 0, 0);
        card.MoveTo(slot, duration, 0.2f * f);
        if (grow) {
            card.ScaleTo(0.7f * card.scale(), 0, 0);
            card.ScaleTo(1, duration, 0.3f * f);
        }
        PlaySound(SoundKey::kCardSlide, (grow ? 0.3f : 0.2f) * f);
    }
}

std::vector<std::shared_ptr<MUIRepertoryPoker>> MPlayGame::AddRepertoryPokerFromDefPos(int32_t num,
                                                                                       bool isWild) {
    auto added = AddRepertoryPoker(num, isWild);
    FlyInAdded(added, _repertoryPokerDefLocalPos, 0.4f, false);
    return added;
}

std::vector<std::shared_ptr<MUIRepertoryPoker>> MPlayGame::AddToolBasketAwardRepertoryPoker(int32_t num,
                                                                                            bool isWild) {
    auto added = AddRepertoryPoker(num, isWild);
    FlyInAdded(added, toolBasketLocalPos, 0.6f, true);
    return added;
}

// This equals FanSlotOrder(n + 2, n) + 2. The bottom card has index n - 1, so the result is three
// intervals below it, plus 2.
int32_t MPlayGame::GetToolBasketSortingOrder() const {
    const int32_t n = currentRepertoryCount();
    return MDefine::repertoryPokerOrderStart + n - (n + 2) * MDefine::sortingOrderInterval + 2;
}

void MPlayGame::PlayPokerBezier(MUIRepertoryPoker& poker, const engine::Vector3& targetPos, float delay) {
    const engine::Vector3 start = poker.targetLocalPos();
    // The bend depends on the start alone: from x 100 the middle point is at x 54 and y 0,
    // wherever the target is.
    const engine::Vector3 middle(0.54f * start.x, 0, start.z);
    poker.FlyCurve({start, middle, targetPos}, delay, 0.9f);
    poker.ScaleTo(1, 0.9f, delay);
}

}  // namespace Lurix
