// The ads sheet: the ad loading panel's frame and play sign, and the video offer window's frame,
// header, close and watch buttons and the award icons of the rewarded-video placements.
#include <array>

#include "tools/art/Art.h"

namespace zuvu_art {
namespace {

// The play triangle on a disc.
Painter PlaySign(int size, Rgba disc) {
    // All measures follow from half the size. The shadow is two pixels lower and two smaller than
    // the half, so it ends exactly at the bottom edge. At size 160, c is 80: the shadow has radius
    // 78 around y 82, the disc radius 77, and the triangle runs from x 57.6 to 118.4.
    Painter p(size, size);
    const float c = size / 2.0f;
    p.Circle(c, c + 2, c - 2, WithAlpha(kInk, 90));
    p.Circle(c, c, c - 3, disc);
    p.Polygon({{c - c * 0.28f, c - c * 0.42f}, {c + c * 0.48f, c}, {c - c * 0.28f, c + c * 0.42f}}, kWhite);
    return p;
}

// An award icon: a tile with a sign.
Painter AwardTile(const Fonts& fonts, Rgba face, Rgba dark, const char* sign) {
    // The dark plate ends at y 156 and the face at 148, so 8 pixels of the dark colour show below
    // as the tile's thickness.
    Painter p(160, 160);
    p.RoundedRect(8, 12, 144, 144, 24, dark);
    p.RoundedRect(8, 6, 144, 142, 24, face);
    p.Text(fonts.label, sign, 80, 78, kWhite);
    return p;
}

}  // namespace

void AddAds(AtlasSheet& sheet, const Fonts& fonts) {
    Painter white(8, 8);
    white.Fill(kWhite);
    sheet.Add("ads_white", white, {2, 2, 2, 2});

    // Shared by the two 96 pixel frames, where it leaves a 40 by 40 middle to stretch.
    const std::array<int, 4> border{28, 28, 28, 28};
    Painter loading(96, 96);
    loading.FramedRect(0, 0, 96, 96, kRadius, 4, WithAlpha(kWhite, 120), WithAlpha(kInk, 230));
    sheet.Add("ads_loading_frame", loading, border);
    Painter frame(96, 96);
    frame.FramedRect(0, 0, 96, 96, kRadius, 6, kBlueDark, kCream);
    sheet.Add("ads_frame", frame, border);
    Painter header(96, 72);
    // The dark plate shows 8 pixels below the blue one. The border of 30 covers the corner radius
    // of 24 and that lower lip, so neither is stretched.
    header.RoundedRect(0, 4, 96, 68, 24, kBlueDark);
    header.RoundedRect(0, 0, 96, 64, 24, kBlue);
    sheet.Add("ads_header", header, {30, 30, 30, 30});
    sheet.Add("ads_close", CloseButton());
    sheet.Add("ads_watch_button", Button(kGreen, kGreenDark), {30, 30, 30, 30});
    sheet.Add("ads_play", PlaySign(160, kBlue));
    sheet.Add("ads_play_small", PlaySign(72, kBlueDark));
    // Discs go from large to small so that the later ones lie on top: radius 62 with alpha 18
    // first, radius 20 with alpha 88 last, which makes the glow strongest in the middle. More
    // steps need the radius to stay above zero, which holds up to i = 10.
    Painter glow(128, 128);
    for (int i = 0; i < 8; ++i)
        glow.Circle(64, 64, 62 - i * 6.0f, WithAlpha(kGold, static_cast<uint8_t>(18 + i * 10)));
    sheet.Add("ads_glow", glow);

    sheet.Add("video_award_coin", AwardTile(fonts, kGold, kGoldDark, "$"));
    // A sign outside ASCII, here and in the energy tile, needs a glyph in the label font. The
    // energy tile shares the coin's gold face and differs by its wood edge and its sign.
    sheet.Add("video_award_wild", AwardTile(fonts, kPurple, kPurpleDark, "\u2605"));
    sheet.Add("video_award_stock", AwardTile(fonts, kBlue, kBlueDark, "+3"));
    sheet.Add("video_award_five", AwardTile(fonts, kGreen, kGreenDark, "+5"));
    sheet.Add("video_award_ticket", AwardTile(fonts, kRed, kRedDark, "T"));
    sheet.Add("video_award_energy", AwardTile(fonts, kGold, kWood, "\u26A1"));
}

// Repeats the names AddAds gives its pictures; a rename there needs the same change here, or
// --check reports the old name as missing.
std::set<std::string> AdsNames() {
    return {"ads_white",        "ads_loading_frame",  "ads_frame",         "ads_header",
            "ads_close",        "ads_watch_button",   "ads_play",          "ads_play_small",
            "ads_glow",         "video_award_coin",   "video_award_wild",  "video_award_stock",
            "video_award_five", "video_award_ticket", "video_award_energy"};
}

}  // namespace zuvu_art
