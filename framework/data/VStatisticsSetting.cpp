// The process's statistics setting.
#include "framework/data/VStatisticsSetting.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace Lurix {
namespace {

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

void VStatisticsSetting::ResetForTests() {
    instance() = VStatisticsSetting{};
}

}  // namespace Lurix
