// The language texts are drawn in and its locale for text rules (line breaks, fonts).
#pragma once

#include <string_view>

#include "engine/platform/SystemLanguage.h"

namespace engine {

// The language's locale: "ja", "zh_CN", "zh_TW", "fr"; Chinese is the Simplified script; "en"
// for Unknown.
std::string_view SystemLanguageLocale(SystemLanguage language);

// Where the language chosen in the settings is read from, anew each frame, so a change shows at
// once; without a source, the system's language.
using TextLanguageSource = SystemLanguage (*)();
void SetTextLanguageSource(TextLanguageSource source);
SystemLanguage TextLanguage();

}  // namespace engine
