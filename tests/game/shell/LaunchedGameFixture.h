// The game as the executable starts it: a launcher that makes the entry and makes it anew on a
// restart, run up to the home screen of a returning player.
#pragma once

#include "engine/object/SceneObject.h"
#include "tests/game/shell/GameFixture.h"

namespace Lurix {

class LaunchedGameTest : public GameTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The launcher's first entry, booted to the home panel.
    void Launch();
    // Runs until the launcher has made an entry other than old and it has reached the home scene.
    void RunUntilRestarted(const VEntry* old);

    engine::SceneObject* launcher = nullptr;

  private:
    // The entry last seen at home and its object id: a restarted entry may stand at the freed
    // address of the old one, but never takes its id.
    void NoteEntry();
    const VEntry* _entry = nullptr;
    int32_t _entryId = -1;
};

}  // namespace Lurix
