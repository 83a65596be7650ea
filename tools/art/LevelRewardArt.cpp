// The level-reward sheet: the closed and the opened treasure box, its glow, the key and the small
// pictures of the four items a box pays.
#include <string>

#include "tools/art/Art.h"

namespace zuvu_art {

namespace {

// Both looks share one 150 by 130 canvas and the same body, so one can replace the other without a
// shift. The open lid ends at y 38, which leaves a 12 pixel gap above the body.
Painter Box(bool open) {
    Painter p(150, 130);
    p.RoundedRect(10, 50, 130, 76, 12, kWood);
    p.RoundedRect(16, 56, 118, 64, 10, WithAlpha(kGoldDark, 220));
    if (open) {
        p.RoundedRect(10, 4, 130, 34, 12, kWood);
        p.Circle(75, 60, 26, WithAlpha(kGold, 230));
        p.Circle(75, 60, 16, WithAlpha(kWhite, 150));
    } else {
        p.RoundedRect(6, 28, 138, 34, 12, kWood);
        // The clasp comes last because it lies across both the lid, which ends at y 62, and the
        // body below it.
        p.RoundedRect(66, 44, 18, 30, 5, kGold);
    }
    return p;
}

// The dark disc sits 2 pixels lower and is 1 pixel larger, so it shows as a rim at the bottom.
Painter Small(Rgba main, Rgba dark, const Fonts& fonts, const char* mark) {
    Painter p(64, 64);
    p.Circle(32, 34, 30, dark);
    p.Circle(32, 32, 29, main);
    p.Text(fonts.corner, mark, 32, 32, kWhite);
    return p;
}

}  // namespace

void AddLevelReward(AtlasSheet& sheet, const Fonts& fonts) {
    sheet.Add("img_box_closed", Box(false));
    sheet.Add("img_box_open", Box(true));
    Painter light(160, 160);
    // Nine discs with radii 78, 70 and so on down to 14 add up where they overlap: about 9 percent
    // opaque at the rim, about 56 percent in the centre.
    for (float r = 78; r > 10; r -= 8) light.Circle(80, 80, r, WithAlpha(kGold, 22));
    sheet.Add("img_box_light", light);
    Painter key(64, 64);
    key.Circle(20, 32, 14, kGold);
    key.Circle(20, 32, 6, kCream);
    key.RoundedRect(30, 28, 30, 8, 3, kGold);
    key.RoundedRect(48, 34, 6, 12, 2, kGold);
    sheet.Add("img_level_key", key);
    sheet.Add("img_coins_small", Small(kGold, kGoldDark, fonts, "$"));
    sheet.Add("img_wild_small", Small(kPurple, kPurpleDark, fonts, "W"));
    sheet.Add("img_back_small", Small(kBlue, kBlueDark, fonts, "U"));
    sheet.Add("img_ticket_small", Small(kRed, kRedDark, fonts, "T"));
}

// Has to list exactly what AddLevelReward adds.
std::set<std::string> LevelRewardNames() {
    return {"img_box_closed",  "img_box_open",   "img_box_light",  "img_level_key",
            "img_coins_small", "img_wild_small", "img_back_small", "img_ticket_small"};
}

}  // namespace zuvu_art
