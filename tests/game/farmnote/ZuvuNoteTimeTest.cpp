// The offer's end one day before a window counted from the first-open day's midnight, and the
// countdown text of the pass screens.
#include <gtest/gtest.h>

#include "game/farmnote/ZuvuNoteTime.h"

namespace Lurix {
namespace {

using engine::DateTime;

TEST(ZuvuNoteTimeTest, TheOfferEndsADayBeforeTheWindowOfTheFirstOpenDay) {
    constexpr int32_t kFourteenDays = 14 * 86400;
    const DateTime start(2027, 3, 1);
    struct Case {
        DateTime firstOpen;
        DateTime now;
        int32_t left;
    };
    const Case cases[] = {
        {start, start, 13 * 86400},
        {start, start.AddDays(13).AddSeconds(-1), 1},
        {start, start.AddDays(13), 0},
        {start, start.AddDays(13).AddSeconds(1), -1},
        // A first open at 18:00 on the third day counts from that day's midnight.
        {DateTime(2027, 3, 3, 18, 0, 0), DateTime(2027, 3, 3, 18, 0, 0), 13 * 86400 - 18 * 3600},
        {DateTime(2027, 3, 3, 18, 0, 0), DateTime(2027, 3, 16), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZuvuNoteOfferSecondsLeft(kFourteenDays, c.firstOpen, c.now), c.left) << c.now.ToString();
    EXPECT_LT(ZuvuNoteOfferSecondsLeft(0, start, start), 0);
    // The offer's bar starts near 93 of 100.
    EXPECT_EQ(ZuvuNoteOfferSecondsLeft(kFourteenDays, start, start) * 100 / kFourteenDays, 92);
}

TEST(ZuvuNoteTimeTest, CountdownTextShowsDaysAndHoursOrHoursAndMinutes) {
    EXPECT_EQ(ZuvuNoteCountdownText(86400 * 3 + 3600 * 5 + 59), "03d05h");
    EXPECT_EQ(ZuvuNoteCountdownText(86400), "01d00h");
    EXPECT_EQ(ZuvuNoteCountdownText(86399), "23h59m");
    EXPECT_EQ(ZuvuNoteCountdownText(59), "00h00m");
    EXPECT_EQ(ZuvuNoteCountdownText(-5), "00h00m");
    EXPECT_EQ(ZuvuNoteCountdownText(86400 * 120), "120d00h");
}

}  // namespace
}  // namespace Lurix
