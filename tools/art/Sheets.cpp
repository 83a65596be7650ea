#include "tools/art/Art.h"

namespace zuvu_art {

void AddCommon(AtlasSheet& sheet, const Fonts& fonts);
std::set<std::string> CommonNames();
void AddCards(AtlasSheet& sheet, const Fonts& fonts);
std::set<std::string> CardNames();
void AddSetting(AtlasSheet& sheet, const Fonts& fonts);
std::set<std::string> SettingNames();
void AddShop(AtlasSheet& sheet, const Fonts& fonts);
std::set<std::string> ShopNames();
void AddHome(AtlasSheet& sheet, const Fonts& fonts);
std::set<std::string> HomeNames();
void AddBalance(AtlasSheet& sheet, const Fonts& fonts);
std::set<std::string> BalanceNames();

const std::vector<SheetMaker>& Sheets() {
    static const std::vector<SheetMaker> sheets{
        {"common", AddCommon, CommonNames},    {"cards", AddCards, CardNames},
        {"setting", AddSetting, SettingNames}, {"shop", AddShop, ShopNames},
        {"home", AddHome, HomeNames},          {"balance", AddBalance, BalanceNames},
    };
    return sheets;
}

}  // namespace zuvu_art
