/*
 * Ties each sheet name in the table to the function that draws the sheet and the function that
 * lists the frame names expected of it. The drawing run in main.cpp walks the table from top to
 * bottom, calls a row's drawing function on a fresh AtlasSheet and writes the result into the
 * row's folder. The check run walks the same table, first for the folders to read and at the end
 * for the names to look for, so both runs agree on which sheets exist. The functions are declared
 * here by hand, so a new sheet needs its declarations as well as its row.
 */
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
void AddAds(AtlasSheet& sheet, const Fonts& fonts);
std::set<std::string> AdsNames();
void AddSale(AtlasSheet& sheet, const Fonts& fonts);
std::set<std::string> SaleNames();
void AddFarm(AtlasSheet& sheet, const Fonts& fonts);
std::set<std::string> FarmNames();
void AddLevelEntry(AtlasSheet& sheet, const Fonts& fonts);
std::set<std::string> LevelEntryNames();
void AddLevelEntryParts(AtlasSheet& sheet, const Fonts& fonts);
std::set<std::string> LevelEntryPartsNames();
void AddFarmArea1(AtlasSheet& sheet, const Fonts& fonts);
void AddFarmArea2(AtlasSheet& sheet, const Fonts& fonts);
// One list serves both farm areas, so a name added to it is expected of the pair, not of one area.
// LevelSceneNames does the same for the six level scenes.
std::set<std::string> FarmSceneNames();
void AddBalance(AtlasSheet& sheet, const Fonts& fonts);
std::set<std::string> BalanceNames();
void AddSceneMeadow(AtlasSheet& sheet, const Fonts& fonts);
void AddSceneLake(AtlasSheet& sheet, const Fonts& fonts);
void AddSceneAutumn(AtlasSheet& sheet, const Fonts& fonts);
void AddSceneNight(AtlasSheet& sheet, const Fonts& fonts);
void AddSceneSnow(AtlasSheet& sheet, const Fonts& fonts);
void AddSceneValentine(AtlasSheet& sheet, const Fonts& fonts);
std::set<std::string> LevelSceneNames();
void AddActivity(AtlasSheet& sheet, const Fonts& fonts);
std::set<std::string> ActivityNames();
void AddSevenDay(AtlasSheet& sheet, const Fonts& fonts);
std::set<std::string> SevenDayNames();
void AddLevelReward(AtlasSheet& sheet, const Fonts& fonts);
std::set<std::string> LevelRewardNames();
void AddLottery(AtlasSheet& sheet, const Fonts& fonts);
std::set<std::string> LotteryNames();
void AddEvent(AtlasSheet& sheet, const Fonts& fonts);
std::set<std::string> EventNames();
void AddNote(AtlasSheet& sheet, const Fonts& fonts);
std::set<std::string> NoteNames();

// One sheet a line, so that a new sheet is a line of its own.
// clang-format off
const std::vector<SheetMaker>& Sheets() {
    // Built on the first call and kept until the program ends. The first string of a row, not the
    // function's name, becomes the sheet's name: AddEvent draws "festival". Rows with three values
    // leave the folder to SheetMaker's default; the farm areas and level scenes name their own.
    static const std::vector<SheetMaker> sheets{
        {"common", AddCommon, CommonNames},
        {"cards", AddCards, CardNames},
        {"setting", AddSetting, SettingNames},
        {"shop", AddShop, ShopNames},
        {"home", AddHome, HomeNames},
        {"ads", AddAds, AdsNames},
        {"sale", AddSale, SaleNames},
        {"farm", AddFarm, FarmNames},
        {"level_entry", AddLevelEntry, LevelEntryNames},
        {"level_entry_parts", AddLevelEntryParts, LevelEntryPartsNames},
        {"farm_area_1", AddFarmArea1, FarmSceneNames, kSceneAtlasFolder},
        {"farm_area_2", AddFarmArea2, FarmSceneNames, kSceneAtlasFolder},
        {"balance", AddBalance, BalanceNames},
        {"lottery", AddLottery, LotteryNames},
        {"scene_meadow", AddSceneMeadow, LevelSceneNames, kTextureFolder},
        {"scene_lake", AddSceneLake, LevelSceneNames, kTextureFolder},
        {"scene_autumn", AddSceneAutumn, LevelSceneNames, kTextureFolder},
        {"scene_night", AddSceneNight, LevelSceneNames, kTextureFolder},
        {"scene_snow", AddSceneSnow, LevelSceneNames, kTextureFolder},
        {"scene_valentine", AddSceneValentine, LevelSceneNames, kTextureFolder},
        {"activity", AddActivity, ActivityNames},
        {"seven_day", AddSevenDay, SevenDayNames},
        {"level_reward", AddLevelReward, LevelRewardNames},
        {"festival", AddEvent, EventNames},
        {"note", AddNote, NoteNames},
    };
    // The reference stays valid for the whole run, so callers can loop over it without a copy.
    return sheets;
}
// clang-format on

}  // namespace zuvu_art
