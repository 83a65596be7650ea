// The play object: undo, one move back per call.
#include <algorithm>

#include "framework/core/V.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MDefine.h"
#include "game/base/MLevelModule.h"
#include "game/base/MOpenModule.h"
#include "game/farmnote/MZuvuNoteModule.h"
#include "game/play/MPlayGame.h"

namespace Lurix {

namespace {

// Takes back the latest move in the history and puts its card where it was before. A stock card
// returns to the front of the stock; a desk card is handled by where it lies now: in the hand, on
// top of the discard pile or, for a grass hit, still on the desk. Piles, hand and rank run have to
// be unwound in step with the history, since each case reads the top of a pile as the state that
// the move left. Counters, combo and listeners follow once the card is back.
constexpr int32_t kShownLayer = 5;
constexpr float kDealBack = 0.3f;

}  // namespace

// The card has to be out of the hand or pile by now. It joins the end of the desk list, not its
// former index, so list order can change after an undo.
void MPlayGame::DealBack(MUIDeskPoker& card) {
    const auto& row = *card.layoutRowData();
    // Covers are counted before the flag is set, and just for a card that was off the desk;
    // otherwise a card would be counted twice.
    if (!card._onDesk) AdjustCovers(card, 1);
    card._onDesk = true;
    _openScanAll = true;
    card.DoDeal(DeskLocalPos(row), row.euler, 0, kDealBack);
    _deskPokersList.push_back(card.SharedAs<MUIDeskPoker>());
}

// Runs where a card returns to the desk; undoing a grass hit skips it, as that card had not left.
void MPlayGame::DifficultyStepBack() {
    DynamicAdjustDiffultyPointA(false);
    DynamicAdjustDiffultyPointB(true);
}

// An empty history returns false before any counter changes. Otherwise the card is popped first,
// so the later check for an empty history already describes the state after this undo.
bool MPlayGame::UnDo() {
    if (_history.empty()) return false;
    if (const auto levels = _levelModule.lock()) {
        levels->isUserItem = true;
        ++levels->festivalUseBackNum;
    }
    ++mPlayStatisticsLevelInfo.undoNum;
    --_currentRound;
    const auto card = _history.Pop();
    if (auto stock = std::dynamic_pointer_cast<MUIRepertoryPoker>(card)) {
        UndoStockDraw(stock);
    } else if (auto desk = std::dynamic_pointer_cast<MUIDeskPoker>(card)) {
        UndoDeskMove(desk);
    }
    StepBackIncrease(card);
    CheckWaterState();
    onUndo.Invoke(card.get());
    if (_undoBtnOpen && _history.empty()) onUndoAbleChange.Invoke(false);
    // The count stops at zero, and listeners hear of it just when it changes.
    if (_fault_count > 0) {
        --_fault_count;
        onFault.Invoke(_fault_count);
    }
    HintReset();
    return true;
}

void MPlayGame::UndoStockDraw(const std::shared_ptr<MUIRepertoryPoker>& card) {
    if (_handPoker == card) _handPoker.reset();
    // Going in at the front makes this card the next draw again. The other cards move up one
    // index, hence the new layout of the whole fan below.
    _repertoryPokerList.insert(_repertoryPokerList.begin(), card);
    card->ToBack();
    AdjustRepertoryPokers();
    onRepertoryPokerChange.Invoke(currentRepertoryCount());
    if (!_piles.collected().empty()) {
        // The value is read while the card is still on top of the collect pile, before
        // CollectToHand runs.
        _valueDraw.CollectedErase(_piles.collected().back()->pokerValue());
        CollectToHand();
    }
    if (ComboOpen()) {
        // The combo changes, and listeners are told, just when the history holds a combo state for
        // this card.
        if (const auto at = _history.TakeComboAt(card)) {
            _combos.Restore(*at);
            onComboAwardChange.Invoke(_combos.current().get(), _combos.times());
        }
    }
    if (const auto levels = _levelModule.lock()) {
        --levels->flipHandPokerNum;
        if (!levels->count_poker_list.empty()) levels->count_poker_list.pop_back();
    }
    AddZuvuNote(static_cast<int32_t>(EZuvuNoteTaskDataType::FlipHandPokerNum), -1);
}

void MPlayGame::UndoDeskMove(const std::shared_ptr<MUIDeskPoker>& card) {
    auto& c = *card;
    auto popRank = [this] {
        auto& run = RankRun();
        if (!run.empty()) run.pop_back();
    };
    auto collectToHand = [this](bool show) {
        if (_piles.collected().empty()) return;
        const int32_t value = _piles.collected().back()->pokerValue();
        if (show) PoolOnFaceUp(value);
        _valueDraw.CollectedErase(value);
        CollectToHand();
    };
    // The discard pile must not be empty here; both callers check that first.
    auto takeOffDiscard = [this] {
        auto top = _piles.TakeDiscarded();
        top->SetLayer(kShownLayer);
        // The card now on top is the one that shows.
        if (!_piles.discarded().empty()) _piles.discarded().back()->SetLayer(kShownLayer);
        return top;
    };
    // Taken before any branch changes the hand, because the cases below depend on where the card
    // was when the undo began.
    const bool isHand = _handPoker == card;
    if (c.pokerType() == EPokerType::Grass && isHand) {
        // Its second play.
        _handPoker.reset();
        DealBack(c);
        collectToHand(false);
        DifficultyStepBack();
        popRank();
    } else if (c.pokerType() == EPokerType::Grass) {
        // The hit: the card that replaced the eaten one goes back where it came from.
        if (const auto replaced = _handPoker) {
            // The replaced card goes back to the stock only if the grass card's flag says it came
            // from there and it really is a stock card; otherwise it goes to the collect pile.
            auto stock =
                c._grassReplacedFromStock ? std::dynamic_pointer_cast<MUIRepertoryPoker>(replaced) : nullptr;
            if (!stock) {
                HandToCollect();
            } else {
                _handPoker.reset();
                _repertoryPokerList.insert(_repertoryPokerList.begin(), stock);
                stock->ToBack();
                AdjustRepertoryPokers();
                onRepertoryPokerChange.Invoke(currentRepertoryCount());
            }
        }
        if (!_piles.discarded().empty()) {
            const auto eaten = takeOffDiscard();
            eaten->ToHand(eaten->pokerValue(), _handPokerLocalPos);
        }
        popRank();
    } else if (!_piles.discarded().empty() && _piles.discarded().back() == card) {
        takeOffDiscard();
        DealBack(c);
        if (c.pokerValue() != 0) {
            PoolOnFaceUp(c.pokerValue());
            _valueDraw.CollectedErase(c.pokerValue());
        }
        DifficultyStepBack();
    } else if (isHand) {
        _handPoker.reset();
        DealBack(c);
        // With an empty collect pile there is no earlier hand card to bring back, and the rank run
        // stays as it is.
        if (!_piles.collected().empty()) {
            collectToHand(true);
            popRank();
        }
        DifficultyStepBack();
    } else {
        // The card is in none of the expected places, so the steps below, which assume it was put
        // back, are skipped.
        return;
    }

    c.UnDespel();
    if (c.pokerType() == EPokerType::Sun) {
        SunPokerImpactOthers(&c, true);
    } else if (c.pokerType() == EPokerType::GetPokers) {
        onRepertoryPokerChange.Invoke(currentRepertoryCount());
    }
    // What the card lies on is covered again; a card its row lays face up stays so.
    for (const int32_t id : nextPokerIDs(c.pokerID())) {
        const auto under = GetDeskPokerByPockerID(id);
        if (!under || !under->isFront() || under->layoutRowData()->isFront) continue;
        under->ToBack();
        // A sun that is covered again gets the opposite flag to the sun put back above.
        if (under->pokerType() == EPokerType::Sun) SunPokerImpactOthers(under.get(), false);
    }
    if (ComboOpen()) {
        UndoComboAward(c);
        // Listeners get the combo after its award is undone but before the streak is broken.
        onComboAwardChange.Invoke(_combos.current().get(), _combos.times());
        _combos.BreakStreak();
    }
}

}  // namespace Lurix
