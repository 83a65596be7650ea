// The play object: the end of a board and of the level, and its settlement.
#include <algorithm>
#include <cmath>

#include "engine/anim/Tweens.h"
#include "engine/core/PlayRandom.h"
#include "engine/device/Analytics.h"
#include "framework/core/V.h"
#include "game/base/EItem.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MDefine.h"
#include "game/base/MLevelModule.h"
#include "game/base/MTools.h"
#include "game/base/tables/LevelSheetData.h"
#include "game/events/MActivityModule.h"
#include "game/events/MFestivalModule.h"
#include "game/events/MMonthlyModule.h"
#include "game/farmnote/MZuvuNoteModule.h"
#include "game/play/MPlayGame.h"
#include "game/play/MPlayScreen.h"

namespace Lurix {

namespace {

// Carries a play from a cleared or lost board to its settlement. The check run on the stock, hand
// and desk either reports a loss, moves on to the next board or starts the win sequence. That
// sequence shows the stock's labels on a tween, then settles and tells the listeners. Settling
// works once, from the Gaming phase, and picks win or loss by whether desk cards are left.
constexpr float kSuccessPause = 0.8f;
constexpr float kLabelRise = 0.2f;
constexpr size_t kLabelsBeforeWait = 6;

}  // namespace

// Ends nothing while the stock has cards and the desk is not cleared, or while the hand still
// matches with the stock empty. Past those tests the desk is empty, and the board index moves on,
// so call this once per cleared board. With two layouts the first clear gives index 1 and loads
// the next board, the second gives 2 and wins.
void MPlayGame::CheckGameOver() {
    if (_repertoryPokerList.empty()) {
        if (CheckHandPokerDespelAble()) return;
        if (!_deskPokersList.empty()) {
            onGameWillOver.Invoke(false);
            return;
        }
    } else if (!_deskPokersList.empty()) {
        return;
    }
    const auto row = levelRowData();
    ++_levelLayoutIndex;
    if (row && _levelLayoutIndex < static_cast<int32_t>(row->layout.size())) {
        // The layout-change screen may take the next board over; else it is requested at once.
        _nextLayoutDeferred = false;
        // A handler has to defer during this call, since the flag is read right after it.
        onBoardCleared.Invoke(_levelLayoutIndex);
        if (!_nextLayoutDeferred) LoadNextLayout();
    } else {
        SuccessFlow();
    }
}

void MPlayGame::SuccessFlow() {
    // The pending tween holds only a weak pointer, so it neither keeps a dropped play alive nor
    // settles a destroyed one.
    std::weak_ptr<MPlayGame> weak = SharedAs<MPlayGame>();
    auto complete = [weak] {
        const auto self = weak.lock();
        if (self && !self->isDestroyed()) self->SuccessFlowComplete();
    };
    if (_successTweener) _successTweener->Kill();
    if (_repertoryPokerList.empty()) {
        _successTweener = engine::Tweens::DelayedCall(kSuccessPause, complete, true);
    } else {
        // The labels rise one after another; with a short stock only the settlement comes
        // sooner, 0.8 s in, while the last labels still rise.
        auto sequence = engine::Tweens::NewSequence();
        for (size_t i = 0; i < _repertoryPokerList.size(); ++i) {
            const auto card = _repertoryPokerList[i];
            const int32_t label =
                5 * static_cast<int32_t>(i + 1) * (card->pokerType() == EPokerType::Wild ? 2 : 1);
            sequence->AppendCallback([card, label] { card->DoBalance(label); });
            sequence->AppendInterval(kLabelRise);
        }
        sequence->AppendInterval(kSuccessPause);
        // Six cards finish after 6 × 0.2 + 0.8 = 2 s; five would take 1.8 s, but their settlement
        // is inserted at 0.8 s.
        if (_repertoryPokerList.size() >= kLabelsBeforeWait) {
            sequence->OnComplete(complete);
        } else {
            sequence->InsertCallback(kSuccessPause, complete);
        }
        sequence->SetUnscaled(true);
        _successTweener = sequence;
    }
    if (auto* const screen = MPlayScreen::Current()) screen->CloseForWin();
}

void MPlayGame::SuccessFlowComplete() {
    // Settled first, so that listeners to the win find the records already written.
    Balance();
    onGameWillOver.Invoke(true);
}

// The stock count is held to 5..15, worth 5 to 15 percent, and r adds at most one percent more. A
// stock of 3, a radix of 100 and r = 0.5 give 1.05 × 100 × 1.005 = 105.525, rounded up to 106.
int32_t MPlayGame::WinGold(int32_t stockCount, int32_t balanceRadix, float r) {
    const float counted = static_cast<float>(std::clamp(stockCount, 5, 15));
    const float gold = (counted / 100.0f + 1.0f) * static_cast<float>(balanceRadix) * (r / 100.0f + 1.0f);
    return static_cast<int32_t>(std::ceil(gold));
}

void MPlayGame::Balance() {
    if (_playPhase != EPlayPhase::Gaming) return;
    const auto levels = _levelModule.lock();
    const ELevel ladder = levels ? levels->e_level : ELevel::AllLevels;
    // With cards in both the stock and the desk nothing is settled and the phase stays as it is;
    // only an activity level is closed as a loss.
    if (!_repertoryPokerList.empty() && !_deskPokersList.empty()) {
        if (ladder == ELevel::ActivityLevels) {
            if (const auto activity = V::Module<MActivityModule>()) {
                activity->originalLevel = levels ? levels->correspondLevel() : 0;
                activity->activityLevelOpenState = EActivityOpenState::Loss;
                activity->ResetActivityLevel();
            }
        }
        V::LogError("当前不可结算!");
        return;
    }
    if (!_deskPokersList.empty()) {
        _settlement.SettleLoss();
    } else {
        _settlement.SettleWin();
    }
    const bool won = _deskPokersList.empty();
    const auto archive = _archive.lock();
    // The archive's video value is read here before it is zeroed below; a loss or a missing
    // archive passes -1.
    SendEndStatistics(
        won && archive ? MTools::GetJSIncentiveVideoValue(archive->CompleteCurrentLevelUseVideoValue()) : -1);
    if (won && archive) archive->setCompleteCurrentLevelUseVideoValue(0);
    // Comes last: once the phase has left Gaming, the test at the top turns a repeated call away.
    SetPhase(EPlayPhase::Balabced, true);
}

// Only fills in the record as a loss; with 7 desk cards left both figures become -7.
void MPlayGame::GameExitSendData() {
    const int32_t left = GetDeskPokerCount();
    auto& info = mPlayStatisticsLevelInfo;
    info.score = -left;
    info.remainingCard = -left;
    info.isWin = false;
}

void MPlayGame::AdAward(int32_t itemKey, int32_t num) {
    switch (itemKey) {
        case static_cast<int32_t>(EItem::REPERTORY_POKER):
            AddRepertoryPokerFromDefPos(num, false);
            break;
        case static_cast<int32_t>(EItem::WILD_POKER):
            AddRepertoryPokerFromDefPos(num, true);
            break;
        default:
            V::LogError("不支持游戏内广告奖励物品,id=" + std::to_string(itemKey));
            break;
    }
}

// Finds the card by identity, and gives 0 for one not in the stock. The third card is worth 30, or
// 60 when wild.
int32_t MPlayGame::GetPokerShowBalance(const MUIRepertoryPoker& poker) const {
    for (size_t i = 0; i < _repertoryPokerList.size(); ++i) {
        if (_repertoryPokerList[i].get() != &poker) continue;
        return 10 * static_cast<int32_t>(i + 1) * (poker.pokerType() == EPokerType::Wild ? 2 : 1);
    }
    return 0;
}

// Three cards with the last one wild give 10 + 20 + 60 = 90; an empty stock gives 0.
int32_t MPlayGame::GetPokerTotalShowBalance() const {
    int32_t total = 0;
    for (size_t i = 0; i < _repertoryPokerList.size(); ++i)
        total += 10 * static_cast<int32_t>(i + 1) *
                 (_repertoryPokerList[i]->pokerType() == EPokerType::Wild ? 2 : 1);
    return total;
}

}  // namespace Lurix
