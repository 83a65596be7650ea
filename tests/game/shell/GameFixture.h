// The whole game booted on the packed install package: the entry object as the launcher builds
// it (template canvas and camera, the first loading panel in place), the game entry and its
// modules, up to the home scene.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/object/SceneObject.h"
#include "framework/ui/VUIModule.h"
#include "game/startup/MEntry.h"
#include "tests/framework/core/EntryFixture.h"

namespace Lurix {

class MHomeScene;

class GameTest : public EntryTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Builds the entry object and runs until the launch has switched to the home scene. nextLevel,
    // when above 0, is written into the archive as soon as it exists; the default 2 makes a
    // returning player (a new one, 1, goes straight into the first level).
    void BootGame(int32_t nextLevel = 2);
    // The first half of BootGame: the entry object built and the archive's level set.
    void StartEntry(int32_t nextLevel);
    // A new player's first level, run until its play is in Gaming.
    bool StartFirstLevel();
    // Runs until the home scene is the current scene and no loading state runs.
    bool RunUntilHome();
    static MHomeScene* homeScene();
    static std::shared_ptr<VUIModule> ui();
    // Opens through the panel manager and runs until the open callback ran.
    bool OpenAndWait(const engine::TypeInfo& type, bool direct = false);
    bool RunUntilClosed(const engine::TypeInfo& type);
    // Presses the back key for one frame.
    void PressBack();

    engine::SceneObject* entryObject = nullptr;
};

}  // namespace Lurix
