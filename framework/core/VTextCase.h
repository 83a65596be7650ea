// Upper case for titles in the game's language: the language decides the rules where they differ
// from the common ones (Turkish and Azerbaijani i, Greek without accents, Lithuanian dots).
#pragma once

#include <string>
#include <string_view>

#include "engine/platform/SystemLanguage.h"

namespace Lurix {

class VTextCase {
  public:
    // The locale whose case rules the language follows; "" where the common rules hold.
    static std::string CaseLocale(engine::SystemLanguage language);
    static std::string Upper(std::string_view text, engine::SystemLanguage language);
    // In the language the game is showing now.
    static std::string Upper(std::string_view text);
};

}  // namespace Lurix
