// Store page, links and support mail through the desktop's handler, recorded.
#include "engine/device/DeviceOpener.h"

#include <atomic>

#include "engine/device/DeviceRecord.h"
#include "engine/platform/Application.h"

namespace engine {
namespace {

std::atomic<bool> gOpensDesktop{false};

bool Unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

}  // namespace

std::string DeviceOpener::PercentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (Unreserved(c)) {
            out.push_back(ch);
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0x0F]);
        }
    }
    return out;
}

std::string DeviceOpener::MailtoUrl(const std::string& address, const std::string& subject,
                                    const std::string& body) {
    // The address is configuration, but a "?" or "#" in it would still start fields of its own.
    std::string to;
    for (const char c : address) {
        if (c == '?' || c == '#' || c == '&' || static_cast<unsigned char>(c) <= ' ') {
            to += PercentEncode(std::string_view(&c, 1));
        } else {
            to.push_back(c);
        }
    }
    return "mailto:" + to + "?subject=" + PercentEncode(subject) + "&body=" + PercentEncode(body);
}

bool DeviceOpener::Open(const std::string& url) {
    const bool desktop = gOpensDesktop.load();
    DeviceRecord::Write("opener", "open", {{"url", url}, {"desktop", desktop}});
    return desktop && Application::OpenUrl(url);
}

void DeviceOpener::SetOpensDesktop(bool opens) {
    gOpensDesktop.store(opens);
}

bool DeviceOpener::opensDesktop() {
    return gOpensDesktop.load();
}

}  // namespace engine
