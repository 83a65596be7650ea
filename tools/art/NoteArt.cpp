// The pass screens' sheet: the two notebooks (free and paid tier), the bookmark tabs, the tier
// headers, the reward boxes of both tracks with their lock, the challenge rows and their buttons,
// the water drop and its bar, the track's bar pieces, the perk pictures and the small item
// pictures of the rewards.
#include <array>
#include <string>

#include "tools/art/Art.h"

namespace zuvu_art {

// A sheet that calls the first of these with some flags takes its names from the second with the
// same flags, so the two must agree for each combination.
void AddItemPictures(AtlasSheet& sheet, const Fonts& fonts, bool big, bool small);
std::set<std::string> ItemPictureNames(bool big, bool small);

namespace {

// Each colour comes with a darker partner that the helpers below use for edges, lips and outlines.
constexpr Rgba kLeaf{120, 176, 92};
constexpr Rgba kLeafDark{70, 118, 56};
constexpr Rgba kWater{70, 160, 230};
constexpr Rgba kWaterDark{34, 104, 176};
constexpr Rgba kOrange{245, 150, 50};
constexpr Rgba kOrangeDark{190, 96, 20};

// A notebook: a coloured cover round a paper page, its spine a darker band down the left edge
// (a band, so that it stretches with the page).
Painter Book(Rgba cover, Rgba dark) {
    // The dark shape reaches y 160 and the cover only 150, which shows as a 10 pixel lip at the
    // bottom. The corners of cover and page and the ends of the spine band all lie within 48
    // pixels of the edges, which is the border AddNote gives, so a larger radius or inset may call
    // for a larger border.
    Painter p(160, 160);
    p.RoundedRect(0, 6, 160, 154, 24, dark);
    p.RoundedRect(0, 0, 160, 150, 24, cover);
    p.RoundedRect(18, 16, 128, 118, 14, kPaper);
    p.RoundedRect(20, 18, 8, 114, 4, WithAlpha(dark, 90));
    return p;
}

// The face is inset 4 pixels at the sides and 6 at the bottom but none at the top, so the dark
// edge shows on three sides only.
Painter Bookmark(Rgba main, Rgba dark) {
    Painter p(96, 96);
    p.RoundedRect(0, 0, 96, 96, 20, dark);
    p.RoundedRect(4, 0, 88, 90, 18, main);
    p.RoundedRect(12, 8, 72, 18, 9, WithAlpha(kWhite, 70));
    return p;
}

// The corner radius of 20 stays inside the border of 30 used for all three boxes. The unnamed
// namespace keeps this apart from a helper of the same name elsewhere in zuvu_art.
Painter Box(Rgba edge, Rgba inside) {
    Painter p(96, 96);
    p.FramedRect(0, 0, 96, 96, 20, 6, edge, inside);
    return p;
}

// All measures are shares of the size, so the drop scales as a whole. The triangle's base must be
// narrower than the circle at that height, or corners would stick out at the seam: at 0.5 the base
// reaches 0.28 to each side and the circle about 0.30. The lighter pair keeps the same rule, with
// 0.24 against 0.26.
Painter Drop(int size) {
    const float s = static_cast<float>(size);
    Painter p(size, size);
    p.Polygon({{s * 0.5f, s * 0.04f}, {s * 0.22f, s * 0.5f}, {s * 0.78f, s * 0.5f}}, kWaterDark);
    p.Circle(s * 0.5f, s * 0.62f, s * 0.32f, kWaterDark);
    p.Polygon({{s * 0.5f, s * 0.1f}, {s * 0.26f, s * 0.52f}, {s * 0.74f, s * 0.52f}}, kWater);
    p.Circle(s * 0.5f, s * 0.62f, s * 0.28f, kWater);
    p.Circle(s * 0.4f, s * 0.6f, s * 0.08f, WithAlpha(kWhite, 150));
    return p;
}

// A round perk badge with its mark.
Painter Perk(const Fonts& fonts, const std::string& mark, Rgba main, Rgba dark) {
    Painter p(128, 128);
    p.Circle(64, 68, 60, dark);
    p.Circle(64, 64, 58, main);
    p.Circle(64, 64, 44, WithAlpha(kWhite, 50));
    p.Text(fonts.label, mark, 64, 64, kWhite);
    return p;
}

// The background and the fill of the bar both come from here and take the same border, so the fill
// lies exactly over the background at equal size. With 13 and 12 pixels kept at the edges, a 38 by
// 4 patch is left in the middle.
Painter Bar(Rgba colour) {
    Painter p(64, 28);
    p.RoundedRect(0, 0, 64, 28, 13, colour);
    return p;
}

Painter Tick() {
    Painter p(64, 64);
    p.Circle(32, 32, 30, kGreenDark);
    p.Circle(32, 32, 26, kGreen);
    // One concave outline of six points, going down the upper side of the short arm, up the long
    // one and back underneath. The order of the points matters, since each is joined to the next.
    p.Polygon({{16, 32}, {27, 44}, {48, 20}, {52, 25}, {27, 52}, {12, 37}}, kWhite);
    return p;
}

Painter Lock() {
    Painter p(64, 72);
    // The ring is a full circle from y 10 to 46. The body starts at y 30 and covers its lower
    // part, so only the bow stays visible; drawn the other way round, the ring would lie across
    // the body.
    p.Ring(32, 28, 18, 7, kGrayDark);
    p.RoundedRect(8, 30, 48, 40, 10, kGrayDark);
    p.RoundedRect(12, 34, 40, 32, 8, kGray);
    p.Circle(32, 48, 6, kInk);
    return p;
}

}  // namespace

void AddNote(AtlasSheet& sheet, const Fonts& fonts) {
    Painter white(8, 8);
    white.Fill(kWhite);
    sheet.Add("white", white, {2, 2, 2, 2});
    // Shared by both books, which have the same geometry and differ in colour alone.
    const std::array<int, 4> bookBorder{48, 48, 48, 48};
    sheet.Add("img_novice_book", Book(kLeaf, kLeafDark), bookBorder);
    sheet.Add("img_expert_book", Book(kPurple, kPurpleDark), bookBorder);
    sheet.Add("btn_bookmark_1", Bookmark(kGold, kGoldDark), {30, 30, 30, 30});
    sheet.Add("btn_bookmark_2", Bookmark(kLine, kGrayDark), {30, 30, 30, 30});
    Painter common(96, 64);
    common.FramedRect(0, 0, 96, 64, 16, 4, kLeafDark, kCream);
    sheet.Add("img_header_common", common, {24, 24, 24, 24});
    Painter expert(96, 64);
    expert.FramedRect(0, 0, 96, 64, 16, 4, kPurpleDark, kGold);
    sheet.Add("img_header_expert", expert, {24, 24, 24, 24});
    sheet.Add("img_box_red", Box(kRedDark, Rgba{255, 226, 218}), {30, 30, 30, 30});
    sheet.Add("img_box_blue", Box(kBlueDark, Rgba{220, 234, 255}), {30, 30, 30, 30});
    sheet.Add("img_row_bg", Box(kLeafDark, kPaper), {30, 30, 30, 30});
    sheet.Add("img_lock", Lock());
    const std::array<int, 4> buttonBorder{28, 28, 28, 28};
    sheet.Add("btn_green_list", Button(kGreen, kGreenDark), buttonBorder);
    // A pressed button takes the normal look's dark colour as its main one and ink as its dark
    // one, so it darkens as a whole.
    sheet.Add("btn_green_list_press", Button(kGreenDark, kInk), buttonBorder);
    sheet.Add("btn_green_list_gray", Button(kGray, kGrayDark), buttonBorder);
    sheet.Add("btn_orange_complete", Button(kOrange, kOrangeDark), buttonBorder);
    sheet.Add("btn_orange_complete_press", Button(kOrangeDark, kInk), buttonBorder);
    sheet.Add("btn_gray", Button(kGray, kGrayDark), buttonBorder);
    sheet.Add("btn_buy", Button(kPurple, kPurpleDark), buttonBorder);
    sheet.Add("btn_close", CloseButton());
    sheet.Add("img_water_drop", Drop(96));
    sheet.Add("img_bar_bg", Bar(WithAlpha(kInk, 150)), {13, 12, 13, 12});
    sheet.Add("img_bar_fill", Bar(kWater), {13, 12, 13, 12});
    sheet.Add("img_bar_done", Tick());
    Painter dot(32, 32);
    dot.Circle(16, 16, 14, kRed);
    sheet.Add("img_red_dot", dot);
    sheet.Add("icon_doredoz", Perk(fonts, "G", kLeaf, kLeafDark));
    sheet.Add("icon_energy", Perk(fonts, "E", kGreen, kGreenDark));
    sheet.Add("icon_back", Perk(fonts, "<", kBlue, kBlueDark));
    sheet.Add("icon_5plus", Perk(fonts, "+5", kGreen, kGreenDark));
    sheet.Add("icon_wild", Perk(fonts, "W", kPurple, kPurpleDark));
    Painter energy(96, 96);
    energy.Circle(48, 50, 44, kGreenDark);
    energy.Circle(48, 48, 42, kGreen);
    // The bolt is concave and goes on after both discs, since later shapes cover earlier ones.
    energy.Polygon({{54, 10}, {26, 54}, {46, 54}, {40, 86}, {70, 40}, {50, 40}}, kGold);
    sheet.Add("img_energy", energy);
    // Adds only the small item pictures; NoteNames asks for the same set.
    AddItemPictures(sheet, fonts, false, true);
}

std::set<std::string> NoteNames() {
    // Starts from the item names and adds the thirty that AddNote draws itself. The set drops a
    // repeated name silently, so a clash with an item picture would not show here.
    std::set<std::string> names = ItemPictureNames(false, true);
    names.insert({"white",
                  "img_novice_book",
                  "img_expert_book",
                  "btn_bookmark_1",
                  "btn_bookmark_2",
                  "img_header_common",
                  "img_header_expert",
                  "img_box_red",
                  "img_box_blue",
                  "img_row_bg",
                  "img_lock",
                  "btn_green_list",
                  "btn_green_list_press",
                  "btn_green_list_gray",
                  "btn_orange_complete",
                  "btn_orange_complete_press",
                  "btn_gray",
                  "btn_buy",
                  "btn_close",
                  "img_water_drop",
                  "img_bar_bg",
                  "img_bar_fill",
                  "img_bar_done",
                  "img_red_dot",
                  "icon_doredoz",
                  "icon_energy",
                  "icon_back",
                  "icon_5plus",
                  "icon_wild",
                  "img_energy"});
    return names;
}

}  // namespace zuvu_art
