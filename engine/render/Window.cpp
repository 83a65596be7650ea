// The desktop window.
#include "engine/render/Window.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>

#include "engine/render/RendererChoice.h"
#include "engine/ui/Screen.h"

namespace engine {

Window::~Window() {
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    if (startedVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::string Window::MissingDisplay(const char* display, const char* waylandDisplay, const char* videoDriver) {
    const auto set = [](const char* value) { return value != nullptr && *value != '\0'; };
    if (set(videoDriver) || set(display) || set(waylandDisplay)) return {};
    return "no display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set";
}

bool Window::SetIcon(const std::string& path) {
    if (window_ == nullptr) return false;
    SDL_Surface* icon = IMG_Load(path.c_str());
    if (icon == nullptr) return false;
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
    return true;
}

bool Window::Open(const std::string& title, std::string& error) {
    const char* videoDriver = std::getenv("SDL_VIDEODRIVER");
    error = MissingDisplay(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"), videoDriver);
    if (!error.empty()) return false;
    // Chosen before SDL starts its video, so that no OpenGL is loaded here if it is not used.
    const bool software = RendererChoice::PreferSoftware();
    // A card game left open must not keep the screen awake; the desktop and the sound server
    // show the game by its name.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint("SDL_APP_NAME", title.c_str());
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, title.c_str());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot open the display: ") + SDL_GetError();
        return false;
    }
    startedVideo_ = true;
    // A display that could not be reached leaves SDL on a driver with nothing to see.
    const std::string driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
    if ((videoDriver == nullptr || *videoDriver == '\0') && (driver == "offscreen" || driver == "dummy")) {
        const auto value = [](const char* name) {
            const char* v = std::getenv(name);
            return std::string(name) + "=" + (v != nullptr ? v : "");
        };
        error = "cannot reach the display (" + value("DISPLAY") + ", " + value("WAYLAND_DISPLAY") + ")";
        return false;
    }
    const float screenW = static_cast<float>(Screen::width()), screenH = static_cast<float>(Screen::height());
    int w = static_cast<int>(screenW), h = static_cast<int>(screenH);
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        // Room for the title bar and the panel.
        const float scale = std::min({1.0f, usable.w * 0.95f / screenW, usable.h * 0.9f / screenH});
        w = static_cast<int>(screenW * scale);
        h = static_cast<int>(screenH * scale);
    }
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_ == nullptr) {
        error = std::string("cannot open the window: ") + SDL_GetError();
        return false;
    }
    if (!software) {
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    }
    if (renderer_ == nullptr) {
        // Else SDL would put the software renderer's picture on the screen through OpenGL.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer_ == nullptr) {
        error = std::string("cannot start a renderer: ") + SDL_GetError();
        return false;
    }
    SDL_RendererInfo info{};
    const bool known = SDL_GetRendererInfo(renderer_, &info) == 0;
    vsync_ = known && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    software_ = known && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    UpdateViewport();
    return true;
}

void Window::UpdateViewport() {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    // Mouse events come in window coordinates, which differ from the drawable's on high density.
    input_.setViewport(Viewport::Fit(static_cast<float>(w), static_cast<float>(h),
                                     static_cast<float>(Screen::width()),
                                     static_cast<float>(Screen::height())));
}

void Window::Handle(const SDL_Event& event, World* world) {
    if (event.type == SDL_WINDOWEVENT) {
        switch (event.window.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                UpdateViewport();
                lostPicture_ = true;
                break;
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_RESTORED:
                lostPicture_ = true;
                break;
            default:
                break;
        }
    } else if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) {
        lostPicture_ = true;
    }
    input_.Handle(event, world);
}

bool Window::PollEvents(World* world) {
    SDL_Event event;
    bool any = false;
    while (SDL_PollEvent(&event) != 0) {
        Handle(event, world);
        any = true;
    }
    return any;
}

bool Window::WaitForEvent(double seconds) {
    const int ms = static_cast<int>(seconds * 1000);
    if (ms <= 0) return SDL_PollEvent(nullptr) != 0;
    // A null event leaves the event in the queue. SDL sleeps on the display connection here
    // rather than polling, as long as no joystick or sensor asks to be polled.
    return SDL_WaitEventTimeout(nullptr, ms) != 0;
}

bool Window::TakeLostPicture() {
    const bool lost = lostPicture_;
    lostPicture_ = false;
    return lost;
}

uint32_t Window::softwarePixelFormat() const {
    if (!software_ || window_ == nullptr) return 0;
    const SDL_Surface* surface = SDL_GetWindowSurface(window_);
    return surface != nullptr ? surface->format->format : 0;
}

void Window::Present() {
    if (renderer_ != nullptr) SDL_RenderPresent(renderer_);
}

void Window::Present(const std::vector<SDL_Rect>& regions) {
    if (renderer_ == nullptr) return;
    if (!software_ || regions.empty()) {
        SDL_RenderPresent(renderer_);
        return;
    }
    // The software renderer draws into the window's surface; presenting it copies the whole
    // surface to the screen, where only these rectangles changed.
    SDL_RenderFlush(renderer_);
    if (SDL_UpdateWindowSurfaceRects(window_, regions.data(), static_cast<int>(regions.size())) != 0) {
        SDL_RenderPresent(renderer_);
    }
}

}  // namespace engine
