// Text properties and the cached rich-text runs.
#include "engine/ui/Text.h"

namespace engine {

// Keeps the text's style values and a cache of the runs parsed from them. A setter given an equal
// value returns early; otherwise it marks the cache stale, and the next call to runs() parses once
// however many setters ran before it.
ENGINE_TYPE_DEFINE(Text, "Engine.Text")

void Text::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    runsDirty_ = true;
    drawn::NoteChange();
}

void Text::setFont(std::string font) {
    if (font == font_) return;
    font_ = std::move(font);
    runsDirty_ = true;
    drawn::NoteChange();
}

void Text::setFontSize(int32_t size) {
    if (size == fontSize_) return;
    fontSize_ = size;
    runsDirty_ = true;
    drawn::NoteChange();
}

void Text::setBold(bool on) {
    if (on == bold_) return;
    bold_ = on;
    runsDirty_ = true;
    drawn::NoteChange();
}

void Text::setRichText(bool on) {
    if (on == richText_) return;
    richText_ = on;
    runsDirty_ = true;
    drawn::NoteChange();
}

void Text::setColor(const Color& color) {
    if (color == this->color()) return;
    UiGraphic::setColor(color);
    // The runs carry the base colour, so they go stale too. setAlpha() also ends up here, through
    // the virtual setColor().
    runsDirty_ = true;
}

// Const, yet it may refill the mutable cache. The returned reference is to that cache, so a later
// parse replaces what it shows.
const std::vector<TextRun>& Text::runs() const {
    if (runsDirty_) {
        TextStyle base;
        base.color = color();
        base.size = fontSize_;
        base.font = font_;
        base.bold = bold_;
        runs_ = RichText::Parse(text_, base, richText_);
        runsDirty_ = false;
    }
    return runs_;
}

std::string Text::plainText() const {
    std::string out;
    for (const TextRun& run : runs()) out += run.text;
    return out;
}

void Text::CloneInto(Component& copy, const CloneMap& map) const {
    UiGraphic::CloneInto(copy, map);
    auto& c = static_cast<Text&>(copy);
    c.text_ = text_;
    c.font_ = font_;
    c.fontSize_ = fontSize_;
    c.bold_ = bold_;
    c.richText_ = richText_;
    c.alignment_ = alignment_;
    c.lineSpacing_ = lineSpacing_;
    // The runs aren't copied; the clone parses its own when first asked.
    c.runsDirty_ = true;
}

}  // namespace engine
