// The sale sheet: the sale and special-offer pages, and the piggy bank's pigs, backgrounds and
// bar for its panels and its home icon.
#include <array>
#include <string>

#include "tools/art/Art.h"

namespace zuvu_art {
namespace {

// Light and dark pairs: the light colour fills a shape and the dark one outlines it.
constexpr Rgba kPink{242, 150, 178};
constexpr Rgba kPinkDark{190, 92, 128};
constexpr Rgba kEmerald{52, 186, 132};
constexpr Rgba kEmeraldDark{26, 120, 84};
constexpr Rgba kRainbow{150, 110, 230};
constexpr Rgba kRainbowDark{98, 64, 170};

// A pig seen from the side; fill 1 to 3 is the number of coins in its slot.
Painter Pig(int size, Rgba body, Rgba dark, int fill) {
    // The coordinates below are laid out on a 128 unit square and scaled by s, so size 192 draws
    // at 1.5 and 256 at 2. A new part has to be multiplied by s as well, or it fits at one size
    // only.
    Painter pig(size, size);
    const float s = static_cast<float>(size) / 128.0f;
    pig.Circle(64 * s, 70 * s, 46 * s, dark);
    // Each light disc lies over a larger dark one, and what remains of the dark one is the
    // outline. The head's disc sits 2 units higher, which makes the line thicker below. Snout, eye
    // and legs follow, because they lie on top of the body.
    pig.Circle(64 * s, 68 * s, 42 * s, body);
    pig.Circle(100 * s, 72 * s, 14 * s, dark);
    pig.Circle(100 * s, 72 * s, 11 * s, body);
    pig.Circle(97 * s, 71 * s, 2.5f * s, dark);
    pig.Circle(104 * s, 71 * s, 2.5f * s, dark);
    pig.Circle(80 * s, 54 * s, 5 * s, kInk);
    pig.Polygon({{40 * s, 34 * s}, {54 * s, 28 * s}, {50 * s, 44 * s}}, dark);
    pig.RoundedRect(38 * s, 104 * s, 14 * s, 18 * s, 4 * s, dark);
    pig.RoundedRect(76 * s, 104 * s, 14 * s, 18 * s, 4 * s, dark);
    pig.RoundedRect(52 * s, 22 * s, 28 * s, 6 * s, 3 * s, kInk);
    // The coins stand at x 58, 66 and 74, each covering half of the one before. They are drawn
    // after the slot and overlap it by 2 units. A fill of 0, as some of the home icon's pigs use,
    // draws none.
    for (int i = 0; i < fill; ++i) pig.Circle((58 + 8 * i) * s, 16 * s, 8 * s, kGold);
    return pig;
}

Painter Coins(int count) {
    Painter coins(220, 160);
    // Three coins to a row, each row 18 pixels above the last through the whole-number division i
    // / 3. The multiplier scatters x between 40 and 179: the first row lands at 40, 81 and 122,
    // and the fourth coin at 163. A count of 3 gives nine coins, with the top row at y 94.
    for (int i = 0; i < count * 3; ++i) {
        const float x = 40 + static_cast<float>((i * 41) % 140);
        const float y = 130 - static_cast<float>(i / 3) * 18;
        coins.Circle(x, y, 26, kGoldDark);
        coins.Circle(x, y - 3, 23, kGold);
    }
    return coins;
}

// Strength is the number of discs, each 16 pixels smaller and 40 more opaque than the one before:
// radii 76, 60, 44, 28 with alpha 60, 100, 140, 180. It has to stay at 5 or below, since a sixth
// disc would have a negative radius and an alpha of 260, more than a byte holds.
Painter Glow(Rgba colour, int strength) {
    Painter glow(220, 160);
    for (int r = 0; r < strength; ++r)
        glow.Circle(110, 80, 76.0f - r * 16, WithAlpha(colour, static_cast<uint8_t>(60 + r * 40)));
    return glow;
}

Painter Page(Rgba outer, Rgba inner) {
    Painter page(96, 96);
    page.FramedRect(0, 0, 96, 96, kRadius, 5, outer, inner);
    return page;
}

}  // namespace

void AddSale(AtlasSheet& sheet, const Fonts& fonts) {
    // One border for all the pages, which share a single shape and differ in colour.
    const std::array<int, 4> border{28, 28, 28, 28};
    sheet.Add("sale_frame", Page(kWood, kCream), border);
    sheet.Add("bg_sale_beginner", Page(kGreenDark, kGreen), border);
    sheet.Add("bg_sale_coins", Page(kGoldDark, kGold), border);
    sheet.Add("bg_sale_wilds", Page(kBlueDark, kBlue), border);
    sheet.Add("bg_sale_special", Page(kPurpleDark, kPurple), border);
    sheet.Add("bg_sale_discount", Page(kRedDark, kRed), border);
    sheet.Add("bg_sale_holiday", Page(kEmeraldDark, kEmerald), border);
    Painter tag(120, 120);
    // The dark star is larger and 2 pixels lower than the red one, so it forms an edge that is
    // heavier at the bottom.
    tag.Polygon(Star(60, 60, 58, 44), kRedDark);
    tag.Polygon(Star(60, 58, 54, 40), kRed);
    sheet.Add("sale_tag", tag);
    Painter coin(64, 64);
    coin.Circle(32, 32, 30, kGoldDark);
    coin.Circle(32, 30, 26, kGold);
    sheet.Add("img_coin", coin);
    Painter line(16, 8);
    line.Fill(kRed);
    sheet.Add("sale_line", line, {2, 2, 2, 2});
    Painter bar(48, 24);
    bar.FramedRect(0, 0, 48, 24, 10, 3, kInk, WithAlpha(kInk, 120));
    sheet.Add("sale_bar_bg", bar, {12, 10, 12, 10});
    Painter fill(48, 24);
    fill.RoundedRect(0, 0, 48, 24, 10, kGold);
    sheet.Add("sale_bar_fill", fill, {12, 10, 12, 10});
    Painter buy(96, 64);
    buy.FramedRect(0, 0, 96, 64, 20, 3, kGreenDark, kGreen);
    sheet.Add("sale_buy", buy, {24, 24, 24, 24});
    Painter question(64, 64);
    question.Circle(32, 32, 30, kBlueDark);
    question.Circle(32, 32, 26, kBlue);
    question.Text(fonts.label, "?", 32, 32, kWhite);
    sheet.Add("piggy_question", question);

    // The bank panel's pigs by stage and state, and the pictures behind them.
    struct Kind {
        // Goes into the middle of the picture name and carries its own trailing underscore:
        // golden_ with state 1 gives img_pig_golden_1_0.
        const char* name;
        Rgba body, dark;
    };
    const Kind kinds[] = {{"", kPink, kPinkDark},
                          {"golden_", kGold, kGoldDark},
                          {"rainbow_", kRainbow, kRainbowDark},
                          {"emerald_", kEmerald, kEmeraldDark}};
    for (const Kind& kind : kinds) {
        // The state is also the number of coins shown, so the three pictures of a kind fill up
        // from one coin to three.
        for (int state = 1; state <= 3; ++state) {
            sheet.Add("img_pig_" + std::string(kind.name) + std::to_string(state) + "_0",
                      Pig(192, kind.body, kind.dark, state));
        }
    }
    for (int state = 1; state <= 3; ++state) {
        const std::string n = std::to_string(state);
        // One disc more than the state, so even the first state has a brighter core: two, three
        // and four discs.
        sheet.Add("bg_pig_golden_" + n, Glow(kGold, state + 1));
        sheet.Add("bg_pig_rainbow_" + n, Glow(kRainbow, state + 1));
        sheet.Add("img_coins_" + n, Coins(state));
    }
    // The award panel's pigs.
    sheet.Add("img_pink_pig_0", Pig(256, kPink, kPinkDark, 3));
    // Same drawing at twice the design size, with the slot full.
    sheet.Add("img_gold_pig_0", Pig(256, kGold, kGoldDark, 3));
    sheet.Add("img_rainbow_pig_0", Pig(256, kRainbow, kRainbowDark, 3));
    sheet.Add("img_emerald_pig_0", Pig(256, kEmerald, kEmeraldDark, 3));
    // The home icon's pigs.
    sheet.Add("btn_pig", Pig(128, kGray, kGrayDark, 0));
    sheet.Add("btn_pink_pig", Pig(128, kPink, kPinkDark, 2));
    // The names ending in _1 are the pigs without coins; the plain names show two.
    sheet.Add("btn_gold_pig_1", Pig(128, kGold, kGoldDark, 0));
    sheet.Add("btn_gold_pig", Pig(128, kGold, kGoldDark, 2));
    sheet.Add("btn_rainbow_pig_1", Pig(128, kRainbow, kRainbowDark, 0));
    sheet.Add("btn_rainbow_pig", Pig(128, kRainbow, kRainbowDark, 2));
    sheet.Add("btn_emerald_pig", Pig(128, kEmerald, kEmeraldDark, 2));
    // The bank panel's bubble: a soap bubble with a rim, a shine and room for a coin.
    Painter bubble(120, 120);
    bubble.Circle(60, 60, 56, WithAlpha(kBlue, 120));
    bubble.Circle(60, 60, 51, WithAlpha(kWhite, 70));
    // Has the disc's own radius of 56, so the rim lies on its outermost 3 pixels.
    bubble.Ring(60, 60, 56, 3, WithAlpha(kWhite, 200));
    // An arc from 200 to 260 degrees, which is the upper left, on the same side as the two bright
    // spots.
    bubble.Ring(60, 60, 42, 5, WithAlpha(kWhite, 170), 200, 60);
    bubble.Circle(38, 34, 9, WithAlpha(kWhite, 220));
    bubble.Circle(52, 24, 4, WithAlpha(kWhite, 200));
    sheet.Add("piggy_bubble", bubble);
    Painter time(96, 40);
    time.FramedRect(0, 0, 96, 40, 16, 2, kInk, WithAlpha(kInk, 200));
    sheet.Add("piggy_time_bg", time, {18, 18, 18, 18});
    // The reward and purchase boxes of its screens show the items small.
    AddItemPictures(sheet, fonts, false, true);
}

// Holds a selection of the names AddSale adds, together with all the small item pictures. Of the
// staged pigs it has the first pink and the last emerald one, so renaming either means changing it
// here too.
std::set<std::string> SaleNames() {
    std::set<std::string> names = {
        "sale_frame",       "bg_sale_beginner", "bg_sale_special", "sale_tag",          "img_coin",
        "sale_bar_bg",      "sale_bar_fill",    "sale_buy",        "img_pig_1_0",       "img_pig_emerald_3_0",
        "bg_pig_rainbow_3", "img_coins_1",      "img_pink_pig_0",  "img_emerald_pig_0", "btn_pig",
        "btn_emerald_pig",  "piggy_bubble"};
    // Moves the entries out of the temporary set; a name already present stays as it is.
    names.merge(ItemPictureNames(false, true));
    return names;
}

}  // namespace zuvu_art
