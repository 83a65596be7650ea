// Rich-text tag parsing.
#include "engine/ui/RichText.h"

#include <cctype>
#include <charconv>
#include <utility>

namespace engine {

namespace {

// Turns marked-up text into runs of styled text. RichText::Parse looks for pairs of '<' and '>'
// and hands what lies between them to Parser::Apply, which either changes the style state and
// returns true or refuses the tag, leaving it in the text as written. The style state is one stack
// per valued tag plus counters for bold and italic, and Current lays it over the base style.
// Lower, Trim, Unquote and Attributes read the names and values that Apply needs.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

std::string_view Unquote(std::string_view s) {
    s = Trim(s);
    // A lone quote is both front and back, so the length check leaves it as it is; mismatched
    // quotes stay too.
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front()) {
        s = s.substr(1, s.size() - 2);
    }
    return s;
}

// key=value pairs after the tag name; values may be quoted and hold spaces.
std::vector<std::pair<std::string, std::string>> Attributes(std::string_view body) {
    std::vector<std::pair<std::string, std::string>> out;
    size_t i = 0;
    // Each pass consumes at least one character, be it a space, part of a key or the '=', so the
    // loop ends. A word without '=' gives a key with an empty value, and a value without a key is
    // dropped at the end of the pass.
    while (i < body.size()) {
        while (i < body.size() && std::isspace(static_cast<unsigned char>(body[i]))) ++i;
        const size_t keyStart = i;
        while (i < body.size() && body[i] != '=' && !std::isspace(static_cast<unsigned char>(body[i]))) ++i;
        std::string key = Lower(body.substr(keyStart, i - keyStart));
        std::string value;
        if (i < body.size() && body[i] == '=') {
            ++i;
            if (i < body.size() && (body[i] == '"' || body[i] == '\'')) {
                const char quote = body[i++];
                const size_t end = body.find(quote, i);
                // Without a closing quote the value runs to the end of the body.
                value = std::string(
                    body.substr(i, end == std::string_view::npos ? std::string_view::npos : end - i));
                i = end == std::string_view::npos ? body.size() : end + 1;
            } else {
                const size_t start = i;
                while (i < body.size() && !std::isspace(static_cast<unsigned char>(body[i]))) ++i;
                value = std::string(body.substr(start, i - start));
            }
        }
        if (!key.empty()) out.emplace_back(std::move(key), std::move(value));
    }
    return out;
}

// The tags open at the current point of the text. Each kind has its own stack or counter, so tags
// may close crosswise: a bold tag can end while a colour opened inside it goes on. The base style
// is held by reference and must outlive the parser.
struct Parser {
    const TextStyle& base;
    std::vector<TextRun> runs;
    std::vector<Color> colors;
    std::vector<int32_t> sizes;
    std::vector<std::pair<std::string, std::string>> fonts;
    int bold = 0;
    int italic = 0;

    TextStyle Current() const {
        TextStyle s = base;
        if (!colors.empty()) s.color = colors.back();
        if (!sizes.empty()) s.size = sizes.back();
        if (!fonts.empty()) {
            s.font = fonts.back().first;
            s.material = fonts.back().second;
        }
        // A bold base stays bold whatever the tags do. The counter lets the tag nest: two openings
        // need two closings.
        s.bold = base.bold || bold > 0;
        s.italic = base.italic || italic > 0;
        return s;
    }

    void Emit(std::string_view text) {
        if (text.empty()) return;
        TextStyle style = Current();
        if (!runs.empty() && runs.back().style == style) {
            runs.back().text.append(text);
        } else {
            runs.push_back({std::string(text), std::move(style)});
        }
    }

    // Applies a tag; false when it is not one of the subset.
    bool Apply(std::string_view tag) {
        const bool closing = !tag.empty() && tag.front() == '/';
        if (closing) tag.remove_prefix(1);
        size_t nameEnd = 0;
        while (nameEnd < tag.size() && std::isalpha(static_cast<unsigned char>(tag[nameEnd]))) ++nameEnd;
        const std::string name = Lower(tag.substr(0, nameEnd));
        std::string_view rest = tag.substr(nameEnd);
        if (closing) {
            if (!Trim(rest).empty()) return false;
            // A closing tag with nothing open to close falls through to false and so stays visible
            // as text. The comma expressions pop first and then yield true.
            if (name == "color" && !colors.empty()) return colors.pop_back(), true;
            if (name == "size" && !sizes.empty()) return sizes.pop_back(), true;
            if (name == "font" && !fonts.empty()) return fonts.pop_back(), true;
            if (name == "b" && bold > 0) return --bold, true;
            if (name == "i" && italic > 0) return --italic, true;
            return false;
        }
        if (name == "b" || name == "i") {
            if (!Trim(rest).empty()) return false;
            ++(name == "b" ? bold : italic);
            return true;
        }
        // The valued tags need '=' or a space right after the name: size20 is refused here because
        // its rest is "20".
        if (rest.empty() ||
            (rest.front() != '=' && !std::isspace(static_cast<unsigned char>(rest.front())))) {
            return false;
        }
        if (name == "color") {
            if (rest.front() != '=') return false;
            Color c;
            if (!RichText::ParseColor(Unquote(rest.substr(1)), c)) return false;
            colors.push_back(c);
            return true;
        }
        if (name == "size") {
            if (rest.front() != '=') return false;
            std::string_view v = Unquote(rest.substr(1));
            int32_t size = 0;
            // Reading stops at the first character that is not part of the number, so 20px gives
            // 20. Zero, negative and overflowing sizes are refused.
            const auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), size);
            if (ec != std::errc() || size <= 0) return false;
            (void)ptr;
            sizes.push_back(size);
            return true;
        }
        if (name == "font") {
            // <font="name" material="m"> or <font=name>
            std::string fontName;
            std::string material;
            std::string_view attrs = rest;
            if (attrs.front() == '=') {
                attrs.remove_prefix(1);
                // Putting the key back in front turns ="Title" material="m" into font="Title"
                // material="m", so the same attribute reader serves both forms.
                auto pairs = Attributes("font=" + std::string(attrs));
                for (auto& [k, v] : pairs) {
                    if (k == "font") fontName = v;
                    if (k == "material") material = v;
                }
            } else {
                for (auto& [k, v] : Attributes(attrs)) {
                    if (k == "name") fontName = v;
                    if (k == "material") material = v;
                }
            }
            // A font tag must name a font. A missing material is stored as empty and replaces the
            // base material while the tag is open.
            if (fontName.empty()) return false;
            fonts.emplace_back(std::move(fontName), std::move(material));
            return true;
        }
        return false;
    }
};

}  // namespace

bool RichText::ParseColor(std::string_view value, Color& out) {
    value = Trim(value);
    if (!value.empty() && value.front() == '#') return Color::FromHex(value, out);
    static const std::pair<const char*, Color> kNames[] = {
        {"red", Color::red()},
        {"green", Color::green()},
        {"blue", Color::blue()},
        {"white", Color::white()},
        {"black", Color::black()},
        {"yellow", Color::yellow()},
        {"grey", Color::gray()},
        {"gray", Color::gray()},
        {"clear", Color::clear()},
        {"orange", Color(1, 0.5f, 0)},
        {"purple", Color(0.627f, 0.125f, 0.941f)},
    };
    // Colour names match in any case, so RED finds red; out is left untouched when no name
    // matches.
    const std::string lower = Lower(value);
    for (const auto& [n, c] : kNames) {
        if (lower == n) {
            out = c;
            return true;
        }
    }
    return false;
}

std::vector<TextRun> RichText::Parse(std::string_view text, const TextStyle& base, bool richText) {
    Parser p{base, {}, {}, {}, {}, 0, 0};
    if (!richText) {
        p.Emit(text);
        return std::move(p.runs);
    }
    size_t i = 0;
    size_t literalStart = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        const size_t close = text.find('>', i + 1);
        // A '<' with no '>' after it ends the scan, and the Emit after the loop stores the rest as
        // literal text.
        if (close == std::string_view::npos) break;
        // The text before a tag keeps the style in force before it.
        const std::string_view before = text.substr(literalStart, i - literalStart);
        // Must be read before Apply changes the stacks. In a<b>c the "a" belongs to the base
        // style, but by the time it is stored the bold counter is already 1, which is why Emit,
        // with its use of Current, cannot store it.
        const TextStyle prior = p.Current();
        if (p.Apply(text.substr(i + 1, close - i - 1))) {
            // Nothing between two tags makes no run, so a<b></b>c ends as the single run "ac".
            if (!before.empty()) {
                if (!p.runs.empty() && p.runs.back().style == prior) {
                    p.runs.back().text.append(before);
                } else {
                    p.runs.push_back({std::string(before), prior});
                }
            }
            i = close + 1;
            literalStart = i;
        } else {
            // literalStart stays put, so a refused tag becomes part of the next stretch of literal
            // text.
            i = close + 1;
        }
    }
    p.Emit(text.substr(literalStart));
    return std::move(p.runs);
}

std::string RichText::StripTags(std::string_view text) {
    std::string out;
    for (const TextRun& run : Parse(text, TextStyle{})) out += run.text;
    return out;
}

}  // namespace engine
