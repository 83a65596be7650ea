// The seven-day login sheet: the top and bottom of each day's box in seven colours, the claim
// buttons (green for a due day, blue for a passed one), the big coin pile and the item pictures.
#include <array>
#include <string>

#include "tools/art/Art.h"

namespace zuvu_art {

// Both functions take the same pair of flags, and a sheet must pass equal values to each, or the
// names it expects will not match the pictures it draws. This sheet passes true, false; the shop
// sheet passes false, true.
void AddItemPictures(AtlasSheet& sheet, const Fonts& fonts, bool big, bool small);
std::set<std::string> ItemPictureNames(bool big, bool small);

namespace {

// Index 0 is day 1. AddSevenDay takes its day count from this array, but SevenDayNames counts to a
// literal 7, so a change of length must be made in both.
constexpr std::array<Rgba, 7> kDayColours{{kGreen, kBlue, kPurple, kGold, kRed, kGreenDark, kGoldDark}};

// The dark shape goes down first and reaches y 64, while the main one ends at 58, which leaves a
// 6-pixel dark lip along the bottom.
Painter DayButton(Rgba main, Rgba dark) {
    Painter p(96, 64);
    p.RoundedRect(0, 4, 96, 60, 20, dark);
    p.RoundedRect(0, 0, 96, 58, 20, main);
    p.RoundedRect(8, 6, 80, 16, 8, WithAlpha(kWhite, 80));
    return p;
}

}  // namespace

void AddSevenDay(AtlasSheet& sheet, const Fonts& fonts) {
    for (size_t i = 0; i < kDayColours.size(); ++i) {
        const std::string day = std::to_string(i + 1);
        Painter top(96, 40);
        top.RoundedRect(0, 0, 96, 40, 14, kDayColours[i]);
        top.RoundedRect(6, 6, 84, 10, 5, WithAlpha(kWhite, 90));
        sheet.Add("img_top_box_" + day, top, {16, 16, 16, 16});
        Painter bottom(96, 96);
        bottom.FramedRect(0, 0, 96, 96, 18, 5, kDayColours[i], kCream);
        sheet.Add("img_bottom_box_" + day, bottom, {24, 24, 24, 24});
    }
    sheet.Add("btn_green", DayButton(kGreen, kGreenDark), {22, 22, 22, 22});
    sheet.Add("btn_blue", DayButton(kBlue, kBlueDark), {22, 22, 22, 22});
    sheet.Add("btn_blue_press", DayButton(kBlueDark, kInk), {22, 22, 22, 22});
    // This cannot be the shop's CoinPile(int), which is local to its own source file.
    sheet.Add("img_coins_big", CoinPile());
    Painter mark(64, 64);
    mark.Circle(32, 32, 30, kGreen);
    mark.Polygon({{16, 32}, {27, 44}, {48, 20}, {52, 25}, {27, 52}, {12, 37}}, kWhite);
    sheet.Add("img_claimed", mark);
    AddItemPictures(sheet, fonts, true, false);
}

std::set<std::string> SevenDayNames() {
    std::set<std::string> names = ItemPictureNames(true, false);
    for (int day = 1; day <= 7; ++day) {
        names.insert("img_top_box_" + std::to_string(day));
        names.insert("img_bottom_box_" + std::to_string(day));
    }
    names.insert({"btn_green", "btn_blue", "btn_blue_press", "img_coins_big", "img_claimed"});
    return names;
}

}  // namespace zuvu_art
