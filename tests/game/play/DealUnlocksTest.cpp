// The headless deal plays a level with what a player reaching it has unlocked, whatever level it
// dealt before: the combo ladder is closed on level 3 and open on level 10, and every feature is
// open on the ladders that come after the main one.
#include <gtest/gtest.h>

#include "engine/object/Objects.h"
#include "engine/platform/Platform.h"
#include "engine/storage/Storage.h"
#include "engine/world/World.h"
#include "framework/core/V.h"
#include "game/base/MOpenModule.h"
#include "game/play/MDealEntry.h"
#include "game/play/MPlayGame.h"
#include "tests/support/TempFolder.h"

namespace Lurix {
namespace {

TEST(DealEntry, PlaysALevelWithThePlayersUnlocks) {
    const testing_support::TempFolder scratch("zuvu-deal-unlocks");
    const std::string streaming = std::string(ZUVU_PACKAGE_DIR) + "/StreamingAssets";
    engine::Application::setStreamingAssetsPath(streaming);
    engine::Application::setPersistentDataPath(scratch.path().string());
    engine::KeyValueStore::UseMemory();
    engine::World world;
    std::string error;
    auto* object = MDealEntry::Boot(world, streaming, error);
    ASSERT_NE(object, nullptr) << error;
    const std::tuple<ELevel, int32_t, bool> deals[] = {{ELevel::AllLevels, 3, false},
                                                       {ELevel::AllLevels, 10, true},
                                                       {ELevel::AllLevels, 3, false},
                                                       {ELevel::ExpertLevels, 1, true}};
    for (const auto& [ladder, position, open] : deals) {
        const auto game = MDealEntry::Deal(ladder, position, error);
        ASSERT_NE(game, nullptr) << error;
        const auto unlocks = V::Module<MOpenModule>();
        ASSERT_NE(unlocks, nullptr);
        EXPECT_EQ(unlocks->IsOpen(EOpenFunc::ComboSystem), open) << position;
        EXPECT_EQ(unlocks->IsOpen(EOpenFunc::UndoBtn), position > 4 || ladder != ELevel::AllLevels)
            << position;
        MPlayGame::DestroyGame();
    }
    MPlayGame::ResetHooks();
    engine::Object::DestroyImmediate(object);
    world.RunFrame(1.0 / 60.0);
}

}  // namespace
}  // namespace Lurix
