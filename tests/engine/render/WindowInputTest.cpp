// Window events through the input mapping into the input queue, without a display.
#include <gtest/gtest.h>

#include "engine/object/Objects.h"
#include "engine/platform/Application.h"
#include "engine/render/WindowInput.h"
#include "engine/ui/Input.h"
#include "tests/support/EngineWorld.h"

namespace rendertest {
namespace {

using namespace engine;

// SDL_Event is a union, so only the member that matches the type is filled. The button argument
// has no effect on a motion event.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

// A nonzero repeat marks the event as keyboard auto-repeat rather than a fresh press.
SDL_Event KeyDown(SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
}

SDL_Event WindowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

// The smaller of the two axis ratios sets the scale and the leftover is split evenly. For 1000 x
// 960 the height ratio 0.5 wins over 0.93, giving a 540-pixel picture with (1000 - 540) / 2 = 230
// on each side. For 540 x 1200 the width wins and 120 is left above and below.
TEST(ViewportTest, FitsThePortraitScreenWithBars) {
    struct Case {
        float targetW, targetH;
        float x, y, w, h;
    };
    const Case cases[] = {
        {540, 960, 0, 0, 540, 960},      // exact aspect
        {1000, 960, 230, 0, 540, 960},   // wide: bars left and right
        {540, 1200, 0, 120, 540, 960},   // tall: bars top and bottom
        {2160, 3840, 0, 0, 2160, 3840},  // larger than the reference
    };
    for (const Case& c : cases) {
        const Viewport v = Viewport::Fit(c.targetW, c.targetH, 1080, 1920);
        EXPECT_FLOAT_EQ(v.x, c.x) << c.targetW << "x" << c.targetH;
        EXPECT_FLOAT_EQ(v.y, c.y) << c.targetW << "x" << c.targetH;
        EXPECT_FLOAT_EQ(v.width, c.w) << c.targetW << "x" << c.targetH;
        EXPECT_FLOAT_EQ(v.height, c.h) << c.targetW << "x" << c.targetH;
    }
    const Viewport v = Viewport::Fit(1000, 960, 1080, 1920);
    // Top-left of the picture is the screen's top-left, y flipped to bottom-up.
    EXPECT_EQ(*v.TargetToScreen({230, 0}), Vector2(0, 1920));
    // Worked through: (500 - 230) / 0.5 = 540 across, and 1920 - 480 / 0.5 = 960 up.
    EXPECT_EQ(*v.TargetToScreen({500, 480}), Vector2(540, 960));
    // x 100 lies in the left bar, so the strict mapping gives no value, while the clamped one
    // below pulls a point right of and beneath the picture to the bottom-right corner.
    EXPECT_FALSE(v.TargetToScreen({100, 480}).has_value());
    EXPECT_EQ(v.TargetToScreenClamped({990, 2000}), Vector2(1080, 0));
    // The inverse mapping brings the screen's centre back to the window point used above.
    EXPECT_EQ(v.ScreenToTarget({540, 960}), Vector2(500, 480));
}

// Remembers the pause hooks it got.
class PauseRecorder : public Component {
    ENGINE_TYPE(PauseRecorder, Component)
  public:
    // Kept in call order, so a repeated hook shows up as an extra entry.
    std::vector<bool> calls;
    void Paused(bool paused) override { calls.push_back(paused); }
};
ENGINE_TYPE_DEFINE(PauseRecorder, "RenderTest.PauseRecorder")

class WindowInputTest : public testing_support::EngineWorldTest {
  protected:
    void SetUp() override {
        EngineWorldTest::SetUp();
        Input::Reset();
        // A 1000 x 960 window: the screen at half scale between two 230-pixel bars.
        input.setViewport(Viewport::Fit(1000, 960, 1080, 1920));
    }
    // Input and Application hold static state. Without these resets a queued event, a pause or a
    // quit request would carry over into the next test.
    void TearDown() override {
        Input::Reset();
        Application::Reset();
        EngineWorldTest::TearDown();
    }
    // Starts an input frame and returns the events queued by Handle, so a test calls it after
    // feeding its events.
    std::vector<InputEvent> Take() { return Input::BeginFrame(); }
    WindowInput input;
};

TEST_F(WindowInputTest, MouseIsTheTouch) {
    EXPECT_TRUE(input.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 500, 480), &world()));
    EXPECT_TRUE(input.Handle(Mouse(SDL_MOUSEMOTION, 520, 400), &world()));
    // Dragged out of the picture: the move is clamped to the screen's edge.
    EXPECT_TRUE(input.Handle(Mouse(SDL_MOUSEMOTION, 900, 400), &world()));
    // A release outside the picture is still accepted because the touch began inside it.
    // Unclamped, x would be 1340; it is held at 1080.
    EXPECT_TRUE(input.Handle(Mouse(SDL_MOUSEBUTTONUP, 900, 400), &world()));
    const auto events = Take();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].kind, InputKind::PointerDown);
    EXPECT_EQ(events[0].position, Vector2(540, 960));
    EXPECT_EQ(events[1].kind, InputKind::PointerMove);
    EXPECT_EQ(events[1].position, Vector2(580, 1120));
    EXPECT_EQ(events[2].position, Vector2(1080, 1120));
    EXPECT_EQ(events[3].kind, InputKind::PointerUp);
    EXPECT_EQ(events[3].position, Vector2(1080, 1120));
}

// Four events that must return false and queue nothing: a move with no button held, a right-button
// press, a press in the left bar, and a release with no touch to end. The order matters, since an
// accepted press would turn the later release into a valid one.
TEST_F(WindowInputTest, IgnoresHoverOtherButtonsAndBars) {
    EXPECT_FALSE(input.Handle(Mouse(SDL_MOUSEMOTION, 500, 480), &world()));
    EXPECT_FALSE(input.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 500, 480, SDL_BUTTON_RIGHT), &world()));
    EXPECT_FALSE(input.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 100, 480), &world()));
    EXPECT_FALSE(input.Handle(Mouse(SDL_MOUSEBUTTONUP, 500, 480), &world()));
    EXPECT_TRUE(Take().empty());
}

TEST_F(WindowInputTest, KeysMapToBackAndTab) {
    EXPECT_TRUE(input.Handle(KeyDown(SDLK_ESCAPE), &world()));
    // The repeat is refused, so holding the key yields a single Back event, which the size of 2
    // below confirms.
    EXPECT_FALSE(input.Handle(KeyDown(SDLK_ESCAPE, 1), &world()));
    EXPECT_TRUE(input.Handle(KeyDown(SDLK_TAB), &world()));
    EXPECT_FALSE(input.Handle(KeyDown(SDLK_a), &world()));
    const auto events = Take();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].key, Key::Back);
    EXPECT_EQ(events[1].key, Key::Tab);
    // Checked after Take, because that call begins the frame these queries refer to.
    EXPECT_TRUE(Input::GetKeyDown(Key::Back));
    EXPECT_TRUE(Input::GetKeyDown(Key::Tab));
}

TEST_F(WindowInputTest, FocusPausesAndResumesOnce) {
    auto* recorder = SceneObject::Create("Recorder")->AddComponent<PauseRecorder>();
    RunFrames(1);
    input.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 500, 480), &world());
    input.Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), &world());
    // A second loss while already paused must change nothing; the recorder would otherwise show
    // two true entries.
    input.Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), &world());
    EXPECT_TRUE(input.paused());
    // The held touch ends with the focus: its release would never arrive.
    EXPECT_FALSE(input.pointerHeld());
    const auto events = Take();
    // The press, plus a release that WindowInput queued itself on losing focus, as no mouse-up was
    // fed in.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].kind, InputKind::PointerUp);
    EXPECT_TRUE(Application::isPaused());
    input.Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), &world());
    EXPECT_FALSE(input.paused());
    EXPECT_FALSE(Application::isPaused());
    // One pause and one resume reached the component, although three focus events were sent.
    EXPECT_EQ(recorder->calls, (std::vector<bool>{true, false}));
}

TEST_F(WindowInputTest, ClosingTheWindowRequestsQuit) {
    // Checked first to show that the request comes from the close event and not from earlier
    // state.
    EXPECT_FALSE(Application::quitRequested());
    // Closing only raises a flag here; the world is still up when the flag is read.
    EXPECT_TRUE(input.Handle(WindowEvent(SDL_WINDOWEVENT_CLOSE), &world()));
    EXPECT_TRUE(Application::quitRequested());
}

}  // namespace
}  // namespace rendertest
