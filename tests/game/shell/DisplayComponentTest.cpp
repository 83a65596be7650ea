// The reward sub-view: an entry per item with its count, the pop in and out, and the close
// callback that runs once per showing however often the confirm button is tapped.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "engine/object/Objects.h"
#include "engine/ui/UI.h"
#include "framework/core/V.h"
#include "game/shell/DisplayComponent.h"
#include "game/shell/DisplayComponentView.h"
#include "game/shell/DisplayItem.h"
#include "game/shell/DisplayItemView.h"
#include "game/shell/panels/MNormalPopupPanel.h"
#include "tests/game/shell/GameFixture.h"

namespace Lurix {
namespace {

class DisplayComponentTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        BootGame();
        // The message box's opening loads the entries' template.
        ASSERT_TRUE(OpenAndWait(MNormalPopupPanel::StaticType(), true));
        const auto popup = ui()->GetPanel<MNormalPopupPanel>();
        root = engine::SceneObject::CreateUI("display", popup->sceneobject());
        root->AddComponent<engine::CanvasGroup>();
        auto* view = root->AddComponent<DisplayComponentView>();
        view->frame_rect = engine::SceneObject::CreateUI("frame", root)->rectTransform();
        auto* yes = engine::SceneObject::CreateUI("yes_button", view->frame_rect->sceneObject());
        yes->AddComponent<engine::Image>();
        view->yes_button = yes->AddComponent<engine::Button>();
        view->yes_text = engine::SceneObject::CreateUI("yes_text", yes)->AddComponent<engine::Text>();
        view->items_rect =
            engine::SceneObject::CreateUI("items", view->frame_rect->sceneObject())->rectTransform();
        display = std::make_shared<DisplayComponent>(root, popup.get());
        display->Hide();
    }
    void TearDown() override {
        display->DoDestroy();
        GameTest::TearDown();
    }
    std::vector<std::string> Counts() const {
        std::vector<std::string> counts;
        for (const auto& item : display->itemList()) {
            counts.push_back(item->GetView<DisplayItemView>()->num_text->text());
        }
        return counts;
    }

    engine::SceneObject* root = nullptr;
    std::shared_ptr<DisplayComponent> display;
};

TEST_F(DisplayComponentTest, ShowsEveryItemAndClosesOnce) {
    EXPECT_EQ(root->GetComponent<DisplayComponentView>()->yes_text->text(), "OK");
    int closed = 0;
    // In the caller's order, not by key.
    display->Display({{10002, 5}, {10001, 0}}, [&] { ++closed; });
    EXPECT_TRUE(root->activeSelf());
    EXPECT_EQ(Counts(), (std::vector<std::string>{"x5", "x0"}));
    // A second showing before the close adds its entries and replaces the callback.
    int second = 0;
    display->Display({{10003, 2}}, [&] { ++second; });
    EXPECT_EQ(Counts(), (std::vector<std::string>{"x5", "x0", "x2"}));
    RunFrames(15);
    EXPECT_NEAR(root->GetComponent<engine::CanvasGroup>()->alpha(), 1, 1e-3);

    // Two quick taps: the callback still runs once, when the fade has ended.
    display->OnClickYes();
    display->OnClickYes();
    EXPECT_EQ(second, 0);
    RunFrames(15);
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(display->itemList().empty());
    EXPECT_FALSE(root->activeSelf());
    RunFrames(15);
    EXPECT_EQ(second, 1);
}

}  // namespace
}  // namespace Lurix
