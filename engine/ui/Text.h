// A text widget: the string, its font, size, colour, alignment and whether the rich-text subset
// applies. The parsed runs are what a renderer draws; there is no font rendering here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/DrawnVersion.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiGraphic.h"

namespace engine {

enum class TextAnchor : uint8_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text : public UiGraphic {
    ENGINE_TYPE(Text, UiGraphic)
    Text() = default;

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const std::string& font() const { return font_; }
    void setFont(std::string font);
    int32_t fontSize() const { return fontSize_; }
    void setFontSize(int32_t size);
    bool bold() const { return bold_; }
    void setBold(bool on);
    bool richText() const { return richText_; }
    void setRichText(bool on);
    TextAnchor alignment() const { return alignment_; }
    void setAlignment(TextAnchor anchor) { drawn::Set(alignment_, anchor); }
    float lineSpacing() const { return lineSpacing_; }
    void setLineSpacing(float spacing) { drawn::Set(lineSpacing_, spacing); }
    void setColor(const Color& color) override;

    // The text cut into styled runs (parsed again only after a change).
    const std::vector<TextRun>& runs() const;
    // The text without tags.
    std::string plainText() const;

  protected:
    void CloneInto(Component& copy, const CloneMap& map) const override;

  private:
    std::string text_;
    std::string font_;
    int32_t fontSize_ = 14;
    bool bold_ = false;
    bool richText_ = true;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    float lineSpacing_ = 1;
    mutable std::vector<TextRun> runs_;
    mutable bool runsDirty_ = true;
};

}  // namespace engine
