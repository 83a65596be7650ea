// The farm scenes' sheets: the ground (grass, soil fields, paths, water), every building at each
// of its levels, the scaffold of a construction and the sign of a plot not yet built, the crops in
// their three growth looks, trees, bushes, fences, rocks, the bird and the scene-change arrows.
// Pictures are drawn at 100 pixels a world unit; standing ones stand on their bottom edge.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "tools/art/Art.h"

namespace zuvu_art {

namespace {

struct BuildingLook {
    const char* name;
    int levels;
    Rgba wall;
    Rgba roof;
};

constexpr Rgba kGrass{118, 178, 72};
constexpr Rgba kGrassDark{88, 148, 56};
constexpr Rgba kSoil{150, 104, 66};
constexpr Rgba kSoilDark{118, 80, 50};
constexpr Rgba kSand{222, 196, 140};
constexpr Rgba kWater{78, 152, 214};
constexpr Rgba kStone{170, 170, 164};
constexpr Rgba kLeaf{64, 140, 60};
constexpr Rgba kLeafDark{44, 104, 46};

const std::vector<BuildingLook>& Area1Buildings() {
    static const std::vector<BuildingLook> looks{
        {"farmhouse", 4, {236, 222, 196}, {196, 70, 58}},    {"barn", 3, {196, 64, 52}, {120, 60, 44}},
        {"mill", 3, {226, 214, 186}, {122, 82, 56}},         {"well", 4, {170, 170, 164}, {122, 82, 56}},
        {"greenhouse", 3, {190, 230, 230}, {120, 180, 190}}, {"coop", 3, {230, 190, 110}, {160, 90, 50}},
        {"pond", 4, {78, 152, 214}, {60, 120, 70}},
    };
    return looks;
}

const std::vector<BuildingLook>& Area2Buildings() {
    static const std::vector<BuildingLook> looks{
        {"dock", 4, {160, 112, 72}, {110, 76, 50}},    {"orchard_house", 3, {240, 228, 200}, {70, 130, 80}},
        {"bakery", 3, {240, 210, 170}, {180, 90, 50}}, {"dairy", 4, {245, 245, 240}, {70, 110, 170}},
        {"market", 3, {240, 220, 120}, {210, 80, 70}}, {"lighthouse", 3, {245, 245, 245}, {214, 69, 69}},
    };
    return looks;
}

struct CropLook {
    const char* name;
    Rgba ripe;
};

const std::vector<CropLook>& Crops() {
    static const std::vector<CropLook> crops{{"wheat", {236, 196, 80}},
                                             {"corn", {248, 214, 60}},
                                             {"pumpkin", {236, 128, 40}},
                                             {"berries", {200, 40, 70}}};
    return crops;
}

Rgba Darker(Rgba c, float f) {
    return Rgba{static_cast<uint8_t>(c.r * f), static_cast<uint8_t>(c.g * f), static_cast<uint8_t>(c.b * f),
                c.a};
}

// A square tile with speckles of a second colour, the same on every run.
Painter Ground(int size, Rgba main, Rgba speck, int specks) {
    Painter p(size, size);
    p.Fill(main);
    uint32_t seed = 12345;
    for (int i = 0; i < specks; ++i) {
        seed = seed * 1103515245u + 12345u;
        const float x = static_cast<float>(seed % static_cast<uint32_t>(size));
        seed = seed * 1103515245u + 12345u;
        const float y = static_cast<float>(seed % static_cast<uint32_t>(size));
        p.Circle(x, y, 2.5f, speck);
    }
    return p;
}

Painter Field() {
    Painter p(256, 256);
    p.RoundedRect(0, 0, 256, 256, 24, kSoilDark);
    p.RoundedRect(6, 6, 244, 244, 20, kSoil);
    for (int i = 0; i < 7; ++i) p.RoundedRect(18, 22.0f + i * 32, 220, 10, 5, kSoilDark);
    return p;
}

// A building of that look at a level: a foundation at 0, then a house that grows a floor, a
// chimney and a flag as it rises.
Painter Building(const BuildingLook& look, int level) {
    Painter p(256, 256);
    const Rgba wall = look.wall, roof = look.roof;
    // Shadow on the ground.
    p.RoundedRect(24, 226, 208, 26, 13, Rgba{0, 0, 0, 60});
    if (level == 0) {
        p.RoundedRect(40, 200, 176, 40, 8, kStone);
        p.RoundedRect(48, 206, 160, 10, 5, Darker(kStone, 0.8f));
        p.RoundedRect(60, 170, 24, 40, 4, kWood);
        p.RoundedRect(172, 176, 24, 34, 4, kWood);
        return p;
    }
    // The highest roof still ends inside the picture.
    const float top = 150.0f - 26.0f * static_cast<float>(level);
    const float left = 48 - 6.0f * level, width = 160 + 12.0f * level;
    p.RoundedRect(left, top, width, 236 - top, 6, Darker(wall, 0.85f));
    p.RoundedRect(left + 6, top + 4, width - 12, 228 - top, 4, wall);
    p.Polygon({{left - 14, top + 8}, {128, top - 70}, {left + width + 14, top + 8}}, roof);
    p.Polygon({{left - 14, top + 8}, {128, top - 70}, {128, top - 58}, {left + 2, top + 8}},
              Darker(roof, 0.8f));
    // Door and windows.
    p.RoundedRect(110, 184, 36, 52, 6, kWood);
    for (int row = 0; row < level; ++row) {
        const float y = top + 28 + row * 34.0f;
        if (y > 170) break;
        p.RoundedRect(left + 20, y, 28, 24, 4, Rgba{120, 180, 230});
        p.RoundedRect(left + width - 48, y, 28, 24, 4, Rgba{120, 180, 230});
    }
    if (level >= 2) p.RoundedRect(left + width - 56, top - 50, 18, 40, 3, Darker(kStone, 0.7f));
    if (level >= 3) {
        p.RoundedRect(left + 24, top - 40, 4, 40, 2, kInk);
        p.Polygon({{left + 28, top - 40}, {left + 56, top - 31}, {left + 28, top - 22}}, kGold);
    }
    return p;
}

Painter Scaffold() {
    Painter p(256, 256);
    for (int i = 0; i < 4; ++i) p.RoundedRect(30.0f + i * 62, 40, 10, 200, 4, kWood);
    for (int i = 0; i < 4; ++i) p.RoundedRect(24, 60.0f + i * 50, 208, 10, 4, Darker(kWood, 1.2f));
    p.Polygon({{40, 230}, {48, 230}, {220, 60}, {212, 60}}, Darker(kWood, 0.8f));
    return p;
}

Painter Sign() {
    Painter p(128, 128);
    p.RoundedRect(58, 50, 12, 76, 4, kWood);
    p.RoundedRect(14, 18, 100, 52, 10, Darker(kWood, 1.25f));
    p.RoundedRect(20, 24, 88, 40, 8, kCream);
    p.Polygon(Star(64, 44, 16, 7), kGold);
    return p;
}

// A plant of a crop at a phase (0 sprout, 1 growing, 2 ripe).
Painter Plant(const CropLook& crop, int phase) {
    Painter p(96, 128);
    const float height = 30.0f + 40.0f * phase;
    p.RoundedRect(44, 124 - height, 8, height, 4, kLeafDark);
    p.Polygon({{48, 124 - height * 0.4f}, {20, 124 - height * 0.7f}, {48, 124 - height * 0.55f}}, kLeaf);
    p.Polygon({{48, 124 - height * 0.5f}, {76, 124 - height * 0.8f}, {48, 124 - height * 0.65f}}, kLeaf);
    if (phase == 0) return p;
    const Rgba head = phase == 2 ? crop.ripe : Rgba{150, 200, 90};
    const float r = phase == 2 ? 18 : 12;
    p.Circle(48, 124 - height, r, head);
    p.Circle(48 - r / 3, 124 - height - r / 3, r / 3, WithAlpha(kWhite, 80));
    return p;
}

Painter Tree() {
    Painter p(192, 256);
    p.RoundedRect(84, 150, 24, 104, 8, kWood);
    p.Circle(96, 110, 70, kLeafDark);
    p.Circle(80, 96, 56, kLeaf);
    p.Circle(124, 120, 40, kLeaf);
    return p;
}

Painter Bush() {
    Painter p(128, 96);
    p.Circle(40, 60, 34, kLeafDark);
    p.Circle(84, 56, 38, kLeaf);
    p.Circle(64, 40, 30, kLeaf);
    return p;
}

Painter Fence() {
    Painter p(256, 64);
    for (int i = 0; i < 5; ++i) p.RoundedRect(8.0f + i * 58, 4, 12, 58, 4, Darker(kWood, 1.3f));
    p.RoundedRect(0, 16, 256, 10, 4, Darker(kWood, 1.2f));
    p.RoundedRect(0, 40, 256, 10, 4, Darker(kWood, 1.2f));
    return p;
}

Painter Rock() {
    Painter p(96, 64);
    p.Polygon({{6, 62}, {20, 20}, {52, 6}, {84, 24}, {92, 62}}, kStone);
    p.Polygon({{20, 20}, {52, 6}, {60, 20}, {28, 30}}, WithAlpha(kWhite, 70));
    return p;
}

Painter Bird() {
    Painter p(64, 32);
    p.Polygon({{2, 8}, {32, 24}, {62, 8}, {32, 18}}, kInk);
    return p;
}

Painter Arrow(bool back) {
    Painter p(128, 128);
    p.Circle(64, 64, 60, kGoldDark);
    p.Circle(64, 62, 54, kGold);
    if (back) {
        p.Polygon({{96, 50}, {56, 50}, {56, 30}, {24, 64}, {56, 98}, {56, 78}, {96, 78}}, kWhite);
    } else {
        p.Polygon({{32, 50}, {72, 50}, {72, 30}, {104, 64}, {72, 98}, {72, 78}, {32, 78}}, kWhite);
    }
    return p;
}

// Over a building whose construction waits for a tap: a golden badge with a white tick.
Painter TapMark() {
    Painter p(96, 112);
    p.Polygon({{34, 84}, {62, 84}, {48, 108}}, kGoldDark);
    p.Circle(48, 46, 44, kGoldDark);
    p.Circle(48, 44, 39, kGold);
    p.Polygon({{26, 46}, {36, 36}, {44, 46}, {64, 24}, {74, 34}, {44, 64}}, kWhite);
    return p;
}

void AddShared(AtlasSheet& sheet) {
    sheet.Add("ground_grass", Ground(256, kGrass, kGrassDark, 90));
    sheet.Add("ground_field", Field());
    sheet.Add("ground_path", Ground(128, kSand, Darker(kSand, 0.9f), 30));
    sheet.Add("ground_water", Ground(256, kWater, Darker(kWater, 1.15f), 40));
    sheet.Add("scaffold", Scaffold());
    sheet.Add("plot_sign", Sign());
    sheet.Add("tap_mark", TapMark());
    sheet.Add("tree", Tree());
    sheet.Add("bush", Bush());
    sheet.Add("fence", Fence());
    sheet.Add("rock", Rock());
    sheet.Add("bird", Bird());
    sheet.Add("img_scene_arrow_1", Arrow(false));
    sheet.Add("img_scene_arrow_2", Arrow(true));
}

void AddBuildings(AtlasSheet& sheet, const std::vector<BuildingLook>& looks) {
    for (const BuildingLook& look : looks) {
        for (int level = 0; level < look.levels; ++level) {
            sheet.Add(std::string(look.name) + "_" + std::to_string(level), Building(look, level));
        }
    }
}

void AddCrops(AtlasSheet& sheet) {
    static const char* kPhases[] = {"min", "one", "max"};
    for (const CropLook& crop : Crops()) {
        for (int phase = 0; phase < 3; ++phase) {
            sheet.Add(std::string(crop.name) + "_" + kPhases[phase], Plant(crop, phase));
        }
    }
}

}  // namespace

void AddFarmArea1(AtlasSheet& sheet, const Fonts&) {
    AddShared(sheet);
    AddBuildings(sheet, Area1Buildings());
    AddCrops(sheet);
}

void AddFarmArea2(AtlasSheet& sheet, const Fonts&) {
    AddShared(sheet);
    AddBuildings(sheet, Area2Buildings());
    AddCrops(sheet);
}

std::set<std::string> FarmSceneNames() {
    std::set<std::string> names{"ground_grass",      "ground_field",      "scaffold", "plot_sign",
                                "img_scene_arrow_1", "img_scene_arrow_2", "tap_mark"};
    for (const auto* list : {&Area1Buildings(), &Area2Buildings()}) {
        for (const BuildingLook& look : *list) {
            for (int level = 0; level < look.levels; ++level)
                names.insert(std::string(look.name) + "_" + std::to_string(level));
        }
    }
    for (const CropLook& crop : Crops()) {
        for (const char* phase : {"_min", "_one", "_max"}) names.insert(std::string(crop.name) + phase);
    }
    return names;
}

}  // namespace zuvu_art
