// The item pictures the Item table names (spriteName and spriteNameSmall): one badge per item, a
// coloured disc with a short mark, drawn at 96 and at 48 pixels, so that every reward, purchase
// and combo box shows its item instead of an empty white square.
#include <array>

#include "tools/art/Art.h"

namespace zuvu_art {

namespace {

struct ItemPicture {
    const char* name;  // without "_small"
    const char* mark;
    Rgba main;
    Rgba dark;
};

// In the Item table's order.
constexpr std::array<ItemPicture, 22> kItems{{
    {"icon_gold", "$", kGold, kGoldDark},
    {"icon_star", "*", kGold, kGoldDark},
    {"icon_wild", "W", kPurple, kPurpleDark},
    {"icon_add_five", "+5", kGreen, kGreenDark},
    {"icon_undo", "<", kBlue, kBlueDark},
    {"icon_repertory", "+", kBlue, kBlueDark},
    {"icon_ticket", "T", kRed, kRedDark},
    {"icon_level_key", "K", kGold, kGoldDark},
    {"icon_lottery", "L", kRed, kRedDark},
    {"icon_festival", "F", kPurple, kPurpleDark},
    {"icon_energy", "E", kGreen, kGreenDark},
    {"icon_seed", "S", kGreen, kGreenDark},
    {"icon_perk_master1", "M1", kPurple, kPurpleDark},
    {"icon_perk_master2", "M2", kPurple, kPurpleDark},
    {"icon_perk_energetic1", "E1", kGreen, kGreenDark},
    {"icon_perk_energetic2", "E2", kGreen, kGreenDark},
    {"icon_perk_undo", "U", kBlue, kBlueDark},
    {"icon_perk_five", "5", kGreen, kGreenDark},
    {"icon_perk_wild", "W", kPurple, kPurpleDark},
    {"icon_water_drops", "~", kBlue, kBlueDark},
    {"icon_super_lottery_one", "x1", kRed, kRedDark},
    {"icon_super_lottery_five", "x5", kRed, kRedDark},
}};

Painter Badge(const Fonts& fonts, const ItemPicture& item, int size) {
    const float s = static_cast<float>(size);
    Painter p(size, size);
    p.Circle(s / 2, s / 2 + s / 32, s * 0.46f, item.dark);
    p.Circle(s / 2, s / 2, s * 0.44f, item.main);
    p.Circle(s / 2, s / 2, s * 0.32f, WithAlpha(kWhite, 60));
    p.Text(size >= 96 ? fonts.label : fonts.corner, item.mark, s / 2, s / 2, kWhite);
    return p;
}

}  // namespace

void AddItemPictures(AtlasSheet& sheet, const Fonts& fonts, bool big, bool small) {
    for (const ItemPicture& item : kItems) {
        if (big) sheet.Add(item.name, Badge(fonts, item, 96));
        if (small) sheet.Add(std::string(item.name) + "_small", Badge(fonts, item, 48));
    }
}

void AddItemPicture(AtlasSheet& sheet, const Fonts& fonts, const std::string& name) {
    for (const ItemPicture& item : kItems) {
        if (name == item.name) sheet.Add(item.name, Badge(fonts, item, 96));
    }
}

std::set<std::string> ItemPictureNames(bool big, bool small) {
    std::set<std::string> names;
    for (const ItemPicture& item : kItems) {
        if (big) names.insert(item.name);
        if (small) names.insert(std::string(item.name) + "_small");
    }
    return names;
}

}  // namespace zuvu_art
