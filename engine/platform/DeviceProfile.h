// The device the game pretends to run on: screen resolution, the unsafe strips along its edges
// (notch, rounded corners, system bars) and its orientation. A setting given as text, so the
// desktop and tests can play a phone with a notch:
//   "1080x2340 safe=0,132,0,63 orientation=portrait"   (safe = left,top,right,bottom pixels)
// or one of the names "phone" (1080 x 1920, no insets) and "notch" (the line above).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class DeviceOrientation : uint8_t { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

struct DeviceProfile {
    int32_t width = 1080;
    int32_t height = 1920;
    int32_t insetLeft = 0;
    int32_t insetTop = 0;
    int32_t insetRight = 0;
    int32_t insetBottom = 0;
    DeviceOrientation orientation = DeviceOrientation::Portrait;

    // The safe area in pixels, origin bottom-left: x, y, width, height.
    int32_t safeX() const { return insetLeft; }
    int32_t safeY() const { return insetBottom; }
    int32_t safeWidth() const { return width - insetLeft - insetRight; }
    int32_t safeHeight() const { return height - insetTop - insetBottom; }

    // Nullopt with the reason in error for text that is not a profile (sizes 1 to 16384, insets
    // that leave a safe area of at least one pixel each way).
    static std::optional<DeviceProfile> Parse(std::string_view text, std::string& error);
    // From $ZUVU_DEVICE_PROFILE; nullopt when unset. A bad value is logged and ignored.
    static std::optional<DeviceProfile> FromEnvironment();

    bool operator==(const DeviceProfile&) const = default;
};

}  // namespace engine
