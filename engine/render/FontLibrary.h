// The fonts texts are drawn in, found by path: DejaVu Sans for Latin and Cyrillic, Noto Sans CJK
// for Chinese and Japanese (Debian's fonts-dejavu-core and fonts-noto-cjk). Opened once per
// face, bold and pixel size; a text is cut into pieces by the face its characters need.
#pragma once

#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace engine {

enum class FontFace : uint8_t { Latin, Cjk };

struct FontPaths {
    std::string latin = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::string latinBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    std::string cjk = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
    std::string cjkBold = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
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

    // Null when the library is not open. Italics are slanted by the font renderer.
    TTF_Font* Get(FontFace face, bool bold, int32_t pixelSize, bool italic = false);

    // Characters of Chinese and Japanese scripts (and their full-width punctuation).
    static bool IsCjk(char32_t c);
    // The text cut where the face it needs changes; spaces and digits stay with their neighbours.
    static std::vector<FacePiece> SplitByFace(std::string_view text);
    // One code point from UTF-8 at pos (advanced); U+FFFD for a broken sequence.
    static char32_t NextCodePoint(std::string_view text, size_t& pos);

  private:
    void CloseAll();

    FontPaths paths_;
    bool open_ = false;
    bool haveLatinBold_ = false;
    bool haveCjkBold_ = false;
    std::map<std::tuple<FontFace, bool, bool, int32_t>, TTF_Font*> fonts_;
};

}  // namespace engine
