// The game's shared static helpers. This part: the attribution events, sent by token when a
// counter reaches a value of the Adjust_statistics table, and the fixed once-only tokens.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Lurix {

class MTools {
public:
    // Fixed tokens issued by the attribution service: configuration, not code.
    struct AdjustTokens {
        std::string remain3To6 = "r3to6d";
        std::string remain7To14 = "r7to14";
        std::string remain15To29 = "r15t29";
        std::string remain30Plus = "r30pls";
        std::string bindAccount = "bindfb";
        std::string openSale = "opsale";
    };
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

    // Sends one attribution event by token, with no parameters.
    static void SendAdjustEvent(const std::string& token);

    // Forgets the dictionary and the tokens' settings (tests that build several games).
    static void ResetForTests();

private:
    // The token of that count of that type, when the table has one.
    static void SendExact(int32_t type, int32_t num);

    // type -> (value, token), the inner lists in the table's row order.
    static inline std::map<int32_t, std::vector<std::pair<int32_t, std::string>>> _adjustStatisticsDic;
};

}  // namespace Lurix
