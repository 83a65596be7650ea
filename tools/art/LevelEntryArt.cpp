// The level screens' sheet: the ticket and the level-reward key of the entry dialog, the red line
// over a price paid by ticket, the three level pictures, the banners between boards and of the
// final summary with its two bursts of stars, and the event items.
#include <string>

#include "tools/art/Art.h"

namespace zuvu_art {

void AddLevelEntry(AtlasSheet& sheet, const Fonts& fonts) {
    Painter key(64, 96);
    key.Ring(32, 24, 18, 8, kGold);
    key.RoundedRect(28, 40, 8, 50, 3, kGold);
    key.RoundedRect(36, 70, 14, 7, 2, kGold);
    key.RoundedRect(36, 82, 10, 7, 2, kGold);
    sheet.Add("icon_key", key);

    Painter line(160, 12);
    line.RoundedRect(0, 2, 160, 8, 4, kRed);
    sheet.Add("red_line", line);

    // The level pictures: a hill under a sky, in three moods.
    const Rgba skies[] = {kBlue, kPurple, kGold};
    for (int i = 0; i < 3; ++i) {
        Painter picture(320, 200);
        picture.RoundedRect(0, 0, 320, 200, kRadius, skies[i]);
        picture.Circle(250, 60, 28, kCream);
        picture.Circle(90, 260, 150, kGreen);
        picture.Circle(260, 280, 140, kGreenDark);
        picture.Text(fonts.rank, "\u2660", 160, 100, kWhite);
        sheet.Add("entrance_" + std::to_string(i + 1), picture);
    }

    // A framed plate with a word on it: the ticket and the two banners.
    const auto plate = [&](const char* name, int w, int h, float radius, Rgba dark, Rgba main, TTF_Font* font,
                           const char* word) {
        Painter p(w, h);
        p.RoundedRect(0, 0, static_cast<float>(w), static_cast<float>(h), radius, dark);
        p.RoundedRect(4, 4, static_cast<float>(w - 8), static_cast<float>(h - 8), radius - 3, main);
        p.Text(font, word, static_cast<float>(w) / 2, static_cast<float>(h) / 2, kWhite);
        sheet.Add(name, p);
    };
    plate("icon_ticket", 96, 64, 10, kGoldDark, kGold, fonts.label, "T");
    plate("banner_great", 480, 140, 30, kGoldDark, kGold, fonts.rank, "GREAT!");
    plate("banner_well_done", 480, 140, 30, kGreenDark, kGreen, fonts.rank, "WELL DONE");

    // The burst of stars either side of the final summary's banner.
    Painter burst(200, 200);
    burst.Circle(100, 100, 70, WithAlpha(kGold, 60));
    burst.Polygon(Star(100, 100, 60, 24), kGold);
    burst.Polygon(Star(100, 100, 34, 14), kCream);
    burst.Polygon(Star(36, 44, 22, 9), kWhite);
    burst.Polygon(Star(166, 150, 18, 7), kWhite);
    burst.Polygon(Star(160, 40, 12, 5), kGold);
    sheet.Add("img_celebration", burst);

    Painter egg(64, 80);
    egg.Circle(32, 48, 28, kCream);
    egg.Circle(32, 30, 22, kCream);
    egg.Circle(24, 44, 5, kGold);
    egg.Circle(40, 56, 4, kRed);
    sheet.Add("img_egg", egg);
    Painter seed(64, 64);
    seed.Circle(32, 36, 22, kWood);
    seed.Polygon({{32, 4}, {44, 22}, {32, 18}, {20, 22}}, kGreen);
    sheet.Add("img_seed", seed);
}

std::set<std::string> LevelEntryNames() {
    return {"icon_ticket",  "icon_key",         "red_line", "entrance_1", "entrance_2",     "entrance_3",
            "banner_great", "banner_well_done", "img_egg",  "img_seed",   "img_celebration"};
}

}  // namespace zuvu_art
