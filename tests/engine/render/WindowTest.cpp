// The window refuses to open where there is nothing to show it on.
#include "engine/render/Window.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowTest, NoDisplayIsToldUnlessAVideoDriverIsAskedFor) {
    const struct {
        const char* display;
        const char* wayland;
        const char* driver;
        bool missing;
    } cases[] = {
        {nullptr, nullptr, nullptr, true},
        {"", "", "", true},
        {":0", nullptr, nullptr, false},
        {nullptr, "wayland-0", nullptr, false},
        // SDL's invisible drivers, or any other, when the user names one.
        {nullptr, nullptr, "offscreen", false},
        {"", "", "kmsdrm", false},
    };
    for (const auto& c : cases) {
        const std::string why = engine::Window::MissingDisplay(c.display, c.wayland, c.driver);
        EXPECT_EQ(!why.empty(), c.missing) << (c.display ? c.display : "-") << (c.wayland ? c.wayland : "-");
        if (c.missing) {
            EXPECT_NE(why.find("DISPLAY"), std::string::npos) << why;
            EXPECT_NE(why.find("WAYLAND_DISPLAY"), std::string::npos) << why;
        }
    }
}

}  // namespace
