// The result sheet: the win and loss screens' ribbon, medal, cloth and card, their backdrop and
// buttons, the cost icons of the paid continue, the piggy banks of each stage, the sale tag and
// the item icons of the picked-up items, the tool baskets the start-of-level cards fly from, and
// the celebration: the medal's light, the side garlands, the sparks and confetti of the effects.
#include <array>
#include <cmath>
#include <string>

#include "tools/art/Art.h"

namespace zuvu_art {
namespace {

// A side view facing right: the snout with its nostrils is centred at x 120 and there is one eye.
// Ears, snout and the slot on the back come after the body because they overlap it. The two
// colours carry the difference between the pigs; the eye is always ink.
Painter Pig(Rgba body, Rgba dark) {
    Painter pig(160, 128);
    pig.Circle(80, 70, 50, dark);
    pig.Circle(80, 68, 46, body);
    pig.Polygon({{44, 30}, {58, 8}, {66, 32}}, dark);
    pig.Polygon({{94, 32}, {102, 8}, {116, 30}}, dark);
    pig.Circle(120, 74, 16, dark);
    pig.Circle(120, 74, 12, body);
    pig.Circle(116, 72, 3, dark);
    pig.Circle(124, 72, 3, dark);
    pig.Circle(92, 56, 5, kInk);
    pig.RoundedRect(60, 30, 36, 8, 4, dark);
    return pig;
}

// The same raised disc as the coin icon, with the colours and the mark left to the caller. Badges
// that share colours, such as icon_add_five and icon_repertory, are told apart by the mark alone.
Painter Badge(Rgba main, Rgba dark, const Fonts& fonts, const std::string& mark) {
    Painter badge(96, 96);
    badge.Circle(48, 48, 44, dark);
    badge.Circle(48, 46, 40, main);
    badge.Text(fonts.label, mark, 48, 46, kWhite);
    return badge;
}

}  // namespace

Painter Basket(Rgba band) {
    Painter basket(160, 160);
    // The handle is centred on y 70, the body's top edge, and drawn first so that the body covers
    // its ends. The coloured band comes last and crosses both the wood rim and the gold front.
    basket.Ring(80, 70, 50, 10, kWood, 180, 180);
    basket.RoundedRect(20, 70, 120, 76, 14, kWood);
    basket.RoundedRect(26, 76, 108, 64, 10, kGold);
    basket.RoundedRect(20, 96, 120, 14, 4, band);
    return basket;
}

// The band's colour is the one difference between the levels.
void AddBaskets(AtlasSheet& sheet) {
    sheet.Add("basket_1", Basket(kGreen));
    sheet.Add("basket_2", Basket(kBlue));
    sheet.Add("basket_3", Basket(kPurple));
    sheet.Add("basket_4", Basket(kRed));
}

void AddBalance(AtlasSheet& sheet, const Fonts& fonts) {
    Painter ribbon(256, 96);
    // The notched tails go first, and the plate from x 24 to 232 then covers 16 pixels of each.
    // The right tail mirrors the left: x becomes 256 - x, so the notch at 20 turns into 236.
    ribbon.Polygon({{0, 20}, {40, 20}, {40, 90}, {20, 72}, {0, 90}}, kRedDark);
    ribbon.Polygon({{216, 20}, {256, 20}, {256, 90}, {236, 72}, {216, 90}}, kRedDark);
    ribbon.RoundedRect(24, 6, 208, 70, 12, kRed);
    // The side borders of 60 hold the 40 pixel tails and the plate's rounded ends, so stretching
    // widens the plain middle of 136 pixels and leaves the notches in shape.
    sheet.Add("balance_ribbon", ribbon, {60, 30, 60, 30});
    Painter medal(192, 192);
    medal.Circle(96, 96, 90, kGoldDark);
    medal.Circle(96, 94, 80, kGold);
    medal.Polygon(Star(96, 94, 60, 26), kCream);
    sheet.Add("balance_medal", medal);
    Painter cloth(256, 96);
    // The blue field is inset by 6 pixels, and its radius is 4 smaller than the outer one, so the
    // rim stays nearly even around the corners.
    cloth.RoundedRect(0, 0, 256, 96, 18, kBlueDark);
    cloth.RoundedRect(6, 6, 244, 84, 14, kBlue);
    sheet.Add("balance_cloth", cloth, {40, 40, 40, 40});
    Painter card(160, 220);
    card.RoundedRect(0, 0, 160, 220, 18, kInk);
    card.RoundedRect(6, 6, 148, 208, 14, kPaper);
    card.Text(fonts.label, "?", 80, 110, kRed);
    sheet.Add("balance_card", card);
    Painter panel(96, 96);
    panel.FramedRect(0, 0, 96, 96, kRadius, 6, kWood, kCream);
    sheet.Add("balance_frame", panel, {28, 28, 28, 28});
    Painter strip(96, 64);
    // The radius of 30 equals the border, so the round ends stay just outside the stretched middle
    // of 36 by 4.
    strip.FramedRect(0, 0, 96, 64, 30, 3, kInk, WithAlpha(kInk, 200));
    sheet.Add("balance_strip", strip, {30, 30, 30, 30});

    // The result screens draw from this sheet alone: their backdrop and buttons too.
    Painter white(8, 8);
    white.Fill(kWhite);
    sheet.Add("white", white, {2, 2, 2, 2});
    const std::array<int, 4> buttonBorder{28, 28, 28, 28};
    sheet.Add("button_green", Button(kGreen, kGreenDark), buttonBorder);
    sheet.Add("button_blue", Button(kBlue, kBlueDark), buttonBorder);
    sheet.Add("button_yellow", Button(kGold, kGoldDark), buttonBorder);

    // A sheet has no second name for a picture, so the coin is drawn and stored twice, once under
    // each name. The ticket below is handled the same way.
    sheet.Add("img_coin", CoinIcon(fonts));
    sheet.Add("icon_gold", CoinIcon(fonts));
    sheet.Add("img_star", StarIcon());
    sheet.Add("img_ticket_1", TicketIcon(fonts));
    sheet.Add("icon_ticket", TicketIcon(fonts));
    sheet.Add("img_offer", OfferIcon(fonts));
    // The pigs share one outline and size, so one stage's picture can take another's place without
    // moving. Some body colours are given as numbers because the palette has no match for them.
    sheet.Add("img_pink_pig_0", Pig({244, 166, 188}, {196, 108, 134}));
    sheet.Add("img_gold_pig_0", Pig(kGold, kGoldDark));
    sheet.Add("img_rainbow_pig_0", Pig({170, 140, 236}, kPurpleDark));
    sheet.Add("img_emerald_pig_0", Pig({88, 200, 140}, kGreenDark));
    sheet.Add("icon_wild", Badge(kPurple, kPurpleDark, fonts, "W"));
    sheet.Add("icon_add_five", Badge(kGreen, kGreenDark, fonts, "+5"));
    sheet.Add("icon_repertory", Badge(kGreen, kGreenDark, fonts, "+"));
    sheet.Add("icon_level_key", Badge(kGold, kGoldDark, fonts, "K"));
    sheet.Add("icon_seed", Badge(kWood, kInk, fonts, "S"));
    sheet.Add("icon_undo", Badge(kBlue, kBlueDark, fonts, "U"));
    sheet.Add("icon_lottery", Badge(kRed, kRedDark, fonts, "L"));
    sheet.Add("icon_festival", Badge(kGold, kRedDark, fonts, "F"));
    AddBaskets(sheet);
    // The tool basket's reward pictures, its information panel's frame, bars, level marks and
    // arrow, and its help button.
    sheet.Add("tool_wild", Badge(kPurple, kPurpleDark, fonts, "W"));
    sheet.Add("tool_stock", Badge(kBlue, kBlueDark, fonts, "+1"));
    Painter basketFrame(128, 128);
    // Two nested plates make the frame: inset 10, outer radius 36, inner radius 28. The border of
    // 44 clears both curves and leaves a 40 by 40 middle.
    basketFrame.RoundedRect(0, 0, 128, 128, 36, kWood);
    basketFrame.RoundedRect(10, 10, 108, 108, 28, kCream);
    sheet.Add("basket_frame", basketFrame, {44, 44, 44, 44});
    Painter bar(64, 32);
    // The side borders of 16 hold the ends of radius 14. The bar and its fill share size, radius
    // and border so that one lies exactly over the other; change them together.
    bar.RoundedRect(0, 0, 64, 32, 14, kLine);
    sheet.Add("basket_bar", bar, {16, 12, 16, 12});
    Painter barFill(64, 32);
    barFill.RoundedRect(0, 0, 64, 32, 14, kGreen);
    sheet.Add("basket_bar_fill", barFill, {16, 12, 16, 12});
    Painter mark(160, 160);
    // The mark has the 160 pixel size of a basket picture, so it circles one when both share a
    // centre.
    mark.Ring(80, 80, 72, 8, kGold);
    sheet.Add("basket_level_mark", mark);
    Painter arrow(64, 64);
    arrow.Polygon({{8, 8}, {56, 8}, {32, 56}}, kRed);
    sheet.Add("basket_arrow", arrow);
    sheet.Add("basket_help", Badge(kBlue, kBlueDark, fonts, "?"));
    sheet.Add("button_close", CloseButton());

    // Rays behind the medal.
    Painter light(256, 256);
    // Twelve rays 0.5236 radians (30 degrees) apart close the full circle. A ray is 0.16 radians
    // wide, about 9 degrees, which leaves a gap of about 21. Another ray count needs a new step.
    // The length of 126 keeps the tips inside the half size of 128.
    for (int i = 0; i < 12; ++i) {
        const float a = static_cast<float>(i) * 0.5236f;
        const float b = a + 0.16f;
        light.Polygon({{128, 128},
                       {128 + 126 * std::cos(a), 128 + 126 * std::sin(a)},
                       {128 + 126 * std::cos(b), 128 + 126 * std::sin(b)}},
                      WithAlpha(Rgba{255, 236, 160}, 110));
    }
    // Drawn after the rays, so its soft disc lies over the place where they meet.
    light.Circle(128, 128, 70, WithAlpha(Rgba{255, 244, 200}, 90));
    sheet.Add("balance_light", light);
    // One side's garland of leaves and berries; the other side is its mirror.
    Painter garland(128, 320);
    // Six tufts, 52 pixels apart, swing sideways on a sine: the first is at x 40, the second at
    // about 56. The swing of 18 keeps the leaf tips, at x + 44, within 102 of the 128 pixels. The
    // dark leaf starts at the same point as the green one and goes over it, and the berries
    // alternate red and gold.
    for (int i = 0; i < 6; ++i) {
        const float y = 24 + static_cast<float>(i) * 52;
        const float x = 40 + 18 * std::sin(static_cast<float>(i) * 1.1f);
        garland.Polygon({{x, y}, {x + 44, y + 10}, {x + 8, y + 30}}, kGreen);
        garland.Polygon({{x, y}, {x + 30, y + 4}, {x + 8, y + 22}}, kGreenDark);
        garland.Circle(x + 4, y + 34, 7, i % 2 == 0 ? kRed : kGold);
    }
    sheet.Add("balance_garland", garland);
    // The sparks of the click effects and fireworks, and a confetti chip.
    Painter spark(32, 32);
    // Halo, star and bright core, in that order. The star's tips reach 15 pixels from the centre,
    // one past the halo.
    spark.Circle(16, 16, 14, WithAlpha(kWhite, 70));
    spark.Polygon(Star(16, 16, 15, 5), kWhite);
    spark.Circle(16, 16, 4, kWhite);
    sheet.Add("balance_spark", spark);
    Painter confetti(16, 24);
    confetti.RoundedRect(0, 0, 16, 24, 3, kWhite);
    sheet.Add("balance_confetti", confetti);
}

// Lists the names --check demands of this sheet. A picture can be drawn without being listed, as
// balance_card is; a listed name must be drawn by AddBalance or AddBaskets.
std::set<std::string> BalanceNames() {
    return {"balance_ribbon",    "balance_medal",   "img_coin",      "img_ticket_1",  "img_offer",
            "img_pink_pig_0",    "basket_1",        "basket_2",      "basket_3",      "basket_4",
            "tool_wild",         "tool_stock",      "basket_frame",  "basket_bar",    "basket_bar_fill",
            "basket_level_mark", "basket_arrow",    "basket_help",   "button_close",  "white",
            "button_green",      "button_blue",     "button_yellow", "balance_light", "balance_garland",
            "balance_spark",     "balance_confetti"};
}

}  // namespace zuvu_art
