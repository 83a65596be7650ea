// The play object: the special cards. Suns lock their targets face down, a key opens every
// lockset, water keeps the cards under it locked, increase cards climb with the moves, and reward
// cards pay items, stock cards, a sale or piggy coins after a won level; undo takes each back.
#include <algorithm>

#include "framework/core/V.h"
#include "game/base/EItem.h"
#include "game/base/MLevelModule.h"
#include "game/base/SoundKey.h"
#include "game/events/MFestivalModule.h"
#include "game/events/MMonthlyModule.h"
#include "game/play/MPlayGame.h"
#include "game/play/cards/MUIWaterLockDeskPoker.h"

namespace Lurix {

namespace {

constexpr float kGetPokerSeconds = 0.6f;

// A parameter the layout row does not have reads as 0, so short rows need no check by the callers.
int32_t Param(const LayoutRowData& row, size_t i) {
    return i < row.typeParams.size() ? row.typeParams[i] : 0;
}

}  // namespace

// --- suns ---

void MPlayGame::SunPokerImpactOthers(MUIDeskPoker* sun, bool lock) {
    // Locks or frees the cards named in the sun's layout parameters. Each target keeps the ids of
    // the suns holding it, so several suns can share one target and it comes free only when the
    // last id is gone.
    if (!sun || sun->pokerType() != EPokerType::Sun) return;
    const int32_t sunID = sun->pokerID();
    for (const int32_t id : sun->layoutRowData()->typeParams) {
        // Never laid, already played or of another board: skipped.
        auto* found = FindDeskPoker(id);
        if (!found || !found->onDesk() || found == sun) continue;
        auto& card = *found;
        auto& suns = card._sunIds;
        if (lock) {
            // The same sun locking twice leaves a single id.
            if (std::find(suns.begin(), suns.end(), sunID) == suns.end()) suns.push_back(sunID);
            // It keeps its value; the value leaves the showing list as it turns.
            if (card.isFront()) card.ToBack();
            card.view()->SetSunLocked(true);
            continue;
        }
        std::erase(suns, sunID);
        // A card freed by a sun is not noted the way AdjustCovers notes uncovered ones, so the
        // next OpenUncovered must look at the whole desk.
        _openScanAll = true;
        card.view()->SetSunLocked(!suns.empty());
        // With suns 4 and 9 on a card, the departure of 4 leaves it locked by 9.
        if (!suns.empty()) continue;
        if (card.isFront()) {
            _valueDraw.ShowAgain(card.pokerValue());
        } else if (card.pokerValue() != 0 && card.frontAble()) {
            // Opens again with the value it had; a card that never had one waits to be uncovered.
            card.DoOpen(card.pokerValue(), 0);
        }
    }
}

// --- locksets, keys and water ---

void MPlayGame::CountSpecialKind(EPokerType type) {
    // Tallies the special cards for the level and sets flags that let later moves skip work:
    // without increase cards or water locks on the board, IncreaseClimbers and CheckWaterState
    // return before scanning the desk.
    if (type == EPokerType::Normal) return;
    if (type == EPokerType::Increase) _hasIncrease = true;
    const auto levels = _levelModule.lock();
    if (!levels) return;
    switch (type) {
        case EPokerType::Grass:
            ++levels->grassPokerNum;
            break;
        case EPokerType::Key:
            ++levels->hammerPokerNum;
            break;
        case EPokerType::Water:
            ++levels->waterPokerNum;
            break;
        case EPokerType::Sun:
            ++levels->sunPokerNum;
            break;
        case EPokerType::Lockset:
            _hasLocksets = true;
            break;
        case EPokerType::LockedByWater:
            _hasWaterLocks = true;
            break;
        default:
            break;
    }
}

// Works out each lock afresh from the cards lying directly on it, instead of tracking changes. The
// same call therefore serves cards that leave and cards that an undo deals back.
void MPlayGame::CheckWaterState() {
    if (!_hasWaterLocks) return;
    bool changed = false;
    for (const auto& card : _deskPokersList) {
        if (card->pokerType() != EPokerType::LockedByWater || !card->onDesk()) continue;
        const auto& covers = card->layoutRowData()->prePokerIDS;
        const bool locked = std::any_of(covers.begin(), covers.end(), [this](int32_t id) {
            const auto* cover = FindDeskPoker(id);
            return cover && cover->onDesk() && cover->pokerType() == EPokerType::Water;
        });
        // The cast relies on the type check at the top of the loop. The result is gathered over
        // all cards, so one sound plays however many locks changed.
        changed |= static_cast<MUIWaterLockDeskPoker&>(*card).SetLockedByWater(locked);
    }
    if (changed) PlaySound(SoundKey::kWaterState);
}

// --- increase cards ---

std::vector<std::shared_ptr<MUIDeskPoker>> MPlayGame::IncreaseClimbers(const MUIDeskPoker* played) const {
    // The climbers are gathered before the move changes the desk. A card that turns face up
    // because of the move is therefore not among them, and the played card itself is left out. A
    // null played card, as in a stock draw, excludes nothing.
    std::vector<std::shared_ptr<MUIDeskPoker>> out;
    if (!_hasIncrease) return out;
    for (const auto& card : _deskPokersList) {
        if (card->pokerType() == EPokerType::Increase && card.get() != played && card->isFront() &&
            card->onDesk() && card->pokerValue() != 0)
            out.push_back(card);
    }
    return out;
}

// Raises each gathered card and records the number of steps under the move, which is what
// StepBackIncrease later reverses. With no climbers or no steps, nothing enters the history.
void MPlayGame::ClimbIncrease(const std::shared_ptr<MUIPoker>& move,
                              const std::vector<std::shared_ptr<MUIDeskPoker>>& climbers, int32_t times) {
    if (climbers.empty() || times <= 0) return;
    for (const auto& card : climbers) {
        _history.RememberRaise(move, card, times);
        // Steps go one at a time, because ChangeIncrease wraps the rank for a single step only.
        for (int32_t t = 0; t < times; ++t) ChangeIncrease(card, 1);
    }
}

void MPlayGame::StepBackIncrease(const std::shared_ptr<MUIPoker>& move) {
    // The raises are taken out of the history, so the same move cannot be stepped back twice.
    const auto raises = _history.TakeRaises(move);
    for (const auto& [card, times] : raises) {
        for (int32_t t = 0; t < times; ++t) ChangeIncrease(card, -1);
    }
}

void MPlayGame::ChangeIncrease(const std::shared_ptr<MUIDeskPoker>& card, int32_t step) {
    // Weak references keep the view's callback from holding the play or the card alive.
    std::weak_ptr<MPlayGame> weak = SharedAs<MPlayGame>();
    std::weak_ptr<MUIDeskPoker> weakCard = card;
    card->view()->ChangeNumber([weak, weakCard, step] {
        const auto self = weak.lock();
        const auto c = weakCard.lock();
        // The state is checked when the callback runs, not when it was asked for: a card that has
        // since left the desk, turned face down or lost its value is not changed.
        if (!self || self->isDestroyed() || !c || !c->onDesk() || !c->isFront() || c->pokerValue() == 0)
            return;
        const int32_t old = c->pokerValue();
        const int32_t rank = old % 100;
        int32_t value = old + step;
        // Ranks run from 1 to 13 within a hundred and wrap around without touching the hundreds:
        // 313 raised by one becomes 301, and 301 lowered by one becomes 313.
        if (step > 0 && rank == 13) value = old - 12;
        if (step < 0 && rank == 1) value = old + 12;
        c->setPokerValue(value);
        // Passes the old value along, so the value pool can replace it with the new one.
        self->OnPokerValueChange(c.get(), old);
    });
}

// --- reward cards ---

void MPlayGame::GetSpecialPokerReward(MUIDeskPoker* deskPoker) {
    // Books the reward of a played card in running totals or, for GetPokers, adds the stock cards
    // at once. RemoveSpecialPokerReward reads the same parameters to reverse it, so a new kind
    // needs a case in both.
    if (!deskPoker) return;
    const auto& row = *deskPoker->layoutRowData();
    switch (deskPoker->pokerType()) {
        case EPokerType::GetItems: {
            const int32_t key = Param(row, 0);
            const int32_t count = Param(row, 1);
            _getItemDict[key] += count;
            // The event's currency counts at once for the event's missions; its undo takes it back.
            const auto festival = V::Module<MFestivalModule>();
            const auto monthly = V::Module<MMonthlyModule>();
            const bool eventOpen =
                (monthly && monthly->monthlyIsOpen()) || (festival && festival->festivalIsOpen());
            if (key == static_cast<int32_t>(EItem::FESTIVAL_ITEM) && eventOpen && count != 0) {
                if (const auto levels = _levelModule.lock()) levels->festivalGetItemNum += count;
                // Records by card what was counted for the event. The undo relies on this entry
                // and not on whether the event is open at that moment.
                _eventItemDict[deskPoker] += count;
            }
            break;
        }
        case EPokerType::GetPiggyCoin:
            _piggyGold += Param(row, 0);
            break;
        case EPokerType::GetSales:
            _salesKey = Param(row, 0);
            break;
        case EPokerType::GetPokers:
            AddGetPokerRepertoryPoker(deskPoker);
            break;
        default:
            return;
    }
}

void MPlayGame::RemoveSpecialPokerReward(MUIDeskPoker* deskPoker) {
    if (!deskPoker) return;
    const auto& row = *deskPoker->layoutRowData();
    switch (deskPoker->pokerType()) {
        case EPokerType::GetItems: {
            const auto it = _getItemDict.find(Param(row, 0));
            // The entry stays in the map even when its count falls to 0, so readers must expect
            // zero counts.
            if (it != _getItemDict.end()) it->second -= Param(row, 1);
            const auto counted = _eventItemDict.find(deskPoker);
            if (counted != _eventItemDict.end()) {
                // Only cards that were counted have an entry here, so a reward taken while no
                // event was open lowers nothing.
                if (const auto levels = _levelModule.lock()) levels->festivalGetItemNum -= counted->second;
                _eventItemDict.erase(counted);
            }
            break;
        }
        case EPokerType::GetPiggyCoin:
            _piggyGold -= Param(row, 0);
            break;
        case EPokerType::GetSales:
            _salesKey = 0;
            break;
        case EPokerType::GetPokers:
            RemoveGetPokerRepertoryPoker(deskPoker);
            break;
        default:
            return;
    }
}

// Parameter 0 tells whether the new cards are wild and parameter 1 how many there are; a negative
// number counts as 0. The whole fan is then laid out again, with the new cards starting from the
// place and angle of the reward card.
void MPlayGame::AddGetPokerRepertoryPoker(MUIDeskPoker* origin) {
    if (!origin) return;
    const auto& row = *origin->layoutRowData();
    const int32_t count = std::max(0, Param(row, 1));
    if (const auto levels = _levelModule.lock()) levels->specialAddPokerNum += count;
    auto added = AddRepertoryPoker(count, Param(row, 0) == static_cast<int32_t>(EItem::WILD_POKER));
    const auto n = static_cast<int32_t>(_repertoryPokerList.size());
    const engine::Vector3 from = origin->targetLocalPos();
    for (int32_t i = 0; i < n; ++i) {
        auto& card = *_repertoryPokerList[static_cast<size_t>(i)];
        card.setSortingOrder(FanSlotOrder(i, n));
        // Running tweens are ended first, so an earlier move does not compete with the one started
        // below.
        card.KillTweens(true);
        const auto slot = FanSlotPosition(_repertoryPokerStartLocalPos, _repertoryPokerEndLocalPos, i);
        const auto at =
            std::find_if(added.begin(), added.end(), [&](const auto& c) { return c.get() == &card; });
        if (at == added.end()) {
            card.MoveTo(slot, kGetPokerSeconds, 0, engine::Ease::InBack);
            continue;
        }
        // Out of the reward card, unseen at first: it fades in as it turns upright on its way.
        const float k = static_cast<float>(at - added.begin());
        card.DoDeal(from, origin->targetEuler(), 0, 0);
        card.view()->FadeTo(0, 0, 0);
        // Fade, turn and move share one stagger: the third new card starts at 0.4 seconds and
        // arrives at 1.0.
        card.view()->FadeTo(1, kGetPokerSeconds, 0.2f * k);
        card.view()->RotateTo(0, kGetPokerSeconds, 0.2f * k);
        card.MoveTo(slot, kGetPokerSeconds, 0.2f * k);
    }
    // Remembered under the reward card, so its undo removes exactly these cards and not others of
    // the same kind.
    _getPokerDict[origin] = std::move(added);
}

void MPlayGame::RemoveGetPokerRepertoryPoker(MUIDeskPoker* origin) {
    const auto it = _getPokerDict.find(origin);
    if (it == _getPokerDict.end()) return;
    // The cards are moved out before the entry is erased, since erasing it would invalidate the
    // iterator. A second call for the same card finds no entry and does nothing.
    const auto cards = std::move(it->second);
    _getPokerDict.erase(it);
    // Values the cards took back from the deck return to it.
    for (const auto& card : cards) {
        if (card->pokerValue() != 0) _valueDraw.ReturnToWaiting(card->pokerValue());
    }
    const auto& row = *origin->layoutRowData();
    // The cards fly back to the reward card's own desk place, fading and turning to its layout
    // angle. In this mode RemoveStockCards does not use the scale of 1.
    RemoveStockCards(cards, {DeskLocalPos(row), 1, true, row.euler});
}

}  // namespace Lurix
