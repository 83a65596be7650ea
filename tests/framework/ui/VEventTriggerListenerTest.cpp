// The pointer event relay: one listener per object, and which events reach which callbacks.
#include <gtest/gtest.h>

#include "engine/object/Objects.h"
#include "engine/ui/UI.h"
#include "framework/ui/VEventTriggerListener.h"
#include "tests/support/EngineWorld.h"

namespace Lurix {
namespace {

using engine::Vector2;

// Builds a camera, a canvas and one button with a listener on it. Every callback field writes its
// name into events, so a test queues input, runs frames and then counts names.
class EventTriggerListenerTest : public testing_support::EngineWorldTest {
  protected:
    void SetUp() override {
        EngineWorldTest::SetUp();
        engine::Screen::Reset();
        engine::Input::Reset();
        engine::SceneObject* cameraObject = engine::SceneObject::Create("ui_camera");
        auto* camera = cameraObject->AddComponent<engine::Camera>();
        camera->setOrthographic(true);
        camera->setOrthographicSize(9.6f);
        camera->transform()->setPosition({0, -100, -400});
        engine::SceneObject* canvasObject = engine::SceneObject::CreateUI("ui_canvas");
        auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>();
        scaler->setScaleMode(engine::UiScaleMode::ScaleWithScreenSize);
        scaler->setReferenceResolution({1080, 1920});
        auto* canvas = canvasObject->AddComponent<engine::Canvas>();
        canvas->setRenderMode(engine::CanvasRenderMode::ScreenSpaceCamera);
        canvas->setWorldCamera(camera);
        canvasObject->AddComponent<engine::PointerRaycaster>();
        widget = engine::SceneObject::CreateUI("button", canvasObject);
        // Both anchors sit at the middle of the canvas, so the size delta is the full size: in
        // canvas units the button reaches 200 to each side and 100 up and down.
        widget->rectTransform()->setAnchorMin({0.5f, 0.5f});
        widget->rectTransform()->setAnchorMax({0.5f, 0.5f});
        widget->rectTransform()->setSizeDelta({400, 200});
        widget->AddComponent<engine::Image>();
        listener = VEventTriggerListener::Get(widget);
        // Makes one handler per event name. The name is kept as a pointer, which is fine for the
        // string literals passed below, and the handler also checks that the callback is given the
        // listener's own object.
        const auto record = [this](const char* name) {
            return [this, name](engine::SceneObject* go) {
                EXPECT_EQ(go, widget);
                events.emplace_back(name);
            };
        };
        listener->onClick += record("click");
        listener->onDown += record("down");
        listener->onUp += record("up");
        listener->onEnter += record("enter");
        listener->onExit += record("exit");
        listener->onSelect += record("select");
        listener->onUpdateSelect += record("update");
    }

    // Half of the 1080 by 1920 reference resolution, which lies on the button as long as the
    // screen has that size.
    static Vector2 centre() { return {540, 960}; }

    engine::SceneObject* widget = nullptr;
    VEventTriggerListener* listener = nullptr;
    std::vector<std::string> events;
};

TEST_F(EventTriggerListenerTest, GetReturnsTheOneListenerOfTheObject) {
    // SetUp already made the listener through Get, so a second call must find it rather than add
    // another. A null object gives null.
    EXPECT_EQ(VEventTriggerListener::Get(widget), listener);
    EXPECT_EQ(widget->GetComponents<VEventTriggerListener>().size(), 1u);
    EXPECT_EQ(VEventTriggerListener::Get(nullptr), nullptr);
}

TEST_F(EventTriggerListenerTest, AClickCallsDownUpAndClick) {
    // The press and the release are both handled within one frame.
    engine::Input::QueueClick(centre());
    RunFrames(1);
    EXPECT_NE(std::find(events.begin(), events.end(), "down"), events.end());
    EXPECT_NE(std::find(events.begin(), events.end(), "up"), events.end());
    EXPECT_EQ(std::count(events.begin(), events.end(), "click"), 1);
}

TEST_F(EventTriggerListenerTest, APressReleasedOutsideCallsDownAndUpButNotClick) {
    // The press gets a frame of its own, so the button has been entered and pressed before the
    // pointer leaves. The release at (10, 10) is off the button, yet the up event still goes to
    // the object that was pressed.
    engine::Input::QueuePointerDown(centre());
    RunFrames(1);
    engine::Input::QueuePointerMove({10, 10});
    engine::Input::QueuePointerUp({10, 10});
    RunFrames(1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "down"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "up"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "click"), 0);
    EXPECT_EQ(std::count(events.begin(), events.end(), "enter"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "exit"), 1);
}

TEST_F(EventTriggerListenerTest, SelectionIsRelayedAndFieldsWithoutHandlersIgnoreTheirEvents) {
    engine::UiEventSystem::Current().SetSelected(widget);
    // Selection is reported once, while the update event repeats for as long as the object stays
    // selected, so two frames give at least two.
    RunFrames(2);
    EXPECT_EQ(std::count(events.begin(), events.end(), "select"), 1);
    EXPECT_GE(std::count(events.begin(), events.end(), "update"), 2);

    // A child of the button whose listener has no handlers. Calling its events directly must do
    // nothing, and the click must not reach the parent's handlers either.
    engine::SceneObject* other = engine::SceneObject::CreateUI("bare", widget);
    VEventTriggerListener* bare = VEventTriggerListener::Get(other);
    engine::PointerEvent event;
    bare->PointerClick(event);
    bare->Select();
    EXPECT_EQ(std::count(events.begin(), events.end(), "click"), 0);
}

}  // namespace
}  // namespace Lurix
