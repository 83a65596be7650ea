// A small entry for dealing levels without the game around them: the framework, the player
// archive and the level-side modules, with the config tables read straight from the install
// package's bundles. The deal command and the content checks use it; the board comes out as text.
#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

#include "framework/core/VEntry.h"
#include "game/base/records/LevelRecords.h"
#include "game/play/MPlayPolicy.h"

namespace engine {
class SceneObject;
class World;
}  // namespace engine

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

    // Boots this entry in the world from an install package's streaming assets and files the
    // level tables; the entry's object, or null with the reason. The caller destroys the object.
    static engine::SceneObject* Boot(engine::World& world, const std::string& streamingAssets,
                                     std::string& error);
    // The frame time of games played in a batch, each frame with one fixed step: longer than any
    // one wait of a play (a step of the deal, the settlement's pause), so each passes in one frame;
    // the steps follow each other as with short frames, and so do the moves and outcomes.
    static constexpr double kBatchFrame = 4.0;
    // Sets the fixed step to one a batch frame.
    static void UseBatchFrames();
    // Deals a level with the seed, runs frame() until play begins and plays it to its end with
    // the policy (seeded alike), writing the moves to log when given; the play is torn down after.
    // False with the reason when the level could not be dealt or never reached play.
    static bool Play(ELevel ladder, int32_t position, EPlayPolicy policy, uint32_t seed,
                     const std::function<void()>& frame, MPlayOutcome& outcome, std::string& error,
                     std::ostream* log = nullptr);
    // The ladders by command-line name (main, expert, event, festival, monthly) and their tables.
    static bool LadderByName(const std::string& name, ELevel& ladder);
    static std::string_view LadderTable(ELevel ladder);

    // The board as text: the level, each desk card (id, place, depth, face, value, what lies on
    // it, kind), the hand card and the stock.
    static std::string PrintBoard(const MPlayGame& game);
    // A card value as rank and suit letter ("QH" for the queen of hearts); "--" for none.
    static std::string CardName(int32_t value);

  protected:
    void AddAllModules() override;
};

}  // namespace Lurix
