// Tests of canvas scaling and placement, and of the conversions between screen, world and
// rectangle points through orthographic and perspective cameras.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "tests/engine/ui/UiFixture.h"

namespace uitest {
namespace {

using namespace engine;

class CanvasTest : public UiTest {};

TEST_F(CanvasTest, ScalerFactorFollowsScreenAndMatch) {
    struct Case {
        int32_t w, h;
        float match;
        ScreenMatchMode mode;
        float expected;
    };
    const Case cases[] = {
        {1080, 1920, 0, ScreenMatchMode::MatchWidthOrHeight, 1},
        {540, 960, 0.5f, ScreenMatchMode::MatchWidthOrHeight, 0.5f},
        // Twice as wide, same height: width 2, height 1, halfway in log space is sqrt(2).
        {2160, 1920, 0, ScreenMatchMode::MatchWidthOrHeight, 2},
        {2160, 1920, 1, ScreenMatchMode::MatchWidthOrHeight, 1},
        {2160, 1920, 0.5f, ScreenMatchMode::MatchWidthOrHeight, 1.41421356f},
        {2160, 1920, 0, ScreenMatchMode::Expand, 1},
        {2160, 1920, 0, ScreenMatchMode::Shrink, 2},
    };
    SceneObject* o = SceneObject::CreateUI("canvas");
    auto* scaler = o->AddComponent<CanvasScaler>();
    auto* canvas = o->AddComponent<Canvas>();
    scaler->setScaleMode(UiScaleMode::ScaleWithScreenSize);
    scaler->setReferenceResolution({1080, 1920});
    for (const Case& c : cases) {
        Screen::SetSize(c.w, c.h);
        scaler->setMatchWidthOrHeight(c.match);
        scaler->setScreenMatchMode(c.mode);
        scaler->Apply();
        EXPECT_NEAR(canvas->scaleFactor(), c.expected, 1e-4f) << c.w << "x" << c.h << " match " << c.match;
    }
    scaler->setScaleMode(UiScaleMode::ConstantPixelSize);
    scaler->setScaleFactor(3);
    EXPECT_EQ(scaler->ComputeScaleFactor(), 3);

    CanvasScaler copy;
    scaler->setScaleMode(UiScaleMode::ScaleWithScreenSize);
    scaler->setMatchWidthOrHeight(0.25f);
    copy.CopySettingsFrom(*scaler);
    EXPECT_EQ(copy.scaleMode(), UiScaleMode::ScaleWithScreenSize);
    EXPECT_EQ(copy.referenceResolution(), Vector2(1080, 1920));
    EXPECT_EQ(copy.matchWidthOrHeight(), 0.25f);
}

// Each frame places the root canvases through the scaler each keeps as found: a scaler that comes,
// is turned off or goes must be seen by the next frame, and a canvas nested under a scaled root
// takes no factor of its own.
TEST_F(CanvasTest, EachFrameScalesByTheScalerTheCanvasHoldsNow) {
    Screen::SetSize(1080, 1920);
    SceneObject* o = SceneObject::CreateUI("canvas");
    auto* canvas = o->AddComponent<Canvas>();
    Canvas::UpdateAll();
    EXPECT_EQ(canvas->scaleFactor(), 1);

    auto* scaler = o->AddComponent<CanvasScaler>();
    scaler->setScaleFactor(2);
    Canvas::UpdateAll();
    EXPECT_EQ(canvas->scaleFactor(), 2);
    scaler->setScaleFactor(3);
    Canvas::UpdateAll();
    EXPECT_EQ(canvas->scaleFactor(), 3);

    scaler->setEnabled(false);
    canvas->setScaleFactor(1);
    Canvas::UpdateAll();
    EXPECT_EQ(canvas->scaleFactor(), 1);
    scaler->setEnabled(true);
    Canvas::UpdateAll();
    EXPECT_EQ(canvas->scaleFactor(), 3);

    Object::DestroyImmediate(scaler);
    canvas->setScaleFactor(1);
    Canvas::UpdateAll();
    EXPECT_EQ(canvas->scaleFactor(), 1);
    auto* another = o->AddComponent<CanvasScaler>();
    another->setScaleFactor(4);
    Canvas::UpdateAll();
    EXPECT_EQ(canvas->scaleFactor(), 4);

    SceneObject* inner = SceneObject::CreateUI("inner", o);
    auto* nested = inner->AddComponent<Canvas>();
    inner->AddComponent<CanvasScaler>()->setScaleFactor(5);
    nested->setScaleFactor(1);
    Canvas::UpdateAll();
    EXPECT_EQ(nested->scaleFactor(), 1);
    EXPECT_EQ(canvas->scaleFactor(), 4);
}

// A pass that finds nothing changed since the last leaves the canvases as they stand; each of
// these changes must be seen by the next pass, which leaves every canvas where placing it again
// would put it.
TEST_F(CanvasTest, APassAtRestPlacesAgainAfterWhatACanvasStandsOnChanges) {
    Screen::SetSize(540, 960);
    PanelCanvas panel = MakePanelCanvas("panel", 24);
    SceneObject* holder = SceneObject::Create("holder");
    SceneObject* overlayObject = SceneObject::CreateUI("overlay", holder);
    auto* overlay = overlayObject->AddComponent<Canvas>();
    auto* scaler = overlayObject->AddComponent<CanvasScaler>();
    scaler->setScaleMode(UiScaleMode::ConstantPhysicalSize);
    CanvasScaler settings;
    settings.setScaleMode(UiScaleMode::ConstantPixelSize);
    settings.setScaleFactor(2);

    struct Placed {
        Vector3 position, scale;
        Quaternion rotation;
        Vector2 size;
        float factor;
    };
    const auto placed = [](Canvas* c) {
        const RectTransform* r = c->sceneObject()->rectTransform();
        return Placed{r->position(), r->localScale(), r->rotation(), r->sizeDelta(), c->scaleFactor()};
    };
    const auto same = [](const Placed& a, const Placed& b) {
        return Approximately(a.position, b.position, 1e-3f) && Approximately(a.scale, b.scale, 1e-6f) &&
               std::fabs(Quaternion::Dot(a.rotation, b.rotation)) > 1 - 1e-6f &&
               Approximately(a.size, b.size, 1e-3f) && std::fabs(a.factor - b.factor) < 1e-6f;
    };
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"the camera moved",
         [&] {
             panel.camera->transform()->Translate({3, -2, 1});
         }},
        {"the camera turned",
         [&] {
             panel.camera->transform()->Rotate({0, 10, 0});
         }},
        {"the camera's parent moved",
         [&] {
             SceneObject* rig = SceneObject::Create("rig");
             panel.camera->sceneObject()->SetParent(rig);
             Canvas::UpdateAll();
             rig->transform()->setPosition({0, 5, 0});
         }},
        {"the plain parent scaled",
         [&] {
             holder->transform()->setLocalScale({2, 2, 2});
         }},
        {"the plain parent moved",
         [&] {
             holder->transform()->setPosition({7, 0, 0});
         }},
        {"the screen's density", [&] { Screen::setDpi(192); }},
        {"a scaler's settings copied", [&] { scaler->CopySettingsFrom(settings); }},
        {"the screen resized", [&] { Screen::SetSize(1080, 1920); }},
    };
    for (const Case& c : cases) {
        Canvas::UpdateAll();
        Canvas::UpdateAll();
        c.change();
        Canvas::UpdateAll();
        for (Canvas* canvas : {panel.canvas, overlay}) {
            const Placed after = placed(canvas);
            if (const auto* s = canvas->sceneObject()->GetComponent<CanvasScaler>()) s->Apply();
            canvas->Place();
            EXPECT_TRUE(same(after, placed(canvas))) << c.what << ": " << canvas->sceneObject()->name();
        }
    }
}

TEST_F(CanvasTest, CameraCanvasCoversTheViewAndPointsRoundTrip) {
    Screen::SetSize(540, 960);
    PanelCanvas panel = MakePanelCanvas("panel", 24);
    panel.canvas->Place();
    // Half the reference screen: the canvas keeps its 1080 x 1920 units at scale 0.5.
    RectTransform* canvasRect = panel.canvas->sceneObject()->rectTransform();
    EXPECT_TRUE(Approximately(canvasRect->sizeDelta(), {1080, 1920}));
    const auto corners = canvasRect->GetWorldCorners();
    const Vector2 bottomLeft = RectUtility::WorldToScreen(panel.camera, corners[0]);
    const Vector2 topRight = RectUtility::WorldToScreen(panel.camera, corners[2]);
    EXPECT_TRUE(Approximately(bottomLeft, {0, 0}, 1e-2f));
    EXPECT_TRUE(Approximately(topRight, {540, 960}, 1e-2f));

    SceneObject* widget = MakeWidget(panel.root, "w", 100, -200, 50, 50);
    Vector2 local;
    ASSERT_TRUE(
        RectUtility::ScreenToLocal(*widget->rectTransform(), {270 + 55, 480 - 95}, panel.camera, local));
    // 5 pixels right and up of its centre, at two canvas units per pixel.
    EXPECT_TRUE(Approximately(local, {10, 10}, 1e-2f));
    EXPECT_TRUE(RectUtility::ContainsScreenPoint(*widget->rectTransform(), {320, 380}, panel.camera));
    EXPECT_FALSE(RectUtility::ContainsScreenPoint(*widget->rectTransform(), {400, 380}, panel.camera));
}

TEST_F(CanvasTest, PerspectiveAndOrthographicCamerasProjectBothWays) {
    SceneObject* o = SceneObject::Create("camera");
    auto* camera = o->AddComponent<Camera>();
    o->transform()->setPosition({1, 2, -10});
    for (bool ortho : {false, true}) {
        camera->setOrthographic(ortho);
        const Vector3 world{3, -1, 5};
        const Vector3 screen = camera->WorldToScreenPoint(world);
        EXPECT_NEAR(screen.z, 15, 1e-3f);
        EXPECT_TRUE(Approximately(camera->ScreenToWorldPoint(screen), world, 1e-3f)) << ortho;
        const Ray ray = camera->ScreenPointToRay(screen.xy());
        const float along = Vector3::Dot(world - ray.origin, ray.direction);
        EXPECT_TRUE(Approximately(ray.GetPoint(along), world, 1e-2f)) << ortho;
    }
    // The centre of the screen looks straight ahead.
    camera->setOrthographic(false);
    EXPECT_TRUE(Approximately(camera->WorldToViewportPoint({1, 2, 0}), {0.5f, 0.5f, 10}));
    EXPECT_TRUE(camera->DrawsLayer(5));
    camera->setCullingMask(1u << 5);
    EXPECT_TRUE(camera->DrawsLayer(5));
    EXPECT_FALSE(camera->DrawsLayer(0));
}

TEST_F(CanvasTest, CameraListAndNestedCanvases) {
    PanelCanvas a = MakePanelCanvas("a", 30);
    PanelCanvas b = MakePanelCanvas("b", 22);
    a.camera->sceneObject()->setTag("MainCamera");
    auto all = Camera::AllCameras();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], b.camera);
    EXPECT_EQ(Camera::main(), a.camera);
    a.camera->setEnabled(false);
    EXPECT_EQ(Camera::AllCameras().size(), 1u);
    EXPECT_EQ(Camera::main(), nullptr);

    SceneObject* nestedObject = SceneObject::CreateUI("nested", b.root);
    auto* nested = nestedObject->AddComponent<Canvas>();
    EXPECT_FALSE(nested->isRootCanvas());
    EXPECT_EQ(nested->rootCanvas(), b.canvas);
    EXPECT_EQ(nested->renderCamera(), b.camera);
    b.canvas->setSortingOrder(3);
    EXPECT_EQ(nested->effectiveSortingOrder(), 3);
    nested->setOverrideSorting(true);
    nested->setSortingOrder(7);
    EXPECT_EQ(nested->effectiveSortingOrder(), 7);
}

// Canvases and graphics look up the tree only on objects that ever held a canvas or a canvas
// group, so each way the tree or its canvases change has to reach that look-up.
TEST_F(CanvasTest, TheNearestCanvasFollowsEveryChangeOfTheTree) {
    PanelCanvas a = MakePanelCanvas("a", 30);
    PanelCanvas b = MakePanelCanvas("b", 22);
    SceneObject* mid = SceneObject::CreateUI("mid", a.root);
    SceneObject* leaf = SceneObject::CreateUI("leaf", mid);
    auto* nested = leaf->AddComponent<Canvas>();
    auto* image = SceneObject::CreateUI("image", leaf)->AddComponent<Image>();
    EXPECT_EQ(nested->rootCanvas(), a.canvas);
    EXPECT_EQ(image->canvas(), nested);

    auto* midCanvas = mid->AddComponent<Canvas>();
    midCanvas->setOverrideSorting(true);
    midCanvas->setSortingOrder(5);
    EXPECT_EQ(nested->effectiveSortingOrder(), 5) << "a canvas added above";
    midCanvas->setEnabled(false);
    EXPECT_EQ(nested->effectiveSortingOrder(), a.canvas->sortingOrder()) << "disabled";
    midCanvas->setEnabled(true);
    EXPECT_EQ(nested->effectiveSortingOrder(), 5) << "enabled again";

    SceneObject* copy = Object::Instantiate(mid, b.root);
    auto* copiedNested = copy->GetChild(0)->GetComponent<Canvas>();
    ASSERT_NE(copiedNested, nullptr);
    EXPECT_EQ(copiedNested->effectiveSortingOrder(), 5) << "the copy's canvas above";
    EXPECT_EQ(copiedNested->rootCanvas(), b.canvas);

    Object::DestroyImmediate(midCanvas);
    EXPECT_EQ(nested->effectiveSortingOrder(), a.canvas->sortingOrder()) << "destroyed";
    leaf->SetParent(b.root);
    EXPECT_EQ(nested->rootCanvas(), b.canvas) << "moved";
    EXPECT_EQ(nested->renderCamera(), b.camera);

    auto* group = mid->AddComponent<CanvasGroup>();
    group->setAlpha(0.5f);
    leaf->SetParent(mid);
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaOf(image->sceneObject()), 0.5f) << "a group added above";
}

}  // namespace
}  // namespace uitest

namespace uitest {
namespace {

using namespace engine;

TEST_F(UiTest, CanvasGroupsCombineUpTheTreeUntilOneIgnoresItsParents) {
    SceneObject* outer = SceneObject::CreateUI("outer");
    SceneObject* middle = SceneObject::CreateUI("middle", outer);
    SceneObject* inner = SceneObject::CreateUI("inner", middle);
    auto* a = outer->AddComponent<CanvasGroup>();
    auto* b = middle->AddComponent<CanvasGroup>();
    a->setAlpha(0.5f);
    b->setAlpha(0.5f);
    a->setInteractable(false);
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaOf(inner), 0.25f);
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(inner));
    EXPECT_TRUE(CanvasGroup::AllowsRaycasts(inner));
    b->setIgnoreParentGroups(true);
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaOf(inner), 0.5f);
    EXPECT_TRUE(CanvasGroup::AllowsInteraction(inner));
    b->setBlocksRaycasts(false);
    EXPECT_FALSE(CanvasGroup::AllowsRaycasts(inner));
    b->setEnabled(false);
    EXPECT_TRUE(CanvasGroup::AllowsRaycasts(inner));
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(inner));

    auto* image = inner->AddComponent<Image>();
    image->setColor({1, 0, 0, 0.8f});
    EXPECT_TRUE(Approximately(image->drawnColor(), {1, 0, 0, 0.4f}));
}

}  // namespace
}  // namespace uitest
