// The game's shared constants: the first level, card sorting orders, physics layers, suits,
// ranks and the 52 card values, timing constants, and the key offsets of the side ladders.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace Lurix {

// Suits, in declaration order: spades, hearts, clubs, diamonds.
enum class EPokerPattern : int32_t { HeiTao = 100, HongTao = 200, MeiHua = 300, FangKuai = 400 };

// The values must run from 1 to 13 without a gap: pokerValueList() counts from A to K as integers
// and casts each step back to a rank.
enum class EPokerNum : int32_t {
    A = 1,
    Num2 = 2,
    Num3 = 3,
    Num4 = 4,
    Num5 = 5,
    Num6 = 6,
    Num7 = 7,
    Num8 = 8,
    Num9 = 9,
    Num10 = 10,
    J = 11,
    Q = 12,
    K = 13,
};

struct MDefine {
    static constexpr int32_t origin_next_level = 1;
    static constexpr int32_t sortingOrderInterval = 10;
    static constexpr int32_t pokerIntervalZ = 0;
    // The card order bases rise from desk to top, 2000 to 7000. Between the desk and collect bases
    // there is room for (3000 - 2000) / 10 = 100 steps of sortingOrderInterval.
    static constexpr int32_t deskPokerOrderStart = 2000;
    static constexpr int32_t CollectPokerOrderStart = 3000;
    static constexpr int32_t repertoryPokerOrderStart = 4000;
    static constexpr int32_t currentHandPokerOrder = 6000;
    static constexpr int32_t topPokerOrder = 7000;
    static constexpr int32_t Layer_Poker = 8;
    static constexpr int32_t Layer_Tips = 9;
    static constexpr int32_t Layer_Player = 10;
    static constexpr int32_t Layer_Wall = 11;

    // Every suit, every rank, and the 52 card values suit + rank, suit by suit.
    static const std::vector<EPokerPattern>& pokerPatternList();
    static const std::vector<EPokerNum>& pokerValueList();
    // With 13 ranks per suit, index 24 is the second suit's twelfth rank, 200 + 12 = 212.
    static const std::vector<int32_t>& allPokerValue();

    static constexpr int32_t CROP_GROW_UP_SECOND = 3600;
    static constexpr float VIDEO_VALUE_RESET_TIME = 12.0f;
    static constexpr int32_t DAY_LOGIN_LOAD_NUM = 7;
    static constexpr int32_t LEVEL_REWARD_BOX_NUM = 10;
    static constexpr int32_t LOTTERY_MAX_GROUP = 5;
    static constexpr int32_t LOTTERY_WILD_PROGRESS_MAX_NUM = 3;
    static constexpr int32_t LOTTERY_DEADLINE_DAY = 7;
    static constexpr int32_t TOOL_BASKET_DEADLINE_DAY = 2;
    static constexpr int32_t CHRISTMAS_DEADLINE_DAY = 15;
    // Offset that MLevelModule::setCorrespondLevel() strips from a side ladder's level before
    // storing it. Only a value above the offset counts as carrying it, so a ladder's own level
    // numbers must not exceed its offset.
    static constexpr int32_t ACTIVITY_LEVEL_INDEX = 1000;
    static constexpr int32_t FESTIVAL_LEVEL_INDEX = 3000;
    static constexpr int32_t MONTHLY_LEVEL_INDEX = 4000;
    // Separate from MONTHLY_LEVEL_INDEX, which is the offset added and stripped for the Monthly
    // ladder.
    static constexpr int32_t MONTHLY_LEVEL_ID = 50000;
    static constexpr int32_t EXPERT_LEVEL_INDEX = 990000;
    // Must equal kZuvuNoteTaskNum; a static_assert in MDefine.cpp stops the build when they
    // differ.
    static constexpr int32_t ZUVU_NOTE_TASK_NUM = 22;

    static constexpr int32_t GATHER_BASE_GOLD = 1000;
    static constexpr int32_t LEVEL_WIN_DIFF_POINT = 20;
    static constexpr int32_t LEVEL_LOST_DIFF_POINT = -20;
    static constexpr int32_t IAP_DIFF_POINT_BASE = -10;
    static constexpr int32_t VIDEO_DIFF_POINT = -10;
    static constexpr std::string_view WILD_SPRITE = "2000";
    // Sheet name with which JudgeLevelMode() looks up the main ladder's rows.
    static constexpr std::string_view ALL_LEVELS = "AllLevels";
    static constexpr std::string_view CHRISTMAS_LEVELS = "ChristmasLevels";
    static constexpr std::string_view EXPERT_LEVELS = "ExpertLevels";
    static constexpr std::string_view FESTIVAL_LEVELS = "FestivalLevels";
    static constexpr std::string_view MONTHLY_LEVELS = "MonthlyLevels";
};

}  // namespace Lurix
