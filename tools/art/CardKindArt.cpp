// What the special cards lay over a card: the grass tuft, the lockset's chains and padlock, the
// key, the water and the lock it keeps, the sun's two sides, the increase card's glows and mask,
// the reward card's face and the icons its rewards show (named by the icon numbers the layouts
// give: coins "10001", items, stock cards "2001", a sale "2002", piggy coins "2003", the event
// item "2300").
#include "tools/art/Art.h"
#include "tools/art/SuitShapes.h"

namespace zuvu_art {

namespace {

// The same 150 by 210 as the card faces, so a picture of this size covers a card edge to edge; the
// tuft, padlock, key and icons below choose their own sizes.
constexpr int kW = 150, kH = 210;
// The alpha of 150 out of 255 lets the card show through the water. WaterLock uses the same blue
// at 255 because its drop has to be solid.
constexpr Rgba kWater{70, 160, 230, 150};
constexpr Rgba kChain{120, 126, 134};
constexpr Rgba kChainLight{190, 196, 204};

// Nine blades stand 17 apart and are 18 wide at the foot, so neighbours overlap by one pixel and
// leave no gaps; their centres run from x = 8 to x = 144. Even blades reach up to y = 2 and odd
// ones to y = 18, and blades 0, 3 and 6 are dark, which keeps the row from looking regular.
Painter Grass() {
    Painter p(kW, 90);
    p.RoundedRect(0, 40, kW, 50, 12, kGreenDark);
    for (int i = 0; i < 9; ++i) {
        const float x = 8.0f + static_cast<float>(i) * 17.0f;
        const float top = (i % 2 == 0) ? 2.0f : 18.0f;
        p.Polygon({{x - 9, 70}, {x, top}, {x + 9, 70}}, i % 3 == 0 ? kGreenDark : kGreen);
    }
    // Drawn last so that it hides the blades' flat feet at y = 70.
    p.RoundedRect(0, 60, kW, 30, 10, kGreen);
    return p;
}

Painter Chains() {
    Painter p(kW, kH);
    // Two crossing rows of links.
    for (int i = 0; i < 8; ++i) {
        // Dividing by 7 and not 8 makes the last of the eight links land on t = 1, so each row
        // reaches from corner to corner: the dark one from (8, 16) to (142, 194), the light one
        // mirrored top to bottom.
        const float t = static_cast<float>(i) / 7.0f;
        const float x = 8 + t * (kW - 16);
        p.Ring(x, 16 + t * (kH - 32), 10, 5, kChain);
        p.Ring(x, kH - 16 - t * (kH - 32), 10, 5, kChainLight);
    }
    return p;
}

Painter Padlock() {
    Painter p(72, 84);
    p.Ring(36, 30, 20, 8, kChain, 180, 360);
    // The body comes after the shackle, so whatever part of the ring lies behind it is hidden.
    p.RoundedRect(8, 32, 56, 48, 10, kGoldDark);
    p.RoundedRect(12, 36, 48, 40, 8, kGold);
    p.Circle(36, 52, 7, kInk);
    p.Polygon({{32, 54}, {40, 54}, {38, 68}, {34, 68}}, kInk);
    return p;
}

Painter Key() {
    Painter p(80, 150);
    p.Ring(40, 32, 24, 10, kGoldDark);
    p.Ring(40, 30, 22, 8, kGold);
    // The shaft starts at y = 50, two pixels above the bow's lower edge at 30 + 22 = 52, so the
    // two join. Both teeth start at x = 46, the shaft's right edge.
    p.RoundedRect(34, 50, 12, 90, 5, kGold);
    p.RoundedRect(46, 110, 20, 10, 3, kGold);
    p.RoundedRect(46, 128, 16, 10, 3, kGold);
    return p;
}

Painter Water() {
    Painter p(kW, kH);
    p.RoundedRect(0, 0, kW, kH, kRadius, kWater);
    for (int i = 0; i < 4; ++i) {
        const float y = 40.0f + static_cast<float>(i) * 42.0f;
        p.RoundedRect(18, y, kW - 36, 8, 4, WithAlpha(kWhite, 110));
    }
    p.Circle(40, 30, 10, WithAlpha(kWhite, 150));
    return p;
}

Painter WaterLock() {
    Painter p(80, 96);
    p.Polygon({{40, 0}, {72, 52}, {8, 52}}, Rgba{70, 160, 230, 255});
    p.Circle(40, 58, 32, Rgba{70, 160, 230, 255});
    p.Ring(40, 52, 12, 5, kWhite, 180, 360);
    p.RoundedRect(26, 54, 28, 22, 5, kWhite);
    return p;
}

Painter SunFront() {
    Painter p(72, 72);
    p.Polygon(Star(36, 36, 34, 20), kGold);
    p.Circle(36, 36, 18, Rgba{255, 226, 120});
    return p;
}

Painter SunBack() {
    Painter p(kW, kH);
    p.Ring(kW / 2.0f, kH / 2.0f, 52, 8, WithAlpha(kGold, 230));
    p.Polygon(Star(kW / 2.0f, kH / 2.0f, 44, 26), WithAlpha(kGold, 220));
    p.Circle(kW / 2.0f, kH / 2.0f, 22, Rgba{255, 226, 120});
    return p;
}

// Four bars along the edges, 12 thick, with nothing painted between x 12 and 138 or y 12 and 198,
// so the card's face stays visible. Unlike the hint glow, it keeps within the card's own size.
Painter Glow(Rgba colour) {
    Painter p(kW, kH);
    const Rgba c = WithAlpha(colour, 210);
    p.RoundedRect(0, 0, kW, 12, 6, c);
    p.RoundedRect(0, kH - 12, kW, 12, 6, c);
    p.RoundedRect(0, 0, 12, kH, 6, c);
    p.RoundedRect(kW - 12, 0, 12, kH, 6, c);
    return p;
}

Painter Mask() {
    Painter p(kW, kH);
    p.RoundedRect(0, 0, kW, kH, kRadius, kWhite);
    return p;
}

Painter RewardFace() {
    Painter p(kW, kH);
    p.RoundedRect(0, 0, kW, kH, kRadius, kGoldDark);
    // Inset by 5 on every side, which leaves the dark gold below as the border.
    p.RoundedRect(5, 5, kW - 10, kH - 10, kRadius - 4, kCream);
    p.Ring(kW / 2.0f, kH / 2.0f - 10, 52, 6, WithAlpha(kGold, 200));
    return p;
}

Painter CardsIcon(const Fonts& fonts) {
    Painter p(96, 96);
    p.RoundedRect(10, 18, 48, 66, 8, kBlueDark);
    p.RoundedRect(24, 12, 48, 66, 8, kBlue);
    // Each card sits 14 further right and 6 higher than the one before and covers part of it; the
    // front one is slightly larger and carries the sign.
    p.RoundedRect(38, 6, 50, 70, 8, kPaper);
    p.Text(fonts.label, "+", 63, 40, kRed);
    return p;
}

Painter SaleIcon(const Fonts& fonts) {
    Painter p(96, 96);
    p.Polygon({{20, 10}, {86, 10}, {86, 76}, {48, 92}, {10, 56}}, kRed);
    p.Circle(70, 26, 7, kCream);
    p.Text(fonts.label, "%", 50, 56, kCream);
    return p;
}

Painter PiggyIcon(const Fonts& fonts) {
    Painter p(96, 96);
    const Rgba pink{240, 150, 170};
    p.Circle(48, 54, 36, pink);
    p.Circle(84, 56, 10, Rgba{220, 120, 145});
    p.Polygon({{24, 24}, {38, 20}, {30, 36}}, pink);
    p.RoundedRect(38, 16, 22, 6, 3, kInk);
    p.Circle(66, 46, 4, kInk);
    p.Text(fonts.label, "$", 46, 58, kGoldDark);
    return p;
}

Painter ItemIcon(const Fonts& fonts, const char* label, Rgba main, Rgba dark) {
    Painter p(96, 96);
    p.Circle(48, 48, 44, dark);
    // Smaller and two pixels higher than the dark disc, so the rim shows 2 wide at the top and 6
    // at the bottom and the badge looks raised. The label is centred on this upper disc.
    p.Circle(48, 46, 40, main);
    p.Text(fonts.label, label, 48, 46, kWhite);
    return p;
}

}  // namespace

// The names here and in CardKindNames are two lists kept by hand, so a picture added, renamed or
// removed in one needs the same change in the other.
void AddCardKinds(AtlasSheet& sheet, const Fonts& fonts) {
    sheet.Add("poker_grass", Grass());
    sheet.Add("poker_chain", Chains());
    sheet.Add("poker_padlock", Padlock());
    sheet.Add("poker_key_icon", Key());
    sheet.Add("poker_water", Water());
    sheet.Add("poker_water_lock", WaterLock());
    sheet.Add("poker_sun_front", SunFront());
    sheet.Add("poker_sun_back", SunBack());
    sheet.Add("poker_increase_red", Glow(kRed));
    sheet.Add("poker_increase_blue", Glow(kBlue));
    sheet.Add("poker_increase_mask", Mask());
    sheet.Add("poker_reward", RewardFace());
    sheet.Add("10001", CoinIcon(fonts));
    // Marks and colours of 10003, 10004 and 10005 are the same as in BoosterBadge of EventArt.cpp,
    // so a booster looks alike on both sheets; change them together.
    sheet.Add("10003", ItemIcon(fonts, "W", kPurple, kPurpleDark));
    sheet.Add("10004", ItemIcon(fonts, "+5", kGreen, kGreenDark));
    sheet.Add("10005", ItemIcon(fonts, "<", kBlue, kBlueDark));
    sheet.Add("10007", ItemIcon(fonts, "T", kRed, kRedDark));
    sheet.Add("10008", ItemIcon(fonts, "K", kGold, kGoldDark));
    sheet.Add("2001", CardsIcon(fonts));
    sheet.Add("2002", SaleIcon(fonts));
    sheet.Add("2003", PiggyIcon(fonts));
    sheet.Add("2300", StarIcon());
}

// Returns a new set on each call, which lets CardNames merge its entries straight out of the
// temporary.
std::set<std::string> CardKindNames() {
    return {"poker_grass",
            "poker_chain",
            "poker_padlock",
            "poker_key_icon",
            "poker_water",
            "poker_water_lock",
            "poker_sun_front",
            "poker_sun_back",
            "poker_increase_red",
            "poker_increase_blue",
            "poker_increase_mask",
            "poker_reward",
            "10001",
            "10003",
            "10004",
            "10005",
            "10007",
            "10008",
            "2001",
            "2002",
            "2003",
            "2300"};
}

}  // namespace zuvu_art
