// The game's entry: physics and quality at start, the player archive and the thirty game
// modules in their order, the slow poll every 60 frames, the pause dialog when the player comes
// back to a level, and the launch completion that starts the device services and the home scene.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/core/VEntry.h"

namespace Lurix {

class MHomeLoader;
class MHomeScene;
class SceneRowData;

class MEntry : public VEntry {
    ENGINE_TYPE(MEntry, VEntry)

    // The content-server step of the boot bar takes 0.1.
    float cdnAssetProgressTotal() const override { return VEntry::cdnAssetProgressTotal() - 0.2f; }

    // The quality level for a device: 3 for fast ones, 1 for small memories, else 2.
    static int32_t ChooseQualityLevel(int32_t processorMHz, int32_t cores, int32_t memoryMB);

    // Set once the social-login SDK has been initialised; survives restarts of the entry.
    static inline bool FBInit = false;

    // The Scene row the home scene falls back to when the recorded one is missing.
    static constexpr int32_t kDefaultHomeScene = 10001;

    // The device's answer to the tracking-consent question, passed to the social login.
    void OnGetATTResult(bool enable);

  protected:
    void OnEntryStarted() override;
    void OnFrame() override;
    void OnPause(bool pause) override;
    void AddAllModules() override;
    // The framework's initialisation, then the first step of the tutorial funnel.
    void Initialize() override;
    void LaunchComplete() override;

  private:
    // Switches to the home area the archive recorded, continuing the first loading bar.
    void EnterFirstScene();

    // The deferred scene step's values, kept until the switch is handed on.
    std::shared_ptr<SceneRowData> _homeSceneRow;
    std::shared_ptr<MHomeLoader> _homeLoader;
    std::shared_ptr<MHomeScene> _homeScene;
};

}  // namespace Lurix
