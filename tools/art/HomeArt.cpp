// The home sheet: the home screen's buttons, counters and feature icons, and the scene banner.
#include <array>
#include <cmath>
#include <string>

#include "tools/art/Art.h"

namespace zuvu_art {

namespace {

constexpr float kPi = 3.14159265f;

// A round button face with its shadow.
Painter RoundButton(int size, Rgba main, Rgba dark) {
    Painter p(size, size);
    const float r = size / 2.0f;
    p.Circle(r, r + 3, r - 2, dark);
    p.Circle(r, r - 1, r - 4, main);
    p.Circle(r - r / 3, r - r / 2.5f, r / 5, WithAlpha(kWhite, 70));
    return p;
}

// A square icon tile with a coloured face.
Painter Tile(Rgba main, Rgba dark) {
    Painter p(128, 128);
    p.RoundedRect(4, 8, 120, 118, 26, dark);
    p.RoundedRect(4, 2, 120, 116, 26, main);
    p.RoundedRect(14, 10, 100, 26, 13, WithAlpha(kWhite, 60));
    return p;
}

Painter Wheel(Rgba a, Rgba b) {
    Painter p(128, 128);
    p.Circle(64, 64, 62, kWood);
    for (int i = 0; i < 8; ++i) {
        const float from = i * kPi / 4, to = (i + 1) * kPi / 4;
        p.Polygon({{64, 64},
                   {64 + 56 * std::cos(from), 64 + 56 * std::sin(from)},
                   {64 + 56 * std::cos((from + to) / 2), 64 + 56 * std::sin((from + to) / 2)},
                   {64 + 56 * std::cos(to), 64 + 56 * std::sin(to)}},
                  i % 2 ? a : b);
    }
    p.Circle(64, 64, 12, kGold);
    return p;
}

}  // namespace

void AddHome(AtlasSheet& sheet, const Fonts& fonts) {
    Painter white(8, 8);
    white.Fill(kWhite);
    sheet.Add("home_white", white, {2, 2, 2, 2});

    const std::array<int, 4> buttonBorder{28, 28, 28, 28};
    sheet.Add("btn_play", Button(kGreen, kGreenDark), buttonBorder);
    sheet.Add("btn_play_press", Button(kGreenDark, kGreenDark), buttonBorder);
    sheet.Add("btn_play_orange", Button(kGold, kGoldDark), buttonBorder);
    sheet.Add("btn_play_orange_press", Button(kGoldDark, kGoldDark), buttonBorder);

    Painter counter(96, 64);
    counter.RoundedRect(0, 0, 96, 64, 30, WithAlpha(kInk, 190));
    counter.RoundedRect(4, 4, 88, 20, 10, WithAlpha(kWhite, 30));
    sheet.Add("counter_frame", counter, {32, 30, 32, 30});

    Painter timeBar(64, 32);
    timeBar.RoundedRect(0, 0, 64, 32, 16, WithAlpha(kInk, 210));
    sheet.Add("time_bar", timeBar, {16, 15, 16, 15});

    Painter dot(48, 48);
    dot.Circle(24, 24, 22, kWhite);
    dot.Circle(24, 24, 18, kRed);
    dot.Text(fonts.label, "!", 24, 24, kWhite);
    sheet.Add("red_dot", dot);

    sheet.Add("home_coin", CoinIcon(fonts));
    sheet.Add("home_star", StarIcon());
    sheet.Add("home_plus", PlusIcon());

    Painter setting = RoundButton(112, kGray, kGrayDark);
    GearTeeth(setting, 56, 55, 18, 8, 38, 6, kWhite);
    setting.Circle(56, 55, 24, kWhite);
    setting.Circle(56, 55, 10, kGray);
    sheet.Add("btn_setting", setting);

    Painter task = RoundButton(160, kBlue, kBlueDark);
    task.RoundedRect(48, 34, 64, 82, 8, kCream);
    for (int i = 0; i < 3; ++i) {
        task.Polygon({{56, 52.0f + i * 22},
                      {62, 58.0f + i * 22},
                      {72, 46.0f + i * 22},
                      {75, 49.0f + i * 22},
                      {62, 63.0f + i * 22},
                      {53, 55.0f + i * 22}},
                     kGreen);
        task.RoundedRect(80, 52.0f + i * 22, 24, 6, 3, kLine);
    }
    sheet.Add("btn_task", task);

    Painter shop = RoundButton(160, kPurple, kPurpleDark);
    shop.RoundedRect(44, 60, 72, 54, 10, kCream);
    shop.Ring(80, 62, 22, 7, kCream, 180, 180);
    sheet.Add("btn_shop", shop);
    Painter noAd = RoundButton(160, kRed, kRedDark);
    noAd.Text(fonts.label, "AD", 80, 78, kWhite);
    noAd.Ring(80, 78, 50, 8, kWhite);
    noAd.Polygon({{44, 48}, {50, 42}, {116, 108}, {110, 114}}, kWhite);
    sheet.Add("btn_no_ad", noAd);
    sheet.Add("btn_no_ad_press", RoundButton(160, kRedDark, kRedDark));

    Painter doredoz = RoundButton(170, kGold, kGoldDark);
    sheet.Add("btn_doredoz", doredoz);
    Painter basket(128, 128);
    basket.RoundedRect(20, 56, 88, 56, 14, kWood);
    basket.Ring(64, 60, 38, 8, kWood, 180, 180);
    basket.Circle(44, 56, 14, kRed);
    basket.Circle(66, 50, 14, kGreen);
    basket.Circle(86, 58, 13, kRed);
    sheet.Add("icon_doredoz", basket);
    Painter glow(128, 128);
    for (int r = 62; r > 20; r -= 6) glow.Circle(64, 64, static_cast<float>(r), WithAlpha(kGold, 40));
    sheet.Add("glow", glow);

    Painter seven = Tile(kBlue, kBlueDark);
    seven.RoundedRect(26, 34, 76, 72, 10, kCream);
    seven.RoundedRect(26, 34, 76, 20, 10, kRed);
    seven.Text(fonts.label, "7", 64, 78, kInk);
    sheet.Add("icon_seven_login", seven);

    Painter frame = Tile(kPurple, kPurpleDark);
    sheet.Add("icon_lottery_frame", frame);
    sheet.Add("wheel", Wheel(kRed, kCream));
    sheet.Add("wheel_super", Wheel(kPurple, kGold));

    Painter festival = Tile(kRed, kRedDark);
    festival.Polygon(Star(64, 62, 40, 17), kGold);
    sheet.Add("icon_festival", festival);
    Painter monthly = Tile(kGreen, kGreenDark);
    monthly.Circle(64, 62, 34, kCream);
    monthly.Polygon({{64, 36}, {72, 62}, {64, 88}, {56, 62}}, kGreen);
    sheet.Add("icon_monthly", monthly);
    Painter note = Tile(kGold, kGoldDark);
    note.RoundedRect(34, 26, 60, 78, 8, kCream);
    for (int i = 0; i < 4; ++i) note.RoundedRect(44, 40.0f + i * 15, 40, 6, 3, kLine);
    sheet.Add("icon_zuvu_note", note);
    Painter gift = Tile(kRed, kRedDark);
    gift.RoundedRect(30, 52, 68, 50, 6, kCream);
    gift.RoundedRect(26, 40, 76, 16, 6, kGold);
    gift.RoundedRect(58, 40, 12, 62, 2, kRed);
    sheet.Add("home_gift", gift);
    Painter fb = Tile(kBlue, kBlueDark);
    fb.Text(fonts.label, "f", 64, 64, kWhite);
    sheet.Add("icon_fb", fb);
    Painter sale = Tile(kRed, kRedDark);
    sale.Text(fonts.label, "%", 64, 62, kWhite);
    sheet.Add("icon_sale", sale);
    Painter special = Tile(kPurple, kPurpleDark);
    special.Text(fonts.label, "%", 64, 62, kGold);
    sheet.Add("icon_special_sale", special);

    Painter banner(192, 96);
    banner.RoundedRect(0, 12, 192, 80, 24, Rgba{84, 56, 38});
    banner.RoundedRect(0, 4, 192, 80, 24, kWood);
    banner.RoundedRect(10, 14, 172, 60, 18, kGold);
    sheet.Add("banner", banner, {48, 40, 48, 40});
}

std::set<std::string> HomeNames() {
    return {"btn_play",        "btn_play_orange", "btn_play_orange_press",
            "btn_no_ad",       "btn_no_ad_press", "counter_frame",
            "home_coin",       "home_star",       "btn_task",
            "btn_doredoz",     "btn_setting",     "red_dot",
            "wheel",           "banner",          "time_bar",
            "icon_seven_login"};
}

}  // namespace zuvu_art
