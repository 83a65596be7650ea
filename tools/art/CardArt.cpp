// The cards sheet: 52 faces named suit * 100 + rank and five backs named 1000..1004.
#include "tools/art/Art.h"

namespace zuvu_art {

// Suits 1..4: spades, hearts, clubs, diamonds; ranks 1..13 from ace to king.
const char* const kSuitGlyph[4] = {"\u2660", "\u2665", "\u2663", "\u2666"};
const char* const kRankText[13] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};

void AddCards(AtlasSheet& sheet, const Fonts& fonts) {
    constexpr int w = 150, h = 210;
    for (int suit = 1; suit <= 4; ++suit) {
        const Rgba colour = suit % 2 == 0 ? kRed : kInk;
        for (int rank = 1; rank <= 13; ++rank) {
            Painter face(w, h);
            face.FramedRect(0, 0, w, h, kRadius, 3, kLine, kPaper);
            face.Text(fonts.rank, kRankText[rank - 1], 32, 34, colour);
            face.Text(fonts.corner, kSuitGlyph[suit - 1], 32, 74, colour);
            face.Text(fonts.rank, kRankText[rank - 1], w - 32, h - 34, colour);
            face.Text(fonts.pip, kSuitGlyph[suit - 1], w / 2.0f + 12, h / 2.0f + 14, colour);
            sheet.Add(std::to_string(suit * 100 + rank), face);
        }
    }
    const Rgba backs[5][2] = {{kBlue, kBlueDark},
                              {kRed, kRedDark},
                              {kGreen, kGreenDark},
                              {kPurple, kPurpleDark},
                              {kGold, kGoldDark}};
    for (int i = 0; i < 5; ++i) {
        Painter back(w, h);
        back.FramedRect(0, 0, w, h, kRadius, 8, kPaper, backs[i][1]);
        back.RoundedRect(14, 14, w - 28, h - 28, kRadius / 2, backs[i][0]);
        for (int y = 0; y < 7; ++y) {
            for (int x = 0; x < 5; ++x) {
                const float cx = 25 + x * 25.0f, cy = 27 + y * 26.0f;
                back.Polygon({{cx, cy - 8}, {cx + 8, cy}, {cx, cy + 8}, {cx - 8, cy}}, WithAlpha(kWhite, 50));
            }
        }
        back.Circle(w / 2.0f, h / 2.0f, 30, kPaper);
        back.Polygon(Star(w / 2.0f, h / 2.0f + 2, 22, 9), backs[i][0]);
        sheet.Add(std::to_string(1000 + i), back);
    }
}

std::set<std::string> CardNames() {
    std::set<std::string> names;
    for (int suit = 1; suit <= 4; ++suit) {
        for (int rank = 1; rank <= 13; ++rank) names.insert(std::to_string(suit * 100 + rank));
    }
    for (int i = 0; i < 5; ++i) names.insert(std::to_string(1000 + i));
    return names;
}

}  // namespace zuvu_art
