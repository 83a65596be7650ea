// Window events into the input queue.
#include "engine/render/WindowInput.h"

#include "engine/platform/Application.h"
#include "engine/ui/Input.h"
#include "engine/world/World.h"

namespace engine {

namespace {

// Translates SDL events into calls on Input, Application and the world. Handle chooses by event
// type, maps mouse positions through viewport_ and returns whether the event was used; focus
// changes go through SetPaused. held_ ties a press to its moves and its release: without an
// accepted press, neither of the others is queued.
Vector2 MousePoint(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace

bool WindowInput::Handle(const SDL_Event& event, World* world) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN: {
            if (event.button.button != SDL_BUTTON_LEFT || held_) return false;
            // A press on a letterbox bar touches nothing.
            const auto screen = viewport_.TargetToScreen(MousePoint(event.button.x, event.button.y));
            // held_ stays false here, so the drag and release that follow are dropped too, even if
            // the pointer moves onto the picture.
            if (!screen) return false;
            held_ = true;
            Input::QueuePointerDown(*screen);
            return true;
        }
        case SDL_MOUSEMOTION:
            // A touch has no hover: only a held button moves the pointer.
            if (!held_) return false;
            Input::QueuePointerMove(
                viewport_.TargetToScreenClamped(MousePoint(event.motion.x, event.motion.y)));
            return true;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT || !held_) return false;
            held_ = false;
            // Clamped, unlike the press: a release outside the picture must still end the touch,
            // so it lands on the nearest edge.
            Input::QueuePointerUp(
                viewport_.TargetToScreenClamped(MousePoint(event.button.x, event.button.y)));
            return true;
        case SDL_TEXTINPUT:
            Input::QueueText(event.text.text);
            return true;
        case SDL_KEYDOWN:
            // A held backspace keeps deleting, as in any text field.
            if (event.key.keysym.sym == SDLK_BACKSPACE) {
                Input::QueueBackspace();
                return true;
            }
            // Must come after the Backspace test, which lets repeats through; Escape and Tab count
            // once however long they are held.
            if (event.key.repeat != 0) return false;
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) {
                Input::QueueKey(Key::Back);
                return true;
            }
            if (event.key.keysym.sym == SDLK_TAB) {
                Input::QueueKey(Key::Tab);
                return true;
            }
            return false;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    SetPaused(true, world);
                    return true;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    SetPaused(false, world);
                    return true;
                case SDL_WINDOWEVENT_CLOSE:
                    Application::RequestQuit();
                    return true;
                default:
                    return false;
            }
        case SDL_QUIT:
            Application::RequestQuit();
            return true;
        default:
            return false;
    }
}

void WindowInput::SetPaused(bool paused, World* world) {
    // Only a change goes further. paused_ starts false, so a focus gain before the first loss does
    // nothing.
    if (paused == paused_) return;
    paused_ = paused;
    // A release that happens while unfocused never arrives; the touch ends with the focus.
    if (paused && held_) {
        held_ = false;
        // A focus event carries no position, so the touch ends where Input last had the pointer.
        // With held_ already cleared, a late button-up is ignored and cannot queue a second
        // release.
        Input::QueuePointerUp(Input::pointerPosition());
    }
    Application::setPaused(paused);
    if (world != nullptr) world->RaisePause(paused);
}

}  // namespace engine
