// The game's shared static helpers: texts of counts, times and prices, rounding, button and
// background tweens, level rows by ladder index, reward fly effects along a curve, rewarded-video
// bands, number lists from text, and the attribution events sent by token when a counter reaches
// a value of the Adjust_statistics table.
#pragma once

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/anim/Sequence.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/time/Time.h"
#include "framework/data/VBaseLists.h"

namespace engine {
class BezierPath;
class Camera;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Lurix {

class LevelRowData;
class VPanel;
enum class ELevel : int32_t;

class MTools {
  public:
    // --- texts ---
    // Digits grouped by three with commas; a negative number groups its digits after the sign.
    static std::string CoinTextConversion(int64_t num);
    // A purchase amount as the statistics user field and the price texts read it: plain decimals,
    // no exponent.
    static std::string PurchaseAmountText(float value);
    // Every comma-separated part, and every comma, set in the art font.
    static std::string CoinArtTestConversion(std::string_view str);
    // Counts the label from old to now in rollNum steps over during seconds, ending exactly on now.
    static void CoinTextRollAnim(engine::Text* text, int32_t old, int32_t now, float during, int32_t rollNum,
                                 std::function<void()> callback = nullptr);
    // One step of the count: shows the first text of the list, then goes on with the rest.
    static void RecursionChangeText(engine::Text* text, std::vector<std::string> coinList, float deltaTime,
                                    std::function<void()> callback);
    // "1h5s": the hours within the day, minutes and seconds that are not 0.
    static std::string GetTimeStringWhitHMS(float seconds);
    static std::array<int32_t, 2> TimeFormatToMS(int32_t total);
    static std::array<int32_t, 3> TimeFormatToHMS(int32_t total);
    static std::array<int32_t, 4> TimeFormatToDHMS(int32_t total);

    // --- rounding ---
    static int32_t TensRoundDown(int32_t num) { return num / 10 * 10; }
    static int32_t HundredsRoundDown(int32_t num) { return num / 100 * 100; }
    // The next multiple of 50 strictly above sec (0 for a wait already over): the coin price of
    // skipping a wait, counted in 64 bits and held at kMaxCoinPrice, so no wait is ever free.
    static constexpr int32_t kMaxCoinPrice = 2'000'000'000;
    static int32_t TimeToCoin(int64_t sec) {
        const int64_t s = std::clamp<int64_t>(sec, 0, kMaxCoinPrice);
        return static_cast<int32_t>(std::min<int64_t>(s - s % 50 + 50, kMaxCoinPrice));
    }
    // a + b held inside the range of int32_t: stored counts saturate instead of wrapping round.
    static int32_t SaturatingAdd(int32_t a, int64_t b) {
        const int64_t sum = (b > 0 && a > INT64_MAX - b)   ? INT64_MAX
                            : (b < 0 && a < INT64_MIN - b) ? INT64_MIN
                                                           : static_cast<int64_t>(a) + b;
        return static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
    }
    // Whole seconds from nowTicks to endTicks (negative when past), held inside int32_t; ticks
    // far apart neither overflow nor wrap.
    static int32_t SecondsUntil(int64_t endTicks, int64_t nowTicks);
    // The same in real time between two local wall times: a count-down that spans a change of the
    // zone's offset (daylight saving) neither gains nor loses the hour. Calendar questions (a
    // day's end, an event's dates) keep SecondsUntil.
    static int32_t RealSecondsUntil(int64_t endTicks, int64_t nowTicks);
    // Whole seconds since the date-time's own midnight, 0 .. 86399.
    static int32_t SecondsOfDay(engine::DateTime dt) {
        return static_cast<int32_t>((dt.ticks() - dt.date().ticks()) / engine::DateTime::TicksPerSecond);
    }

    // --- button and background tweens ---
    static void ButtonAppear(engine::RectTransform* rectTf, float sec);
    static void ButtonDisappear(engine::RectTransform* rectTf, float sec);
    static void FrameAppear(engine::RectTransform* frame, engine::Image* bg, float sec,
                            std::function<void()> callback = nullptr);
    static void FrameDisappear(engine::RectTransform* frame, engine::Image* bg, float sec,
                               std::function<void()> callback = nullptr);
    static void NotFrameAppearBG(engine::Image* bg);

    // --- level rows by ladder index ---
    // On the ladder the game is on; past the festival ladder's last row, the festival judges its
    // level again and the row of the level it keeps is read.
    static std::shared_ptr<LevelRowData> GetLevelRowByIndex(int32_t index);
    // The ladder the game is on (null: the main ladder) and the festival's judgement of its level
    // (null: none) live with those features; the startup sets both before main. Function
    // pointers, constant-initialised to null.
    static inline ELevel (*currentLadder)() = nullptr;
    static inline void (*judgeFestivalLevel)() = nullptr;
    static std::shared_ptr<LevelRowData> GetActivityLevelRowByIndex(int32_t index);
    static std::shared_ptr<LevelRowData> GetFestivalLevelRowByIndex(int32_t index);

    // --- reward fly effects ---
    // A reward flies from one screen point to another inside parent (seen through camera) along
    // a curve of three points whose middle one has the two handles. The curve is parent's for 5 s
    // (1 s for the combo coin); every delay runs on unscaled time.
    // coinNum coins, one every 0.05 s, the first at once.
    static void PlayFlyCoinEffect(engine::Vector3 startScreenPos, engine::Vector3 endScreenPos,
                                  engine::RectTransform* parent, VPanel* panel, engine::Camera* camera,
                                  engine::Vector3 handle1, engine::Vector3 handle2, int32_t coinNum);
    static void PlayFlyStarEffect(engine::Vector3 startScreenPos, engine::Vector3 endScreenPos,
                                  engine::RectTransform* parent, VPanel* panel, engine::Camera* camera,
                                  engine::Vector3 handle1, engine::Vector3 handle2);
    static void PlayFlyTicketEffect(engine::Vector3 startScreenPos, engine::Vector3 endScreenPos,
                                    engine::RectTransform* parent, VPanel* panel, engine::Camera* camera,
                                    engine::Vector3 handle1, engine::Vector3 handle2);
    // One combo coin, its middle point 100 below the start; callback runs when it arrives.
    static void PlayComboCoinEffect(engine::Vector3 startScreenPos, engine::Vector3 endScreenPos,
                                    engine::RectTransform* parent, VPanel* panel, engine::Camera* camera,
                                    engine::Vector3 handle1, engine::Vector3 handle2,
                                    std::function<void()> callback = nullptr);

    // --- rewarded-video values ---
    // 0 for 0..10, 1 for 11..20, ... 8 for 81..90, 9 for 91..99, else 10.
    static int32_t GetJSIncentiveVideoValue(int32_t value);
    // The value of the last [threshold, value] pair whose threshold is at most nextLevel; 0 before.
    static int32_t GetIncentiveVideoAppearOrValue(const std::vector<BaseIntList>& value);

    // --- number lists from text ---
    // Splits at every character of the separators, skipping empty parts; throws on a part that is
    // no 32-bit whole number.
    static std::vector<int32_t> ConvertToIntList(std::string_view arg, std::string_view separator1);
    static std::vector<BaseIntList> ConvertToIntListList(std::string_view arg, std::string_view separator1,
                                                         std::string_view separator2);
    // Only the digits, in order.
    static std::string ConvertStringToNum(std::string_view price);

    // --- attribution ---
    // Fixed tokens issued by the attribution service: configuration, not code.
    struct AdjustTokens {
        std::string remain3To6 = "r3to6d";
        std::string remain7To14 = "r7to14";
        std::string remain15To29 = "r15t29";
        std::string remain30Plus = "r30pls";
        std::string bindAccount = "bindfb";
    };
    // The table's type of the one-off event of a player's first sale opening without a purchase.
    static constexpr int32_t kFirstOpenSaleType = 20;
    static AdjustTokens& adjustTokens();

    // Builds the type -> (value, token) dictionary from the table once it has rows.
    static void GetAdjustStatisticsData();

    static void AdjustRemain(int32_t days);
    static void AdjustTotalTime(int32_t num) { SendExact(2, num); }
    static void AdjustIncentiveVideoShow(int32_t num) { SendExact(5, num); }
    static void AdjustIncentiveVideoTransformation(int32_t num) { SendExact(6, num); }
    static void AdjustPurchaseCount(int32_t num);
    static void AdjustCompleteLevel(int32_t num) { SendExact(8, num); }
    static void AdjustUseWildPoker(int32_t num) { SendExact(9, num); }
    static void AdjustUseAddFive(int32_t num) { SendExact(10, num); }
    static void AdjustUseUndo(int32_t num) { SendExact(11, num); }
    static void AdjustPay(int32_t num);
    static void AdjustLottery(int32_t num) { SendExact(13, num); }
    static void AdjustActiveEntryShop(int32_t num) { SendExact(14, num); }
    static void AdjustPassiveEntryShop(int32_t num) { SendExact(15, num); }
    static void AdjustStayShop(int32_t sec) { SendExact(16, sec); }
    static void AdjustClickBuyButton(int32_t num) { SendExact(17, num); }
    static void AdjustActiveOpenSale(int32_t num) { SendExact(18, num); }
    static void AdjustActiveOpenPiggy(int32_t num) { SendExact(19, num); }

    // The token of that count of that type; null when the table has none.
    static const std::string* FindToken(int32_t type, int32_t num);

    // Sends one attribution event by token, with no parameters.
    static void SendAdjustEvent(const std::string& token);

    // Forgets the dictionaries, sequences and tokens' settings (tests that build several games).
    static void ResetForTests();

  private:
    // The token of that count of that type, when the table has one.
    static void SendExact(int32_t type, int32_t num);

    using IndexDict = std::unordered_map<int32_t, std::shared_ptr<LevelRowData>>;
    // Fills an empty dictionary from the level table of that name, by the rows' index.
    static void FillIndex(IndexDict& dict, std::string_view tableName);
    static std::shared_ptr<LevelRowData> Find(const IndexDict& dict, int32_t key);

    // The curve of one fly effect on parent's object, the start point in parent's plane in start;
    // null without a parent. comboArc puts the middle point 100 below the start.
    static engine::BezierPath* MakeFlyCurve(engine::Vector3 startScreenPos, engine::Vector3 endScreenPos,
                                            engine::RectTransform* parent, engine::Camera* camera,
                                            engine::Vector3 handle1, engine::Vector3 handle2, bool comboArc,
                                            engine::Vector2& start);
    static void RemoveFlyCurveAfter(engine::BezierPath* curve, float seconds);
    // One effect of that class along its own curve.
    template <class Effect>
    static void PlayOneFlyEffect(engine::Vector3 startScreenPos, engine::Vector3 endScreenPos,
                                 engine::RectTransform* parent, VPanel* panel, engine::Camera* camera,
                                 engine::Vector3 handle1, engine::Vector3 handle2);

    static inline engine::SequencePtr appearSeq;
    static inline engine::SequencePtr disAppearSeq;
    static inline IndexDict _levelIndex2RowDict;
    static inline IndexDict _christmasIndex2RowDict;
    static inline IndexDict _expertIndex2RowDict;
    static inline IndexDict _festivalIndex2RowDict;
    static inline IndexDict _monthlyIndex2RowDict;
    // type -> (value, token), the inner lists in the table's row order.
    static inline std::map<int32_t, std::vector<std::pair<int32_t, std::string>>> _adjustStatisticsDic;
};

}  // namespace Lurix
