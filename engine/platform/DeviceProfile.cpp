// The device profile setting.
#include "engine/platform/DeviceProfile.h"

#include <charconv>
#include <cstdlib>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Turns a profile text into a checked DeviceProfile. Parse swaps a short name for its full text,
// splits it at spaces, reads the size from the first token and the options from the rest, in any
// order. Numbers must fill their whole part, and the first problem sets error and ends the parse.
// FromEnvironment passes the variable's text through Parse and logs the reason if it fails.
bool ReadInt(std::string_view text, int32_t& value) {
    if (text.empty()) return false;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

// The parts are views into text, so its characters must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = text.find(separator, start);
        const size_t stop = end == std::string_view::npos ? text.size() : end;
        // Empty parts are dropped only between spaces, so doubled spaces do no harm, while "1080x"
        // gives "1080" and an empty part that ReadInt refuses.
        if (stop > start || separator != ' ') parts.push_back(text.substr(start, stop - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return parts;
}

}  // namespace

std::optional<DeviceProfile> DeviceProfile::Parse(std::string_view text, std::string& error) {
    if (text == "phone") text = "1080x1920";
    if (text == "notch") text = "1080x2340 safe=0,132,0,63";
    const auto tokens = Split(text, ' ');
    // Reached by an empty text and by one of spaces only; past this check tokens[0] exists.
    if (tokens.empty()) {
        error = "empty device profile";
        return std::nullopt;
    }
    DeviceProfile p;
    const auto size = Split(tokens[0], 'x');
    // The numbers are read straight into p, which is thrown away on failure, so a half-filled
    // profile is not returned. ReadInt accepts a minus sign, hence the lower bounds here and for
    // the insets.
    if (size.size() != 2 || !ReadInt(size[0], p.width) || !ReadInt(size[1], p.height) || p.width < 1 ||
        p.height < 1 || p.width > 16384 || p.height > 16384) {
        error = "the size must read WIDTHxHEIGHT: " + std::string(tokens[0]);
        return std::nullopt;
    }
    for (size_t i = 1; i < tokens.size(); ++i) {
        const std::string_view token = tokens[i];
        if (token.starts_with("safe=")) {
            const auto insets = Split(token.substr(5), ',');
            if (insets.size() != 4 || !ReadInt(insets[0], p.insetLeft) || !ReadInt(insets[1], p.insetTop) ||
                !ReadInt(insets[2], p.insetRight) || !ReadInt(insets[3], p.insetBottom) || p.insetLeft < 0 ||
                p.insetTop < 0 || p.insetRight < 0 || p.insetBottom < 0) {
                error = "safe= takes four pixel counts left,top,right,bottom: " + std::string(token);
                return std::nullopt;
            }
        } else if (token.starts_with("orientation=")) {
            // The orientation is only recorded; width and height stay as written. If a part is
            // given twice, the later one wins.
            const std::string_view name = token.substr(12);
            if (name == "portrait") {
                p.orientation = DeviceOrientation::Portrait;
            } else if (name == "portrait-upside-down") {
                p.orientation = DeviceOrientation::PortraitUpsideDown;
            } else if (name == "landscape-left") {
                p.orientation = DeviceOrientation::LandscapeLeft;
            } else if (name == "landscape-right") {
                p.orientation = DeviceOrientation::LandscapeRight;
            } else {
                error = "unknown orientation: " + std::string(name);
                return std::nullopt;
            }
        } else {
            error = "unknown device profile part: " + std::string(token);
            return std::nullopt;
        }
    }
    // Tested after the loop, once size and insets are both known: "notch" leaves 1080 by 2340 -
    // 132 - 63 = 2145 pixels.
    if (p.safeWidth() < 1 || p.safeHeight() < 1) {
        error = "the insets leave no safe area";
        return std::nullopt;
    }
    return p;
}

std::optional<DeviceProfile> DeviceProfile::FromEnvironment() {
    const char* text = std::getenv("ZUVU_DEVICE_PROFILE");
    // Unset and empty both mean no profile, and neither is logged.
    if (!text || !*text) return std::nullopt;
    std::string error;
    auto profile = Parse(text, error);
    if (!profile) Log::Error("ZUVU_DEVICE_PROFILE ignored: " + error);
    return profile;
}

}  // namespace engine
