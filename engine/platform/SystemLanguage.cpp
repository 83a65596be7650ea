// System language names and the mapping from POSIX locale names.
#include "engine/platform/SystemLanguage.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace engine {
namespace {

// The position in this table is the language's numeric value, and lookups go both ways by it, so
// the order must follow the enum. "Unknown" has to stay last, because SystemLanguageName falls
// back to the last entry. An array with too few initialisers still compiles and ends in empty
// names, so the size must change together with the list.
constexpr std::array<std::string_view, 43> kNames = {"Afrikaans",
                                                     "Arabic",
                                                     "Basque",
                                                     "Belarusian",
                                                     "Bulgarian",
                                                     "Catalan",
                                                     "Chinese",
                                                     "Czech",
                                                     "Danish",
                                                     "Dutch",
                                                     "English",
                                                     "Estonian",
                                                     "Faroese",
                                                     "Finnish",
                                                     "French",
                                                     "German",
                                                     "Greek",
                                                     "Hebrew",
                                                     "Hungarian",
                                                     "Icelandic",
                                                     "Indonesian",
                                                     "Italian",
                                                     "Japanese",
                                                     "Korean",
                                                     "Latvian",
                                                     "Lithuanian",
                                                     "Norwegian",
                                                     "Polish",
                                                     "Portuguese",
                                                     "Romanian",
                                                     "Russian",
                                                     "SerboCroatian",
                                                     "Slovak",
                                                     "Slovenian",
                                                     "Spanish",
                                                     "Swedish",
                                                     "Thai",
                                                     "Turkish",
                                                     "Ukrainian",
                                                     "Vietnamese",
                                                     "ChineseSimplified",
                                                     "ChineseTraditional",
                                                     "Unknown"};

// Casts 0 to 42 to the enum in turn, which gives each language once only while the enum's values
// run without gaps from 0.
constexpr std::array<SystemLanguage, 43> MakeAll() {
    std::array<SystemLanguage, 43> all{};
    for (size_t i = 0; i < all.size(); ++i) all[i] = static_cast<SystemLanguage>(i);
    return all;
}
constexpr std::array<SystemLanguage, 43> kAll = MakeAll();

// One row of the locale table. The code must be in lower case, since it is compared exactly with
// input that has been through Lower. Several codes may share a language. Chinese has no row: "zh"
// alone does not settle the script, so ChineseOf decides it.
struct LocaleCode {
    std::string_view code;
    SystemLanguage language;
};

// ISO 639 codes, with the old codes glibc still accepts (iw, in) and the languages folded into
// SerboCroatian and Norwegian.
constexpr LocaleCode kCodes[] = {
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},
    {"eu", SystemLanguage::Basque},        {"be", SystemLanguage::Belarusian},
    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},
    {"nl", SystemLanguage::Dutch},         {"en", SystemLanguage::English},
    {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},        {"el", SystemLanguage::Greek},
    {"he", SystemLanguage::Hebrew},        {"iw", SystemLanguage::Hebrew},
    {"hu", SystemLanguage::Hungarian},     {"is", SystemLanguage::Icelandic},
    {"id", SystemLanguage::Indonesian},    {"in", SystemLanguage::Indonesian},
    {"it", SystemLanguage::Italian},       {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian},    {"no", SystemLanguage::Norwegian},
    {"nb", SystemLanguage::Norwegian},     {"nn", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},      {"ru", SystemLanguage::Russian},
    {"sh", SystemLanguage::SerboCroatian}, {"sr", SystemLanguage::SerboCroatian},
    {"hr", SystemLanguage::SerboCroatian}, {"bs", SystemLanguage::SerboCroatian},
    {"sk", SystemLanguage::Slovak},        {"sl", SystemLanguage::Slovenian},
    {"es", SystemLanguage::Spanish},       {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},          {"tr", SystemLanguage::Turkish},
    {"uk", SystemLanguage::Ukrainian},     {"vi", SystemLanguage::Vietnamese},
};

std::string Lower(std::string_view text) {
    std::string out(text);
    // The cast to unsigned char matters: tolower is undefined for negative values other than EOF,
    // which a plain char can hold for bytes above 127.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Picks the script from whatever follows the language code, by looking for a known script or
// region anywhere in it. "_TW" is lowered to "_tw", which contains "tw", so the answer is
// ChineseTraditional; "_CN" gives ChineseSimplified. An empty rest, as from plain "zh", matches
// nothing and gives Chinese.
SystemLanguage ChineseOf(std::string_view rest) {
    // rest is what follows "zh": "_TW", "-Hant", "_CN", "" ...
    const std::string r = Lower(rest);
    for (std::string_view traditional : {"hant", "tw", "hk", "mo"}) {
        if (r.find(traditional) != std::string::npos) return SystemLanguage::ChineseTraditional;
    }
    for (std::string_view simplified : {"hans", "cn", "sg"}) {
        if (r.find(simplified) != std::string::npos) return SystemLanguage::ChineseSimplified;
    }
    return SystemLanguage::Chinese;
}

}  // namespace

std::string_view SystemLanguageName(SystemLanguage language) {
    // A negative value would turn into a very large size_t here, so the single upper bound below
    // catches values out of range on both sides.
    const auto index = static_cast<size_t>(language);
    return index < kNames.size() ? kNames[index] : kNames.back();
}

std::span<const SystemLanguage> AllSystemLanguages() {
    // The span points at a constant with static storage, so callers may keep it for as long as the
    // program runs.
    return kAll;
}

// Compares without regard to case, so "chinesesimplified" finds index 40 and returns
// ChineseSimplified. "Unknown" is a name in the table as well and comes back as
// SystemLanguage::Unknown; nullopt means that no name matched.
std::optional<SystemLanguage> SystemLanguageFromName(std::string_view name) {
    const std::string wanted = Lower(name);
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (Lower(kNames[i]) == wanted) return static_cast<SystemLanguage>(i);
    }
    return std::nullopt;
}

// Reduces the locale step by step: "pt_BR.UTF-8" is cut at the dot to "pt_BR", split at index 2
// into "pt" and "_BR", and found in kCodes as Portuguese. When neither '.' nor '@' occurs, both
// finds give npos and substr keeps the whole text. An empty locale matches no code and ends as
// Unknown.
SystemLanguage SystemLanguageFromLocale(std::string_view locale) {
    // Drop the encoding and modifier: "zh_TW.UTF-8@euro" -> "zh_TW".
    locale = locale.substr(0, std::min(locale.find('.'), locale.find('@')));
    // Tested after the encoding is cut off, so that "C.UTF-8" counts as "C" too. The comparison is
    // case-sensitive.
    if (locale == "C" || locale == "POSIX") return SystemLanguage::English;
    // npos is the largest size_t, so min picks the separator that is present, or the earlier of
    // the two.
    const size_t split = std::min(locale.find('_'), locale.find('-'));
    const std::string code = Lower(locale.substr(0, split));
    // substr throws when its start lies past the end, so a locale without a separator must not
    // pass npos to it. The separator itself stays in rest.
    const std::string_view rest = split == std::string_view::npos ? std::string_view{} : locale.substr(split);
    if (code == "zh") return ChineseOf(rest);
    // The whole code must match, not a prefix: "fil" does not pass for "fi" and ends as Unknown.
    for (const auto& entry : kCodes) {
        if (entry.code == code) return entry.language;
    }
    return SystemLanguage::Unknown;
}

}  // namespace engine
