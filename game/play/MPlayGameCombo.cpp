// The play object: the combo ladder, the coin streak and the award cards.
#include <algorithm>

#include "engine/anim/Tweens.h"
#include "framework/core/V.h"
#include "game/base/EItem.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MLevelModule.h"
#include "game/base/MStatisticsModule.h"
#include "game/base/SoundKey.h"
#include "game/base/tables/ComboSheetData.h"
#include "game/base/tables/ItemSheetData.h"
#include "game/base/tables/LevelSheetData.h"
#include "game/farmnote/MZuvuNoteModule.h"
#include "game/play/MPlayGame.h"

namespace Lurix {

namespace {}  // namespace

// Counts one play on the ladder and goes on only when the current step is complete. A completed
// step is paid, the ladder advances and the level's combo count rises. OperateDeskPoker compares
// that count before and after this call to decide whether the move has an award to remember for
// its undo, so the count must rise for a completed step even if nothing was paid.
void MPlayGame::IncreaseCombo() {
    if (!_combos.Count()) return;
    const auto step = _combos.current();
    // Listeners hear the progress before the completion check, so the play that completes a step
    // is reported too. A second call below then reports the next step at 0.
    onComboAwardChange.Invoke(step.get(), _combos.times());
    if (!_combos.Reached()) return;

    const auto item = V::SheetData<ItemSheetData>()->GetRowData(step->itemID, true);
    if (item) {
        if (const auto levels = _levelModule.lock()) {
            levels->SetComboNum(step->key, 1);
            ++levels->getComboRewardNum;
        }
        // With awardNum 2 and an item row whose num is 5, the award is 10. UndoComboAward works
        // out the same product, so the two must change together.
        const int32_t amount = step->awardNum * item->num;
        bool paid = true;
        switch (MPlayCombos::AwardOf(step->itemID)) {
            case MPlayCombos::EAward::StockCards:
                AddComboAwardRepertoryPoker(amount, false);
                break;
            case MPlayCombos::EAward::WildCards:
                AddComboAwardRepertoryPoker(amount, true);
                break;
            case MPlayCombos::EAward::Coins:
                ComboCoins(amount);
                break;
            case MPlayCombos::EAward::Unsupported:
                V::LogError("不支持的连击奖励物品,id=" + std::to_string(step->itemID));
                // An unsupported item skips the paid event and the statistics, but the ladder
                // still advances below.
                paid = false;
                break;
        }
        if (paid) {
            onComboAwardPaid.Invoke(step.get());
            const auto row = levelRowData();
            if (const auto statistics = V::Module<MStatisticsModule>())
                statistics->SendResourceEvent("combo", std::to_string(step->key), step->itemID, amount,
                                              std::to_string(row ? row->index : 0));
        }
    } else {
        V::LogError("找不到奖励物品,id=" + std::to_string(step->itemID));
    }
    // Advancing stands outside the item check, so a step whose item row is missing does not hold
    // the ladder in place. The row kept in step is the completed one; from here current() is the
    // next.
    _combos.Advance();
    onComboAwardChange.Invoke(_combos.current().get(), 0);
    ++mPlayStatisticsLevelInfo.combo;
}

// The amount may be negative: UndoComboAward passes the award with its sign turned, which lowers
// the gold, the festival count and the note counter by what the award had added. Without the
// archive the gold and the festival count are skipped, while the note is still told.
void MPlayGame::ComboCoins(int32_t amount) {
    if (const auto archive = _archive.lock()) {
        archive->ModifyItemNum(static_cast<int32_t>(EItem::GOLD), amount, false);
        archive->setFestivalGetCoinNum(archive->festivalGetCoinNum() + amount);
    }
    AddZuvuNote(static_cast<int32_t>(EZuvuNoteTaskDataType::GetCoinNum), amount);
}

// Takes back what IncreaseCombo did for the move of this card. The history hands over the
// remembered row only if the move completed a step; otherwise the ladder just steps back one play
// and no award is touched.
void MPlayGame::UndoComboAward(MUIDeskPoker& card) {
    const auto row = _history.TakeAward(card.SharedAs<MUIPoker>());
    if (!row) {
        _combos.StepBack();
        return;
    }
    const auto item = V::SheetData<ItemSheetData>()->GetRowData(row->itemID, true);
    const auto statistics = V::Module<MStatisticsModule>();
    if (!item) {
        V::LogError("找不到奖励物品,id=" + std::to_string(row->itemID));
    } else {
        if (const auto levels = _levelModule.lock()) {
            levels->SetComboNum(row->key, -1);
            --levels->getComboRewardNum;
        }
        const int32_t amount = row->awardNum * item->num;
        switch (const auto award = MPlayCombos::AwardOf(row->itemID)) {
            case MPlayCombos::EAward::StockCards:
            case MPlayCombos::EAward::WildCards: {
                // The count taken can be lower than the amount, because award cards may have left
                // the stock since. At zero the stock is unchanged, so the fan is not laid out
                // again and no listener is called.
                if (TakeBackAwardCards(amount, award == MPlayCombos::EAward::WildCards) > 0) {
                    AdjustRepertoryPokers();
                    onRepertoryPokerChange.Invoke(currentRepertoryCount());
                }
                if (statistics) statistics->SendResourceEvent("combo_cancel", "", row->itemID, -1, "");
                break;
            }
            case MPlayCombos::EAward::Coins:
                // The negative amount runs through the same path as the payment, so every counter
                // raised there comes down here.
                ComboCoins(-amount);
                if (statistics)
                    statistics->SendResourceEvent("combo_cancel", "", static_cast<int32_t>(EItem::GOLD),
                                                  -amount, "");
                break;
            case MPlayCombos::EAward::Unsupported:
                V::LogError("不支持的连击奖励物品,id=" + std::to_string(row->itemID));
                break;
        }
    }
    // Runs even when the item row is missing or unsupported, matching IncreaseCombo, which
    // advances and counts in those cases as well.
    _combos.ReturnTo(row);
    --mPlayStatisticsLevelInfo.combo;
}

// Removes up to n stock cards of one kind, searching from the back of the list each time, and
// returns how many were found. With Normal, Wild, Normal and n = 2 for normal cards, it takes
// index 2 and then index 0.
int32_t MPlayGame::TakeBackAwardCards(int32_t n, bool wild) {
    const EPokerType kind = wild ? EPokerType::Wild : EPokerType::Normal;
    int32_t taken = 0;
    for (int32_t k = 0; k < n; ++k) {
        int32_t at = static_cast<int32_t>(_repertoryPokerList.size()) - 1;
        while (at >= 0 && _repertoryPokerList[static_cast<size_t>(at)]->pokerType() != kind) --at;
        if (at < 0) continue;
        // A copy of the pointer, not a reference: the list entry is erased during the removal
        // below.
        const auto found = _repertoryPokerList[static_cast<size_t>(at)];
        // A value of 0 means there is none to give back. Any other value returns to the draw, so
        // it can be dealt again.
        if (found->pokerValue() != 0) _valueDraw.ReturnToWaiting(found->pokerValue());
        // Noted before the removal, while the index still names the card's slot. If several wild
        // cards are taken, the index of the last one remains.
        if (wild) _wildPokerIndexBeforeUndo = at;
        RemoveComboAwardRepertoryPoker({found});
        ++taken;
    }
    return taken;
}

// Adds the cards to the stock and animates the whole fan, since the sorting order of every slot
// depends on the new count. Cards already there slide to their slots; new ones fly in from the
// award place.
std::vector<std::shared_ptr<MUIRepertoryPoker>> MPlayGame::AddComboAwardRepertoryPoker(int32_t num,
                                                                                       bool isWild) {
    auto added = AddRepertoryPoker(num, isWild);
    if (added.empty()) return added;
    const auto n = static_cast<int32_t>(_repertoryPokerList.size());
    for (int32_t i = 0; i < n; ++i) {
        const auto& card = _repertoryPokerList[static_cast<size_t>(i)];
        card->setSortingOrder(FanSlotOrder(i, n));
        const auto slot = FanSlotPosition(_repertoryPokerStartLocalPos, _repertoryPokerEndLocalPos, i);
        const auto it = std::find(added.begin(), added.end(), card);
        if (it == added.end()) {
            card->MoveTo(slot, 0.6f, 0, engine::Ease::InBack);
            PlaySound(SoundKey::kCardSlide);
        } else {
            // New cards start 0.2 seconds apart after a first wait of 0.3, so the third one leaves
            // at 0.7. The slide sound uses the same delay.
            const float delay = 0.3f + 0.2f * static_cast<float>(it - added.begin());
            card->DoDeal(comboAwardLocalPos, 0, 0, 0);
            card->ScaleTo(comboAwardScale, 0, 0);
            PlayPokerBezier(*card, slot, delay);
            PlaySound(SoundKey::kCardSlide, delay);
        }
    }
    return added;
}

void MPlayGame::RemoveComboAwardRepertoryPoker(
    const std::vector<std::shared_ptr<MUIRepertoryPoker>>& removeList) {
    RemoveStockCards(removeList, {comboAwardLocalPos, comboAwardScale});
}

// Takes the listed cards out of the stock in one pass, closes up the fan and sends the removed
// cards away. The away settings choose between shrinking to a scale and fading while turning.
void MPlayGame::RemoveStockCards(const std::vector<std::shared_ptr<MUIRepertoryPoker>>& removeList,
                                 const StockCardsAway& away) {
    for (size_t i = 0; i < _repertoryPokerList.size();) {
        const auto card = _repertoryPokerList[i];
        card->KillTweens(true);
        const auto it = std::find(removeList.begin(), removeList.end(), card);
        if (it == removeList.end()) {
            card->setSortingOrder(FanSlotOrder(static_cast<int32_t>(i), currentRepertoryCount()));
            card->MoveTo(FanSlotPosition(_repertoryPokerStartLocalPos, _repertoryPokerEndLocalPos,
                                         static_cast<int32_t>(i)),
                         0.6f, 0, engine::Ease::InBack);
            ++i;
            continue;
        }
        // The index is not raised after an erase, because the next card has moved into this place.
        _repertoryPokerList.erase(_repertoryPokerList.begin() + static_cast<std::ptrdiff_t>(i));
        std::erase(_viewObject2PokerDict, std::static_pointer_cast<MUIPoker>(card));
        RemoveFromDirveList({card}, false, false);
        Unwire(*card);
        // The place in the remove list, not in the stock, sets the stagger of the departures.
        const float k = static_cast<float>(it - removeList.begin());
        card->MoveTo(away.to, 0.6f, 0.2f * k);
        // The card must outlive its longest tween. For the third card k is 2: its move ends at 1.0
        // seconds, but the scaling, staggered by 0.3, ends at 1.2, so that branch waits longer.
        float gone = 0.6f + 0.2f * k;
        if (away.fadeAndTurn) {
            card->view()->FadeTo(0, 0.6f, 0.2f * k);
            card->view()->RotateTo(away.eulerZ, 0.6f, 0.2f * k);
        } else {
            card->ScaleTo(away.scale, 0.6f, 0.3f * k);
            gone = 0.6f + 0.3f * k;
        }
        // The callback holds its own share of the card, which keeps it alive after the lists let
        // go. It may have been destroyed by other means in the meantime, hence the check.
        engine::Tweens::DelayedCall(gone, [card] {
            if (!card->isDestroyed()) card->DoDestroy();
        });
    }
}

}  // namespace Lurix
