// The farm scene: the home screen's 3D world. It builds one area per Area row of its scene once
// the tips panel is open, pans the view when the player drags the farm (a kinematic body that the
// follow camera keeps in view, bounded by the scene's colliders), glides to a building on request,
// zooms in after a loading screen and replays the task action the other farm scene left pending.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "engine/anim/Sequence.h"
#include "engine/anim/Tween.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/object/Handle.h"
#include "engine/ui/Camera.h"
#include "engine/world3d/FollowCamera.h"
#include "engine/world3d/KinematicBody.h"
#include "game/base/MScene.h"

namespace engine {
class SpriteAtlas;
}  // namespace engine

namespace Lurix {

class MArea;
class MBuilding;
class MCrop;

class MHomeScene : public MScene {
    ENGINE_TYPE(MHomeScene, MScene)

    MHomeScene(std::shared_ptr<VSceneLoader> loader, const SceneRowData* row)
        : MScene(std::move(loader), row) {}

    // Plays the scene's music, takes the scene atlas, opens the scene tips (and, once they are
    // open, builds the areas, opens the home panel once a level was won and replays the to-do
    // task), then sends the tutorial's design event.
    void DoStart() override;
    void DoUpdate() override;
    void DoDestroy() override;

    // Runs the task action that waited for this farm scene (the archive's to-do record), once.
    void CheckTodoTask();
    void ReplayTodoTask() { CheckTodoTask(); }
    // The tutorial's design event of the player's level on entering the farm.
    void GuideDesignEvent();

    // The camera tagged "MainCamera" in the loaded scene, switched off or not; null without one.
    engine::Camera* camera() const;
    engine::SpriteAtlas* cropAtlas() const { return _cropAtlas; }
    engine::FollowCamera* followCamera() const { return _virualCamera.get(); }
    engine::KinematicBody* virualPlayer() const { return _virualPlayer.get(); }
    // The camera's intro after loading (the loading screens run it): the field of view closes in
    // from 30 to 25 over 3 seconds, easing in and out.
    void DoFocus();

    std::shared_ptr<MArea> GetArea(int32_t areaKey) const;
    // The building object of this farm scene (a building whose area lies in it); null otherwise.
    std::shared_ptr<MBuilding> GetBuilding(int32_t buildingKey);
    std::shared_ptr<MCrop> GetCrop(int32_t cropKey);
    // A tap on the farm at a screen point: the building drawn there finishes a construction that
    // waits for its click. False when no building took it.
    bool TapBuilding(engine::Vector2 screenPoint);
    // Glides the view onto a building or a point; the task chain acts when the returned tween
    // completes. Null for a building not shown in this scene.
    engine::TweenPtr FocusOnBuilding(int32_t buildingKey, bool forceComplete);
    engine::TweenPtr FocusOnBuilding(const engine::Vector3& position, float seconds, bool forceComplete);

    // The short path of a farm scene's sprite atlas: beside its scene, under spriteatlas/.
    static std::string AtlasPath(const std::string& scenePath);
    // Where a drag step of the pointer (previous minus current position, pixels) moves the body in a
    // frame of dt seconds, for a camera looking along cameraForward.
    static engine::Vector3 DragStep(const engine::Vector3& moveDir, bool pointerMovedRight,
                                    const engine::Vector3& cameraForward, float dt, float speedScale);

    engine::Event<MArea*, MBuilding*> onBuildingSpeedUpAble;
    // Called by an area of this scene when one of its buildings can be sped up.
    void OnBuildSpeedUpAble(MArea* area, MBuilding* building);

    static constexpr float kFocusFrom = 30;
    static constexpr float kFocusTo = 25;
    static constexpr float kFocusSeconds = 3;
    static constexpr float kMaxDragPixels = 30;
    // A touch that moves less than this from where it went down and comes up is a tap.
    static constexpr float kTapPixels = 12;
    static inline const engine::Vector3 kFocusOffset{-3, 0, -3.5f};

  private:
    void SetUpAreas();
    void RecoverSceneSprites();
    void Drag();

    mutable engine::Handle<engine::Camera> _camera;
    engine::Handle<engine::KinematicBody> _virualPlayer;
    engine::Handle<engine::FollowCamera> _virualCamera;
    std::map<int32_t, std::shared_ptr<MArea>> _key2AreaDict;
    engine::SpriteAtlas* _cropAtlas = nullptr;
    std::string _atlasPath;
    bool _responerSceneOperate = false;
    engine::Vector3 _preMousePos;
    float _speedScale = 3;
    engine::TweenPtr _focusInTweener;
    engine::SequencePtr _virualPlayerMoveSequence;
    bool _forceComplete = false;
    bool _tapCandidate = false;
    engine::Vector3 _tapDownPos;
};

}  // namespace Lurix
