// The per-frame input queue. The window or a script queues pointer and key events between
// frames; at the start of the next frame the UI event system takes the whole queue, updates the
// frame state read here (keys down this frame, primary pointer) and dispatches pointer events.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

enum class Key : uint8_t { Back, Tab };

enum class InputKind : uint8_t { PointerDown, PointerMove, PointerUp, KeyDown };

struct InputEvent {
    InputKind kind = InputKind::PointerMove;
    // Screen pixels, origin bottom-left.
    Vector2 position;
    int32_t pointerId = 0;
    Key key = Key::Back;
};

// One edit of typed text: characters to insert (UTF-8), or one backspace.
struct TextEdit {
    bool backspace = false;
    std::string text;
};

struct Touch {
    int32_t pointerId = 0;
    Vector2 position;
};

class Input {
  public:
    static void QueuePointerDown(Vector2 position, int32_t pointerId = 0);
    static void QueuePointerMove(Vector2 position, int32_t pointerId = 0);
    static void QueuePointerUp(Vector2 position, int32_t pointerId = 0);
    // Down, then up at the same point, in one frame.
    static void QueueClick(Vector2 position, int32_t pointerId = 0);
    // One key-down event per press.
    static void QueueKey(Key key);
    static size_t queuedCount() { return queue_.size(); }
    // Typed text for whatever edits text this frame; control characters are dropped.
    static void QueueText(const std::string& utf8);
    static void QueueBackspace();

    // --- this frame, after the event system took the queue ---
    static bool GetKeyDown(Key key);
    // The primary pointer (id 0) went down / up this frame.
    static bool pointerDownThisFrame() { return pointerDown_; }
    static bool pointerUpThisFrame() { return pointerUp_; }
    // The last known position of the primary pointer.
    static Vector2 pointerPosition() { return pointerPosition_; }
    // Pointers held down now, in the order they went down.
    static const std::vector<Touch>& touches() { return touches_; }
    static int32_t touchCount() { return static_cast<int32_t>(touches_.size()); }
    // The typing of this frame, in the order it happened.
    static const std::vector<TextEdit>& textEdits() { return textEdits_; }
    // Applies this frame's typing to text: inserts at the end, a backspace removes the last
    // character (a whole UTF-8 sequence). At most maxCharacters characters (0: no limit).
    static void ApplyTextEdits(std::string& text, size_t maxCharacters = 0);
    static bool multiTouchEnabled() { return multiTouch_; }
    static void setMultiTouchEnabled(bool enabled) { multiTouch_ = enabled; }

    // Empties the queue and the frame state.
    static void Reset();
    // Starts a frame: hands over the queue and folds it into the frame state.
    static std::vector<InputEvent> BeginFrame();

  private:
    static void Push(const InputEvent& event);

    static inline std::vector<InputEvent> queue_;
    static inline std::vector<TextEdit> textQueue_;
    static inline std::vector<TextEdit> textEdits_;
    static inline std::vector<Touch> touches_;
    static inline uint32_t keysDown_ = 0;
    static inline bool pointerDown_ = false;
    static inline bool pointerUp_ = false;
    static inline Vector2 pointerPosition_;
    static inline bool multiTouch_ = true;
};

}  // namespace engine
