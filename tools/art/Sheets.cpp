#include "tools/art/Art.h"

namespace zuvu_art {

void AddCommon(AtlasSheet& sheet, const Fonts& fonts);
std::set<std::string> CommonNames();
void AddCards(AtlasSheet& sheet, const Fonts& fonts);
std::set<std::string> CardNames();
void AddHome(AtlasSheet& sheet, const Fonts& fonts);
std::set<std::string> HomeNames();

const std::vector<SheetMaker>& Sheets() {
    static const std::vector<SheetMaker> sheets{
        {"common", AddCommon, CommonNames},
        {"cards", AddCards, CardNames},
        {"home", AddHome, HomeNames},
    };
    return sheets;
}

}  // namespace zuvu_art
