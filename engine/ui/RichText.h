// The rich-text subset of texts: <color=…>, <size=…>, <font="…" material="…">, <b> and <i>,
// each closed by its </…> tag. Parsing gives runs of plain text with their style, for a renderer
// to draw; tags outside the subset stay as literal text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct TextStyle {
    Color color = Color::white();
    int32_t size = 14;
    std::string font;
    std::string material;
    bool bold = false;
    bool italic = false;
    bool operator==(const TextStyle&) const = default;
};

struct TextRun {
    std::string text;
    TextStyle style;
};

class RichText {
  public:
    // Runs of the text in order; neighbouring runs of one style are merged. Without richText
    // the whole text is one run of the base style.
    static std::vector<TextRun> Parse(std::string_view text, const TextStyle& base, bool richText = true);
    // The text without the tags of the subset.
    static std::string StripTags(std::string_view text);
    // "#RRGGBB[AA]" or one of the colour names (red, green, blue, white, black, yellow, ...).
    static bool ParseColor(std::string_view value, Color& out);
};

}  // namespace engine
