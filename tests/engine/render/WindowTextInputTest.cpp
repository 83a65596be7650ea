// Typed text and Backspace from window events into the input's text queue, without a display.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/render/WindowInput.h"
#include "engine/ui/Input.h"
#include "tests/support/EngineWorld.h"

namespace rendertest {
namespace {

using namespace engine;

// Every test here runs between two resets of Input, whose text queue is reached through static
// calls and would otherwise carry typing from one test to the next.
class WindowTextInputTest : public testing_support::EngineWorldTest {
  protected:
    void SetUp() override {
        EngineWorldTest::SetUp();
        // Runs after the base set-up and, in TearDown, before the base tear-down, so the world
        // exists at both resets.
        Input::Reset();
    }
    void TearDown() override {
        Input::Reset();
        EngineWorldTest::TearDown();
    }
    WindowInput input;
};

SDL_Event TextEvent(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // Copies at most one byte less than the array holds; the zeroed event supplies the terminator.
    std::strncpy(e.text.text, text, sizeof e.text.text - 1);
    return e;
}

SDL_Event KeyDown(SDL_Keycode key, Uint8 repeat) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
}

// The edits apply in order to "Ana": "Zo" and "ë" give "AnaZoë", the first Backspace takes the
// whole two-byte "ë", the repeat takes "o", leaving "AnaZ".
TEST_F(WindowTextInputTest, TypedTextAndHeldBackspaceReachTheTextQueue) {
    EXPECT_TRUE(input.Handle(TextEvent("Zo"), nullptr));
    EXPECT_TRUE(input.Handle(TextEvent("ë"), nullptr));
    EXPECT_TRUE(input.Handle(KeyDown(SDLK_BACKSPACE, 0), nullptr));
    EXPECT_TRUE(input.Handle(KeyDown(SDLK_BACKSPACE, 1), nullptr)) << "a held backspace repeats";
    EXPECT_FALSE(input.Handle(KeyDown(SDLK_a, 0), nullptr)) << "letters come as text, not keys";
    RunFrames(1);
    std::string name = "Ana";
    Input::ApplyTextEdits(name);
    EXPECT_EQ(name, "AnaZ");
    // Two texts and two Backspaces; the refused letter key queued nothing, and applying the edits
    // did not empty the queue.
    EXPECT_EQ(Input::textEdits().size(), 4u);

    RunFrames(1);
    EXPECT_TRUE(Input::textEdits().empty()) << "typing belongs to one frame";
}

}  // namespace
}  // namespace rendertest
