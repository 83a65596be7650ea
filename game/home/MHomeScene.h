// The farm scene: the home screen's world, with the main camera the level screens switch off while
// a level plays.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "engine/anim/Tween.h"
#include "engine/math/Vector3.h"
#include "engine/object/Handle.h"
#include "engine/ui/Camera.h"
#include "game/shell/MScene.h"

namespace Lurix {

class MBuilding;

class MHomeScene : public MScene {
    ENGINE_TYPE(MHomeScene, MScene)

    MHomeScene(std::shared_ptr<VSceneLoader> loader, const SceneRowData* row)
        : MScene(std::move(loader), row) {}

    // Plays the scene's music and opens the farm's overlays: the scene tips, then (once a level was
    // won) the home panel. The farm's areas, buildings and crops come with the farm.
    void DoStart() override;

    // Runs the task action that waited for this farm scene (the archive's to-do record), once.
    void ReplayTodoTask();

    // The camera tagged "MainCamera" in the loaded scene, switched off or not; null without one.
    engine::Camera* camera() const;
    // The camera's intro after loading (the loading screens run it): the field of view closes in
    // from 30 to 25 over 3 seconds, easing in and out.
    void DoFocus();

    // The building object of this farm scene (a building whose area lies in it); null otherwise.
    std::shared_ptr<MBuilding> GetBuilding(int32_t buildingKey);
    // Moves the camera onto a building or a point; the task chain acts when the returned tween
    // completes. The camera's path comes with the farm scene: until then they only wait.
    engine::TweenPtr FocusOnBuilding(int32_t buildingKey, bool forceComplete);
    engine::TweenPtr FocusOnBuilding(const engine::Vector3& position, float seconds, bool forceComplete);

    static constexpr float kFocusFrom = 30;
    static constexpr float kFocusTo = 25;
    static constexpr float kFocusSeconds = 3;

  private:
    mutable engine::Handle<engine::Camera> _camera;
    std::map<int32_t, std::shared_ptr<MBuilding>> _buildings;
};

}  // namespace Lurix
