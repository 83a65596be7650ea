// The play object: the end of a board and of the level, and its settlement.
#include <algorithm>
#include <cmath>

#include "engine/anim/Tweens.h"
#include "engine/core/PlayRandom.h"
#include "engine/device/Analytics.h"
#include "framework/core/V.h"
#include "framework/ui/VUIModule.h"
#include "game/events/MActivityModule.h"
#include "game/events/MFestivalModule.h"
#include "game/events/MMonthlyModule.h"
#include "game/farmnote/MZuvuNoteModule.h"
#include "game/levels/MLevelModule.h"
#include "game/levels/panels/MGamingPanel.h"
#include "game/levels/tables/LevelSheetData.h"
#include "game/play/MPlayGame.h"
#include "game/shell/EItem.h"
#include "game/shell/MArchiveModule.h"
#include "game/shell/MDefine.h"
#include "game/shell/MTools.h"

namespace Lurix {

namespace {

constexpr float kSuccessPause = 0.8f;
constexpr float kLabelRise = 0.2f;
constexpr size_t kLabelsBeforeWait = 6;

}  // namespace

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
        onBoardCleared.Invoke(_levelLayoutIndex);
        if (!_nextLayoutDeferred) LoadNextLayout();
    } else {
        SuccessFlow();
    }
}

void MPlayGame::SuccessFlow() {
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
        if (_repertoryPokerList.size() >= kLabelsBeforeWait) {
            sequence->OnComplete(complete);
        } else {
            sequence->InsertCallback(kSuccessPause, complete);
        }
        sequence->SetUnscaled(true);
        _successTweener = sequence;
    }
    if (const auto ui = V::UIModule()) ui->ClosePanel<MGamingPanel>();
}

void MPlayGame::SuccessFlowComplete() {
    Balance();
    onGameWillOver.Invoke(true);
}

int32_t MPlayGame::WinGold(int32_t stockCount, int32_t balanceRadix, float r) {
    const float counted = static_cast<float>(std::clamp(stockCount, 5, 15));
    const float gold = (counted / 100.0f + 1.0f) * static_cast<float>(balanceRadix) * (r / 100.0f + 1.0f);
    return static_cast<int32_t>(std::ceil(gold));
}

void MPlayGame::Balance() {
    if (_playPhase != EPlayPhase::Gaming) return;
    const auto levels = _levelModule.lock();
    const ELevel ladder = levels ? levels->e_level : ELevel::AllLevels;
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
        SettleLoss();
    } else {
        SettleWin();
    }
    const bool won = _deskPokersList.empty();
    const auto archive = _archive.lock();
    SendEndStatistics(
        won && archive ? MTools::GetJSIncentiveVideoValue(archive->CompleteCurrentLevelUseVideoValue()) : -1);
    if (won && archive) archive->setCompleteCurrentLevelUseVideoValue(0);
    SetPhase(EPlayPhase::Balabced, true);
}

void MPlayGame::SettleLoss() {
    const auto row = levelRowData();
    const auto levels = _levelModule.lock();
    const ELevel ladder = levels ? levels->e_level : ELevel::AllLevels;
    const int32_t left = GetDeskPokerCount();
    _totalBalanceGold = _totalGameGetGold;
    if (_levelRowData) _levelRowData->Lost();
    engine::Analytics::ProgressionEvent(engine::ProgressionStatus::Fail,
                                        "level_" + std::to_string(row ? row->index : 0), {}, {}, -left);
    auto& info = mPlayStatisticsLevelInfo;
    info.score = -left;
    info.isWin = false;
    info.remainingCard = -left;
    const auto archive = _archive.lock();
    if (ladder == ELevel::ExpertLevels && archive && row) {
        const auto next = MTools::GetLevelRowByIndex(row->index + 1);
        archive->setExpertLevel(next ? next->index - MDefine::EXPERT_LEVEL_INDEX : 1);
    } else if (ladder == ELevel::ActivityLevels) {
        if (const auto activity = V::Module<MActivityModule>()) {
            activity->originalLevel = levels->correspondLevel();
            activity->activityLevelOpenState = EActivityOpenState::Loss;
            activity->ResetActivityLevel();
        }
    }
    const auto note = V::Module<MZuvuNoteModule>();
    if (note && note->zuvuNoteIsOpen()) {
        note->CheckTaskComplete();
        note->CheckDailyTaskComplete();
    }
}

void MPlayGame::SettleWin() {
    const auto row = levelRowData();
    const auto levels = _levelModule.lock();
    const auto archive = _archive.lock();
    const ELevel ladder = levels ? levels->e_level : ELevel::AllLevels;
    const int32_t stock = currentRepertoryCount();
    _totalBalanceGold = WinGold(stock, row ? row->balanceRadix : 0, engine::PlayRandom::value());
    engine::Analytics::ProgressionEvent(engine::ProgressionStatus::Complete,
                                        "level_" + std::to_string(row ? row->index : 0), {}, {}, stock);
    auto& info = mPlayStatisticsLevelInfo;
    info.score = stock;
    info.isWin = true;
    info.remainingCard = stock;
    if (ladder == ELevel::MonthlyLevels && archive)
        archive->setMonthlyPlayTotalNum(archive->monthlyPlayTotalNum() + 1);

    // The ladder moves on.
    const auto activity = V::Module<MActivityModule>();
    const auto festival = V::Module<MFestivalModule>();
    const auto next = row ? MTools::GetLevelRowByIndex(row->index + 1) : nullptr;
    if (levels && archive) {
        if (next && activity) activity->originalLevel = levels->correspondLevel();
        switch (ladder) {
            case ELevel::AllLevels:
                if (next) levels->setCorrespondLevel(next->index);
                break;
            case ELevel::ExpertLevels:
                if (next) {
                    levels->setCorrespondLevel(next->index);
                } else {
                    archive->setExpertLevel(1);
                }
                archive->setExpertHomeLevel(archive->expertHomeLevel() + 1);
                break;
            case ELevel::ActivityLevels:
                if (next) {
                    levels->setCorrespondLevel(next->index);
                } else {
                    if (activity) activity->originalLevel = levels->correspondLevel();
                    levels->setCorrespondLevel(levels->correspondLevel() + 1);
                }
                break;
            case ELevel::FestivalLevels:
            case ELevel::MonthlyLevels:
                if (next) {
                    levels->setCorrespondLevel(next->index);
                } else {
                    archive->setFestivalCurLevel(archive->festivalCurLevel() + 1);
                }
                if (ladder == ELevel::FestivalLevels && festival) festival->JudgeFestivalLevel();
                archive->setFestivalDisplayLevel(archive->festivalDisplayLevel() + 1);
                break;
        }
    }
    if (_levelRowData) _levelRowData->Win();

    const auto note = V::Module<MZuvuNoteModule>();
    const bool noteOpen = note && note->zuvuNoteIsOpen();
    const int32_t boards = row ? static_cast<int32_t>(row->layout.size()) : 0;
    // Each event ladder pays its own chapter's reward.
    int32_t chapterReward = 0;
    if (row && ladder == ELevel::FestivalLevels && festival) {
        chapterReward = festival->GetFestivalChaperReward(row->key);
    } else if (row && ladder == ELevel::MonthlyLevels) {
        if (const auto monthly = V::Module<MMonthlyModule>())
            chapterReward = monthly->GetMonthlyChaperReward(row->key);
    }
    auto feedNote = [&] {
        if (!levels) return;
        using T = EZuvuNoteTaskDataType;
        auto feed = [&](T type, int32_t amount) { AddZuvuNote(static_cast<int32_t>(type), amount); };
        if (!levels->isUserItem) feed(T::UnUseItem, 1);
        feed(T::GrassPoker, levels->grassPokerNum);
        feed(T::HammerPoker, levels->hammerPokerNum);
        feed(T::WaterPoker, levels->waterPokerNum);
        feed(T::SunPoker, levels->sunPokerNum);
        feed(T::ComboReward, levels->getComboRewardNum);
        feed(T::GetHalcySeedNum, levels->festivalGetItemNum);
        feed(T::GetHalcySeedNum, boards * chapterReward);
        feed(T::SpecialAddPokerNum, levels->specialAddPokerNum);
        feed(T::GetCoinNum, _totalBalanceGold);
        feed(T::CompletedLevels, 1);
    };
    if (ladder == ELevel::ActivityLevels) {
        if (activity) activity->activityLevelOpenState = EActivityOpenState::Win;
    } else if (ladder == ELevel::FestivalLevels || ladder == ELevel::MonthlyLevels) {
        if (archive && levels) {
            auto& a = *archive;
            const auto& l = *levels;
            a.setGrassPokerNum(a.grassPokerNum() + l.grassPokerNum);
            a.setHammerPokerNum(a.hammerPokerNum() + l.hammerPokerNum);
            a.setWaterPokerNum(a.waterPokerNum() + l.waterPokerNum);
            a.setSunPokerNum(a.sunPokerNum() + l.sunPokerNum);
            a.setFlipHandPokerNum(a.flipHandPokerNum() + l.flipHandPokerNum);
            a.setFestivalUseAddFiveCardNum(a.festivalUseAddFiveCardNum() + l.festivalUseAddFiveCardNum);
            a.setFestivalUseBackNum(a.festivalUseBackNum() + l.festivalUseBackNum);
            a.setFestivalUseWildCardNum(a.festivalUseWildCardNum() + l.festivalUseWildCardNum);
            a.setFestivalGetComboRewardNum(a.festivalGetComboRewardNum() + l.getComboRewardNum);
            a.setFestivalSpecialAddPokerNum(a.festivalSpecialAddPokerNum() + l.specialAddPokerNum);
            a.setFestivalGetItemNum(a.festivalGetItemNum() + l.festivalGetItemNum + boards * chapterReward);
            a.setFestivalGetCoinNum(a.festivalGetCoinNum() + _totalBalanceGold);
            a.setFestivalBuyWildCardNum(a.festivalBuyWildCardNum() + l.festivalBuyWildCardNum);
            a.setFestivalBuyAddFiveCardNum(a.festivalBuyAddFiveCardNum() + l.festivalBuyAddFiveCardNum);
            a.setFestivalBuyBackNum(a.festivalBuyBackNum() + l.festivalBuyBackNum);
            a.setFestivalPassLevelNum(a.festivalPassLevelNum() + 1);
            levels->festivalRemainingCardNum = stock;
            if (!l.isUserItem) a.setFestivalUnUseItemPassLevelNum(a.festivalUnUseItemPassLevelNum() + 1);
        }
        if (noteOpen) feedNote();
        if (ladder == ELevel::FestivalLevels) {
            if (festival) festival->CheckTaskComplete();
        } else if (const auto monthly = V::Module<MMonthlyModule>()) {
            monthly->CheckTaskComplete();
        }
        if (note) {
            note->CheckTaskComplete();
            note->CheckDailyTaskComplete();
        }
    } else if (noteOpen) {
        if (levels) levels->festivalRemainingCardNum = stock;
        feedNote();
        note->CheckTaskComplete();
        note->CheckDailyTaskComplete();
    }
}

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

int32_t MPlayGame::GetPokerShowBalance(const MUIRepertoryPoker& poker) const {
    for (size_t i = 0; i < _repertoryPokerList.size(); ++i) {
        if (_repertoryPokerList[i].get() != &poker) continue;
        return 10 * static_cast<int32_t>(i + 1) * (poker.pokerType() == EPokerType::Wild ? 2 : 1);
    }
    return 0;
}

int32_t MPlayGame::GetPokerTotalShowBalance() const {
    int32_t total = 0;
    for (size_t i = 0; i < _repertoryPokerList.size(); ++i)
        total += 10 * static_cast<int32_t>(i + 1) *
                 (_repertoryPokerList[i]->pokerType() == EPokerType::Wild ? 2 : 1);
    return total;
}

}  // namespace Lurix
