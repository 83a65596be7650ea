// What one play leaves in the records, written in one place. At the balance a loss or a win is
// settled: the level's progress, the ladder moved on, the event ladders' counters and the farm
// notes. A won level's loot is granted when its result opens: the star (main ladder), the coins
// and their share in the piggy bank, the chapter items of a running Festival or Monthly event,
// the items picked up from reward cards, the piggy coins and the sale won, each raising the
// archive's item event, saved before any result animation runs. The win screen of the main and
// expert ladders writes its own records here too: its opening's (the video plan, a completed
// level-reward group, the switch to the expert ladder, the tool basket's step), its timeline's
// counters and its leaving's; so does the loss screen's opening (the failure counts, the tool
// basket back to its first step). A watched double-coins video later grants the coins a second
// time, through the same place.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "game/base/records/LevelRecords.h"

namespace Lurix {

class MPlayGame;

// What a won level grants, read from its play.
struct MLevelLoot {
    ELevel ladder = ELevel::AllLevels;
    int32_t levelKey = 0;
    int32_t levelIndex = 0;
    int32_t layouts = 0;
    int32_t coins = 0;
    std::vector<std::pair<int32_t, int32_t>> items;
    int32_t piggyGold = 0;
    int32_t salesKey = 0;

    static MLevelLoot Of(const MPlayGame& game, ELevel ladder);
};

// The event items the result screens of the event ladders show.
struct MLevelGrantResult {
    int32_t festival = 0;
    int32_t monthly = 0;
};

class MPlaySettlement {
  public:
    explicit MPlaySettlement(MPlayGame& game) : _game(game) {}
    MPlaySettlement(const MPlaySettlement&) = delete;
    MPlaySettlement& operator=(const MPlaySettlement&) = delete;

    // The balance of a lost play: its coins are the ones its matches counted, granted never.
    void SettleLoss();
    // The balance of a won play: its coins drawn, its progress and counters written.
    void SettleWin();
    // The won level's loot, in its fixed order, saved at once.
    MLevelGrantResult GrantWin(ELevel ladder) const { return Grant(MLevelLoot::Of(_game, ladder)); }
    static MLevelGrantResult Grant(const MLevelLoot& loot);
    // The double-coins video's reward: the level's coins once more, saved at once; false when
    // there is no archive to write them to.
    bool GrantDoubleCoins() const;

    // The records the win screen's opening writes for the won play (none may be given), in their
    // fixed order, saved at once: the video plan drawn again, this level's video counts cleared,
    // a level-reward group completed by the level (not on the expert ladder), the switch to the
    // expert ladder after the last main level, the guide's flag for home and the tool basket's
    // next step. True when the win completed a level-reward group.
    static bool RecordWinScreen(const MPlayGame* game);
    // The counters at the end of the win screen's timeline, saved: the coins reported, the sale
    // judged (and its offer opened), the interstitial and rating counts.
    static void CountWinScreen(int32_t coins);
    // Leaving the win screen: a completed group's flag is cleared once no reward key is left.
    static void LeaveWinScreen(bool levelGetReward);

    // The records the loss screen's opening writes, saved at once: the tool basket's step
    // reported and started again, the sale's level count and the run of losses.
    static void RecordLossScreen();

    // The coins of the settled play: drawn for a win, the matches' coins for a loss.
    int32_t totalBalanceGold() const { return _totalBalanceGold; }

  private:
    MPlayGame& _game;
    int32_t _totalBalanceGold = 0;
};

}  // namespace Lurix
