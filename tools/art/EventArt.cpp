// The Festival and Monthly screens' sheet: the tab buttons, the mission rows' buttons, bar and
// tick, the mission icons of every kind (and of every card and booster the kinds name), the shop
// goods and card backs, the egg and the seed that fly to their counts, the help dialog's frame and a few
// plain parts the panels share.
#include <array>
#include <cmath>
#include <string>

#include "tools/art/Art.h"

namespace zuvu_art {
namespace {

constexpr Rgba kLilac{196, 178, 240};
constexpr Rgba kLilacDark{62, 18, 172};
// The egg's body colour; its dark outline is not a constant here but a larger shape that Egg draws
// behind it.
constexpr Rgba kEggShell{255, 236, 200};
constexpr Rgba kOrange{245, 150, 50};
constexpr Rgba kOrangeDark{190, 96, 20};

// The card codes and boosters the mission kinds 5, 8 and 13 name.
constexpr std::array<int, 4> kCardCodes{1, 3, 4, 6};
// These numbers become part of the picture names and, less 10003, the index into BoosterBadge's
// tables. They have to stay consecutive from 10003, and a new one needs a mark and a pair of
// colours there.
constexpr std::array<int, 3> kBoosters{10003, 10004, 10005};

// An egg outline: one half-width, but separate heights above and below the centre line.
std::vector<Point> Ellipse(float cx, float cy, float rx, float top, float bottom) {
    std::vector<Point> points;
    for (int i = 0; i < 48; ++i) {
        // Stops one step short of the full turn, at 47/48, so the first point is not repeated at
        // the end.
        const float a = static_cast<float>(i) / 48.0f * 6.2831853f;
        const float s = std::sin(a);
        // y grows downwards, so a negative sine is the upper half and takes the top height. Point
        // 36 lands at cy - top and point 12 at cy + bottom. Where the sine is 0 both heights give
        // cy, so the halves meet without a break.
        points.push_back({cx + rx * std::cos(a), cy + s * (s < 0 ? top : bottom)});
    }
    return points;
}

// All measures are fractions of the size, so the egg keeps its shape at any size. At 96 the
// outline runs from about y = 8 to y = 90.
Painter Egg(int size, Rgba shell, Rgba spots) {
    const float s = static_cast<float>(size);
    Painter egg(size, size);
    egg.Polygon(Ellipse(s / 2, s * 0.56f, s * 0.36f, s * 0.48f, s * 0.38f), WithAlpha(kInk, 200));
    // Smaller than the dark shape by 0.04 of the size in every direction, about 4 pixels at 96;
    // that margin is what shows as the outline.
    egg.Polygon(Ellipse(s / 2, s * 0.56f, s * 0.32f, s * 0.44f, s * 0.34f), shell);
    egg.Circle(s * 0.38f, s * 0.42f, s * 0.06f, spots);
    egg.Circle(s * 0.6f, s * 0.6f, s * 0.08f, spots);
    egg.Circle(s * 0.45f, s * 0.74f, s * 0.05f, spots);
    return egg;
}

Painter Seed(int size) {
    const float s = static_cast<float>(size);
    Painter seed(size, size);
    seed.Polygon(Ellipse(s / 2, s * 0.58f, s * 0.3f, s * 0.46f, s * 0.3f), kGreenDark);
    seed.Polygon(Ellipse(s / 2, s * 0.58f, s * 0.25f, s * 0.4f, s * 0.25f), kGreen);
    // The pale streak is 0.06 of the size wide and starts at 0.47, which centres it on the seed's
    // axis at 0.5.
    seed.RoundedRect(s * 0.47f, s * 0.2f, s * 0.06f, s * 0.5f, s * 0.03f, WithAlpha(kWhite, 110));
    return seed;
}

// A round badge with a short mark: the mission icons.
Painter Badge(const Fonts& fonts, const std::string& mark, Rgba main, Rgba dark) {
    Painter p(128, 128);
    // The dark disc sits 4 lower than the main one and ends exactly at the picture's lower edge,
    // 68 + 60 = 128. It shows as a rim 6 deep at the bottom and not at all at the top.
    p.Circle(64, 68, 60, dark);
    p.Circle(64, 64, 58, main);
    p.Circle(64, 64, 42, WithAlpha(kWhite, 60));
    p.Text(fonts.label, mark, 64, 64, kWhite);
    return p;
}

// A booster's badge, with a coin at its foot for a booster bought in a level (kind 13).
Painter BoosterBadge(const Fonts& fonts, int item, bool bought) {
    // The marks and the colours share one index and one order, that of kBoosters.
    static const std::array<const char*, 3> marks{"W", "+5", "<"};
    static const std::array<std::array<Rgba, 2>, 3> colours{
        {{kPurple, kPurpleDark}, {kGreen, kGreenDark}, {kBlue, kBlueDark}}};
    // Valid just for 10003 to 10005, which give 0 to 2; the caller has to keep to that range.
    // 10004, for example, gives 1: "+5" in green.
    const size_t i = static_cast<size_t>(item - 10003);
    Painter p = Badge(fonts, marks[i], colours[i][0], colours[i][1]);
    if (bought) {
        // Drawn over the finished badge; with a radius of 24 around (100, 100) the coin ends at
        // 124 and fits in the 128 picture.
        p.Circle(100, 100, 24, kGoldDark);
        p.Circle(100, 98, 21, kGold);
        p.Text(fonts.corner, "$", 100, 98, kWhite);
    }
    return p;
}

// The marks belong to the codes in kCardCodes, and the caller builds the picture's name from the
// same code.
Painter CardBadge(const Fonts& fonts, int code) {
    switch (code) {
        case 1:
            return Badge(fonts, "G", kGreen, kGreenDark);
        case 3:
            return Badge(fonts, "K", kGold, kGoldDark);
        case 4:
            return Badge(fonts, "W", kBlue, kBlueDark);
        // Serves code 6, the last entry of kCardCodes. Any further code without a case of its own
        // would get this same orange badge.
        default:
            return Badge(fonts, "S", kOrange, kOrangeDark);
    }
}

// Both states have the same size and discs, so one can replace the other in place; the open one is
// grey and has no tick.
Painter Tick(bool done) {
    Painter p(64, 64);
    p.Circle(32, 32, 30, done ? kGreenDark : kGrayDark);
    p.Circle(32, 32, 26, done ? kGreen : kGray);
    if (done) p.Polygon({{16, 32}, {27, 44}, {48, 20}, {52, 25}, {27, 52}, {12, 37}}, kWhite);
    return p;
}

// The mission kinds' marks, 1 to 15.
constexpr std::array<const char*, 15> kKindMarks{"JQK", "D", "Lv", "0", "C", "Go", "+1", "U",
                                                 "x2",  "E", "+",  "R", "$", "$$", "xN"};

}  // namespace

// Everything added here also has its name in EventNames. The fixed names are written out in both
// places, while the numbered ones come from the same constants and loop bounds.
void AddEvent(AtlasSheet& sheet, const Fonts& fonts) {
    Painter white(8, 8);
    white.Fill(kWhite);
    sheet.Add("white", white, {2, 2, 2, 2});
    const std::array<int, 4> buttonBorder{28, 28, 28, 28};
    sheet.Add("btn_egg_1", Button(kGold, kGoldDark), buttonBorder);
    sheet.Add("btn_egg_2", Button(kLilac, kLilacDark), buttonBorder);
    sheet.Add("btn_green_list", Button(kGreen, kGreenDark), buttonBorder);
    // A pressed button takes the normal one's dark shade as its main colour and ink as its dark
    // one, so it is the same button a step darker.
    sheet.Add("btn_green_list_press", Button(kGreenDark, kInk), buttonBorder);
    sheet.Add("btn_orange_complete", Button(kOrange, kOrangeDark), buttonBorder);
    sheet.Add("btn_orange_complete_press", Button(kOrangeDark, kInk), buttonBorder);
    sheet.Add("btn_close", CloseButton());
    Painter help(72, 72);
    help.Circle(36, 36, 34, kLilacDark);
    help.Circle(36, 34, 30, kPurple);
    help.Text(fonts.label, "?", 36, 34, kWhite);
    sheet.Add("btn_help", help);
    sheet.Add("img_tick", Tick(true));
    sheet.Add("img_tick_bg", Tick(false));
    Painter row(96, 96);
    row.FramedRect(0, 0, 96, 96, kRadius, 5, kLilacDark, kPaper);
    sheet.Add("img_item_bg", row, {28, 28, 28, 28});
    Painter frame(96, 96);
    frame.FramedRect(0, 0, 96, 96, kRadius, 6, kLilacDark, kCream);
    sheet.Add("img_help_frame", frame, {28, 28, 28, 28});
    // One painting goes in under two names, so a change to it alters the help dialog and the panel
    // together.
    sheet.Add("img_panel_bg", frame, {28, 28, 28, 28});
    Painter bar(64, 24);
    bar.RoundedRect(0, 0, 64, 24, 11, WithAlpha(kInk, 160));
    sheet.Add("img_progress_bg", bar, {12, 10, 12, 10});
    // The two fills have the size, corner radius and border of the bar's background, so they cover
    // its shape exactly when laid over it.
    Painter fill(64, 24);
    fill.RoundedRect(0, 0, 64, 24, 11, kGreen);
    sheet.Add("img_progress_fill", fill, {12, 10, 12, 10});
    Painter time(64, 24);
    time.RoundedRect(0, 0, 64, 24, 11, kGold);
    sheet.Add("img_time_fill", time, {12, 10, 12, 10});
    Painter lock(96, 64);
    lock.FramedRect(0, 0, 96, 64, 14, 4, kGrayDark, kGray);
    sheet.Add("img_lock_bg", lock, {24, 24, 24, 24});
    Painter flash(64, 64);
    flash.RoundedRect(0, 0, 64, 64, kRadius, WithAlpha(kWhite, 160));
    sheet.Add("img_flash", flash, {20, 20, 20, 20});
    Painter spark(32, 32);
    spark.Circle(16, 16, 14, WithAlpha(kWhite, 70));
    spark.Polygon(Star(16, 16, 15, 5), kWhite);
    sheet.Add("img_spark", spark);
    Painter dot(32, 32);
    dot.Circle(16, 16, 14, kRed);
    sheet.Add("img_red_dot", dot);
    sheet.Add("img_egg", Egg(96, kEggShell, kPurple));
    sheet.Add("img_seed", Seed(96));
    sheet.Add("img_coin", CoinIcon(fonts));
    sheet.Add("img_ticket_1", TicketIcon(fonts));
    sheet.Add("img_ticket_egg_shop", TicketIcon(fonts));
    sheet.Add("img_coins_more", CoinPile());
    // Half the size of the item icons: the Monthly shop shows its energy offer at twice the
    // picture's size, where the other goods keep theirs.
    Painter energy(48, 48);
    energy.Circle(24, 25, 22, kGreenDark);
    energy.Circle(24, 24, 21, kGreen);
    // The bolt's six corners run from the top point (27, 5) round to the bottom point (20, 43) and
    // back, inside the green disc.
    energy.Polygon({{27, 5}, {13, 27}, {23, 27}, {20, 43}, {35, 20}, {25, 20}}, kGold);
    sheet.Add("img_energy", energy);
    // Adds the same backs as the cards sheet, under the same numbers, through the same function.
    AddCardBacks(sheet);
    // Kinds count from 1 and the marks from 0: kind 1 takes "JQK" and kind 15 "xN". The bound must
    // equal the length of kKindMarks, and EventNames repeats it.
    for (int kind = 1; kind <= 15; ++kind) {
        sheet.Add("task_" + std::to_string(kind),
                  Badge(fonts, kKindMarks[static_cast<size_t>(kind - 1)], kPurple, kPurpleDark));
    }
    // Kind 5 already has its plain "task_5" from the loop above; these add one picture per card
    // code, "task_5_1", "task_5_3", "task_5_4" and "task_5_6".
    for (const int code : kCardCodes) sheet.Add("task_5_" + std::to_string(code), CardBadge(fonts, code));
    for (const int item : kBoosters) {
        // The same booster yields two pictures: "task_8_10003" without the coin and
        // "task_13_10003" with it.
        sheet.Add("task_8_" + std::to_string(item), BoosterBadge(fonts, item, false));
        sheet.Add("task_13_" + std::to_string(item), BoosterBadge(fonts, item, true));
    }
}

std::set<std::string> EventNames() {
    std::set<std::string> names = {"white",
                                   "btn_egg_1",
                                   "btn_egg_2",
                                   "btn_green_list",
                                   "btn_green_list_press",
                                   "btn_orange_complete",
                                   "btn_orange_complete_press",
                                   "btn_close",
                                   "btn_help",
                                   "img_tick",
                                   "img_tick_bg",
                                   "img_item_bg",
                                   "img_help_frame",
                                   "img_panel_bg",
                                   "img_progress_bg",
                                   "img_progress_fill",
                                   "img_time_fill",
                                   "img_lock_bg",
                                   "img_flash",
                                   "img_spark",
                                   "img_red_dot",
                                   "img_egg",
                                   "img_seed",
                                   "img_coin",
                                   "img_ticket_1",
                                   "img_ticket_egg_shop",
                                   "img_coins_more",
                                   "img_energy"};
    // From here on the names are built just as AddCardBacks and AddEvent build them, so a new card
    // code or booster in the arrays above appears in both the sheet and this set without further
    // work.
    for (int i = 0; i < kCardBacks; ++i) names.insert(std::to_string(kFirstCardBack + i));
    for (int kind = 1; kind <= 15; ++kind) names.insert("task_" + std::to_string(kind));
    for (const int code : kCardCodes) names.insert("task_5_" + std::to_string(code));
    for (const int item : kBoosters) {
        names.insert("task_8_" + std::to_string(item));
        names.insert("task_13_" + std::to_string(item));
    }
    return names;
}

}  // namespace zuvu_art
