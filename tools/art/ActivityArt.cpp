// The event ladder's sheet: its frame, tabs and buttons, the level bubble with its won mark and
// arrow, the gift boxes, the ticket and coin, the small item pictures of its rewards, the
// welcome's character and the sparkle of its particles.
#include <array>
#include <string>

#include "tools/art/Art.h"

namespace zuvu_art {
namespace {

constexpr Rgba kPink{240, 128, 160};
constexpr Rgba kPinkDark{196, 78, 116};
constexpr Rgba kPinkLight{255, 214, 226};

// Two discs form the lobes and a triangle the point, all as fractions of the size, so one shape
// serves both 384 and 64 pixels. At 384 the lobes have radius 92.16 around x 115.2 and 268.8, and
// the tip lies at y 360.96.
Painter Heart(int size, Rgba colour) {
    Painter heart(size, size);
    const float s = static_cast<float>(size);
    heart.Circle(s * 0.3f, s * 0.36f, s * 0.24f, colour);
    heart.Circle(s * 0.7f, s * 0.36f, s * 0.24f, colour);
    heart.Polygon({{s * 0.08f, s * 0.44f}, {s * 0.92f, s * 0.44f}, {s * 0.5f, s * 0.94f}}, colour);
    return heart;
}

// Painted from back to front: body, wider lid, upright band, cross band, then the bow. The band
// spans x 56 to 72 and the bow's discs sit at 48 and 80, all centred on 64. The discs reach down
// to y 36, past the lid's top at 30, so the bow joins the lid without a gap.
Painter GiftBox(Rgba box, Rgba band) {
    Painter gift(128, 128);
    gift.RoundedRect(14, 44, 100, 78, 10, box);
    gift.RoundedRect(8, 30, 112, 26, 8, box);
    gift.RoundedRect(56, 30, 16, 92, 3, band);
    gift.RoundedRect(8, 38, 112, 10, 3, band);
    gift.Circle(48, 22, 14, band);
    gift.Circle(80, 22, 14, band);
    return gift;
}

}  // namespace

// The names given to Add here must stay in step with ActivityNames, which lists them by hand. Add
// takes its picture by value, so whatever is drawn on a local Painter after its Add does not reach
// the sheet.
void AddActivity(AtlasSheet& sheet, const Fonts& fonts) {
    Painter white(8, 8);
    white.Fill(kWhite);
    sheet.Add("white", white, {2, 2, 2, 2});
    Painter frame(96, 96);
    frame.FramedRect(0, 0, 96, 96, kRadius, 6, kPinkDark, kPinkLight);
    // The 28 pixel border holds the corners of radius 16 whole and leaves a 40 by 40 middle to
    // stretch. A larger radius or a smaller border would bring the curve into the stretched part.
    sheet.Add("activity_frame", frame, {28, 28, 28, 28});
    Painter whiteBox(96, 64);
    whiteBox.FramedRect(0, 0, 96, 64, 14, 4, kPinkDark, kPaper);
    sheet.Add("img_white_box", whiteBox, {24, 24, 24, 24});
    Painter pinkBox(96, 64);
    pinkBox.FramedRect(0, 0, 96, 64, 14, 4, kPinkDark, kPink);
    sheet.Add("img_pink_box", pinkBox, {24, 24, 24, 24});
    // On the 128 by 80 button this border leaves a middle of 72 by 24. The button's highlight ends
    // at y 28, so it stays inside the top border and keeps its height.
    const std::array<int, 4> buttonBorder{28, 28, 28, 28};
    sheet.Add("button_green", Button(kGreen, kGreenDark), buttonBorder);
    sheet.Add("button_pink", Button(kPink, kPinkDark), buttonBorder);
    sheet.Add("button_close", CloseButton());
    Painter help(72, 72);
    // The light disc is smaller and two pixels higher than the dark one, which leaves a rim of 2
    // pixels at the top and 6 at the bottom. The text shares the light disc's centre, not the
    // picture's.
    help.Circle(36, 36, 34, kBlueDark);
    help.Circle(36, 34, 30, kBlue);
    help.Text(fonts.label, "?", 36, 34, kWhite);
    sheet.Add("button_help", help);
    Painter arrow(64, 64);
    // Y grows downward, so the arrow points down. Its shaft runs to y 22 and the head starts at
    // 20; the overlap keeps a seam from showing between them.
    arrow.Polygon({{8, 20}, {56, 20}, {32, 60}}, kRed);
    arrow.Polygon({{20, 2}, {44, 2}, {44, 22}, {20, 22}}, kRed);
    sheet.Add("img_arrow", arrow);
    Painter bubble(128, 128);
    bubble.Circle(64, 64, 60, kPinkDark);
    bubble.Circle(64, 62, 54, kPaper);
    sheet.Add("img_level_bubble", bubble);
    // The discs have the bubble's size, centres and radii, so this picture covers or replaces
    // img_level_bubble exactly. Change the two together.
    Painter complete(128, 128);
    complete.Circle(64, 64, 60, kGreenDark);
    complete.Circle(64, 62, 54, kGreen);
    complete.Polygon({{34, 64}, {54, 86}, {96, 40}, {88, 32}, {54, 70}, {42, 56}}, kWhite);
    sheet.Add("img_complete", complete);
    sheet.Add("img_heart", Heart(384, kPink));
    sheet.Add("btn_gift", GiftBox(kPink, kGold));
    sheet.Add("btn_final_reward", GiftBox(kGold, kRed));
    sheet.Add("img_gift_coins", GiftBox(kGold, kGreen));
    sheet.Add("img_gift_wild", GiftBox(kPurple, kGold));
    sheet.Add("img_coin", CoinIcon(fonts));
    sheet.Add("icon_ticket", TicketIcon(fonts));
    Painter wild(96, 96);
    wild.Circle(48, 48, 44, kPurpleDark);
    wild.Circle(48, 46, 40, kPurple);
    wild.Text(fonts.label, "W", 48, 46, kWhite);
    sheet.Add("img_wild_poker", wild);
    Painter badge(32, 32);
    badge.Circle(16, 16, 14, kRed);
    sheet.Add("img_badge", badge);
    Painter bar(64, 24);
    // The side borders of 12 hold the rounded ends of radius 11, and a 40 by 4 middle stretches.
    // The fill below repeats the size, radius and border so that it lines up with the bar.
    bar.RoundedRect(0, 0, 64, 24, 11, WithAlpha(kInk, 160));
    sheet.Add("img_time_bar", bar, {12, 10, 12, 10});
    Painter fill(64, 24);
    fill.RoundedRect(0, 0, 64, 24, 11, kPink);
    sheet.Add("img_time_fill", fill, {12, 10, 12, 10});
    Painter line(16, 8);
    line.Fill(kRed);
    sheet.Add("img_red_line", line, {2, 2, 2, 2});
    Painter character(256, 320);
    character.Circle(128, 96, 70, {250, 214, 186});
    character.Circle(104, 88, 8, kInk);
    character.Circle(152, 88, 8, kInk);
    character.Ring(128, 110, 30, 6, kPinkDark, 20, 160);
    // The body reaches the bottom edge, 170 + 150 = 320. It and the 64 pixel heart, placed from x
    // 96 to 160, are centred on x 128 like the face.
    character.RoundedRect(48, 170, 160, 150, 40, kPink);
    const Painter chest = Heart(64, kPaper);
    chest.CopyInto(character, 96, 206);
    sheet.Add("img_welcome_character", character);
    Painter spark(32, 32);
    spark.Circle(16, 16, 14, WithAlpha(kWhite, 70));
    spark.Polygon(Star(16, 16, 15, 5), kWhite);
    sheet.Add("activity_spark", spark);
    // Asks for the small pictures without the big ones. ActivityNames passes the same two flags,
    // and they must change together or the check looks for names that were not drawn.
    AddItemPictures(sheet, fonts, false, true);
}

std::set<std::string> ActivityNames() {
    std::set<std::string> names = {
        "white",         "activity_frame",   "img_white_box",  "img_pink_box",
        "button_green",  "button_pink",      "button_close",   "button_help",
        "img_arrow",     "img_level_bubble", "img_complete",   "img_heart",
        "btn_gift",      "btn_final_reward", "img_gift_coins", "img_gift_wild",
        "img_coin",      "icon_ticket",      "img_wild_poker", "img_badge",
        "img_time_bar",  "img_time_fill",    "img_red_line",   "img_welcome_character",
        "activity_spark"};
    // The merge moves the names out of the temporary set; a name found in both sets is kept once.
    names.merge(ItemPictureNames(false, true));
    return names;
}

}  // namespace zuvu_art
