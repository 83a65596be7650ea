// The screen setting.
#include "engine/ui/Screen.h"

#include <algorithm>

#include "engine/object/DrawnVersion.h"

namespace engine {

// Writes the shared static screen setting, raising each side to at least 1, so a size of 0 x 500
// is stored as 1 x 500.
void Screen::SetSize(int32_t width, int32_t height) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    safeArea_ = Rect(0, 0, static_cast<float>(width_), static_cast<float>(height_));
    drawn::NoteChange();
}

void Screen::Reset() {
    SetSize(1080, 1920);
    dpi_ = 440;
    orientation_ = ScreenOrientation::Portrait;
}

}  // namespace engine
