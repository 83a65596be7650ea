// The whole game booted on the packed install package with a fresh store, run up to the home
// scene, with the analytics design events recorded.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/game/shell/GameFixture.h"
#include "tests/support/RecordingAnalytics.h"

namespace Lurix {

class MFirstLoadingPanel;
class MLoadingPanel;
class VUIModule;

class LoadingTest : public GameTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The game booted to the home scene, the first loading panel kept; 0 leaves a new player.
    void BootToHome(int32_t nextLevel = 0);
    // Files a Monthly ladder whose level 1 holds layout_1 and layout_2 and whose level 2 holds a
    // layout that does not exist and layout_2, and puts the game on that ladder at the level.
    void UseMonthlyLevel(int32_t level);
    // Opens the level loading panel on the way to the current level and runs until it has closed.
    std::shared_ptr<MLoadingPanel> LoadLevel();

    std::shared_ptr<MFirstLoadingPanel> firstPanel;
    std::shared_ptr<testing_support::RecordingAnalytics> analytics;
};

}  // namespace Lurix
