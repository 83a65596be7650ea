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
};

}  // namespace Lurix
