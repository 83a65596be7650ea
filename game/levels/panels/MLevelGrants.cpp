// The grants of a won level.
#include "game/levels/panels/MLevelGrants.h"

#include <string>

#include "framework/core/V.h"
#include "framework/core/VRequiredModule.h"
#include "game/events/MFestivalModule.h"
#include "game/events/MMonthlyModule.h"
#include "game/levels/tables/LevelSheetData.h"
#include "game/monetisation/MPiggyModule.h"
#include "game/play/MPlayGame.h"
#include "game/shell/MArchiveModule.h"

namespace Lurix {

// Winning a level is settled in two steps: Of copies what the game earned into a plain loot
// record, and Grant turns that record into archive changes and saves them. Because the loot holds
// copies, Grant does not need the game any more. Grant keeps no mark of loot already paid, so it
// must run once per win; a second call would pay everything again.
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

// Without an archive nothing is granted and the result comes back as constructed. The result
// carries the event item amounts, not the coins.
MLevelGrantResult MLevelGrants::Grant(const MLevelLoot& loot) {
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
    if (festival && festival->festivalIsOpen()) {
        // The chapter reward counts once per layout: 3 layouts at a reward of 4 give 12.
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
                // Collected event items are paid as HALCY_SEED while the monthly event is open,
                // and as FESTIVAL_ITEM otherwise.
                give(monthlyOpen ? EItem::HALCY_SEED : EItem::FESTIVAL_ITEM, count);
                result.festival += count;
                result.monthly += count;
                break;
            default:
                // An item of an unlisted kind is logged and not granted; the rest of the loot
                // still goes through.
                V::LogError("不支持的Item配置,key=" + std::to_string(key));
                break;
        }
    }
    if (piggy && loot.piggyGold != 0) piggy->SaveMoney(loot.piggyGold, false);
    // Zero means that the level brought no sale key, and the archive then keeps the one it has.
    if (loot.salesKey != 0) archive->setSpecialSaleKey(loot.salesKey);
    // The win's counters go with its grants, not at the end of the result's timeline.
    archive->setLastSalePassedLevelNum(archive->LastSalePassedLevelNum() + 1);
    archive->setConstantFail(0);
    // Saved before any result animation: a game closed during it keeps every grant.
    archive->SaveAll();
    return result;
}

}  // namespace Lurix
