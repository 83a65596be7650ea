// The wheels' sheet: the lottery wheel's disc of eight slots with its pointer, hub and cover,
// the spin button in its four looks, the super lottery's wheel and its two buttons, the frames,
// titles and help page of both screens, and the item pictures the slots show.
#include <cmath>
#include <string>

#include "tools/art/Art.h"

namespace zuvu_art {
namespace {

constexpr float kPi = 3.14159265f;

// Eight sectors round the centre, sector k (0-based) centred k × 45 degrees counter-clockwise
// from the top, where the pointer stands.
Painter Wheel(int size, const Rgba (&colours)[2], Rgba rim) {
    // The sectors stop 14 pixels short of the edge and the rim disc 2 pixels short. At size 640
    // that gives a centre of 320, sectors out to 306 and a rim band from 306 to 318.
    const float c = static_cast<float>(size) / 2;
    const float r = c - 14;
    Painter wheel(size, size);
    wheel.Circle(c, c, c - 2, rim);
    for (int k = 0; k < 8; ++k) {
        std::vector<Point> fan{{c, c}};
        // The y axis points down, so a falling angle turns counter-clockwise on screen: k = 0 is
        // at the top, k = 2 at the left.
        const float mid = -kPi / 2 - static_cast<float>(k) * kPi / 4;
        // Thirteen points make twelve chords of 3.75 degrees each. At radius 306 a chord strays
        // less than 0.2 pixels from the true arc, so the edge looks round.
        for (int s = 0; s <= 12; ++s) {
            const float a = mid - kPi / 8 + static_cast<float>(s) * (kPi / 4) / 12;
            fan.push_back({c + r * std::cos(a), c + r * std::sin(a)});
        }
        // The number of sectors must stay even, or the last and the first would touch in the same
        // colour.
        wheel.Polygon(fan, colours[k % 2]);
    }
    // Sixteen dots stand 22.5 degrees apart, so they fall in turn on the middle of a sector and on
    // a border between two. Their centres lie 8 pixels inside the edge, in the middle of the rim
    // band.
    for (int k = 0; k < 16; ++k) {
        const float a = static_cast<float>(k) * kPi / 8;
        wheel.Circle(c + (c - 8) * std::cos(a), c + (c - 8) * std::sin(a), 5, kCream);
    }
    return wheel;
}

// Points down, with its tip at (48, 116) near the bottom of the canvas.
Painter Pointer() {
    Painter pointer(96, 120);
    pointer.Polygon({{8, 10}, {88, 10}, {48, 116}}, kRedDark);
    pointer.Polygon({{16, 14}, {80, 14}, {48, 104}}, kRed);
    pointer.Circle(48, 30, 12, kCream);
    return pointer;
}

Painter Hub(const Fonts& fonts, const std::string& mark) {
    Painter hub(160, 160);
    hub.Circle(80, 82, 76, kGoldDark);
    hub.Circle(80, 80, 70, kGold);
    hub.Text(fonts.label, mark, 80, 80, kWhite);
    return hub;
}

// The face ends at y 108 and the dark shape at 120, which leaves a 12 pixel lip. Passing the same
// colour twice, as the pressed looks do, makes the lip merge into the face while the size stays
// the same.
Painter WideButton(Rgba main, Rgba dark) {
    Painter p(320, 120);
    p.RoundedRect(0, 8, 320, 112, 40, dark);
    p.RoundedRect(0, 0, 320, 108, 40, main);
    p.RoundedRect(16, 10, 288, 30, 15, WithAlpha(kWhite, 60));
    return p;
}

Painter Frame(Rgba edge, Rgba face) {
    Painter frame(128, 128);
    frame.RoundedRect(0, 0, 128, 128, 36, edge);
    frame.RoundedRect(10, 10, 108, 108, 28, face);
    return frame;
}

// The tails go first because the banner covers their inner 16 pixels. Everything shaped at the
// ends lies within the outer 36 pixels, inside the side borders of 60 given when it is added.
Painter Title(Rgba main, Rgba dark) {
    Painter title(256, 96);
    title.Polygon({{0, 24}, {36, 24}, {36, 92}, {18, 76}, {0, 92}}, dark);
    title.Polygon({{220, 24}, {256, 24}, {256, 92}, {238, 76}, {220, 92}}, dark);
    title.RoundedRect(20, 6, 216, 72, 14, main);
    return title;
}

}  // namespace

void AddLottery(AtlasSheet& sheet, const Fonts& fonts) {
    Painter white(8, 8);
    white.Fill(kWhite);
    sheet.Add("white", white, {2, 2, 2, 2});
    sheet.Add("lottery_frame", Frame(kPurpleDark, kPurple), {44, 44, 44, 44});
    sheet.Add("help_frame", Frame(kWood, kCream), {44, 44, 44, 44});
    sheet.Add("lottery_title", Title(kRed, kRedDark), {60, 30, 60, 30});
    sheet.Add("super_lottery_title", Title(kGold, kGoldDark), {60, 30, 60, 30});
    sheet.Add("button_close", CloseButton());
    const Rgba wheelColours[2] = {{255, 226, 150}, {250, 180, 110}};
    sheet.Add("wheel_disc", Wheel(640, wheelColours, kRedDark));
    const Rgba superColours[2] = {{190, 160, 240}, {120, 190, 240}};
    sheet.Add("super_wheel_disc", Wheel(640, superColours, kGoldDark));
    sheet.Add("wheel_pointer", Pointer());
    sheet.Add("wheel_hub", Hub(fonts, "GO"));
    Painter shadow(64, 64);
    shadow.Circle(32, 32, 31, WithAlpha(kInk, 150));
    sheet.Add("wheel_shadow", shadow);
    sheet.Add("btn_spin", WideButton(kGreen, kGreenDark));
    sheet.Add("btn_spin_press", WideButton(kGreenDark, kGreenDark));
    sheet.Add("btn_spin_gray", WideButton(kGray, kGrayDark));
    sheet.Add("btn_spin_gray_press", WideButton(kGrayDark, kGrayDark));
    sheet.Add("btn_one_turn", WideButton(kBlue, kBlueDark));
    sheet.Add("btn_five_turn", WideButton(kRed, kRedDark));
    Painter help(96, 96);
    help.Circle(48, 50, 44, kBlueDark);
    help.Circle(48, 46, 42, kBlue);
    help.Text(fonts.label, "?", 48, 46, kWhite);
    sheet.Add("btn_help", help);
    Painter back(96, 96);
    back.Circle(48, 50, 44, kGreenDark);
    back.Circle(48, 46, 42, kGreen);
    back.Polygon({{30, 46}, {58, 26}, {58, 66}}, kWhite);
    sheet.Add("btn_back", back);
    Painter tag(160, 80);
    tag.RoundedRect(0, 0, 160, 80, 24, kRed);
    sheet.Add("offer_tag", tag, {30, 30, 30, 30});
    // These two flags must match the ones LotteryNames passes to ItemPictureNames, or the listed
    // names and the pictures part ways.
    AddItemPictures(sheet, fonts, false, true);
}

// A picture added to or dropped from AddLottery needs the same change here.
std::set<std::string> LotteryNames() {
    std::set<std::string> names{
        "white",        "lottery_frame", "help_frame",       "lottery_title", "super_lottery_title",
        "button_close", "wheel_disc",    "super_wheel_disc", "wheel_pointer", "wheel_hub",
        "wheel_shadow", "btn_spin",      "btn_spin_press",   "btn_spin_gray", "btn_spin_gray_press",
        "btn_one_turn", "btn_five_turn", "btn_help",         "btn_back",      "offer_tag"};
    const std::set<std::string> items = ItemPictureNames(false, true);
    names.insert(items.begin(), items.end());
    return names;
}

}  // namespace zuvu_art
