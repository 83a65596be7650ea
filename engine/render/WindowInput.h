// Turns window events into the engine's input: the left mouse button is the touch (down, move
// while held, up), Escape is the back key, Tab the Tab key, typed text and Backspace go to the
// text queue; focus lost and regained pause and resume the world; closing the window asks the
// application to quit. Works on plain SDL event structs, so the mapping is testable without a
// display.
#pragma once

#include <SDL.h>

#include "engine/render/Viewport.h"

namespace engine {

class World;

class WindowInput {
  public:
    // The screen's place in the window, in the window's coordinates (those of mouse events).
    void setViewport(const Viewport& viewport) { viewport_ = viewport; }
    const Viewport& viewport() const { return viewport_; }
    // Whether the world was told it is paused.
    bool paused() const { return paused_; }
    bool pointerHeld() const { return held_; }

    // Queues what the event means; the world (may be null) gets pause and resume. True when the
    // event meant something here.
    bool Handle(const SDL_Event& event, World* world);

  private:
    void SetPaused(bool paused, World* world);

    Viewport viewport_;
    bool held_ = false;
    bool paused_ = false;
};

}  // namespace engine
