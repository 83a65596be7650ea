// The cards sheet: the 52 faces of style 1000 named 1000 + suit * 100 + rank ("1101" the ace of
// spades ... "1413" the king of diamonds), five backs named 1000..1004, the wild card "2000",
// and the overlays the card views lay over a card (CardOverlayArt.cpp).
#include "tools/art/Art.h"
#include "tools/art/SuitShapes.h"

namespace zuvu_art {

void AddCardOverlays(AtlasSheet& sheet, const Fonts& fonts);
std::set<std::string> CardOverlayNames();
void AddCardKinds(AtlasSheet& sheet, const Fonts& fonts);
std::set<std::string> CardKindNames();

namespace {

constexpr int kW = 150, kH = 210;
constexpr int kPokerStyle = 1000;
const char* const kRankText[13] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};

// Pip places on a 3-column grid (x in -1..1) and 7 rows (y in 0..6, top to bottom), by rank 2..10.
struct Pip {
    float column;
    float row;
};
const std::vector<Pip> kPips[9] = {
    {{0, 0}, {0, 6}},
    {{0, 0}, {0, 3}, {0, 6}},
    {{-1, 0}, {1, 0}, {-1, 6}, {1, 6}},
    {{-1, 0}, {1, 0}, {0, 3}, {-1, 6}, {1, 6}},
    {{-1, 0}, {1, 0}, {-1, 3}, {1, 3}, {-1, 6}, {1, 6}},
    {{-1, 0}, {1, 0}, {0, 1.5f}, {-1, 3}, {1, 3}, {-1, 6}, {1, 6}},
    {{-1, 0}, {1, 0}, {0, 1.5f}, {-1, 3}, {1, 3}, {0, 4.5f}, {-1, 6}, {1, 6}},
    {{-1, 0}, {1, 0}, {-1, 2}, {1, 2}, {0, 3}, {-1, 4}, {1, 4}, {-1, 6}, {1, 6}},
    {{-1, 0}, {1, 0}, {0, 1}, {-1, 2}, {1, 2}, {-1, 4}, {1, 4}, {0, 5}, {-1, 6}, {1, 6}},
};

Rgba SuitColour(int suit) {
    return suit % 2 == 0 ? kRed : kInk;
}

// Rank over a small suit in the top-left corner and, the same way up, in the bottom-right one:
// a card read from the side of a fan still shows what it is.
void Corners(Painter& face, const Fonts& fonts, int suit, int rank) {
    const Rgba colour = SuitColour(suit);
    const float left = rank == 10 ? 25 : 22;
    face.Text(fonts.rank, kRankText[rank - 1], left, 26, colour);
    SuitShape(face, suit, 22, 56, 22, colour);
    face.Text(fonts.rank, kRankText[rank - 1], kW - left, kH - 26, colour);
    SuitShape(face, suit, kW - 22, kH - 56, 22, colour, true);
}

void Court(Painter& face, const Fonts& fonts, int suit, int rank) {
    const Rgba colour = SuitColour(suit);
    const Rgba panel = suit % 2 == 0 ? Rgba{252, 228, 222} : Rgba{226, 232, 246};
    face.FramedRect(40, 34, kW - 80, kH - 68, 10, 3, colour, panel);
    // A crown for the king, a tiara for the queen, a cap for the jack.
    const float cx = kW / 2.0f, top = 48;
    if (rank == 13) {
        face.Polygon({{cx - 26, top + 26},
                      {cx - 26, top},
                      {cx - 13, top + 14},
                      {cx, top - 4},
                      {cx + 13, top + 14},
                      {cx + 26, top},
                      {cx + 26, top + 26}},
                     kGold);
    } else if (rank == 12) {
        face.Polygon({{cx - 24, top + 24},
                      {cx - 16, top + 6},
                      {cx, top + 16},
                      {cx + 16, top + 6},
                      {cx + 24, top + 24}},
                     kGold);
        face.Circle(cx, top + 4, 6, kGold);
    } else {
        face.RoundedRect(cx - 22, top + 6, 44, 18, 8, kGoldDark);
        face.Circle(cx + 18, top + 8, 6, kGoldDark);
    }
    face.Text(fonts.pip, kRankText[rank - 1], cx, kH / 2.0f + 8, colour);
    SuitShape(face, suit, cx, kH - 62, 26, colour);
}

Painter Face(const Fonts& fonts, int suit, int rank) {
    Painter face(kW, kH);
    face.FramedRect(0, 0, kW, kH, kRadius, 3, kLine, kPaper);
    const Rgba colour = SuitColour(suit);
    Corners(face, fonts, suit, rank);
    if (rank == 1) {
        SuitShape(face, suit, kW / 2.0f, kH / 2.0f, 74, colour);
    } else if (rank <= 10) {
        constexpr float top = 40, bottom = kH - 40, mid = kW / 2.0f, spread = 27;
        for (const Pip& pip : kPips[rank - 2]) {
            const float y = top + (bottom - top) * pip.row / 6;
            SuitShape(face, suit, mid + spread * pip.column, y, 28, colour, pip.row > 3);
        }
    } else {
        Court(face, fonts, suit, rank);
    }
    return face;
}

Painter Back(Rgba main, Rgba dark) {
    Painter back(kW, kH);
    back.FramedRect(0, 0, kW, kH, kRadius, 8, kPaper, dark);
    back.RoundedRect(14, 14, kW - 28, kH - 28, kRadius / 2, main);
    for (int y = 0; y < 7; ++y) {
        for (int x = 0; x < 5; ++x) {
            const float cx = 25 + x * 25.0f, cy = 27 + y * 26.0f;
            back.Polygon({{cx, cy - 8}, {cx + 8, cy}, {cx, cy + 8}, {cx - 8, cy}}, WithAlpha(kWhite, 50));
        }
    }
    back.Circle(kW / 2.0f, kH / 2.0f, 30, kPaper);
    back.Polygon(Star(kW / 2.0f, kH / 2.0f + 2, 22, 9), main);
    return back;
}

// The wild card: every suit around a star, on both sides.
Painter Wild(const Fonts& fonts) {
    Painter wild(kW, kH);
    wild.FramedRect(0, 0, kW, kH, kRadius, 6, kGoldDark, Rgba{255, 244, 214});
    wild.Circle(kW / 2.0f, kH / 2.0f, 44, kGold);
    wild.Polygon(Star(kW / 2.0f, kH / 2.0f + 2, 36, 15), kWhite);
    SuitShape(wild, 1, 34, 40, 30, kInk);
    SuitShape(wild, 2, kW - 34, 40, 30, kRed);
    SuitShape(wild, 3, 34, kH - 40, 30, kInk);
    SuitShape(wild, 4, kW - 34, kH - 40, 30, kRed);
    wild.Text(fonts.corner, "WILD", kW / 2.0f, kH - 22, kGoldDark);
    return wild;
}

}  // namespace

void AddCardBacks(AtlasSheet& sheet) {
    const Rgba backs[kCardBacks][2] = {{kBlue, kBlueDark},
                                       {kRed, kRedDark},
                                       {kGreen, kGreenDark},
                                       {kPurple, kPurpleDark},
                                       {kGold, kGoldDark}};
    for (int i = 0; i < kCardBacks; ++i)
        sheet.Add(std::to_string(kFirstCardBack + i), Back(backs[i][0], backs[i][1]));
}

void AddCards(AtlasSheet& sheet, const Fonts& fonts) {
    AddBaskets(sheet);
    for (int suit = 1; suit <= 4; ++suit) {
        for (int rank = 1; rank <= 13; ++rank) {
            sheet.Add(std::to_string(kPokerStyle + suit * 100 + rank), Face(fonts, suit, rank));
        }
    }
    AddCardBacks(sheet);
    sheet.Add("2000", Wild(fonts));
    AddCardOverlays(sheet, fonts);
    AddCardKinds(sheet, fonts);
    // The in-play screen's combo awards and drawer show the items.
    AddItemPictures(sheet, fonts, true, true);
}

std::set<std::string> CardNames() {
    std::set<std::string> names = CardOverlayNames();
    names.insert({"basket_2", "basket_3", "basket_4"});
    names.merge(CardKindNames());
    for (int suit = 1; suit <= 4; ++suit) {
        for (int rank = 1; rank <= 13; ++rank) names.insert(std::to_string(kPokerStyle + suit * 100 + rank));
    }
    for (int i = 0; i < 5; ++i) names.insert(std::to_string(1000 + i));
    names.insert("2000");
    names.merge(ItemPictureNames(true, true));
    return names;
}

}  // namespace zuvu_art
