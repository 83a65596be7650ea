// The desktop window.
#include "engine/render/Window.h"

#include <algorithm>

#include "engine/ui/Screen.h"

namespace engine {

Window::~Window() {
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    if (startedVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::Open(const std::string& title, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot open the display: ") + SDL_GetError();
        return false;
    }
    startedVideo_ = true;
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
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (renderer_ == nullptr) {
        error = std::string("cannot start a renderer: ") + SDL_GetError();
        return false;
    }
    SDL_RendererInfo info{};
    vsync_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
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

void Window::PollEvents(World* world) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            UpdateViewport();
        input_.Handle(event, world);
    }
}

void Window::Present() {
    if (renderer_ != nullptr) SDL_RenderPresent(renderer_);
}

}  // namespace engine
