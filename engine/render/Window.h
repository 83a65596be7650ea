// The desktop window: portrait, the reference screen scaled to fit the desktop, a renderer that
// waits for vsync, and the event pump that feeds the input queue.
#pragma once

#include <SDL.h>

#include <string>

#include "engine/render/WindowInput.h"

namespace engine {

class World;

class Window {
  public:
    Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    // Sizes the window to the screen's aspect at the largest scale the desktop allows.
    bool Open(const std::string& title, std::string& error);
    SDL_Renderer* renderer() const { return renderer_; }
    bool vsync() const { return vsync_; }
    WindowInput& input() { return input_; }

    // Handles every pending event; pause and resume go to the world.
    void PollEvents(World* world);
    void Present();

  private:
    void UpdateViewport();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    WindowInput input_;
    bool vsync_ = false;
    bool startedVideo_ = false;
};

}  // namespace engine
