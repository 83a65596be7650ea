// The input queue and the frame state derived from it.
#include "engine/ui/Input.h"

#include <algorithm>
#include <utility>

#include "engine/ui/UiEventSystem.h"

namespace engine {

// Collects pointer, key and text input between frames and turns it into the state of one frame.
// Events and typed text wait in separate queues until BeginFrame takes both and replays the events
// in order. Key, down and up flags and text edits last until the next BeginFrame, while held
// touches and the primary pointer's position carry over. All of it is static, so every caller
// shares one input state.
void Input::Push(const InputEvent& event) {
    // The event system takes the queue each frame; make sure there is one in this world.
    UiEventSystem::Current();
    queue_.push_back(event);
}

void Input::QueuePointerDown(Vector2 position, int32_t pointerId) {
    // The key is only a filler for pointer events; BeginFrame reads it for KeyDown alone.
    Push({InputKind::PointerDown, position, pointerId, Key::Back});
}

void Input::QueuePointerMove(Vector2 position, int32_t pointerId) {
    Push({InputKind::PointerMove, position, pointerId, Key::Back});
}

void Input::QueuePointerUp(Vector2 position, int32_t pointerId) {
    Push({InputKind::PointerUp, position, pointerId, Key::Back});
}

void Input::QueueClick(Vector2 position, int32_t pointerId) {
    QueuePointerDown(position, pointerId);
    QueuePointerUp(position, pointerId);
}

void Input::QueueKey(Key key) {
    Push({InputKind::KeyDown, {}, 0, key});
}

void Input::QueueText(const std::string& utf8) {
    std::string text;
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        // Drops control bytes, line breaks and tabs included. Bytes of multi-byte UTF-8 characters
        // are 0x80 or above and pass.
        if (byte >= 0x20 && byte != 0x7f) text.push_back(c);
    }
    if (text.empty()) return;
    UiEventSystem::Current();
    textQueue_.push_back({false, std::move(text)});
}

void Input::QueueBackspace() {
    UiEventSystem::Current();
    textQueue_.push_back({true, {}});
}

namespace {

bool IsContinuation(char c) {
    // UTF-8 continuation bytes have the form 10xxxxxx. In the pair C3 A9 only A9 matches, so
    // CharacterCount counts one character.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

size_t CharacterCount(const std::string& text) {
    size_t n = 0;
    for (const char c : text) n += IsContinuation(c) ? 0 : 1;
    return n;
}

}  // namespace

void Input::ApplyTextEdits(std::string& text, size_t maxCharacters) {
    for (const TextEdit& edit : textEdits_) {
        if (edit.backspace) {
            while (!text.empty() && IsContinuation(text.back())) text.pop_back();
            // The loop has removed the trailing continuation bytes; this removes the lead byte, or
            // a plain ASCII character.
            if (!text.empty()) text.pop_back();
            continue;
        }
        // Character by character, so a limit never cuts a UTF-8 sequence.
        for (size_t i = 0; i < edit.text.size();) {
            size_t end = i + 1;
            while (end < edit.text.size() && IsContinuation(edit.text[end])) ++end;
            // Leaves only this edit, so a later backspace can still make room: with a limit of 3,
            // "abc" followed by "d", a backspace and "e" becomes "abe".
            if (maxCharacters != 0 && CharacterCount(text) >= maxCharacters) break;
            text.append(edit.text, i, end - i);
            i = end;
        }
    }
}

bool Input::GetKeyDown(Key key) {
    // Each key has the bit of its enum value, so the 32-bit mask holds values up to 31.
    return (keysDown_ & (1u << static_cast<uint32_t>(key))) != 0;
}

void Input::Reset() {
    queue_.clear();
    textQueue_.clear();
    textEdits_.clear();
    touches_.clear();
    keysDown_ = 0;
    pointerDown_ = false;
    pointerUp_ = false;
    pointerPosition_ = {};
}

std::vector<InputEvent> Input::BeginFrame() {
    // The exchange leaves the queue empty, so input queued while these events are handled waits
    // for the next frame.
    std::vector<InputEvent> events = std::exchange(queue_, {});
    textEdits_ = std::exchange(textQueue_, {});
    keysDown_ = 0;
    pointerDown_ = false;
    pointerUp_ = false;
    for (const InputEvent& e : events) {
        auto touch = std::find_if(touches_.begin(), touches_.end(),
                                  [&](const Touch& t) { return t.pointerId == e.pointerId; });
        switch (e.kind) {
            case InputKind::KeyDown:
                keysDown_ |= 1u << static_cast<uint32_t>(e.key);
                break;
            case InputKind::PointerDown:
                if (touch == touches_.end()) touches_.push_back({e.pointerId, e.position});
                if (e.pointerId == 0) pointerDown_ = true;
                break;
            case InputKind::PointerMove:
                // A move without a held touch adds none, but for pointer 0 it still updates
                // pointerPosition_ below.
                if (touch != touches_.end()) touch->position = e.position;
                break;
            case InputKind::PointerUp:
                if (touch != touches_.end()) touches_.erase(touch);
                // A down and an up in one batch set both flags, though the touch is already gone
                // from touches_ when the frame state is read.
                if (e.pointerId == 0) pointerUp_ = true;
                break;
        }
        if (e.kind != InputKind::KeyDown && e.pointerId == 0) pointerPosition_ = e.position;
    }
    return events;
}

}  // namespace engine
