// A play's settlement: the records of its balance, the loot of a won level, the double coins.
#include "game/play/MPlaySettlement.h"

#include <algorithm>
#include <string>

#include "engine/core/PlayRandom.h"
#include "engine/device/Analytics.h"
#include "framework/core/V.h"
#include "framework/core/VRequiredModule.h"
#include "framework/data/VSheetDataPool.h"
#include "game/base/EItem.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MDefine.h"
#include "game/base/MLevelModule.h"
#include "game/base/MRateModule.h"
#include "game/base/MTools.h"
#include "game/base/tables/LevelSheetData.h"
#include "game/events/MActivityModule.h"
#include "game/events/MFestivalModule.h"
#include "game/events/MMonthlyModule.h"
#include "game/farmnote/MZuvuNoteModule.h"
#include "game/monetisation/MIncentiveVideoModule.h"
#include "game/monetisation/MIntestitialAdModule.h"
#include "game/monetisation/MPiggyModule.h"
#include "game/monetisation/MSaleModule.h"
#include "game/play/MPlayGame.h"
#include "game/rewards/MLevelRewardModule.h"
#include "game/rewards/MToolBasketModule.h"
#include "game/rewards/tables/Tool_basketSheetData.h"

namespace Lurix {

// The level module, the row and the archive are each tested before use. With no row the event is
// reported as level_0, and with no level module the loss counts as one on the main ladder, for
// which no ladder step is written below.
void MPlaySettlement::SettleLoss() {
    const auto row = _game.levelRowData();
    const auto levels = _game._levelModule.lock();
    const ELevel ladder = levels ? levels->e_level : ELevel::AllLevels;
    // Counted once so that the event, the score and remainingCard agree. A loss is recorded as a
    // negative number: 7 cards left on the desk give -7, while a win records its stock as it is.
    const int32_t left = _game.GetDeskPokerCount();
    _totalBalanceGold = _game.totalGameGetGold();
    if (_game._levelRowData) _game._levelRowData->Lost();
    engine::Analytics::ProgressionEvent(engine::ProgressionStatus::Fail,
                                        "level_" + std::to_string(row ? row->index : 0), {}, {}, -left);
    auto& info = _game.mPlayStatisticsLevelInfo;
    info.score = -left;
    info.isWin = false;
    info.remainingCard = -left;
    const auto archive = _game._archive.lock();
    // A loss moves the expert ladder on too. The archive keeps the number counted from
    // EXPERT_LEVEL_INDEX: losing the row at that index + 7 stores 8, and losing the last row goes
    // back to 1.
    if (ladder == ELevel::ExpertLevels && archive && row) {
        const auto next = MTools::GetLevelRowByIndex(row->index + 1);
        archive->setExpertLevel(next ? next->index - MDefine::EXPERT_LEVEL_INDEX : 1);
    } else if (ladder == ELevel::ActivityLevels) {
        if (const auto activity = V::Module<MActivityModule>()) {
            // levels needs no test here, since without it ladder would be AllLevels. The lost
            // level is noted before ResetActivityLevel runs, so originalLevel does not depend on
            // what the reset does.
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

// The order matters: the coins are drawn first because the counters and the farm notes read them,
// then the ladder moves on, then the event counters and notes are written. The row is fetched
// before the ladder moves, so the later steps still speak of the level just won.
void MPlaySettlement::SettleWin() {
    const auto row = _game.levelRowData();
    const auto levels = _game._levelModule.lock();
    const auto archive = _game._archive.lock();
    const ELevel ladder = levels ? levels->e_level : ELevel::AllLevels;
    const int32_t stock = _game.currentRepertoryCount();
    // The random draw happens once and its result is kept. The notes and the archive's coin count
    // below, and GrantDoubleCoins later, all use this figure; drawing again would make them
    // disagree.
    _totalBalanceGold = MPlayGame::WinGold(stock, row ? row->balanceRadix : 0, engine::PlayRandom::value());
    engine::Analytics::ProgressionEvent(engine::ProgressionStatus::Complete,
                                        "level_" + std::to_string(row ? row->index : 0), {}, {}, stock);
    auto& info = _game.mPlayStatisticsLevelInfo;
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
        // Must come before setCorrespondLevel in the switch, so that originalLevel holds the level
        // just won and not the one after it.
        if (next && activity) activity->originalLevel = levels->correspondLevel();
        // With a next row the ladders step to its index. At the end they differ: the main ladder
        // stays where it is, the expert ladder starts again at 1, the activity ladder goes one
        // past its last row, and the two event ladders raise festivalCurLevel instead.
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
                // Raised by each expert win, also when the ladder starts again at 1, so this
                // number keeps growing while expertLevel wraps.
                archive->setExpertHomeLevel(archive->expertHomeLevel() + 1);
                break;
            case ELevel::ActivityLevels:
                if (next) {
                    levels->setCorrespondLevel(next->index);
                } else {
                    // The no-next twin of the assignment above the switch: an activity win runs
                    // one of the two, and here as well the level is read before it is raised.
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
                // Judged only after the level or festivalCurLevel has been written, so the
                // festival module sees the ladder already moved on.
                if (ladder == ELevel::FestivalLevels && festival) festival->JudgeFestivalLevel();
                archive->setFestivalDisplayLevel(archive->festivalDisplayLevel() + 1);
                break;
        }
    }
    if (_game._levelRowData) _game._levelRowData->Win();

    const auto note = V::Module<MZuvuNoteModule>();
    const bool noteOpen = note && note->zuvuNoteIsOpen();
    const int32_t boards = row ? static_cast<int32_t>(row->layout.size()) : 0;
    // Each event ladder pays its own chapter's reward.
    int32_t chapterReward = 0;
    // Stays 0 on the other ladders, and when the event's module is absent, so boards *
    // chapterReward then adds nothing to the notes and counters.
    if (row && ladder == ELevel::FestivalLevels && festival) {
        chapterReward = festival->GetFestivalChaperReward(row->key);
    } else if (row && ladder == ELevel::MonthlyLevels) {
        if (const auto monthly = V::Module<MMonthlyModule>())
            chapterReward = monthly->GetMonthlyChaperReward(row->key);
    }
    // Called from two branches below, and only while the note is open. It reads the play's own
    // counters from the level module and does nothing without one.
    auto feedNote = [&] {
        if (!levels) return;
        using T = EZuvuNoteTaskDataType;
        auto feed = [&](T type, int32_t amount) { _game.AddZuvuNote(static_cast<int32_t>(type), amount); };
        if (!levels->isUserItem) feed(T::UnUseItem, 1);
        feed(T::GrassPoker, levels->grassPokerNum);
        feed(T::HammerPoker, levels->hammerPokerNum);
        feed(T::WaterPoker, levels->waterPokerNum);
        feed(T::SunPoker, levels->sunPokerNum);
        feed(T::ComboReward, levels->getComboRewardNum);
        // Seeds are fed in two parts, those picked up and those the chapter pays per board. With 4
        // picked up and 3 boards at 2 each, the feeds are 4 and 6; the archive's
        // festivalGetItemNum below takes the same 10 in one sum.
        feed(T::GetHalcySeedNum, levels->festivalGetItemNum);
        feed(T::GetHalcySeedNum, boards * chapterReward);
        feed(T::SpecialAddPokerNum, levels->specialAddPokerNum);
        feed(T::GetCoinNum, _totalBalanceGold);
        feed(T::CompletedLevels, 1);
    };
    // Three ways to finish: an activity win only sets its open state and feeds no note, the event
    // ladders add to the archive's totals and then feed the note, and the main and expert ladders
    // have just the note.
    if (ladder == ELevel::ActivityLevels) {
        if (activity) activity->activityLevelOpenState = EActivityOpenState::Win;
    } else if (ladder == ELevel::FestivalLevels || ladder == ELevel::MonthlyLevels) {
        if (archive && levels) {
            auto& a = *archive;
            const auto& l = *levels;
            // The archive holds totals over many plays and the level module holds this play's
            // counts, so each line adds. Running the settlement twice for one play would count
            // everything twice.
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
        // Fed before the task checks of the event and of the note, so that they judge with this
        // win's amounts included.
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
        // note is not null here, since noteOpen is true only when the module was found.
        note->CheckTaskComplete();
        note->CheckDailyTaskComplete();
    }
}

// Copies what the grant needs out of the play, so Grant can work without the game. With no level
// row the key, index and layouts stay 0, and the chapter items then come to 0 as well.
MLevelLoot MLevelLoot::Of(const MPlayGame& game, ELevel ladder) {
    MLevelLoot loot;
    loot.ladder = ladder;
    if (const auto row = game.levelRowData()) {
        loot.levelKey = row->key;
        loot.levelIndex = row->index;
        loot.layouts = static_cast<int32_t>(row->layout.size());
    }
    loot.coins = game.totalBalanceGold();
    loot.items.assign(game.getItemDict().begin(), game.getItemDict().end());
    loot.piggyGold = game.piggyGold();
    loot.salesKey = game.salesKey();
    return loot;
}

// Without an archive nothing is granted, the piggy bank included, and the result is all zeros.
// Otherwise the grants only change the records in memory, and the single SaveAll at the end writes
// them together.
MLevelGrantResult MPlaySettlement::Grant(const MLevelLoot& loot) {
    MLevelGrantResult result;
    const auto archive = V::ArchiveModule<MArchiveModule>();
    if (!archive) return result;
    const auto give = [&](EItem item, int32_t count) { archive->ModifyItemNum(item, count, false); };
    if (loot.ladder == ELevel::AllLevels) give(EItem::STAR, 1);
    give(EItem::GOLD, loot.coins);
    const auto piggy = RequiredModule<MPiggyModule>();
    if (piggy) piggy->SaveMoney(loot.coins, true);

    const auto festival = V::Module<MFestivalModule>();
    const auto monthly = V::Module<MMonthlyModule>();
    const bool monthlyOpen = monthly && monthly->monthlyIsOpen();
    // What counts is whether the event is open, not the ladder played, so a main level also pays
    // chapter items. With both events open each pays its own: 3 layouts at 2 give 6 of that
    // event's item.
    if (festival && festival->festivalIsOpen()) {
        result.festival = loot.layouts * festival->GetFestivalChaperReward(loot.levelKey);
        give(EItem::FESTIVAL_ITEM, result.festival);
    }
    if (monthlyOpen) {
        result.monthly = loot.layouts * monthly->GetMonthlyChaperReward(loot.levelKey);
        give(EItem::HALCY_SEED, result.monthly);
    }
    for (const auto& [key, count] : loot.items) {
        switch (static_cast<EItem>(key)) {
            case EItem::UNDO_PROP:
            case EItem::TICKET:
            case EItem::LEVEL_REWARD_KEY:
                give(static_cast<EItem>(key), count);
                break;
            case EItem::FESTIVAL_ITEM:
                // While the monthly event is open a picked-up festival item is paid as a seed,
                // even if a festival is open too. The count goes into both result fields, but just
                // one item is granted.
                give(monthlyOpen ? EItem::HALCY_SEED : EItem::FESTIVAL_ITEM, count);
                result.festival += count;
                result.monthly += count;
                break;
            default:
                // An unknown key is logged and skipped; the remaining items are still granted.
                V::LogError("不支持的Item配置,key=" + std::to_string(key));
                break;
        }
    }
    if (piggy && loot.piggyGold != 0) piggy->SaveMoney(loot.piggyGold, false);
    // Key 0 means no sale was won, and the key already in the archive is then left alone.
    if (loot.salesKey != 0) archive->setSpecialSaleKey(loot.salesKey);
    // The win's counters go with its grants, not at the end of the result's timeline.
    archive->setLastSalePassedLevelNum(archive->LastSalePassedLevelNum() + 1);
    // Ends the run of losses that RecordLossScreen counts up: after 3 losses in a row, a win puts
    // it back to 0.
    archive->setConstantFail(0);
    // Saved before any result animation: a game closed during it keeps every grant.
    archive->SaveAll();
    return result;
}

// Adds the full settled amount again, so 120 coins become 240 in all; the piggy bank gets no
// second share. It pays on every call, so call it once per watched video, and after SettleWin, as
// the amount is 0 until then.
bool MPlaySettlement::GrantDoubleCoins() const {
    const auto archive = V::ArchiveModule<MArchiveModule>();
    if (!archive) return false;
    archive->ModifyItemNum(EItem::GOLD, _totalBalanceGold, false);
    // Saved before the coins fly: a game closed meanwhile keeps them.
    archive->SaveAll();
    return true;
}

bool MPlaySettlement::RecordWinScreen(const MPlayGame* game) {
    if (const auto videos = V::Module<MIncentiveVideoModule>()) videos->CalculateIncentiveVideoAppear();
    const auto archive = V::ArchiveModule<MArchiveModule>();
    if (archive) {
        // A reference to the archive's own list: it is zeroed in place, keeping its length, and
        // then handed back through the setter.
        auto& perGroup = archive->CompleteCurrentLevelUseVideoEachGroup();
        std::fill(perGroup.begin(), perGroup.end(), 0);
        archive->setCompleteCurrentLevelUseVideoEachGroup(perGroup);
    }
    const auto levels = V::Module<MLevelModule>();
    const auto row = game ? game->levelRowData() : nullptr;
    // The ladder as the level was played: read before the expert switch below.
    const ELevel ladder = levels ? levels->e_level : ELevel::AllLevels;
    const auto rewards = V::Module<MLevelRewardModule>();
    const bool levelGetReward =
        ladder != ELevel::ExpertLevels && rewards && row && archive && rewards->CompletesGroup(row->key);
    // True only if rewards and archive were both found, which is why neither is tested again here.
    if (levelGetReward) {
        archive->setIsGetLevelReward(true);
        rewards->PlusLevelRewardGroup();
    }
    // Once the flag is set this block is skipped, so later wins do not switch the ladder again.
    if (archive && !archive->isLevelAllComplete()) {
        const auto next = row ? MTools::GetLevelRowByIndex(row->index + 1) : nullptr;
        if (!next) {
            // The last main level: the next play is on the expert ladder.
            if (levels) levels->e_level = ELevel::ExpertLevels;
            archive->setIsLevelAllComplete(true);
        }
    }
    if (archive) {
        // Written on every win, so the flag is true only when the next level is 4 and falls back
        // to false on the win after.
        archive->SendLevel3ToMainSceneGuideDesignEvent = archive->nextLevel() == 4;
        const auto basket = V::Module<MToolBasketModule>();
        const auto rows = V::Pool<VSheetDataPool>()
                              ? V::Pool<VSheetDataPool>()->GetSheet<Tool_basketSheetData>({})
                              : nullptr;
        if (basket && basket->ToolBasketIsOpen()) {
            const int32_t top = rows ? static_cast<int32_t>(rows->rows().size()) : 1;
            // The step stops at the number of rows in the sheet: with 5 rows, 4 becomes 5 and 5
            // stays 5. With no sheet or an empty one the top is 1, so the basket stands at step 1.
            archive->setToolBasketLevel(std::min(archive->toolBasketLevel() + 1, std::max(top, 1)));
        }
        archive->SaveAll();
    }
    return levelGetReward;
}

// The coins are only reported here; Grant has already paid them. Without an archive nothing is
// reported or counted.
void MPlaySettlement::CountWinScreen(int32_t coins) {
    const auto archive = V::ArchiveModule<MArchiveModule>();
    if (!archive) return;
    engine::Analytics::ResourceEvent(engine::ResourceFlow::Source, "Gold", static_cast<float>(coins),
                                     "LevelReward", "LevelWin");
    if (const auto sales = V::Module<MSaleModule>()) {
        // The sale is judged first, then the module is asked for an offer, and a panel opens only
        // if it returns a row.
        sales->JudgeSaleOrNot(1, {archive->nextLevel() - 1}, 2);
        if (const auto row = sales->JudgeOpenSalePanel())
            sales->OpenSalePanel(row, ESalePanelOpenType::AutoPopUp);
    }
    const auto ads = V::Module<MIntestitialAdModule>();
    if (ads && ads->IsAdOpened())
        archive->setIntestitialGameCompletedNum(archive->intestitialGameCompletedNum() + 1);
    if (const auto rate = V::Module<MRateModule>()) rate->WinPlus();
    archive->SaveAll();
}

void MPlaySettlement::RecordLossScreen() {
    const auto archive = V::ArchiveModule<MArchiveModule>();
    if (!archive) return;
    // Sent before the basket is set back to 1 below, or the step reached would be lost. The number
    // is one less than the step: losing at step 4 reports Lose_3.
    engine::Analytics::DesignEvent("Operation_Event:ToolsKit:Lose_" +
                                   std::to_string(archive->toolBasketLevel() - 1));
    // Raised by a loss here and by a win in Grant, so it counts finished plays of both kinds.
    archive->setLastSalePassedLevelNum(archive->LastSalePassedLevelNum() + 1);
    archive->setConstantFail(archive->ConstantFail() + 1);
    archive->setToolBasketLevel(1);
    archive->setToolBasketOriginalLevel(1);
    archive->SaveAll();
}

// Takes the value RecordWinScreen returned. The flag set there stays on while a reward key is
// still held, and a win that completed no group leaves it untouched.
void MPlaySettlement::LeaveWinScreen(bool levelGetReward) {
    const auto archive = V::ArchiveModule<MArchiveModule>();
    if (levelGetReward && archive && archive->GetItemNum(EItem::LEVEL_REWARD_KEY) <= 0)
        archive->setIsGetLevelReward(false);
}

}  // namespace Lurix
