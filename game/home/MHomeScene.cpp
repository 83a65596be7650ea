// The farm scene.
#include "game/home/MHomeScene.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Tweens.h"
#include "engine/assets/AssetTypes.h"
#include "engine/math/Quaternion.h"
#include "engine/object/Objects.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"
#include "engine/ui/Input.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/UiTweens.h"
#include "engine/world3d/FollowCamera.h"
#include "engine/world3d/KinematicBody.h"
#include "engine/world3d/WorldSprites.h"
#include "framework/core/V.h"
#include "framework/resources/VSpriteAtlasCollector.h"
#include "framework/resources/VSpriteAtlasPool.h"
#include "framework/ui/VUIModule.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MDefine.h"
#include "game/base/MGuideDesign.h"
#include "game/home/MArea.h"
#include "game/home/MBuilding.h"
#include "game/home/MBuildingModule.h"
#include "game/home/MCrop.h"
#include "game/home/MTaskModule.h"
#include "game/home/panels/MHomePanel.h"
#include "game/home/panels/MSceneTipsPanel.h"
#include "game/home/panels/MSpeedUpPanel.h"
#include "game/home/tables/AreaSheetData.h"
#include "game/home/tables/BuildingSheetData.h"
#include "game/home/tables/CropsSheetData.h"
#include "game/home/tables/TaskSheetData.h"

namespace Lurix {

// Runs the farm scene: it binds the camera rig, builds the areas, and turns pointer input into
// drags and taps. DoStart requests the atlas and opens the tips panel, whose callback runs
// SetUpAreas; the area map is empty until then, and lookups return null. The camera is moved
// through the body it follows, either by Drag or by a FocusOnBuilding sequence, and a drag ends
// such a sequence. Callbacks that may outlive the scene hold it weakly, and DoDestroy gives back
// the atlas, cuts the areas' pointers and kills the tweens.
ENGINE_TYPE_DEFINE(MHomeScene, "Lurix.MHomeScene")

namespace {

// Root objects of the active scene are tried first, so a root wins over a nested object of the
// same name.
engine::SceneObject* FindInScene(const char* name) {
    if (engine::Scene* scene = engine::ActiveScene()) {
        for (engine::SceneObject* root : scene->GetRootObjects()) {
            if (root->name() == name) return root;
        }
    }
    return engine::SceneObject::Find(name);
}

}  // namespace

// Builds the atlas path from the scene's file name: "/data/assets/vbundles/scenes/farm.scene"
// gives "/data/assets/vbundles/spriteatlas/farm.spriteatlas". A path without the bundle folder
// gives an empty string, which the callers take as no atlas.
std::string MHomeScene::AtlasPath(const std::string& scenePath) {
    const size_t at = scenePath.find("/assets/vbundles");
    if (at == std::string::npos) return {};
    const size_t slash = scenePath.find_last_of('/');
    std::string file = scenePath.substr(slash + 1);
    // Cuts at the last dot, so "farm.v2.scene" keeps "farm.v2".
    if (const size_t dot = file.find_last_of('.'); dot != std::string::npos) file.resize(dot);
    return scenePath.substr(0, at) + "/assets/vbundles/spriteatlas/" + file + ".spriteatlas";
}

void MHomeScene::DoStart() {
    MScene::DoStart();
    if (const SceneRowData* row = sceneRowData()) _atlasPath = AtlasPath(row->path);
    const std::weak_ptr<MHomeScene> self = SharedAs<MHomeScene>();
    if (const auto atlases = V::Pool<VSpriteAtlasPool>(); atlases && !_atlasPath.empty()) {
        atlases->GetAsset(_atlasPath,
                          [self, atlases](const std::string& path, engine::Object* asset, const VArgs&) {
                              const auto scene = self.lock();
                              auto* atlas = dynamic_cast<engine::SpriteAtlas*>(asset);
                              // The load may end after the scene is gone or when it already has an
                              // atlas. The asset is then handed straight back, so that each one
                              // obtained is returned once; an atlas that is kept goes back in
                              // DoDestroy.
                              if (!scene || scene->isDestroyed() || scene->_cropAtlas != nullptr) {
                                  if (atlas != nullptr) atlases->RetrieveAsset(path);
                                  return;
                              }
                              scene->_cropAtlas = atlas;
                              // Sprites already in the scene are served now, since they may have
                              // been placed before the atlas arrived.
                              scene->RecoverSceneSprites();
                          });
    }
    if (const auto ui = V::UIModule()) {
        ui->OpenPanel<MSceneTipsPanel>(true, [self](VPanel*) {
            if (const auto scene = self.lock(); scene && !scene->isDestroyed()) scene->SetUpAreas();
        });
    }
    GuideDesignEvent();
}

void MHomeScene::RecoverSceneSprites() {
    if (_cropAtlas == nullptr) return;
    engine::Scene* scene = engine::ActiveScene();
    if (scene == nullptr) return;
    // The scene's own pictures, and the templates already placed under its buildings.
    for (engine::SceneObject* root : scene->GetRootObjects()) {
        for (VSpriteAtlasCollector* collector : root->GetComponentsInChildren<VSpriteAtlasCollector>(true)) {
            collector->RecoverSprites(_cropAtlas);
        }
    }
}

void MHomeScene::SetUpAreas() {
    if (engine::SceneObject* rig = FindInScene("VirualCamera"))
        _virualCamera = rig->GetComponent<engine::FollowCamera>();
    // When no object of this name has a camera, camera() searches by tag instead.
    if (engine::SceneObject* eye = FindInScene("Camera")) _camera = eye->GetComponent<engine::Camera>();
    if (engine::SceneObject* body = FindInScene("VirualPlayer"))
        _virualPlayer = body->GetComponent<engine::KinematicBody>();
    // The rig follows the body and drives the main camera unless the scene bound them otherwise.
    if (engine::FollowCamera* rig = _virualCamera.get()) {
        // Fills in empty bindings only, so those set in the scene stay. The body has to be found
        // before this point.
        if (!rig->target && _virualPlayer) rig->target = _virualPlayer->sceneObject();
        if (!rig->camera) rig->camera = camera();
        // Comes after target and camera are bound, as it places the rig by them.
        rig->Snap();
    }
    const SceneRowData* row = sceneRowData();
    if (row != nullptr) {
        for (const auto& area : V::SheetData<AreaSheetData>()->rows()) {
            if (!area || area->sceneID != row->key) continue;
            engine::SceneObject* object = FindInScene(area->tfName.c_str());
            // An area whose object is not in the scene is left out; GetArea then returns null for
            // it, and its buildings and crops are not found either.
            if (object == nullptr) continue;
            const auto logic = VSceneObject::New<MArea>(area, object);
            // The area holds a raw pointer to this scene, which DoDestroy sets to null.
            logic->SetScene(this);
            AddToDirveList(logic);
            _key2AreaDict[area->key] = logic;
        }
    }
    // A new player goes straight into the first level; the home screen waits for its return.
    const auto archive = V::ArchiveModule<MArchiveModule>();
    if (!archive || archive->nextLevel() != MDefine::origin_next_level) {
        if (const auto panels = V::UIModule()) panels->OpenPanel<MHomePanel>();
    }
    // Comes last because a finished task may focus on a building, which needs the area map and the
    // body set up above.
    CheckTodoTask();
}

void MHomeScene::OnBuildSpeedUpAble(MArea* area, MBuilding* building) {
    onBuildingSpeedUpAble(area, building);
}

// Picks a guide by the next level: at 2, design 20 starts unless step 10020 is archived. A step
// without a record counts as not archived. Level 4 goes by a flag in the archive instead of a
// step.
void MHomeScene::GuideDesignEvent() {
    const auto archive = V::ArchiveModule<MArchiveModule>();
    auto* const design = MGuideDesign::Current();
    if (!archive || !design) return;
    const auto archived = [&](int32_t step) {
        const auto record = archive->guideData.GetData(step);
        return record && record->archive();
    };
    switch (archive->nextLevel()) {
        case 2:
            if (!archived(10020)) design->NewDesign(20);
            break;
        case 3:
            if (!archived(10021)) design->NewDesign(38);
            break;
        case 4:
            if (archive->SendLevel3ToMainSceneGuideDesignEvent) design->NewDesign(66);
            break;
        default:
            break;
    }
}

// The result is cached although the method is const, so the search through the scene runs again
// only when the cached camera is gone or none was found.
engine::Camera* MHomeScene::camera() const {
    if (_camera) return _camera.get();
    // Searched with disabled ones included: the level screens switch it off and back on.
    if (engine::Scene* scene = engine::ActiveScene()) {
        for (engine::SceneObject* root : scene->GetRootObjects()) {
            for (engine::Camera* each : root->GetComponentsInChildren<engine::Camera>(true)) {
                if (each->sceneObject()->tag() == "MainCamera") {
                    _camera = each;
                    return each;
                }
            }
        }
    }
    return nullptr;
}

void MHomeScene::DoFocus() {
    if (engine::FollowCamera* rig = _virualCamera.get()) {
        // A tween still running would go on writing the same field of view as the new one.
        if (_focusInTweener) _focusInTweener->Kill();
        rig->fieldOfView = kFocusFrom;
        const std::weak_ptr<MHomeScene> self = SharedAs<MHomeScene>();
        // Captures the scene weakly: the scene owns the tween, so a strong capture would make the
        // two keep each other alive.
        _focusInTweener = engine::Tweens::Virtual(kFocusFrom, kFocusTo, kFocusSeconds, [self](float value) {
            const auto scene = self.lock();
            if (!scene) return;
            if (engine::FollowCamera* lens = scene->_virualCamera.get()) {
                lens->fieldOfView = value;
            } else if (scene->_focusInTweener) {
                // The rig is gone, so the tween has nothing left to drive. It is moved into a
                // local first, which keeps it alive through its own Kill and leaves the member
                // null.
                const engine::TweenPtr tween = std::move(scene->_focusInTweener);
                tween->Kill();
            }
        });
        _focusInTweener->SetEase(engine::Ease::InOutSine);
        _focusInTweener->OnComplete([self] {
            if (const auto scene = self.lock()) scene->_focusInTweener = nullptr;
        });
        return;
    }
    // Before the areas are set up: the camera itself.
    engine::Camera* main = camera();
    if (main == nullptr) return;
    // This tween is not held in a member, so an earlier one is found and ended by its target, the
    // camera.
    engine::Tweens::Kill(main);
    main->setFieldOfView(kFocusFrom);
    engine::UiTweens::FieldOfView(main, kFocusTo, kFocusSeconds)->SetEase(engine::Ease::InOutSine);
}

void MHomeScene::CheckTodoTask() {
    const auto archive = V::ArchiveModule<MArchiveModule>();
    const auto tasks = V::Module<MTaskModule>();
    if (!archive || !tasks || !archive->TodoTask()) return;
    // Copied before the archive's entry is cleared, because the switch below still needs the
    // values. Clearing first also means the task is not taken up twice, even if its action leads
    // back here.
    const TodoTaskInfo todo = *archive->TodoTask();
    archive->setTodoTask(nullptr);
    switch (todo.taskEvent) {
        case TaskEvent::Start:
            tasks->StartTask(todo.taskID);
            break;
        case TaskEvent::Complete:
            tasks->FinishTask(todo.taskID);
            break;
        case TaskEvent::Finish: {
            const auto row = V::SheetData<TaskSheetData>()->GetRowData(todo.taskID);
            const auto buildings = V::Module<MBuildingModule>();
            const auto building = row && buildings ? buildings->GetBuildingData(row->buildingID) : nullptr;
            // The camera goes to the building only when the speed-up was actually paid; a missing
            // row or building record ends the case without effect.
            if (building && MSpeedUpPanel::PaidSpeedUp(*building, todo.speedUpCost))
                FocusOnBuilding(row->buildingID, false);
            break;
        }
    }
}

std::shared_ptr<MArea> MHomeScene::GetArea(int32_t areaKey) const {
    const auto it = _key2AreaDict.find(areaKey);
    return it != _key2AreaDict.end() ? it->second : nullptr;
}

// The table names the building's area and the live area gives the object, so a building of another
// scene yields null even though its row exists.
std::shared_ptr<MBuilding> MHomeScene::GetBuilding(int32_t buildingKey) {
    const auto row = V::SheetData<BuildingSheetData>()->GetRowData(buildingKey, true);
    const auto area = row ? GetArea(row->area) : nullptr;
    return area ? area->GetBuilding(buildingKey) : nullptr;
}

std::shared_ptr<MCrop> MHomeScene::GetCrop(int32_t cropKey) {
    const auto row = V::SheetData<CropsSheetData>()->GetRowData(cropKey, true);
    const auto area = row ? GetArea(row->area) : nullptr;
    return area ? area->GetCrop(cropKey) : nullptr;
}

// Returns null when the building belongs to another scene or has no model yet, so the caller must
// test the result before chaining on it.
engine::TweenPtr MHomeScene::FocusOnBuilding(int32_t buildingKey, bool forceComplete) {
    const SceneRowData* scene = sceneRowData();
    const auto row = V::SheetData<BuildingSheetData>()->GetRowData(buildingKey, true);
    const auto area = row ? V::SheetData<AreaSheetData>()->GetRowData(row->area, true) : nullptr;
    if (!scene || !area || area->sceneID != scene->key) return nullptr;
    const auto building = GetBuilding(buildingKey);
    if (!building || building->sceneobject() == nullptr) return nullptr;
    return FocusOnBuilding(building->sceneobject()->transform()->position(), 0.4f, forceComplete);
}

engine::TweenPtr MHomeScene::FocusOnBuilding(const engine::Vector3& position, float seconds,
                                             bool forceComplete) {
    // One move at a time: two sequences would pull the same body to different places.
    if (_virualPlayerMoveSequence) _virualPlayerMoveSequence->Kill(false);
    _virualPlayerMoveSequence = engine::Tweens::NewSequence();
    if (engine::KinematicBody* body = _virualPlayer.get()) {
        // The body is moved, not the camera; the rig follows it, and the offset is added to the
        // building's position to give the place where the body stops.
        auto move = engine::Tweens::Move(body->transform(), position + kFocusOffset, seconds);
        move->SetEase(engine::Ease::OutCirc);
        _virualPlayerMoveSequence->Append(move);
    } else {
        // Without a body an empty wait of the same length takes the move's place, so whatever the
        // caller chains to the sequence still runs after the same time.
        _virualPlayerMoveSequence->Append(engine::Tweens::DelayedCall(seconds, [] {}));
    }
    // Read by Drag: while a forced move is playing, a new press starts neither a drag nor a tap.
    _forceComplete = forceComplete;
    return _virualPlayerMoveSequence;
}

// Finds the sprite under the pointer, then the building whose model contains it. The result is
// what TapFinish reports; a tap on a sprite outside the buildings, or on nothing, gives false.
bool MHomeScene::TapBuilding(engine::Vector2 screenPoint) {
    engine::Camera* eye = camera();
    const engine::SpriteRenderer* hit = eye != nullptr ? engine::PickWorldSprite(*eye, screenPoint) : nullptr;
    if (hit == nullptr || hit->sceneObject() == nullptr) return false;
    for (const auto& [areaKey, area] : _key2AreaDict) {
        for (const auto& [key, building] : area->buildings()) {
            engine::SceneObject* model = building ? building->sceneobject() : nullptr;
            if (model != nullptr && hit->sceneObject()->IsChildOf(model)) return building->TapFinish();
        }
    }
    return false;
}

// Turns the pointer's movement into a step over the ground, relative to the view. A moveDir of (0,
// 10) has angle 0 and goes straight ahead; (-10, 0), from a pointer that went right, has angle 90,
// turned to -90. The length is pixels times frame time times scale: 10 pixels, 0.02 seconds and
// scale 1 give 0.2.
engine::Vector3 MHomeScene::DragStep(const engine::Vector3& moveDir, bool pointerMovedRight,
                                     const engine::Vector3& cameraForward, float dt, float speedScale) {
    // Caps what one frame can add, so a pointer jump does not throw the body far away.
    const float pixels = std::clamp(moveDir.magnitude(), 0.0f, kMaxDragPixels);
    // The unsigned angle from world up, negative when the pointer went right.
    const float cosine = std::clamp(moveDir.normalized().y, -1.0f, 1.0f);
    // The cosine was clamped because rounding can push it just past 1, where acos gives no number.
    // The factor turns radians into degrees, which Euler is given.
    float angle = std::acos(cosine) * 57.29578f;
    if (pointerMovedRight) angle = -angle;
    // The height part is dropped, so the camera's tilt neither lifts the step nor shortens it.
    engine::Vector3 forward(cameraForward.x, 0, cameraForward.z);
    // A camera looking straight down leaves almost no ground direction to normalize; the world's
    // forward is used then.
    if (forward.sqrMagnitude() < 1e-8f) forward = engine::Vector3::forward();
    forward = forward.normalized();
    const engine::Vector3 dir = engine::Quaternion::Euler(0, angle, 0) * forward;
    return dir * (pixels * dt * speedScale);
}

// One frame of pointer handling. A press decides whether the scene or the UI owns the gesture,
// movement while held shifts the body, and a release ends the gesture and may count as a tap.
void MHomeScene::Drag() {
    const bool forced = _virualPlayerMoveSequence && _virualPlayerMoveSequence->isPlaying() && _forceComplete;
    const engine::Vector2 pointer = engine::Input::pointerPosition();
    const engine::Vector3 now(pointer.x, pointer.y, 0);
    const bool down = engine::Input::pointerDownThisFrame();
    if (down && !forced) {
        const auto ui = V::UIModule();
        // A press on the UI belongs to the UI until the release, even if the pointer slides off it
        // onto the scene.
        if (ui && ui->IsTouchOrMouseOnUI(pointer)) {
            _responerSceneOperate = false;
            _preMousePos = engine::Vector3();
            _tapCandidate = false;
        } else {
            _responerSceneOperate = true;
            _preMousePos = now;
            _tapCandidate = true;
            _tapDownPos = now;
        }
    }
    // Once the pointer has gone too far from the press point the gesture is no tap any more, even
    // if it comes back before the release.
    if (_tapCandidate && (now - _tapDownPos).magnitude() > kTapPixels) _tapCandidate = false;
    // A press and release in one frame (a scripted tap) ends the drag as well.
    if (engine::Input::pointerUpThisFrame()) {
        _responerSceneOperate = false;
        if (_tapCandidate) TapBuilding(pointer);
        _tapCandidate = false;
        return;
    }
    if (!_responerSceneOperate) return;
    // Holding the scene is enough to end a focus move; the pointer need not have moved yet.
    // Otherwise the sequence and the drag would both move the body.
    if (_virualPlayerMoveSequence) {
        _virualPlayerMoveSequence->Kill(false);
        _virualPlayerMoveSequence = nullptr;
    }
    _forceComplete = false;
    // Previous minus current, the reverse of the pointer's own movement, so the view shifts
    // against the pointer and the ground seems to go with it.
    const engine::Vector3 moveDir = _preMousePos - now;
    // Below a hundredth of a pixel nothing happens, and _preMousePos is kept, so very slow
    // movement adds up until it counts.
    if (moveDir.sqrMagnitude() <= 0.0001f) return;
    if (const auto ui = V::UIModule()) {
        // Reached just on frames where the drag really moves, so neither a tap nor a still finger
        // triggers the check.
        if (const auto home = ui->GetPanel<MHomePanel>(); home && home->isOpened())
            home->CheckHomeIntestitialAd();
    }
    engine::Camera* eye = camera();
    engine::KinematicBody* body = _virualPlayer.get();
    if (eye != nullptr && body != nullptr) {
        // The move goes through the kinematic body instead of writing the transform directly.
        body->Move(DragStep(moveDir, _preMousePos.x < now.x, eye->transform()->forward(),
                            engine::Time::deltaTime(), _speedScale));
    }
    // Stored after the step, so that the next frame measures its own movement alone and not the
    // whole way from the press.
    _preMousePos = now;
}

void MHomeScene::DoUpdate() {
    MScene::DoUpdate();
    Drag();
}

void MHomeScene::DoDestroy() {
    // Gives back the atlas kept by the DoStart callback. If the load is still running the member
    // is null, and the callback returns the asset itself when it finds the scene destroyed.
    if (_cropAtlas != nullptr) {
        if (const auto atlases = V::Pool<VSpriteAtlasPool>()) atlases->RetrieveAsset(_atlasPath);
        _cropAtlas = nullptr;
    }
    for (const auto& [key, area] : _key2AreaDict) {
        // An area may be held elsewhere and live on, so its raw pointer is cleared before the map
        // lets go of it.
        area->SetScene(nullptr);
    }
    _key2AreaDict.clear();
    if (_focusInTweener) {
        // The tween is driven outside the scene, so dropping the pointer alone might leave it
        // running.
        _focusInTweener->Kill();
        _focusInTweener = nullptr;
    }
    if (_virualPlayerMoveSequence) {
        _virualPlayerMoveSequence->Kill(false);
        _virualPlayerMoveSequence = nullptr;
    }
    if (const auto ui = V::UIModule()) {
        if (const auto tips = ui->GetPanel<MSceneTipsPanel>()) {
            const SceneRowData* row = sceneRowData();
            // Scene 10001 passes 10002; any other scene, or a missing row, passes 10001.
            tips->RemoveSceneTips(row != nullptr && row->key == 10001 ? 10002 : 10001);
        }
    }
    // The base class goes last, as the steps above still read the scene row.
    MScene::DoDestroy();
}

}  // namespace Lurix
