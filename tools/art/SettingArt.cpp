// The settings sheet: the switch of the settings dialog (track, filled part, handle), the menu
// icons, and the language dialog's boxes and check mark.
#include <array>

#include "tools/art/Art.h"

namespace zuvu_art {

void AddSetting(AtlasSheet& sheet, const Fonts& fonts) {
    // The switch: a rounded track, its green filled part drawn over it, and a round handle.
    const std::array<int, 4> trackBorder{30, 30, 30, 30};
    Painter gray(72, 64);
    gray.RoundedRect(0, 0, 72, 64, 30, kGrayDark);
    gray.RoundedRect(3, 3, 66, 58, 27, kGray);
    sheet.Add("switch_gray", gray, trackBorder);
    Painter green(72, 64);
    green.RoundedRect(0, 0, 72, 64, 30, kGreenDark);
    green.RoundedRect(3, 3, 66, 58, 27, kGreen);
    sheet.Add("switch_green", green, trackBorder);
    Painter handle(64, 64);
    handle.Circle(32, 33, 30, WithAlpha(kInk, 90));
    handle.Circle(32, 31, 28, kWhite);
    sheet.Add("switch_handle", handle);

    // The language list: a plain box and the chosen one, framed in green.
    const std::array<int, 4> boxBorder{24, 24, 24, 24};
    Painter box(72, 72);
    box.FramedRect(0, 0, 72, 72, kRadius, 4, kLine, kCream);
    sheet.Add("img_language_box", box, boxBorder);
    Painter checked(72, 72);
    checked.FramedRect(0, 0, 72, 72, kRadius, 6, kGreen, kCream);
    sheet.Add("img_language_check_box", checked, boxBorder);
    Painter tick(64, 64);
    tick.Circle(32, 32, 30, kGreen);
    tick.Polygon({{16, 33}, {22, 27}, {29, 34}, {44, 18}, {50, 24}, {29, 46}}, kWhite);
    sheet.Add("check_gou", tick);

    // Menu icons drawn with a letter or sign on a coloured disc.
    struct Icon {
        const char* name;
        Rgba colour;
        const char* sign;
    };
    const Icon icons[] = {
        {"icon_music", kPurple, "\u266B"}, {"icon_sound", kBlue, "\u266A"},
        {"icon_bell", kGold, "!"},         {"icon_language", kGreen, "A"},
        {"icon_restore", kBlue, "\u21BB"}, {"icon_rate", kGold, "\u2605"},
        {"icon_mail", kRed, "@"},          {"icon_card_back", kWood, "\u2660"},
    };
    for (const Icon& icon : icons) {
        Painter p(80, 80);
        p.Circle(40, 42, 38, WithAlpha(kInk, 80));
        p.Circle(40, 40, 37, icon.colour);
        p.Text(fonts.label, icon.sign, 40, 40, kWhite);
        sheet.Add(icon.name, p);
    }
}

std::set<std::string> SettingNames() {
    return {"switch_gray",      "switch_green",           "switch_handle",
            "img_language_box", "img_language_check_box", "check_gou"};
}

}  // namespace zuvu_art
