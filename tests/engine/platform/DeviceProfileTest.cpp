/*
 * Checks the text form of a device profile: a size with optional safe insets and orientation, or a
 * preset name. Texts that do not fit must give no profile and a message that says so.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/DeviceProfile.h"

namespace engine {
namespace {

TEST(DeviceProfile, ReadsSizeInsetsAndOrientation) {
    std::string error;
    const auto p = DeviceProfile::Parse("1170x2532 safe=0,141,0,102 orientation=landscape-left", error);
    ASSERT_TRUE(p) << error;
    EXPECT_EQ(p->width, 1170);
    EXPECT_EQ(p->height, 2532);
    EXPECT_EQ(p->safeX(), 0);
    // The insets are listed left, top, right, bottom, and safeY counts from the bottom edge, so it
    // is 102. The top inset of 141 only takes from the height.
    EXPECT_EQ(p->safeY(), 102);
    EXPECT_EQ(p->safeWidth(), 1170);
    EXPECT_EQ(p->safeHeight(), 2532 - 141 - 102);
    EXPECT_EQ(p->orientation, DeviceOrientation::LandscapeLeft);

    const auto notch = DeviceProfile::Parse("notch", error);
    ASSERT_TRUE(notch);
    EXPECT_EQ(notch->insetTop, 132);
    EXPECT_EQ(DeviceProfile::Parse("phone", error), DeviceProfile{});
}

TEST(DeviceProfile, RejectsWhatIsNoProfile) {
    // Numbers are checked as well as form: insets of 540 on both sides of a 1080 width would leave
    // no safe area.
    const char* bad[] = {"",
                         "1080",
                         "1080x",
                         "0x1920",
                         "99999x10",
                         "1080x1920 safe=1,2,3",
                         "1080x1920 safe=-1,0,0,0",
                         "1080x1920 safe=540,0,540,0",
                         "1080x1920 orientation=sideways",
                         "1080x1920 colour=blue"};
    for (const char* text : bad) {
        // A fresh string for each text, so a message left by an earlier one cannot pass the check.
        std::string error;
        EXPECT_FALSE(DeviceProfile::Parse(text, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

}  // namespace
}  // namespace engine
