// Tests of the event system: hits by camera depth, canvas groups, press/release/click rules,
// enter/exit, selection, drags, raycast-all, keys.
#include <gtest/gtest.h>

#include "tests/engine/ui/UiFixture.h"

namespace uitest {
namespace {

using namespace engine;
using Strings = std::vector<std::string>;

// Canvas (x, y) from the centre, on the default screen where one canvas unit is one pixel.
Vector2 At(float x, float y) {
    return {540 + x, 960 + y};
}

class EventSystemTest : public UiTest {};

TEST_F(EventSystemTest, ClickHitsOnlyTheTopCanvasButton) {
    PanelCanvas low = MakePanelCanvas("low", 24);
    PanelCanvas high = MakePanelCanvas("high", 28);
    auto* lowButton = MakeWidget(low.root, "ok", 0, 0, 200, 100)->AddComponent<Button>();
    auto* highButton = MakeWidget(high.root, "ok", 50, 0, 200, 100)->AddComponent<Button>();
    int lowClicks = 0, highClicks = 0;
    lowButton->onClick += [&] { ++lowClicks; };
    highButton->onClick += [&] { ++highClicks; };

    Input::QueueClick(At(0, 0));
    RunFrames(1);
    EXPECT_EQ(highClicks, 1);
    EXPECT_EQ(lowClicks, 0);

    // Outside the top button only the lower one lies under the pointer.
    Input::QueueClick(At(-80, 0));
    RunFrames(1);
    EXPECT_EQ(lowClicks, 1);
    EXPECT_EQ(highClicks, 1);

    // A group that blocks no raycasts lets the pointer through; a disabled camera hides its canvas.
    high.group->setBlocksRaycasts(false);
    Input::QueueClick(At(0, 0));
    RunFrames(1);
    EXPECT_EQ(lowClicks, 2);
    high.group->setBlocksRaycasts(true);
    high.camera->setEnabled(false);
    Input::QueueClick(At(0, 0));
    RunFrames(1);
    EXPECT_EQ(lowClicks, 3);
    EXPECT_EQ(highClicks, 1);
}

TEST_F(EventSystemTest, NonInteractableGroupBlocksWithoutReacting) {
    PanelCanvas low = MakePanelCanvas("low", 24);
    PanelCanvas high = MakePanelCanvas("high", 28);
    auto* lowButton = MakeWidget(low.root, "ok", 0, 0, 200, 100)->AddComponent<Button>();
    auto* highButton = MakeWidget(high.root, "ok", 0, 0, 200, 100)->AddComponent<Button>();
    int lowClicks = 0, highClicks = 0;
    lowButton->onClick += [&] { ++lowClicks; };
    highButton->onClick += [&] { ++highClicks; };
    // As a panel while it opens: blocks raycasts, not interactable.
    high.group->setInteractable(false);
    Input::QueueClick(At(0, 0));
    RunFrames(1);
    EXPECT_EQ(highClicks, 0);
    EXPECT_EQ(lowClicks, 0);
    high.group->setInteractable(true);
    highButton->setInteractable(false);
    Input::QueueClick(At(0, 0));
    RunFrames(1);
    EXPECT_EQ(highClicks, 0);
    highButton->setInteractable(true);
    Input::QueueClick(At(0, 0));
    RunFrames(1);
    EXPECT_EQ(highClicks, 1);
}

// A button shows its state on its picture, without changing the colour the game set; a group that
// blocks taps while a panel opens does not grey it, and a slider keeps its colours.
TEST_F(EventSystemTest, AButtonsPictureShowsPressedAndDisabled) {
    PanelCanvas panel = MakePanelCanvas("panel", 24);
    SceneObject* widget = MakeWidget(panel.root, "ok", 0, 0, 200, 100);
    auto* image = widget->GetComponent<Image>();
    image->setColor({1, 0.5f, 0, 1});
    auto* button = widget->AddComponent<Button>();
    EXPECT_TRUE(Approximately(image->drawnColor(), {1, 0.5f, 0, 1}));
    button->setInteractable(false);
    const Color grey = button->disabledColor();
    EXPECT_TRUE(Approximately(image->drawnColor(), {grey.r, 0.5f * grey.g, 0, grey.a}));
    EXPECT_TRUE(Approximately(image->color(), {1, 0.5f, 0, 1}));
    button->setInteractable(true);
    EXPECT_TRUE(Approximately(image->drawnColor(), {1, 0.5f, 0, 1}));
    Input::QueuePointerDown(At(0, 0));
    RunFrames(1);
    EXPECT_TRUE(Approximately(image->tint(), button->pressedColor()));
    Input::QueuePointerUp(At(0, 0));
    RunFrames(1);
    EXPECT_TRUE(Approximately(image->tint(), Color::white()));
    panel.group->setInteractable(false);
    button->setInteractable(true);
    EXPECT_TRUE(Approximately(image->tint(), Color::white()));

    SceneObject* bar = MakeWidget(panel.root, "bar", 0, 200, 400, 40);
    auto* track = bar->GetComponent<Image>();
    bar->AddComponent<Slider>()->setInteractable(false);
    EXPECT_TRUE(Approximately(track->drawnColor(), Color::white()));
}

TEST_F(EventSystemTest, PressReleasedOutsideGivesDownAndUpButNoClick) {
    PanelCanvas panel = MakePanelCanvas("panel", 24);
    SceneObject* widget = MakeWidget(panel.root, "w", 0, 0, 200, 100);
    auto* recorder = widget->AddComponent<Recorder>();

    Input::QueuePointerDown(At(0, 0));
    Input::QueuePointerMove(At(300, 0));
    Input::QueuePointerUp(At(300, 0));
    RunFrames(1);
    EXPECT_EQ(recorder->events, (Strings{"enter", "select", "down", "exit", "up", "update"}));

    recorder->events.clear();
    Input::QueueClick(At(10, 10));
    RunFrames(1);
    // Still selected from the first press, so no second select; released touches leave.
    EXPECT_EQ(recorder->events, (Strings{"enter", "down", "up", "click", "exit", "update"}));
}

TEST_F(EventSystemTest, EventsBubbleToTheNearestReceiverAndSelectionMoves) {
    PanelCanvas panel = MakePanelCanvas("panel", 24);
    SceneObject* parent = MakeWidget(panel.root, "parent", 0, 0, 400, 400);
    auto* parentRecorder = parent->AddComponent<Recorder>();
    SceneObject* child = MakeWidget(parent, "child", 0, 0, 100, 100);
    // The child has no receivers: its press goes to the parent.
    Input::QueueClick(At(0, 0));
    RunFrames(1);
    EXPECT_EQ(parentRecorder->events, (Strings{"enter", "select", "down", "up", "click", "exit", "update"}));
    EXPECT_EQ(UiEventSystem::Current().selected(), parent);

    // Pressing where nothing selectable lies clears the selection.
    parentRecorder->events.clear();
    Input::QueueClick(At(500, 900));
    RunFrames(1);
    EXPECT_EQ(parentRecorder->events, (Strings{"deselect"}));
    EXPECT_EQ(UiEventSystem::Current().selected(), nullptr);
    (void)child;
}

TEST_F(EventSystemTest, DragInScrollViewCancelsTheClickOfTheItemUnderIt) {
    PanelCanvas panel = MakePanelCanvas("panel", 24);
    SceneObject* viewObject = MakeWidget(panel.root, "scroll", 0, 0, 400, 400);
    auto* view = viewObject->AddComponent<ScrollView>();
    SceneObject* content = SceneObject::CreateUI("content", viewObject);
    content->rectTransform()->setSizeDelta({400, 1000});
    // Top edges aligned: the content hangs below the viewport.
    content->rectTransform()->setAnchoredPosition({0, -300});
    view->setContent(content->rectTransform());
    view->setHorizontal(false);
    view->setMovementType(ScrollMovement::Clamped);
    auto* item = MakeWidget(content, "item", 0, 300, 300, 100)->AddComponent<Button>();
    int clicks = 0;
    item->onClick += [&] { ++clicks; };
    EXPECT_NEAR(view->verticalNormalizedPosition(), 1, 1e-4f);

    Input::QueuePointerDown(At(0, 0));
    Input::QueuePointerMove(At(0, 50));
    Input::QueuePointerMove(At(0, 100));
    Input::QueuePointerUp(At(0, 100));
    RunFrames(1);
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(content->rectTransform()->anchoredPosition().y, -200, 1e-3f);

    // Clamped at the far end.
    view->ScrollBy({0, 5000});
    EXPECT_NEAR(content->rectTransform()->anchoredPosition().y, 300, 1e-3f);
    EXPECT_NEAR(view->verticalNormalizedPosition(), 0, 1e-4f);
    view->setVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(content->rectTransform()->anchoredPosition().y, 0, 1e-3f);

    // A short wobble below the drag threshold still clicks.
    view->setVerticalNormalizedPosition(1);
    Input::QueuePointerDown(At(0, 0));
    Input::QueuePointerMove(At(0, 4));
    Input::QueuePointerUp(At(0, 4));
    RunFrames(1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, RaycastAllOrdersHitsAndHonoursMasksAndTargets) {
    PanelCanvas low = MakePanelCanvas("low", 24);
    PanelCanvas high = MakePanelCanvas("high", 28);
    SceneObject* back = MakeWidget(low.root, "back", 0, 0, 500, 500);
    SceneObject* front = MakeWidget(low.root, "front", 0, 0, 100, 100);
    SceneObject* top = MakeWidget(high.root, "top", 0, 0, 100, 100);
    RunFrames(1);
    std::vector<RaycastHit> hits = UiEventSystem::Current().RaycastAll(At(0, 0));
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].object, top);
    EXPECT_EQ(hits[1].object, front);
    EXPECT_EQ(hits[2].object, back);

    top->GetComponent<Image>()->setRaycastTarget(false);
    front->SetActive(false);
    hits = UiEventSystem::Current().RaycastAll(At(0, 0));
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].object, back);

    // A mask clips its children's hits to its own rectangle.
    back->AddComponent<Mask>();
    SceneObject* spill = MakeWidget(back, "spill", 300, 0, 200, 100);
    EXPECT_TRUE(UiEventSystem::Current().IsPointerOverUi(At(240, 0)));
    hits = UiEventSystem::Current().RaycastAll(At(240, 0));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].object, spill);
    EXPECT_FALSE(UiEventSystem::Current().IsPointerOverUi(At(300, 0)));

    // A filled image takes hits only where it is filled.
    Image* image = back->GetComponent<Image>();
    image->setType(ImageType::Filled);
    image->setFillAmount(0.25f);
    EXPECT_TRUE(UiEventSystem::Current().IsPointerOverUi(At(-200, 0)));
    EXPECT_EQ(UiEventSystem::Current().RaycastAll(At(100, 0)).size(), 0u);
}

TEST_F(EventSystemTest, KeysAndPointerStateLastOneFrame) {
    Input::QueueKey(Key::Back);
    Input::QueuePointerDown({10, 20});
    EXPECT_FALSE(Input::GetKeyDown(Key::Back));
    RunFrames(1);
    EXPECT_TRUE(Input::GetKeyDown(Key::Back));
    EXPECT_FALSE(Input::GetKeyDown(Key::Tab));
    EXPECT_TRUE(Input::pointerDownThisFrame());
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::pointerPosition(), Vector2(10, 20));
    Input::QueueKey(Key::Tab);
    Input::QueuePointerUp({12, 22});
    RunFrames(1);
    EXPECT_FALSE(Input::GetKeyDown(Key::Back));
    EXPECT_TRUE(Input::GetKeyDown(Key::Tab));
    EXPECT_TRUE(Input::pointerUpThisFrame());
    EXPECT_EQ(Input::touchCount(), 0);
    RunFrames(1);
    EXPECT_FALSE(Input::GetKeyDown(Key::Tab));
    EXPECT_FALSE(Input::pointerUpThisFrame());
}

TEST_F(EventSystemTest, SendClickForwardsToTheChosenObject) {
    PanelCanvas panel = MakePanelCanvas("panel", 24);
    SceneObject* widget = MakeWidget(panel.root, "ok", 0, 0, 100, 100);
    auto* button = widget->AddComponent<Button>();
    int clicks = 0;
    button->onClick += [&] { ++clicks; };
    SceneObject* label = SceneObject::CreateUI("label", widget);
    EXPECT_TRUE(UiEventSystem::Current().SendClick(label));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(UiEventSystem::Current().SendClick(panel.root));
}

}  // namespace
}  // namespace uitest
