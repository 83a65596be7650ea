// A small entry for dealing levels without the game around them: the framework, the player
// archive and the level-side modules, with the config tables read straight from the install
// package's bundles. The deal command and the content checks use it; the board comes out as text.
#pragma once

#include <cstdint>
#include <string>

#include "framework/core/VEntry.h"
#include "game/levels/LevelRecords.h"

namespace Lurix {

class MPlayGame;

class MDealEntry : public VEntry {
    ENGINE_TYPE(MDealEntry, VEntry)

    // Files the table of one packed bundle (<streaming assets>/android/<folder>/<bundle name>);
    // false with the reason when it cannot be read.
    static bool LoadPackedTable(const std::string& bundleFile, std::string& error);
    // Files every level table and the Combo and Tool_basket tables of the package, and the
    // layouts the levels name; false with the first reason when one cannot be read.
    static bool LoadPackedLevels(const std::string& streamingAssets, std::string& error);
    // Creates the play of a ladder position with its boards taken from the filed tables; null
    // with the reason when the level cannot be played.
    static std::shared_ptr<MPlayGame> Deal(ELevel ladder, int32_t position, std::string& error);

    // The board as text: the level, each desk card (id, place, depth, face, value, what lies on
    // it, kind), the hand card and the stock.
    static std::string PrintBoard(const MPlayGame& game);
    // A card value as rank and suit letter ("QH" for the queen of hearts); "--" for none.
    static std::string CardName(int32_t value);

  protected:
    void AddAllModules() override;
};

}  // namespace Lurix
