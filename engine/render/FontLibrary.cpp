// Fonts by path and text pieces by face.
#include "engine/render/FontLibrary.h"

#include <algorithm>
#include <filesystem>

namespace engine {

FontLibrary::~FontLibrary() {
    CloseAll();
}

void FontLibrary::CloseAll() {
    for (auto& [key, font] : fonts_) {
        if (font != nullptr && TTF_WasInit()) TTF_CloseFont(font);
    }
    fonts_.clear();
}

bool FontLibrary::Open(const FontPaths& paths, std::string& error) {
    CloseAll();
    open_ = false;
    auto present = [](const std::string& path) {
        std::error_code ec;
        return !path.empty() && std::filesystem::is_regular_file(path, ec);
    };
    if (!present(paths.latin)) {
        error = "font not found: " + paths.latin + " (install the package fonts-dejavu-core)";
        return false;
    }
    if (!present(paths.cjk)) {
        error = "font not found: " + paths.cjk + " (install the package fonts-noto-cjk)";
        return false;
    }
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        error = std::string("cannot start the font renderer: ") + TTF_GetError();
        return false;
    }
    paths_ = paths;
    haveLatinBold_ = present(paths.latinBold);
    haveCjkBold_ = present(paths.cjkBold);
    open_ = true;
    // Opening one size now turns a damaged file into an error here rather than blank texts later.
    if (Get(FontFace::Latin, false, 16) == nullptr || Get(FontFace::Cjk, false, 16) == nullptr) {
        error = std::string("cannot open the fonts: ") + TTF_GetError();
        open_ = false;
        return false;
    }
    return true;
}

TTF_Font* FontLibrary::Get(FontFace face, bool bold, int32_t pixelSize, bool italic) {
    if (!open_) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, 512);
    const auto key = std::make_tuple(face, bold, italic, pixelSize);
    if (const auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    const bool boldFile = bold && (face == FontFace::Latin ? haveLatinBold_ : haveCjkBold_);
    const std::string& path = face == FontFace::Latin ? (boldFile ? paths_.latinBold : paths_.latin)
                                                      : (boldFile ? paths_.cjkBold : paths_.cjk);
    // Face 0 of the CJK collection covers Chinese and Japanese alike.
    TTF_Font* font = TTF_OpenFontIndex(path.c_str(), pixelSize, 0);
    if (font != nullptr) {
        const int style = (bold && !boldFile ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0);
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
