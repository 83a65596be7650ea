// The shop sheet: the shop's and the ad-removal offer's frames, buttons, pack pictures, tool
// cells, tags and effects.
#include <array>
#include <string>

#include "tools/art/Art.h"

namespace zuvu_art {
namespace {

// All measures follow from the half size c. For size 64, c is 32: the dark rim has radius 30, the
// face radius 26 and sits 2 pixels higher, and the inner disc has radius 19.2. The face radius is
// c - 6, so a size must be above 12 to show a face.
Painter Coin(int size) {
    Painter coin(size, size);
    const float c = size / 2.0f;
    coin.Circle(c, c, c - 2, kGoldDark);
    coin.Circle(c, c - 2, c - 6, kGold);
    coin.Circle(c, c - 2, c * 0.6f, WithAlpha(kGoldDark, 110));
    return coin;
}

// A pile of coins growing with the pack's size.
Painter CoinPile(int coins) {
    Painter pile(192, 192);
    for (int i = 0; i < coins; ++i) {
        // The remainder scatters the coins without random numbers, so each run draws the same
        // pile. x stays within 50 to 141, which keeps a rim of radius 30 inside the 192-pixel
        // width.
        const float x = 50 + static_cast<float>((i * 37) % 92);
        // Each group of three coins sits 22 pixels above the last, and odd coins are 6 higher
        // still. Coin 4 lands at x 50 + 148 % 92 = 106 and y 140 - 22 = 118. In the largest pile
        // here, 14 coins, the top one is at y 46 and its rim reaches up to 16; a sixteenth coin
        // would be at y 24, with its rim past the top edge.
        const float y = 140 - static_cast<float>(i / 3) * 22 - static_cast<float>(i % 2) * 6;
        pile.Circle(x, y, 30, kGoldDark);
        pile.Circle(x, y - 3, 27, kGold);
        pile.Circle(x, y - 3, 16, WithAlpha(kGoldDark, 100));
    }
    return pile;
}

// A gift box with a coloured ribbon.
Painter Pack(Rgba box, Rgba boxDark, Rgba ribbon) {
    Painter pack(192, 192);
    pack.RoundedRect(28, 78, 136, 100, 10, boxDark);
    pack.RoundedRect(32, 80, 128, 92, 10, box);
    pack.RoundedRect(20, 56, 152, 34, 10, boxDark);
    // The ribbon is drawn after the box and the lid so that it crosses both. It is centred on x
    // 96, and the two loops below stand 18 pixels to either side with radius 18, so they meet
    // exactly above it.
    pack.RoundedRect(88, 56, 16, 118, 2, ribbon);
    pack.Circle(78, 44, 18, ribbon);
    pack.Circle(114, 44, 18, ribbon);
    return pack;
}

// The ink shape is drawn first and the face is inset by 3 pixels on each side, which leaves an
// even dark outline. The mark is placed at 48, 48, the middle of both shapes.
Painter Card(Rgba face, const Fonts& fonts, const std::string& mark) {
    Painter card(96, 96);
    card.RoundedRect(18, 8, 60, 80, 10, kInk);
    card.RoundedRect(21, 11, 54, 74, 8, face);
    card.Text(fonts.label, mark, 48, 48, kWhite);
    return card;
}

}  // namespace

void AddShop(AtlasSheet& sheet, const Fonts& fonts) {
    // Shared by the 96 x 96 frames: two borders of 28 leave 40 pixels between them. Lower pictures
    // need values of their own, as 28 twice would leave just 8 of a 64-pixel height.
    const std::array<int, 4> border{28, 28, 28, 28};
    Painter white(8, 8);
    white.Fill(kWhite);
    sheet.Add("shop_white", white, {2, 2, 2, 2});
    Painter frame(96, 96);
    frame.FramedRect(0, 0, 96, 96, kRadius, 6, kWood, kCream);
    sheet.Add("shop_frame", frame, border);
    Painter header(96, 64);
    header.FramedRect(0, 0, 96, 64, kRadius, 4, kPurpleDark, kPurple);
    sheet.Add("shop_header", header, {28, 24, 28, 24});
    Painter coinBg(96, 64);
    coinBg.FramedRect(0, 0, 96, 64, 30, 3, kInk, WithAlpha(kInk, 200));
    sheet.Add("shop_coin_bg", coinBg, {30, 30, 30, 30});
    sheet.Add("shop_close", CloseButton());
    sheet.Add("shop_coin", Coin(64));

    Painter item(96, 96);
    item.FramedRect(0, 0, 96, 96, kRadius, 4, kGoldDark, kPaper);
    sheet.Add("shop_item_bg", item, border);
    Painter low(96, 96);
    low.FramedRect(0, 0, 96, 96, kRadius, 4, kBlueDark, kPaper);
    sheet.Add("shop_item_low_bg", low, border);
    Painter more(96, 96);
    more.FramedRect(0, 0, 96, 96, kRadius, 4, kPurpleDark, kPurple);
    sheet.Add("shop_more", more, border);
    Painter moreIcon(96, 96);
    // The dots are centred at x 20, 48 and 76, evenly about the middle of the 96-pixel picture.
    for (int i = 0; i < 3; ++i) moreIcon.Circle(20 + i * 28.0f, 48, 11, kWhite);
    sheet.Add("shop_more_icon", moreIcon);
    sheet.Add("shop_buy", Button(kGreen, kGreenDark), border);
    Painter ribbon(96, 48);
    ribbon.FramedRect(0, 0, 96, 48, 10, 3, kRedDark, kRed);
    sheet.Add("shop_ribbon", ribbon, {20, 20, 20, 20});

    Painter light(128, 128);
    // Ten discs share one centre, with radii from 60 down to 6. The middle lies under all ten and
    // the outermost band under one, so the faint gold is laid on most thickly at the centre.
    for (int r = 60; r > 0; r -= 6) light.Circle(64, 64, static_cast<float>(r), WithAlpha(kGold, 18));
    sheet.Add("shop_light", light);
    Painter flash(48, 128);
    flash.Polygon({{20, 0}, {40, 0}, {28, 128}, {8, 128}}, WithAlpha(kWhite, 150));
    sheet.Add("shop_flash", flash);
    Painter sparkle(64, 16);
    sparkle.RoundedRect(0, 4, 64, 8, 4, WithAlpha(kGold, 170));
    sheet.Add("shop_effect", sparkle);

    sheet.Add("img_wild_small", Card(kPurple, fonts, "W"));
    sheet.Add("img_back_small", Card(kBlue, fonts, "<"));
    sheet.Add("img_5_steps_small", Card(kGreen, fonts, "+5"));
    Painter ticket(96, 96);
    ticket.RoundedRect(8, 26, 80, 44, 8, kRedDark);
    ticket.RoundedRect(12, 30, 72, 36, 6, kRed);
    ticket.Circle(8, 48, 8, WithAlpha(kWhite, 0));
    ticket.Text(fonts.label, "T", 48, 48, kWhite);
    sheet.Add("img_ticket_small", ticket);
    // A coloured egg with a dark rim: it must read on the cream cards of the sale pages.
    Painter egg(80, 96);
    // Two overlapping circles make the egg. Both dark ones must come before both purple ones, or
    // the rim of one circle would cut across the fill of the other. The lower fill sits 2 pixels
    // higher than its rim, so the rim is 5 pixels thick at the bottom (90 against 85).
    egg.Circle(40, 58, 32, kPurpleDark);
    egg.Circle(40, 38, 25, kPurpleDark);
    egg.Circle(40, 56, 29, kPurple);
    egg.Circle(40, 38, 22, kPurple);
    egg.Circle(30, 44, 5, WithAlpha(kWhite, 150));
    egg.Circle(50, 62, 4, WithAlpha(kWhite, 150));
    sheet.Add("img_game_egg", egg);
    Painter seed(64, 64);
    seed.Circle(32, 36, 22, kWood);
    seed.Circle(26, 30, 6, WithAlpha(kWhite, 90));
    sheet.Add("shop_seed", seed);
    Painter energy(64, 64);
    energy.Polygon({{36, 4}, {12, 36}, {30, 36}, {24, 60}, {52, 26}, {34, 26}}, kGold);
    sheet.Add("shop_energy", energy);

    Painter red(170, 64);
    red.FramedRect(0, 0, 170, 64, 12, 3, kRedDark, kRed);
    sheet.Add("img_offer_red", red);
    Painter blue(170, 64);
    blue.FramedRect(0, 0, 170, 64, 12, 3, kBlueDark, kBlue);
    sheet.Add("img_offer_blue", blue);
    Painter bonus(120, 90);
    bonus.Polygon(Star(60, 45, 58, 40), kRedDark);
    bonus.Polygon(Star(60, 43, 54, 37), kRed);
    sheet.Add("shop_bonus", bonus);

    // Coins per picture, smallest pack first: shop_coins_1 gets 3 and shop_coins_6 gets 14. The
    // loop's literal 6 must match the number of entries.
    const int piles[] = {3, 5, 7, 9, 11, 14};
    for (int i = 0; i < 6; ++i) sheet.Add("shop_coins_" + std::to_string(i + 1), CoinPile(piles[i]));
    sheet.Add("shop_pack_1", Pack(kGreen, kGreenDark, kGold));
    sheet.Add("shop_pack_2", Pack(kBlue, kBlueDark, kGold));
    sheet.Add("shop_pack_3", Pack(kPurple, kPurpleDark, kGold));
    sheet.Add("shop_pack_4", Pack(kRed, kRedDark, kGold));

    Painter noAds(192, 192);
    noAds.RoundedRect(36, 52, 120, 88, 12, kInk);
    noAds.RoundedRect(44, 60, 104, 72, 8, kBlue);
    noAds.Text(fonts.label, "AD", 96, 96, kWhite);
    noAds.Ring(96, 96, 86, 14, kRed);
    // The bar comes last so that it crosses the screen and the letters.
    noAds.Polygon({{36, 46}, {46, 36}, {156, 146}, {146, 156}}, kRed);
    sheet.Add("icon_no_ads", noAds);
    // The reward and purchase boxes of its screens show the items small.
    AddItemPictures(sheet, fonts, false, true);
}

std::set<std::string> ShopNames() {
    // The check fails when a name listed here is found in no sheet, while a picture that is drawn
    // but not listed, such as shop_coins_2, raises nothing. A renamed picture must be renamed here
    // too.
    std::set<std::string> names = {
        "shop_frame",     "shop_close",     "shop_buy",          "shop_coin",
        "img_wild_small", "img_back_small", "img_5_steps_small", "img_ticket_small",
        "img_game_egg",   "img_offer_red",  "img_offer_blue",    "shop_coins_1",
        "shop_coins_6",   "shop_pack_1",    "shop_pack_4",       "icon_no_ads"};
    names.merge(ItemPictureNames(false, true));
    return names;
}

}  // namespace zuvu_art
