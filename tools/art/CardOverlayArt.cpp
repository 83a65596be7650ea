// What the card views lay over or under a card: the drop shadow, the hint glow, the sun lock, the
// combo lamp and its glow, the combo bar's glow, the particle dot, and the special cards' marks.
#include "tools/art/Art.h"

namespace zuvu_art {

namespace {

constexpr int kW = 150, kH = 210;

}  // namespace

void AddCardOverlays(AtlasSheet& sheet, const Fonts& fonts) {
    Painter shadow(kW, kH);
    // Opaque here, softer at the rim; the shadow's image colour makes it see-through.
    shadow.RoundedRect(0, 0, kW, kH, kRadius, Rgba{0, 0, 0, 150});
    shadow.RoundedRect(6, 6, kW - 12, kH - 12, kRadius, Rgba{0, 0, 0, 255});
    sheet.Add("poker_shadow", shadow);

    // A glowing edge around the card, open in the middle.
    Painter hint(kW + 20, kH + 20);
    const Rgba glow = WithAlpha(kGold, 230);
    hint.RoundedRect(0, 0, kW + 20, 12, 6, glow);
    hint.RoundedRect(0, kH + 8, kW + 20, 12, 6, glow);
    hint.RoundedRect(0, 0, 12, kH + 20, 6, glow);
    hint.RoundedRect(kW + 8, 0, 12, kH + 20, 6, glow);
    sheet.Add("poker_hint", hint);

    Painter sun(kW, kH);
    sun.RoundedRect(0, 0, kW, kH, kRadius, Rgba{255, 196, 60, 120});
    sun.Circle(kW / 2.0f, kH / 2.0f, 40, kGold);
    sun.Polygon(Star(kW / 2.0f, kH / 2.0f, 58, 34), WithAlpha(kGold, 200));
    sun.Circle(kW / 2.0f, kH / 2.0f, 30, Rgba{255, 226, 120});
    sheet.Add("poker_sun_lock", sun);

    Painter lamp(48, 48);
    lamp.Circle(24, 24, 20, kGold);
    lamp.Circle(20, 18, 7, WithAlpha(kWhite, 160));
    sheet.Add("combo_light", lamp);
    Painter lampOff(48, 48);
    lampOff.Circle(24, 24, 20, kGrayDark);
    lampOff.Circle(24, 24, 15, kGray);
    sheet.Add("combo_dark", lampOff);
    // The combo bar's glow behind its award picture: rings of gold fading outwards.
    Painter barGlow(128, 128);
    for (int i = 0; i < 8; ++i)
        barGlow.Circle(64, 64, 62 - i * 6.0f, WithAlpha(kGold, static_cast<uint8_t>(14 + i * 12)));
    sheet.Add("combo_glow", barGlow);

    Painter dot(32, 32);
    dot.Circle(16, 16, 15, WithAlpha(kWhite, 120));
    dot.Circle(16, 16, 9, kWhite);
    sheet.Add("particle_dot", dot);
    // A four-pointed glint for sparks and trails.
    Painter spark(32, 32);
    spark.Polygon({{16, 0}, {19, 13}, {32, 16}, {19, 19}, {16, 32}, {13, 19}, {0, 16}, {13, 13}}, kWhite);
    spark.Circle(16, 16, 5, kWhite);
    sheet.Add("particle_spark", spark);

    // A sprite of the bottom bar and the buttons of the in-play screen.
    Painter bar(64, 64);
    bar.RoundedRect(0, 0, 64, 64, kRadius, Rgba{28, 74, 56, 230});
    sheet.Add("bar_bg", bar, {20, 20, 20, 20});
    Painter plus(80, 80);
    plus.Circle(40, 40, 38, kGreenDark);
    plus.Circle(40, 38, 34, kGreen);
    plus.Text(fonts.label, "+5", 40, 38, kWhite);
    sheet.Add("img_5_pokers", plus);
}

std::set<std::string> CardOverlayNames() {
    return {"poker_shadow", "poker_hint",   "poker_sun_lock", "combo_light",  "combo_dark",
            "combo_glow",   "particle_dot", "bar_bg",         "img_5_pokers", "particle_spark"};
}

}  // namespace zuvu_art
