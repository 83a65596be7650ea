// The backgrounds levels are played over, one texture each (a sheet of one picture, beside the
// other 2D textures): a calm, darker middle where the cards lie, the scene's features kept to the
// top and bottom edges so that the cards always read.
#include <cmath>
#include <string>

#include "tools/art/Art.h"

namespace zuvu_art {

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

Rgba Mix(Rgba a, Rgba b, float t) {
    const auto lerp = [t](uint8_t x, uint8_t y) {
        return static_cast<uint8_t>(std::lround(static_cast<float>(x) + (static_cast<float>(y) - x) * t));
    };
    return Rgba{lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b), 255};
}

// Top colour to the middle colour and back to the bottom colour, in bands of four pixels.
Painter Sky(Rgba top, Rgba middle, Rgba bottom) {
    Painter p(kWidth, kHeight);
    constexpr int kBand = 4;
    for (int y = 0; y < kHeight; y += kBand) {
        const float t = static_cast<float>(y) / kHeight;
        const Rgba c = t < 0.5f ? Mix(top, middle, t * 2) : Mix(middle, bottom, (t - 0.5f) * 2);
        p.RoundedRect(0, static_cast<float>(y), kWidth, kBand, 0, c);
    }
    return p;
}

// A soft lighter oval behind the desk.
void Glow(Painter& p, Rgba colour) {
    for (int i = 0; i < 6; ++i) {
        const float r = 300.0f - 36.0f * static_cast<float>(i);
        p.Circle(kWidth / 2.0f, kHeight * 0.42f, r, WithAlpha(colour, 10));
    }
}

// Rolling hills along the bottom edge.
void Hills(Painter& p, Rgba back, Rgba front) {
    p.Circle(90, 1060, 230, back);
    p.Circle(430, 1080, 260, back);
    p.Circle(270, 1120, 250, front);
    p.Circle(-40, 1130, 200, front);
    p.Circle(580, 1140, 210, front);
}

}  // namespace

void AddSceneMeadow(AtlasSheet& sheet, const Fonts&) {
    Painter p = Sky({84, 156, 120}, {34, 104, 70}, {30, 92, 60});
    Glow(p, {120, 200, 140});
    Hills(p, {44, 122, 70}, {56, 140, 78});
    // A few flowers on the hills and clouds along the top.
    for (int i = 0; i < 9; ++i) {
        const float x = 40.0f + 57.0f * static_cast<float>(i);
        const float y = 900.0f + 18.0f * static_cast<float>((i * 7) % 3);
        p.Circle(x, y, 6, i % 2 == 0 ? kCream : Rgba{250, 210, 90});
    }
    for (const auto& [x, y] : {Point{90, 60}, Point{400, 40}}) {
        p.Circle(x, y, 34, WithAlpha(kWhite, 70));
        p.Circle(x + 40, y + 8, 28, WithAlpha(kWhite, 70));
        p.Circle(x - 38, y + 10, 24, WithAlpha(kWhite, 70));
    }
    sheet.Add("scene", p);
}

void AddSceneLake(AtlasSheet& sheet, const Fonts&) {
    Painter p = Sky({96, 160, 204}, {30, 84, 120}, {22, 66, 100});
    Glow(p, {110, 180, 220});
    // Ripples in the lower third and a far shore under the top.
    for (int i = 0; i < 7; ++i) {
        const float y = 700.0f + 38.0f * static_cast<float>(i);
        const float x = 60.0f + static_cast<float>((i * 137) % 420);
        p.RoundedRect(x, y, 90, 6, 3, WithAlpha(kWhite, 40));
    }
    p.Circle(120, -40, 130, {40, 104, 84});
    p.Circle(330, -70, 150, {34, 94, 76});
    p.Circle(520, -30, 120, {40, 104, 84});
    // Reeds at the bottom corners.
    for (int i = 0; i < 6; ++i) {
        const float x = 14.0f + 12.0f * static_cast<float>(i);
        p.RoundedRect(x, 860.0f - 8.0f * static_cast<float>(i % 3), 5, 110, 2, {60, 120, 70});
        p.RoundedRect(kWidth - x - 5, 860.0f - 8.0f * static_cast<float>((i + 1) % 3), 5, 110, 2,
                      {60, 120, 70});
    }
    sheet.Add("scene", p);
}

void AddSceneAutumn(AtlasSheet& sheet, const Fonts&) {
    Painter p = Sky({214, 150, 90}, {120, 62, 44}, {92, 48, 36});
    Glow(p, {230, 160, 100});
    Hills(p, {140, 74, 40}, {160, 92, 46});
    // Falling leaves, thicker near the edges.
    const Rgba leaves[] = {{236, 160, 60}, {214, 96, 50}, {246, 200, 90}};
    for (int i = 0; i < 14; ++i) {
        const float x = i % 2 == 0 ? 20.0f + static_cast<float>((i * 29) % 90)
                                   : kWidth - 20.0f - static_cast<float>((i * 31) % 90);
        const float y = 40.0f + 64.0f * static_cast<float>(i);
        p.Polygon({{x, y - 12}, {x + 9, y}, {x, y + 12}, {x - 9, y}}, WithAlpha(leaves[i % 3], 200));
    }
    sheet.Add("scene", p);
}

void AddSceneNight(AtlasSheet& sheet, const Fonts&) {
    Painter p = Sky({40, 36, 90}, {44, 40, 96}, {28, 26, 64});
    Glow(p, {110, 96, 190});
    // Low on the left, clear of the in-play screen's top bar and key counter; the bite out of
    // it takes the sky's own colour there.
    const Rgba sky = p.At(168, 193);
    p.Circle(150, 205, 44, {250, 240, 200});
    p.Circle(168, 193, 40, sky);
    for (int i = 0; i < 24; ++i) {
        const float x = static_cast<float>((i * 211) % kWidth);
        const float y = i % 2 == 0 ? static_cast<float>((i * 53) % 200) + 10
                                   : 800.0f + static_cast<float>((i * 37) % 140);
        p.Circle(x, y, i % 3 == 0 ? 3.0f : 2.0f, WithAlpha(kCream, 200));
    }
    Hills(p, {36, 32, 74}, {30, 28, 62});
    sheet.Add("scene", p);
}

// The Christmas event's levels: a snowy evening.
void AddSceneSnow(AtlasSheet& sheet, const Fonts&) {
    Painter p = Sky({70, 96, 150}, {110, 140, 190}, {180, 200, 226});
    Glow(p, {220, 230, 250});
    for (int i = 0; i < 40; ++i) {
        const float x = static_cast<float>((i * 173) % kWidth);
        const float y = static_cast<float>((i * 97) % 900) + 20;
        p.Circle(x, y, i % 3 == 0 ? 5.0f : 3.0f, WithAlpha(kWhite, 220));
    }
    Hills(p, {214, 226, 240}, {236, 242, 250});
    sheet.Add("scene", p);
}

// The Valentine event's levels: a rosy dusk with hearts in the sky.
void AddSceneValentine(AtlasSheet& sheet, const Fonts&) {
    Painter p = Sky({250, 170, 196}, {248, 196, 210}, {255, 226, 230});
    Glow(p, {255, 236, 240});
    for (int i = 0; i < 12; ++i) {
        const float x = static_cast<float>((i * 211) % kWidth);
        const float y = i % 2 == 0 ? static_cast<float>((i * 53) % 200) + 20
                                   : 780.0f + static_cast<float>((i * 37) % 140);
        const float r = i % 3 == 0 ? 12.0f : 8.0f;
        p.Circle(x - r * 0.5f, y, r * 0.6f, WithAlpha(kWhite, 170));
        p.Circle(x + r * 0.5f, y, r * 0.6f, WithAlpha(kWhite, 170));
        p.Polygon({{x - r * 1.05f, y + r * 0.2f}, {x + r * 1.05f, y + r * 0.2f}, {x, y + r * 1.4f}},
                  WithAlpha(kWhite, 170));
    }
    Hills(p, {226, 132, 160}, {206, 104, 136});
    sheet.Add("scene", p);
}

std::set<std::string> LevelSceneNames() {
    return {"scene"};
}

}  // namespace zuvu_art
