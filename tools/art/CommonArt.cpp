// The common sheet: panel frames, buttons, icons, the progress bar and the loading windmill.
#include <array>
#include <cmath>

#include "tools/art/Art.h"

namespace zuvu_art {

// Every picture is painted on a Painter of its own and then added under its name. Within a picture
// a later shape covers an earlier one, so the order of the draw calls is the layering and cannot
// be shuffled freely.
void AddCommon(AtlasSheet& sheet, const Fonts& fonts) {
    const std::array<int, 4> frameBorder{28, 28, 28, 28};
    Painter white(8, 8);
    white.Fill(kWhite);
    sheet.Add("white", white, {2, 2, 2, 2});
    Painter dim(8, 8);
    dim.Fill(WithAlpha(kInk, 170));
    sheet.Add("dim", dim, {2, 2, 2, 2});

    Painter panel(96, 96);
    panel.FramedRect(0, 0, 96, 96, kRadius, 6, kWood, kCream);
    sheet.Add("panel_frame", panel, frameBorder);
    Painter dialog(96, 96);
    dialog.FramedRect(0, 0, 96, 96, kRadius, 6, kInk, kPaper);
    sheet.Add("dialog_frame", dialog, frameBorder);
    Painter header(96, 64);
    header.FramedRect(0, 0, 96, 64, kRadius, 4, kGoldDark, kGold);
    sheet.Add("panel_header", header, {28, 24, 28, 24});
    Painter slot(64, 64);
    slot.FramedRect(0, 0, 64, 64, kRadius, 3, kLine, WithAlpha(kInk, 30));
    sheet.Add("slot_frame", slot, {20, 20, 20, 20});

    const std::array<int, 4> buttonBorder{28, 28, 28, 28};
    // The five plain buttons differ in nothing but their two colours and share one border, so any
    // of them can stand in for another without a change of layout.
    sheet.Add("button_green", Button(kGreen, kGreenDark), buttonBorder);
    sheet.Add("button_blue", Button(kBlue, kBlueDark), buttonBorder);
    sheet.Add("button_red", Button(kRed, kRedDark), buttonBorder);
    sheet.Add("button_yellow", Button(kGold, kGoldDark), buttonBorder);
    sheet.Add("button_gray", Button(kGray, kGrayDark), buttonBorder);
    // The in-play +5 and +3 buttons: their own on the main ladders, pink on the event ladder, gold
    // (the seed's colour) on the Monthly one.
    constexpr Rgba kPink{232, 104, 150}, kPinkDark{176, 60, 106};
    // AddCardOverlays adds a round "+5" badge under this same name, so which picture the name
    // gives depends on the sheet it is read from.
    sheet.Add("img_5_pokers", Button(kGreen, kGreenDark), buttonBorder);
    sheet.Add("img_3_pokers", Button(kBlue, kBlueDark), buttonBorder);
    sheet.Add("img_5_pokers_activity", Button(kPink, kPinkDark), buttonBorder);
    sheet.Add("img_3_pokers_activity", Button(kPink, kPinkDark), buttonBorder);
    sheet.Add("img_5_pokers_egg", Button(kGold, kGoldDark), buttonBorder);
    sheet.Add("img_3_pokers_egg", Button(kGold, kGoldDark), buttonBorder);

    sheet.Add("button_close", CloseButton());

    sheet.Add("icon_coin", CoinIcon(fonts));
    sheet.Add("icon_star", StarIcon());
    sheet.Add("icon_ticket", TicketIcon(fonts));

    Painter heart(96, 96);
    heart.Circle(30, 34, 22, kRed);
    heart.Circle(66, 34, 22, kRed);
    // The triangle's top edge at y = 40 runs from 9 to 87, nearly the full width of the two
    // circles (8 to 88), so the lobes flow into the point without a step.
    heart.Polygon({{9, 40}, {87, 40}, {48, 88}}, kRed);
    heart.Circle(28, 30, 7, WithAlpha(kWhite, 90));
    sheet.Add("icon_heart", heart);

    Painter gear(96, 96);
    GearTeeth(gear, 48, 48, 20, 9, 44, 7, kGrayDark);
    // Goes on after the teeth and hides whatever of them lies within 32 of the centre. The hub
    // after it is painted cream and is not a hole, so it stays cream on any background.
    gear.Circle(48, 48, 32, kGrayDark);
    gear.Circle(48, 48, 14, kCream);
    sheet.Add("icon_settings", gear);

    Painter back(96, 96);
    back.Polygon({{12, 48}, {48, 14}, {48, 34}, {84, 34}, {84, 62}, {48, 62}, {48, 82}}, kInk);
    sheet.Add("icon_back", back);

    Painter check(96, 96);
    check.Polygon({{10, 50}, {24, 36}, {40, 52}, {74, 16}, {88, 30}, {40, 80}}, kGreen);
    sheet.Add("icon_check", check);

    sheet.Add("icon_plus", PlusIcon());

    Painter lock(96, 96);
    lock.Ring(48, 38, 24, 9, kGrayDark, 180, 180);
    // The two legs carry the shackle down into the body. They line up with the ring above: its
    // outer edges are at 48 - 24 = 24 and 48 + 24 = 72, and with a width of 9 the legs start at 24
    // and 63. Move or resize the ring and these numbers must follow.
    lock.RoundedRect(24, 36, 9, 10, 0, kGrayDark);
    lock.RoundedRect(63, 36, 9, 10, 0, kGrayDark);
    lock.RoundedRect(14, 40, 68, 50, kRadius, kGold);
    lock.Circle(48, 60, 7, kGoldDark);
    lock.RoundedRect(45, 62, 6, 16, 3, kGoldDark);
    sheet.Add("icon_lock", lock);

    Painter gift(96, 96);
    gift.RoundedRect(12, 40, 72, 50, 6, kRed);
    gift.RoundedRect(8, 28, 80, 18, 6, kRedDark);
    // The ribbon runs over both lid and box, from y = 28 to 90, so it has to be drawn after them.
    gift.RoundedRect(42, 28, 12, 62, 2, kGold);
    gift.Circle(36, 22, 10, kGold);
    gift.Circle(60, 22, 10, kGold);
    sheet.Add("icon_gift", gift);

    Painter hint(96, 96);
    hint.Circle(48, 40, 30, kGold);
    hint.RoundedRect(36, 64, 24, 22, 6, kGrayDark);
    hint.Circle(40, 32, 8, WithAlpha(kWhite, 140));
    sheet.Add("icon_hint", hint);

    Painter undo(96, 96);
    undo.Ring(50, 52, 34, 12, kWhite, 200, 250);
    undo.Polygon({{4, 40}, {36, 40}, {20, 62}}, kWhite);
    sheet.Add("icon_undo", undo);

    // The in-play menu's music and sound switches, on and off (grey, struck through).
    const auto note = [](Painter& p, int x, int y, Rgba colour) {
        // (x, y) is the centre of the note's head; the stem rises from there, covering x + 6 to x
        // + 13 and ending 46 above.
        p.Circle(x, y, 11, colour);
        p.RoundedRect(x + 6, y - 46, 7, 46, 3, colour);
    };
    const auto strike = [](Painter& p) { p.Polygon({{14, 22}, {22, 14}, {82, 74}, {74, 82}}, kRed); };
    for (const bool on : {true, false}) {
        const Rgba colour = on ? kWhite : kGray;
        Painter music(96, 96);
        note(music, 40, 72, colour);
        // The flag's corner (46, 26) is the top left of the stem of the note at (40, 72): 40 + 6
        // and 72 - 46. The flag does not move with the note, so change both together.
        music.Polygon({{46, 26}, {66, 38}, {66, 48}, {46, 36}}, colour);
        if (!on) strike(music);
        sheet.Add(on ? "btn_music" : "btn_music_off", music);
        Painter sound(96, 96);
        note(sound, 26, 72, colour);
        note(sound, 62, 64, colour);
        // The beam joins two stems: its left end (32, 26) comes from the note at (26, 72), its
        // right end (75, 18) from the one at (62, 64), where 62 + 13 = 75 and 64 - 46 = 18.
        sound.Polygon({{32, 26}, {75, 18}, {75, 28}, {32, 36}}, colour);
        // Comes after the whole note so that the red bar lies on top of it.
        if (!on) strike(sound);
        sheet.Add(on ? "btn_sound" : "btn_sound_off", sound);
    }

    Painter barBack(64, 32);
    barBack.RoundedRect(0, 0, 64, 32, kRadius, WithAlpha(kInk, 200));
    sheet.Add("progress_bg", barBack, {16, 16, 16, 16});
    Painter barFill(64, 32);
    barFill.RoundedRect(0, 0, 64, 32, kRadius, kGreen);
    // A pale strip in the upper half, y 4 to 14, gives the fill its shine; the ends are kept 6
    // clear of the sides.
    barFill.RoundedRect(6, 4, 52, 10, 5, WithAlpha(kWhite, 80));
    sheet.Add("progress_fill", barFill, {16, 16, 16, 16});

    Painter blades(192, 192);
    for (int i = 0; i < 4; ++i) {
        // Four blades a quarter turn apart. The angle's cosine and sine are taken once per blade
        // and used by the helper below.
        const float a = i * 3.14159265f / 2, c = std::cos(a), s = std::sin(a);
        auto at = [&](float along, float across) {
            // Turns a point given along and across the blade about the centre (96, 96). For (92,
            // 26), blade 0 gives (188, 122) and blade 1, at 90 degrees, gives (70, 188). That is
            // the farthest corner, about 95.6 from the centre, so the blades stay inside the 192
            // square at any angle of rotation.
            return Point{96 + c * along - s * across, 96 + s * along + c * across};
        };
        blades.Polygon({at(10, -6), at(92, -4), at(92, 26), at(24, 20)}, kCream);
        blades.Polygon({at(10, -6), at(92, -4), at(92, 2), at(10, 2)}, kWood);
    }
    // The hub has a radius of 14 and covers the spars' inner ends, which start 10 from the centre,
    // so it must follow the loop.
    blades.Circle(96, 96, 14, kWood);
    blades.Circle(96, 96, 6, kGold);
    sheet.Add("windmill_blades", blades);
    Painter tower(128, 192);
    tower.Polygon({{34, 0}, {94, 0}, {124, 192}, {4, 192}}, kRed);
    tower.RoundedRect(48, 136, 32, 56, kRadius, kWood);
    tower.Circle(64, 70, 12, kCream);
    sheet.Add("windmill_tower", tower);
    // The sparkle the flying reward star trails.
    Painter glint(32, 32);
    glint.Circle(16, 16, 12, WithAlpha(kGold, 90));
    // Eight points, alternating between the tips at the edges of the picture and the notches near
    // the middle; the same outline as "particle_spark" on the cards sheet.
    glint.Polygon({{16, 0}, {19, 13}, {32, 16}, {19, 19}, {16, 32}, {13, 19}, {0, 16}, {13, 13}},
                  Rgba{255, 236, 160});
    glint.Circle(16, 16, 5, kWhite);
    sheet.Add("particle_star", glint);
    // The reward and purchase boxes of its screens show the items small.
    AddItemPictures(sheet, fonts, false, true);
    // The in-play drawer's sale card shows the sale's tag, its key card the key.
    sheet.Add("img_offer", OfferIcon(fonts));
    AddItemPicture(sheet, fonts, "icon_level_key");
}

// Holds a selection of what AddCommon adds, not all of it: "white", "dim", "dialog_frame" and most
// of the icons, for example, are not in it.
std::set<std::string> CommonNames() {
    std::set<std::string> names = {"panel_frame",      "button_green",          "progress_bg",
                                   "progress_fill",    "windmill_blades",       "particle_star",
                                   "img_offer",        "icon_level_key",        "img_5_pokers",
                                   "img_3_pokers",     "img_5_pokers_activity", "img_3_pokers_activity",
                                   "img_5_pokers_egg", "img_3_pokers_egg"};
    // The two flags must be the same as in AddCommon's call of AddItemPictures, or the names and
    // the pictures drift apart.
    names.merge(ItemPictureNames(false, true));
    return names;
}

}  // namespace zuvu_art
