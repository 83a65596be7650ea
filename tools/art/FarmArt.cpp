// The farm sheet: the task rows (card, step marks, progress bar, completion mark), the frames of
// the farm dialogs' counters and pictures, the harvest basket and its light, and one icon for each
// task, building and crop of the tables.
#include <string>

#include "tools/art/Art.h"

namespace zuvu_art {

namespace {

constexpr Rgba kSky{118, 186, 230};
constexpr Rgba kLeaf{96, 170, 72};
constexpr Rgba kLeafDark{58, 118, 44};
constexpr Rgba kWheat{236, 196, 92};
constexpr Rgba kRoof{196, 78, 60};
constexpr Rgba kWall{246, 226, 190};

struct Place {
    const char* name;
    Rgba roof;
    const char* sign;
};

// The tables' buildings: one picture serves its task and its building.
constexpr Place kPlaces[] = {
    {"farmhouse", kRoof, "H"},     {"barn", kRedDark, "B"},     {"mill", kWood, "M"},
    {"well", kBlue, "W"},          {"greenhouse", kGreen, "G"}, {"coop", kGold, "C"},
    {"pond", kSky, "P"},           {"dock", kBlueDark, "D"},    {"orchard_house", kLeafDark, "O"},
    {"bakery", kGoldDark, "K"},    {"dairy", kPurple, "Y"},     {"market", kRed, "$"},
    {"lighthouse", kRedDark, "L"},
};

// A little house on a green tile, its roof in the building's colour and its letter on the door.
Painter House(const Fonts& fonts, Rgba roof, const char* sign) {
    Painter p(128, 128);
    p.RoundedRect(4, 6, 120, 118, 24, kLeafDark);
    p.RoundedRect(4, 2, 120, 116, 24, kLeaf);
    p.RoundedRect(28, 56, 72, 54, 6, kWall);
    p.Polygon({{18, 60}, {64, 18}, {110, 60}}, roof);
    p.RoundedRect(50, 70, 28, 40, 6, WithAlpha(kInk, 200));
    p.Text(fonts.label, sign, 64, 90, kWhite);
    return p;
}

struct Crop {
    const char* name;
    Rgba colour;
    Rgba dark;
};

constexpr Crop kCrops[] = {
    {"crop_wheat", kWheat, kGoldDark},
    {"crop_corn", {250, 210, 60}, {196, 150, 20}},
    {"crop_pumpkin", {236, 128, 40}, {176, 82, 20}},
    {"crop_berries", {170, 60, 120}, {110, 30, 80}},
};

Painter CropPicture(const Crop& crop) {
    Painter p(96, 96);
    p.Circle(48, 52, 40, crop.dark);
    p.Circle(48, 48, 38, crop.colour);
    p.Circle(36, 36, 10, WithAlpha(kWhite, 90));
    p.Polygon({{44, 12}, {52, 12}, {60, 2}, {50, 4}}, kLeafDark);
    return p;
}

}  // namespace

void AddFarm(AtlasSheet& sheet, const Fonts& fonts) {
    // The row card: cream with a wooden rim, sliced.
    const std::array<int, 4> cardBorder{28, 28, 28, 28};
    Painter card(96, 96);
    card.FramedRect(0, 0, 96, 96, 24, 5, kWood, kCream);
    sheet.Add("task_card", card, cardBorder);
    Painter frame(96, 96);
    frame.FramedRect(0, 0, 96, 96, 20, 4, kLine, kPaper);
    sheet.Add("icon_frame", frame, {24, 24, 24, 24});
    Painter counter(96, 64);
    counter.FramedRect(0, 0, 96, 64, 30, 4, kWood, kPaper);
    sheet.Add("counter", counter, {30, 30, 30, 30});

    // The construction bar and its green fill.
    Painter bar(64, 32);
    bar.RoundedRect(0, 0, 64, 32, 15, kGrayDark);
    sheet.Add("task_bar", bar, {15, 15, 15, 15});
    Painter fill(64, 32);
    fill.RoundedRect(0, 0, 64, 32, 15, kGreen);
    fill.RoundedRect(4, 3, 56, 10, 5, WithAlpha(kWhite, 70));
    sheet.Add("task_bar_fill", fill, {15, 15, 15, 15});

    // A step mark and its tick; the completion mark that fills in.
    Painter mark(40, 40);
    mark.Circle(20, 20, 18, kLine);
    mark.Circle(20, 20, 14, kPaper);
    sheet.Add("task_mark", mark);
    Painter check(40, 40);
    check.Circle(20, 20, 18, kGreen);
    check.Polygon({{10, 21}, {14, 17}, {18, 21}, {28, 11}, {32, 15}, {18, 29}}, kWhite);
    sheet.Add("task_check", check);
    Painter done(112, 112);
    done.Circle(56, 58, 52, kGreenDark);
    done.Circle(56, 55, 50, kGreen);
    done.Polygon({{28, 58}, {38, 48}, {50, 60}, {78, 32}, {88, 42}, {50, 80}}, kWhite);
    sheet.Add("task_done", done);

    // The harvest basket and the light behind it.
    Painter basket(192, 160);
    basket.RoundedRect(16, 60, 160, 96, 26, kWood);
    basket.RoundedRect(24, 66, 144, 80, 22, {160, 112, 72});
    basket.Ring(96, 70, 64, 10, kWood, 180, 360);
    sheet.Add("basket", basket);
    Painter light(128, 128);
    for (int r = 62; r > 0; r -= 6)
        light.Circle(64, 64, r, WithAlpha(kWhite, static_cast<uint8_t>(20 + (62 - r) * 2)));
    sheet.Add("light", light);

    for (const Place& place : kPlaces) {
        const std::string name = place.name;
        sheet.Add("task_" + name, House(fonts, place.roof, place.sign));
        sheet.Add("building_" + name, House(fonts, place.roof, place.sign));
    }
    for (const Crop& crop : kCrops) sheet.Add(crop.name, CropPicture(crop));
}

std::set<std::string> FarmNames() {
    std::set<std::string> names{"task_card", "icon_frame", "counter",   "task_bar", "task_bar_fill",
                                "task_mark", "task_check", "task_done", "basket",   "light"};
    for (const Place& place : kPlaces) {
        names.insert(std::string("task_") + place.name);
        names.insert(std::string("building_") + place.name);
    }
    for (const Crop& crop : kCrops) names.insert(crop.name);
    return names;
}

}  // namespace zuvu_art
