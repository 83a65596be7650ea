// The desktop window: portrait, the reference screen scaled to fit the desktop, a renderer (SDL's
// software one where OpenGL would run on the processor), and the event pump that feeds the
// input queue and notes when the picture in the window was lost.
#pragma once

#include <SDL.h>

#include <cstdint>

#include <string>
#include <vector>

#include "engine/render/WindowInput.h"

namespace engine {

class World;

class Window {
  public:
    Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    // Sizes the window to the screen's aspect at the largest scale the desktop allows. Fails
    // without a display, rather than running on SDL's invisible drivers, unless SDL_VIDEODRIVER
    // asks for one.
    bool Open(const std::string& title, std::string& error);
    // The window's icon from an image file (PNG or SVG); false, the window keeping the
    // desktop's default, when it cannot be read.
    bool SetIcon(const std::string& path);
    // Why a window cannot open with these environment values (null when unset), or empty.
    static std::string MissingDisplay(const char* display, const char* waylandDisplay,
                                      const char* videoDriver);
    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Window* sdlWindow() const { return window_; }
    bool vsync() const { return vsync_; }
    // The pixel format of the window's own pixels where the software renderer draws into them;
    // 0 with any other renderer.
    uint32_t softwarePixelFormat() const;
    WindowInput& input() { return input_; }

    // Handles every pending event; pause and resume go to the world. True when there was one.
    bool PollEvents(World* world);
    // Sleeps until an event is waiting (left for PollEvents) or the seconds have passed; whether
    // one is waiting.
    bool WaitForEvent(double seconds);
    // Whether what was presented was lost since the last call (uncovered, resized, shown again,
    // the renderer reset), so that the next frame must be drawn even if it shows the same.
    bool TakeLostPicture();
    void Present();
    // Shows only these rectangles of the picture where the renderer draws into the window's own
    // pixels (SDL's software renderer); a GPU renderer presents the whole frame, which is cheap there.
    void Present(const std::vector<SDL_Rect>& regions);

  private:
    void UpdateViewport();
    void Handle(const SDL_Event& event, World* world);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    WindowInput input_;
    bool vsync_ = false;
    bool software_ = false;
    bool startedVideo_ = false;
    bool lostPicture_ = true;
};

}  // namespace engine
