// Upper case by the game's language.
#include "framework/core/VTextCase.h"

#include "engine/core/UnicodeCase.h"
#include "framework/core/V.h"
#include "framework/core/VConfig.h"

namespace Lurix {

// Turns text to upper case by the rules of a language, which is mapped to a locale name for the
// engine's case conversion. Without a given language, the one in the game configuration is used.
std::string VTextCase::CaseLocale(engine::SystemLanguage language) {
    switch (language) {
        case engine::SystemLanguage::Turkish:
            return "tr";
        case engine::SystemLanguage::Greek:
            return "el";
        case engine::SystemLanguage::Lithuanian:
            return "lt";
        default:
            return {};
    }
}

std::string VTextCase::Upper(std::string_view text, engine::SystemLanguage language) {
    return engine::ToUpperCase(text, CaseLocale(language));
}

std::string VTextCase::Upper(std::string_view text) {
    const auto config = V::GameConfig();
    // With no configuration to ask, English is used.
    return Upper(text, config ? config->currentLanguage : engine::SystemLanguage::English);
}

}  // namespace Lurix
