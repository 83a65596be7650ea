// Fonts by family and language through fontconfig, Debian's files as the fallback; text pieces
// by face.
#include "engine/render/FontLibrary.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <filesystem>
#include <optional>

namespace engine {
namespace {

bool Present(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

// The family of Noto Sans CJK drawn in a language's glyph forms, its fontconfig language and
// its index in Debian's collection files.
struct CjkFace {
    const char* family;
    const char* lang;
    int index;
};

CjkFace CjkFaceOf(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseSimplified:
            return {"Noto Sans CJK SC", "zh-cn", 2};
        case SystemLanguage::ChineseTraditional:
            return {"Noto Sans CJK TC", "zh-tw", 3};
        case SystemLanguage::Korean:
            return {"Noto Sans CJK KR", "ko", 1};
        // Japanese, and the face every other language has drawn its few CJK characters in.
        default:
            return {"Noto Sans CJK JP", "ja", 0};
    }
}

// The installed face of exactly that family, weight and slant, or nothing: a near match of
// another family or a roman face standing in for an oblique one is not taken.
std::optional<FontFile> Match(const char* family, const char* lang, bool bold, bool italic) {
    if (FcInit() == FcFalse) return std::nullopt;
    FcPattern* pattern = FcPatternCreate();
    if (pattern == nullptr) return std::nullopt;
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    if (lang != nullptr) FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(lang));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_OBLIQUE : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_OUTLINE, FcTrue);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* found = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (found == nullptr) return std::nullopt;
    std::optional<FontFile> out;
    FcChar8* foundFamily = nullptr;
    FcChar8* file = nullptr;
    int index = 0, weight = 0, slant = 0;
    if (FcPatternGetString(found, FC_FAMILY, 0, &foundFamily) == FcResultMatch &&
        FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch &&
        std::string(reinterpret_cast<const char*>(foundFamily)) == family) {
        FcPatternGetInteger(found, FC_INDEX, 0, &index);
        FcPatternGetInteger(found, FC_WEIGHT, 0, &weight);
        FcPatternGetInteger(found, FC_SLANT, 0, &slant);
        // A face fontconfig would embolden or slant itself (its synthetic rules mark the match
        // bold or oblique) is the upright regular file, not a face of its own.
        FcBool embolden = FcFalse;
        FcMatrix* matrix = nullptr;
        FcPatternGetBool(found, FC_EMBOLDEN, 0, &embolden);
        const bool sheared = FcPatternGetMatrix(found, FC_MATRIX, 0, &matrix) == FcResultMatch &&
                             matrix != nullptr && matrix->xy != 0;
        const bool boldFound = weight >= FC_WEIGHT_DEMIBOLD && embolden == FcFalse;
        const bool slantFound = slant != FC_SLANT_ROMAN && !sheared;
        const std::string path(reinterpret_cast<const char*>(file));
        if (boldFound == bold && slantFound == italic && Present(path))
            out = FontFile{path, index, slantFound};
    }
    FcPatternDestroy(found);
    return out;
}

}  // namespace

FontLibrary::~FontLibrary() {
    CloseAll();
}

void FontLibrary::CloseAll() {
    for (auto& [key, font] : fonts_) {
        if (font != nullptr && TTF_WasInit()) TTF_CloseFont(font);
    }
    fonts_.clear();
}

void FontLibrary::FindFaces() {
    const CjkFace cjk = CjkFaceOf(language_);
    for (int bold = 0; bold < 2; ++bold) {
        for (int italic = 0; italic < 2; ++italic) {
            FontFile& latin = files_[static_cast<int>(FontFace::Latin)][bold][italic];
            FontFile& wide = files_[static_cast<int>(FontFace::Cjk)][bold][italic];
            std::optional<FontFile> latinFound, wideFound;
            if (paths_.askFontconfig) {
                latinFound = Match("DejaVu Sans", nullptr, bold != 0, italic != 0);
                // Noto Sans CJK has no slanted faces: italics are slanted from the upright one.
                wideFound = Match(cjk.family, cjk.lang, bold != 0, false);
            }
            // Without a face of its own, the weight or slant is made from the regular file.
            const bool boldFile = bold != 0 && Present(paths_.latinBold);
            latin = latinFound ? *latinFound : FontFile{boldFile ? paths_.latinBold : paths_.latin, 0, false};
            const bool cjkBoldFile = bold != 0 && Present(paths_.cjkBold);
            wide = wideFound ? *wideFound
                             : FontFile{cjkBoldFile ? paths_.cjkBold : paths_.cjk, cjk.index, false};
            if (!latinFound && italic != 0) latin = files_[static_cast<int>(FontFace::Latin)][bold][0];
        }
    }
}

bool FontLibrary::Open(const FontPaths& paths, std::string& error) {
    CloseAll();
    open_ = false;
    if (!Present(paths.latin)) {
        error = "font not found: " + paths.latin + " (install the package fonts-dejavu-core)";
        return false;
    }
    if (!Present(paths.cjk)) {
        error = "font not found: " + paths.cjk + " (install the package fonts-noto-cjk)";
        return false;
    }
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        error = std::string("cannot start the font renderer: ") + TTF_GetError();
        return false;
    }
    paths_ = paths;
    language_ = TextLanguage();
    FindFaces();
    open_ = true;
    // Opening one size now turns a damaged file into an error here rather than blank texts later.
    if (Get(FontFace::Latin, false, 16) == nullptr || Get(FontFace::Cjk, false, 16) == nullptr) {
        error = std::string("cannot open the fonts: ") + TTF_GetError();
        open_ = false;
        return false;
    }
    return true;
}

bool FontLibrary::SetLanguage(SystemLanguage language) {
    if (language == language_) return false;
    const int before = CjkFaceOf(language_).index;
    language_ = language;
    if (!open_ || CjkFaceOf(language).index == before) return false;
    for (auto it = fonts_.begin(); it != fonts_.end();) {
        if (std::get<0>(it->first) == FontFace::Cjk) {
            if (it->second != nullptr && TTF_WasInit()) TTF_CloseFont(it->second);
            it = fonts_.erase(it);
        } else {
            ++it;
        }
    }
    FindFaces();
    return true;
}

FontFile FontLibrary::FileOf(FontFace face, bool bold, bool italic) const {
    return files_[static_cast<int>(face)][bold ? 1 : 0][italic ? 1 : 0];
}

TTF_Font* FontLibrary::Get(FontFace face, bool bold, int32_t pixelSize, bool italic) {
    if (!open_) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, 512);
    const auto key = std::make_tuple(face, bold, italic, pixelSize);
    if (const auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    const FontFile file = FileOf(face, bold, italic);
    TTF_Font* font = TTF_OpenFontIndex(file.path.c_str(), pixelSize, file.index);
    if (font != nullptr) {
        // A weight or slant the file lacks is made by the renderer.
        const bool boldFile =
            file.path != FileOf(face, false, false).path || file.index != FileOf(face, false, false).index;
        const int style =
            (bold && !boldFile ? TTF_STYLE_BOLD : 0) | (italic && !file.slanted ? TTF_STYLE_ITALIC : 0);
        if (style != 0) TTF_SetFontStyle(font, style);
    }
    fonts_[key] = font;
    return font;
}

bool FontLibrary::IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x2FDF) ||  // radicals
           (c >= 0x3000 && c <= 0x30FF) ||  // CJK punctuation, hiragana, katakana
           (c >= 0x3100 && c <= 0x31FF) ||  // bopomofo, katakana extensions
           (c >= 0x3400 && c <= 0x4DBF) ||  // extension A
           (c >= 0x4E00 && c <= 0x9FFF) ||  // unified ideographs
           (c >= 0xF900 && c <= 0xFAFF) ||  // compatibility ideographs
           (c >= 0xFF00 && c <= 0xFFEF) ||  // full-width forms
           (c >= 0x20000 && c <= 0x2FA1F);
}

char32_t FontLibrary::NextCodePoint(std::string_view text, size_t& pos) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    int extra = 0;
    char32_t c = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        c = lead & 0x07;
    } else {
        ++pos;
        return 0xFFFD;
    }
    for (int i = 1; i <= extra; ++i) {
        if (pos + static_cast<size_t>(i) >= text.size() ||
            (byte(pos + static_cast<size_t>(i)) & 0xC0) != 0x80) {
            pos += static_cast<size_t>(i);
            return 0xFFFD;
        }
        c = (c << 6) | (byte(pos + static_cast<size_t>(i)) & 0x3F);
    }
    pos += static_cast<size_t>(extra) + 1;
    return c;
}

std::vector<FacePiece> FontLibrary::SplitByFace(std::string_view text) {
    std::vector<FacePiece> out;
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t start = pos;
        const char32_t c = NextCodePoint(text, pos);
        const bool neutral = c == ' ' || (c >= '0' && c <= '9');
        const FontFace face = IsCjk(c) ? FontFace::Cjk : FontFace::Latin;
        if (out.empty() || (!neutral && out.back().face != face)) {
            out.push_back(FacePiece{{}, face});
        }
        out.back().text.append(text.substr(start, pos - start));
    }
    return out;
}

}  // namespace engine
