// The screen as the UI sees it: pixel size, density, safe area and orientation. A setting that
// the window (or a test) writes; portrait 1080 x 1920 by default.
#pragma once

#include <cstdint>

#include "engine/math/Rect.h"
#include "engine/object/DrawnVersion.h"

namespace engine {

enum class ScreenOrientation : uint8_t { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

class Screen {
  public:
    static int32_t width() { return width_; }
    static int32_t height() { return height_; }
    // Also resets the safe area to the whole screen.
    static void SetSize(int32_t width, int32_t height);
    static float dpi() { return dpi_; }
    static void setDpi(float dpi) { drawn::Set(dpi_, dpi); }
    // In pixels, origin bottom-left.
    static Rect safeArea() { return safeArea_; }
    static void setSafeArea(const Rect& area) { drawn::Set(safeArea_, area); }
    static ScreenOrientation orientation() { return orientation_; }
    static void setOrientation(ScreenOrientation orientation) { orientation_ = orientation; }
    static float aspect() {
        return height_ > 0 ? static_cast<float>(width_) / static_cast<float>(height_) : 1.0f;
    }
    // Back to portrait 1080 x 1920 at 440 dpi.
    static void Reset();

  private:
    static inline int32_t width_ = 1080;
    static inline int32_t height_ = 1920;
    static inline float dpi_ = 440;
    static inline Rect safeArea_{0, 0, 1080, 1920};
    static inline ScreenOrientation orientation_ = ScreenOrientation::Portrait;
};

}  // namespace engine
