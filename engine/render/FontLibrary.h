// The fonts texts are drawn in: DejaVu Sans for Latin and Cyrillic, Noto Sans CJK for Chinese,
// Japanese and Korean, each language in the face of its own glyph forms (Simplified and
// Traditional Chinese, Japanese and Korean draw some characters differently). Found through
// fontconfig, with Debian's files (fonts-dejavu-core, fonts-noto-cjk) as the fallback. Opened
// once per face, weight, slant and pixel size; a text is cut into pieces by the face its
// characters need.
#pragma once

#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/platform/TextLanguage.h"

namespace engine {

enum class FontFace : uint8_t { Latin, Cjk };

// The files used when fontconfig does not find the families (or is not asked).
struct FontPaths {
    std::string latin = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::string latinBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    std::string cjk = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
    std::string cjkBold = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
    bool askFontconfig = true;
};

// One face of a font file: the file and its index in a collection.
struct FontFile {
    std::string path;
    int index = 0;
    // The face has its own slanted design (an oblique or italic face).
    bool slanted = false;
};

struct FacePiece {
    std::string text;
    FontFace face = FontFace::Latin;
};

class FontLibrary {
  public:
    FontLibrary() = default;
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    ~FontLibrary();

    // Checks that every font file is there and opens; the error names the missing file and its
    // package. A missing bold face falls back to the regular one.
    bool Open(const FontPaths& paths, std::string& error);
    bool isOpen() const { return open_; }

    // Chooses the Chinese, Japanese or Korean face for that language; true when it changed
    // (texts drawn before must then be drawn again). Other languages keep the default face.
    bool SetLanguage(SystemLanguage language);
    SystemLanguage language() const { return language_; }

    // Null when the library is not open. Italics use the installed oblique face where there is
    // one, else they are slanted by the font renderer.
    TTF_Font* Get(FontFace face, bool bold, int32_t pixelSize, bool italic = false);
    // The face that would be opened.
    FontFile FileOf(FontFace face, bool bold, bool italic) const;

    // Characters of Chinese and Japanese scripts (and their full-width punctuation).
    static bool IsCjk(char32_t c);
    // The text cut where the face it needs changes; spaces and digits stay with their neighbours.
    static std::vector<FacePiece> SplitByFace(std::string_view text);
    // One code point from UTF-8 at pos (advanced); U+FFFD for a broken sequence.
    static char32_t NextCodePoint(std::string_view text, size_t& pos);

  private:
    void CloseAll();
    void FindFaces();

    FontPaths paths_;
    bool open_ = false;
    SystemLanguage language_ = SystemLanguage::Unknown;
    // By face, weight and slant: [face][bold][italic].
    FontFile files_[2][2][2];
    std::map<std::tuple<FontFace, bool, bool, int32_t>, TTF_Font*> fonts_;
};

}  // namespace engine
