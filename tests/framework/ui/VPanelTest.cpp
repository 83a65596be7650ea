// Panels on their own: a template placed under the panel canvas, the panel machine without an
// animation to wait for, canvas and camera found again by name, and destruction.
#include <gtest/gtest.h>

#include "engine/anim/Anim.h"
#include "engine/object/Objects.h"
#include "framework/core/V.h"
#include "framework/core/VDefine.h"
#include "framework/resources/VPools.h"
#include "tests/framework/ui/PanelFixture.h"

namespace Lurix {
namespace {

class InPlacePanel : public VPanel {
    ENGINE_TYPE(InPlacePanel, VPanel)
    InPlacePanel() : VPanel("zuvu_ui/assets/vbundles/uipanels/inplace.prefab") {}
};
ENGINE_TYPE_DEFINE(InPlacePanel, "Lurix.Test.InPlacePanel")

// The instance the panel will find in place, with an animator as each case sets it up.
engine::SceneObject* PlaceInstance(VPanel& panel, const std::function<void(engine::Animator&)>& setUp) {
    engine::SceneObject* instance = engine::SceneObject::CreateUI("inplace", panel.canvas()->sceneObject());
    auto* animator = instance->AddComponent<engine::Animator>();
    setUp(*animator);
    return instance;
}

struct NoWaitCase {
    const char* name;
    std::function<void(engine::Animator&)> setUp;
};

TEST_F(PanelTest, OpeningAndClosingMoveOnAtTheNextFrameWhenThereIsNothingToWaitFor) {
    BootPanels();
    const NoWaitCase cases[] = {
        {"controller without opening and closing",
         [](engine::Animator& a) {
             auto controller = std::make_shared<engine::AnimatorController>();
             controller->AddState({"idle", 1, true, 1});
             a.setController(controller);
         }},
    };
    for (const NoWaitCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto panel = std::make_shared<InPlacePanel>();
        engine::SceneObject* instance = PlaceInstance(*panel, c.setUp);
        ASSERT_TRUE(ui()->AddLogic(panel));
        bool opened = false;
        ui()->OpenPanel(panel.get(), false, [&](VPanel*) { opened = true; });
        // The load finds the instance in place and completes inside the request.
        EXPECT_FALSE(panel->sceneObjectFromPool());
        EXPECT_EQ(panel->sceneobject(), instance);
        RunFrames(1);
        EXPECT_TRUE(panel->requestOpened());
        RunFrames(1);
        EXPECT_TRUE(opened);
        EXPECT_TRUE(panel->isOpened());
        bool closed = false;
        ui()->ClosePanel(panel.get(), false, [&](VPanel*) { closed = true; });
        RunFrames(2);
        EXPECT_TRUE(closed);
        EXPECT_TRUE(panel->isClosed());
        // Built in place, so destroyed with the panel rather than given to the pool.
        engine::Handle<engine::SceneObject> held(instance);
        ui()->RemoveOneLogic(panel, true);
        RunFrames(1);
        EXPECT_FALSE(held);
    }
}

TEST_F(PanelTest, ThePanelsCanvasAndCameraAreFoundAgainByName) {
    BootPanels();
    auto first = V::Panel<APanel>();
    engine::Canvas* canvas = first->canvas();
    EXPECT_EQ(canvas->sceneObject()->name(), "panela_canvas");
    EXPECT_EQ(first->camera()->sceneObject()->name(), "panela_camera");
    EXPECT_EQ(canvas->sceneObject()->parent(), entry->sceneObject());
    EXPECT_EQ(canvas->sceneObject()->layer(), VDefine::Layer_UI);
    EXPECT_EQ(canvas->worldCamera(), first->camera());
    EXPECT_EQ(first->camera()->cullingMask(), 32u);
    EXPECT_FALSE(canvas->enabled());
    EXPECT_FALSE(first->graphicRaycaster()->enabled());
    EXPECT_FLOAT_EQ(first->canvasScale()->referenceResolution().y, 1920);
    // The template camera draws nothing itself.
    EXPECT_EQ(ui()->templetCamera()->cullingMask(), 0u);

    auto again = std::make_shared<APanel>();
    EXPECT_EQ(again->canvas(), canvas);
    EXPECT_EQ(again->camera(), first->camera());
}

TEST_F(PanelTest, APooledInstanceFillsTheCanvasAndGoesBackToThePoolForDestruction) {
    BootPanels();
    ASSERT_TRUE(OpenAndWait(APanel::StaticType(), true));
    auto panel = V::Panel<APanel>();
    ASSERT_TRUE(panel->sceneObjectFromPool());
    engine::RectTransform* rect = panel->rectTransform();
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->anchorMin(), engine::Vector2(0, 0));
    EXPECT_EQ(rect->anchorMax(), engine::Vector2(1, 1));
    EXPECT_EQ(panel->sceneobject()->parent(), panel->canvas()->sceneObject());
    auto pool = V::Pool<VPanelPool>();
    const std::string path = panel->panelTemplatePath();
    EXPECT_EQ(pool->usingCount(path), 1);
    ui()->RemoveOneLogic(panel, true);
    EXPECT_EQ(pool->usingCount(path), 0);
    EXPECT_EQ(pool->idleCount(path), 0);
}

}  // namespace
}  // namespace Lurix
