// A panel preloaded and then opened builds its view once but starts twice when the opening asks
// for the template while the preload still waits for it: each start must not bind the view's
// buttons again, or one press runs the handler twice.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/ui/Button.h"
#include "framework/core/V.h"
#include "framework/ui/VUIModule.h"
#include "game/rewards/panels/LevelRewardViews.h"
#include "game/rewards/panels/MLevelRewardPanel.h"
#include "game/rewards/panels/MSevenDayLoginPanel.h"
#include "game/rewards/panels/SevenDayLoginViews.h"
#include "game/shell/panels/MMessagePanel.h"
#include "game/shell/panels/MessagePanelView.h"
#include "tests/game/shell/GameFixture.h"

namespace Lurix {
namespace {

struct ButtonCase {
    std::string name;
    std::function<std::shared_ptr<VPanel>()> panel;
    // The button its start binds; null while it has no view.
    std::function<engine::Button*(VPanel&)> button;
};

const ButtonCase kCases[] = {
    {"level reward's background", [] { return std::shared_ptr<VPanel>(V::Panel<MLevelRewardPanel>()); },
     [](VPanel& p) {
         auto* view = static_cast<MLevelRewardPanel&>(p).view();
         return view ? view->bg_button.get() : nullptr;
     }},
    {"seven-day login's close", [] { return std::shared_ptr<VPanel>(V::Panel<MSevenDayLoginPanel>()); },
     [](VPanel& p) {
         auto* view = static_cast<MSevenDayLoginPanel&>(p).view();
         return view ? view->close_button.get() : nullptr;
     }},
    {"message's confirm", [] { return std::shared_ptr<VPanel>(V::Panel<MMessagePanel>()); },
     [](VPanel& p) {
         auto* view = p.GetView<MessagePanelView>();
         return view ? view->confirm_button.get() : nullptr;
     }},
};

class PreloadedPanelButtonsTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        BootGame();
    }
    // Opens the panel and runs until it is open; the button's handlers then.
    size_t OpenAndCount(const ButtonCase& c, VPanel& panel) {
        bool opened = false;
        ui()->OpenPanel(&panel, false, [&opened](VPanel*) { opened = true; });
        EXPECT_TRUE(RunUntilReal([&] { return opened; }, 10)) << c.name;
        engine::Button* button = c.button(panel);
        EXPECT_NE(button, nullptr) << c.name;
        return button ? button->onClick.count() : 0;
    }
};

TEST_F(PreloadedPanelButtonsTest, AnOpeningDuringItsPreloadBindsEachButtonOnce) {
    for (const ButtonCase& c : kCases) {
        const auto panel = c.panel();
        ASSERT_TRUE(panel) << c.name;
        ASSERT_EQ(panel->sceneobject(), nullptr) << c.name << ": built before its preload";
        panel->PreLoad();
        EXPECT_EQ(OpenAndCount(c, *panel), 1u) << c.name;
        ui()->ClosePanel(panel.get(), true);
        RunFrames(2);
    }
}

TEST_F(PreloadedPanelButtonsTest, AnOpeningAfterItsPreloadAndAReopeningBindEachButtonOnce) {
    for (const ButtonCase& c : kCases) {
        const auto panel = c.panel();
        ASSERT_TRUE(panel) << c.name;
        bool preloaded = false;
        panel->PreLoad([&preloaded](VPanel*) { preloaded = true; });
        ASSERT_TRUE(RunUntilReal([&] { return preloaded; }, 10)) << c.name;
        EXPECT_EQ(OpenAndCount(c, *panel), 1u) << c.name;
        ui()->ClosePanel(panel.get(), true);
        RunFrames(2);
        EXPECT_EQ(OpenAndCount(c, *panel), 1u) << c.name << ", opened again";
        ui()->ClosePanel(panel.get(), true);
        RunFrames(2);
    }
}

}  // namespace
}  // namespace Lurix
