// Line-break opportunities by language, over hand-picked cases and every Chinese and Japanese
// text the game ships.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "engine/ui/LineBreaker.h"

namespace {

using engine::LineBreaker;

// Characters no line of Chinese or Japanese may start with: closing punctuation, the
// iteration and long-vowel marks, small kana.
bool NoLineStartsWith(char32_t c) {
    static const std::u32string kNever =
        U"。．，、！？：；）」』】〕〉》”’…ー々ゝゞヽヾぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ！）？，．"
        U"：；";
    return kNever.find(c) != std::u32string::npos;
}

// One code point of well-formed UTF-8 at pos (advanced).
char32_t NextCodePoint(const std::string& text, size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos++]);
    const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int i = 0; i < extra && pos < text.size(); ++i)
        c = (c << 6) | (static_cast<unsigned char>(text[pos++]) & 0x3F);
    return c;
}

std::vector<std::string> SplitCsvLine(const std::string& line) {
    std::vector<std::string> out(1);
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
            out.back() += '"';
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            out.emplace_back();
        } else {
            out.back() += c;
        }
    }
    return out;
}

TEST(LineBreakerTest, BreaksByTheLanguagesRules) {
    const struct {
        const char* locale;
        std::string text;
        std::vector<size_t> breaks;
    } cases[] = {
        {"en", "", {}},
        {"en", "two words", {4, 9}},
        {"en", "well-known", {5, 10}},
        {"en", "Incomprehensibilities", {21}},
        // 你好。世界: no break before 。, one after it.
        {"zh_CN", "你好。世界", {3, 9, 12, 15}},
        // ゲーム！: ー and ！ stay with what comes before them; ム may start a line.
        {"ja", "ゲーム！", {6, 12}},
        // チョット: neither ョ nor ッ starts a line under the strict rules; ト may.
        {"ja", "チョット", {9, 12}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LineBreaker::Breaks(c.text, c.locale), c.breaks) << c.locale << " " << c.text;
    }
}

TEST(LineBreakerTest, NoShippedChineseOrJapaneseLineStartsWithClosingPunctuation) {
    std::ifstream in(std::string(ZUVU_SOURCE_DIR) +
                     "/content/zuvu_config/assets/vbundles/xlsxassets/Text.csv");
    ASSERT_TRUE(in) << "the texts table";
    std::string line;
    std::getline(in, line);
    const std::vector<std::string> header = SplitCsvLine(line);
    const std::vector<std::pair<std::string, const char*>> columns = {
        {"chinese", "zh_CN"}, {"chinesetraditional", "zh_TW"}, {"japanese", "ja"}};
    int checked = 0, forbidden = 0;
    while (std::getline(in, line)) {
        const std::vector<std::string> row = SplitCsvLine(line);
        for (const auto& [column, locale] : columns) {
            const size_t at = std::find(header.begin(), header.end(), column) - header.begin();
            if (at >= row.size()) continue;
            const std::string& text = row[at];
            const std::vector<size_t> breaks = LineBreaker::Breaks(text, locale);
            for (const size_t b : breaks) {
                if (b >= text.size()) continue;
                size_t pos = b;
                const char32_t next = NextCodePoint(text, pos);
                if (NoLineStartsWith(next)) {
                    ADD_FAILURE() << locale << " \"" << text << "\" breaks before byte " << b;
                }
                ++checked;
            }
            for (size_t pos = 0; pos < text.size();) {
                if (NoLineStartsWith(NextCodePoint(text, pos))) ++forbidden;
            }
        }
    }
    // The table holds such characters by the hundred, and lines to break between them.
    EXPECT_GT(forbidden, 100);
    EXPECT_GT(checked, 1000);
}

}  // namespace
