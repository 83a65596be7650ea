// The process's statistics setting.
#include "framework/data/VStatisticsSetting.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace Lurix {
namespace {

// Checks the form of the configured names and addresses before they are built into URLs, and holds
// the one setting object the process shares. Both checks read text alone: a value passes or is
// turned down, and none is repaired.
bool Only(std::string_view text, std::string_view extra) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [&](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || extra.find(c) != std::string_view::npos;
    });
}

}  // namespace

VStatisticsSetting& VStatisticsSetting::instance() {
    static VStatisticsSetting setting;
    return setting;
}

bool VStatisticsSetting::isValid() const {
    return Only(_projectName, "-.") && Only(_serverAddress, "-.") && Only(_logStore, "-._");
}

std::string VStatisticsSetting::playStatisticsUrl() const {
    const std::string_view url = _playStatisticsUrl;
    const bool scheme = url.starts_with("http://") || url.starts_with("https://");
    // Only the fixed prefix: no query of its own that the parameters would run into.
    const bool shape = url.ends_with("/?") && url.find('?') == url.size() - 1 && url.find('#') == url.npos;
    return scheme && shape ? _playStatisticsUrl : std::string();
}

void VStatisticsSetting::ResetForTests() {
    // Assigns over the existing object, so references handed out earlier stay valid and see the
    // defaults.
    instance() = VStatisticsSetting{};
}

}  // namespace Lurix
