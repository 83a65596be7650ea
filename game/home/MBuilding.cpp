// A farm building in the loaded farm scene.
#include "game/home/MBuilding.h"

#include "engine/anim/Tweens.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "framework/core/V.h"
#include "framework/resources/VAudioModule.h"
#include "framework/resources/VPools.h"
#include "framework/resources/VSpriteAtlasCollector.h"
#include "game/base/SoundKey.h"
#include "game/home/MArea.h"
#include "game/home/MBuildingModule.h"
#include "game/home/MHomeScene.h"

namespace Lurix {

// Ties a building's saved record to the template instance shown in its place in the scene.
// Constructed looks up the record; if there is none, it waits for the unchain event before asking
// the pool for an instance. AttachInstance puts the instance under the model, finds which of the
// two construction controls it carries and subscribes to it. From then on RefreshTimeline pushes
// the record's state into the control, and the control's events come back to finish the record and
// inform listeners. DoDestroy returns the instance to the pool.
ENGINE_TYPE_DEFINE(MBuilding, "Lurix.MBuilding")

namespace {
constexpr float kEchoDelay = 1.5f;
}  // namespace

MBuilding::MBuilding(std::shared_ptr<BuildingRowData> row, engine::SceneObject* model)
    : VSyncSceneObject(model), _rowData(std::move(row)) {}

std::string MBuilding::PrefabPath(const BuildingRowData& row) {
    return "zuvu_common/assets/vbundles/" + row.prefab + ".prefab";
}

void MBuilding::Constructed() {
    VSyncSceneObject::Constructed();
    if (MHomeScene* scene = MScene::Current<MHomeScene>()) _homeScene = scene->SharedAs<MHomeScene>();
    const auto buildings = V::Module<MBuildingModule>();
    _dyData = buildings && _rowData ? buildings->GetBuildingData(_rowData->key) : nullptr;
    // A building not yet unchained keeps its plain model, and the subscription stands in for the
    // rest of this method.
    if (!_dyData) {
        if (buildings) {
            _unchainSubscription = engine::Subscription(
                buildings, buildings->onBuildingUnchain,
                engine::Event<MBuildingDynamicData::Ptr>::Handler::Bind(this, &MBuilding::OnBuildingUnchain));
        }
        return;
    }
    const auto pool = V::templatePool();
    const std::string path = _rowData ? PrefabPath(*_rowData) : std::string();
    engine::SceneObject* instance = pool && pool->IsAssetExists(path) ? pool->GetInstance(path) : nullptr;
    // The loader makes one ahead; without it the template comes when it has loaded.
    if (instance != nullptr) {
        AttachInstance(instance);
    } else {
        RequestInstance();
    }
}

void MBuilding::OnBuildingUnchain(MBuildingDynamicData::Ptr record) {
    // The event is raised for any building, so other keys are ignored. Once the right record has
    // arrived the subscription has done its work and is dropped.
    if (!record || !_rowData || record->key() != _rowData->key) return;
    _dyData = record;
    _unchainSubscription.Reset();
    RequestInstance();
}

void MBuilding::RequestInstance() {
    const auto pool = V::templatePool();
    if (!pool) return;
    // Loading can outlast the building. A weak reference avoids keeping it alive, and an instance
    // that arrives too late goes back to the pool instead of being left over.
    const std::weak_ptr<MBuilding> self = SharedAs<MBuilding>();
    // _rowData is used unchecked: both callers hold a record by now, and neither gets one without
    // a row.
    pool->GetInstance(PrefabPath(*_rowData),
                      [self, pool](const std::string&, engine::SceneObject* instance, const VArgs&) {
                          if (const auto building = self.lock()) {
                              building->AttachInstance(instance);
                          } else if (instance != nullptr) {
                              pool->RetrieveInstance(instance, false);
                          }
                      });
}

void MBuilding::AttachInstance(engine::SceneObject* instance) {
    if (instance == nullptr) return;
    // Covers a template that arrives after DoDestroy as well as a second one when an instance is
    // already attached.
    if (isDestroyed() || _prefabInstance) {
        // Not wanted any more: back to the pool as it came.
        if (const auto pool = V::templatePool()) pool->RetrieveInstance(instance, false);
        return;
    }
    engine::SceneObject* model = sceneobject();
    if (model == nullptr) return;
    // The model's own children are hidden before the instance is parented; the other way round,
    // this loop would hide the instance too.
    for (int32_t i = 0; i < model->childCount(); ++i) model->GetChild(i)->SetActive(false);
    _prefabInstance = instance;
    engine::Transform* t = instance->transform();
    t->SetParent(model->transform(), false);
    // With an identity local transform the instance takes its position, rotation and size from the
    // model alone.
    t->setLocalPosition(engine::Vector3::zero());
    t->setLocalRotation(engine::Quaternion::identity());
    t->setLocalScale(engine::Vector3::one());
    instance->SetActive(true);
    _ctrl = instance->GetComponent<MEvolutionCtrl>();
    _instanceSubscriptions.clear();
    // MBuildCtrl is looked for only when there is no MEvolutionCtrl, so at most one of _ctrl and
    // _buildCtrl is set and the calls made on both elsewhere reach one control.
    if (MEvolutionCtrl* ctrl = _ctrl.get()) {
        const auto owner = ctrl->weak_from_this().lock();
        _instanceSubscriptions.emplace_back(
            owner, ctrl->onEvolutionChange,
            engine::Event<MEvolutionCtrl*>::Handler::Bind(this, &MBuilding::OnEvolutionChange));
        _instanceSubscriptions.emplace_back(
            owner, ctrl->onEvolutionSpeedUpAble,
            engine::Event<MEvolutionCtrl*>::Handler::Bind(this, &MBuilding::OnEvolutionSpeedUpAble));
    } else if (MBuildCtrl* build = instance->GetComponent<MBuildCtrl>()) {
        _buildCtrl = build;
        _instanceSubscriptions.emplace_back(
            build->weak_from_this().lock(), build->onBuildStateChange,
            engine::Event<MBuildCtrl::EBuildFlow>::Handler::Bind(this, &MBuilding::OnBuildStateChange));
    }
    // Only the first enabled collector is used, and it recovers its sprites from the home scene's
    // crop atlas if that scene still exists.
    for (VSpriteAtlasCollector* collector : instance->GetComponentsInChildren<VSpriteAtlasCollector>()) {
        if (!collector->enabled()) continue;
        _collector = collector;
        if (const auto scene = _homeScene.lock()) collector->RecoverSprites(scene->cropAtlas());
        break;
    }
    // The record may already be in the middle of a construction, so the control is placed to match
    // it straight away.
    RefreshTimeline();
}

void MBuilding::RefreshTimeline() {
    MEvolutionCtrl* ctrl = _ctrl.get();
    MBuildCtrl* build = _buildCtrl.get();
    if (!_dyData || (ctrl == nullptr && build == nullptr)) return;
    if (!_dyData->inBuild()) {
        if (ctrl != nullptr) ctrl->Ready(_dyData->level());
        if (build != nullptr) build->Ready(_dyData->level());
        return;
    }
    const float pass =
        static_cast<float>(_dyData->passTime()) / static_cast<float>(engine::DateTime::TicksPerSecond);
    float wait = _dyData->speedUp() ? 0 : _dyData->costSeconds();
    // A wait of 0 tells the control that the construction was sped up and finishes by itself. A
    // construction that simply costs 0 seconds is therefore passed as -1, which makes MBuildCtrl
    // stop for the click.
    if (!_dyData->speedUp() && wait == 0) wait = -1;
    if (ctrl != nullptr) ctrl->Evolution(_dyData->level(), pass, wait);
    if (build != nullptr) build->Build(_dyData->level(), pass, wait);
}

void MBuilding::Build() {
    if (!_dyData || !_rowData) return;
    const int32_t level = _dyData->level();
    // The list is indexed by the level read before the record starts building. With three sounds,
    // levels 0 to 2 play one and higher levels stay silent.
    if (level >= 0 && level < static_cast<int32_t>(_rowData->soundList.size())) {
        const int32_t sound = _rowData->soundList[static_cast<size_t>(level)];
        if (const auto audio = V::AudioModule()) audio->Play(sound);
        if (sound == SoundKey::kBuildWithEcho) {
            engine::Tweens::DelayedCall(
                kEchoDelay,
                [] {
                    // The callback captures nothing of the building and fetches the audio module
                    // anew, so it does not matter if the building is gone 1.5 seconds later.
                    if (const auto audio = V::AudioModule()) audio->Play(SoundKey::kBuildEcho);
                },
                true);
        }
    }
    // The record has to start first: RefreshTimeline reads inBuild from it and would otherwise
    // place the control at rest.
    _dyData->Build();
    RefreshTimeline();
}

void MBuilding::SpeedUp() {
    if (MEvolutionCtrl* ctrl = _ctrl.get()) ctrl->SpeedUp();
    if (MBuildCtrl* build = _buildCtrl.get()) build->SpeedUp();
}

void MBuilding::ManualFinish() {
    MEvolutionCtrl* ctrl = _ctrl.get();
    MBuildCtrl* build = _buildCtrl.get();
    if (ctrl == nullptr && build == nullptr) return;
    // The level-by-level control would show the next level before the record may finish.
    if (build != nullptr && !(_dyData && _dyData->IsFinishable())) return;
    // Played only after the checks above, so a refused finish makes no sound.
    if (const auto audio = V::AudioModule()) audio->Play(SoundKey::kBuildFinish);
    if (ctrl != nullptr) ctrl->ManualFinish();
    if (build != nullptr) build->ManualFinish();
}

bool MBuilding::TapFinish() {
    const MEvolutionCtrl* ctrl = _ctrl.get();
    const MBuildCtrl* build = _buildCtrl.get();
    // A level-by-level control that finishes by itself also passes through WaitClick, and the
    // autoFinish test keeps a tap from showing a further level then.
    const bool waits = (ctrl != nullptr && ctrl->flow() == EEvolutionFlow::Click) ||
                       (build != nullptr && build->currentBuildFlow() == MBuildCtrl::EBuildFlow::WaitClick &&
                        !build->autoFinish());
    // The result tells the caller whether the tap was used: false leaves both record and control
    // untouched.
    if (!waits || !_dyData || !_dyData->IsFinishable()) return false;
    ManualFinish();
    return true;
}

void MBuilding::OnEvolutionChange(MEvolutionCtrl* ctrl) {
    // The record is finished before listeners are told, so they read its new state.
    if (ctrl->flow() == EEvolutionFlow::Finish && _dyData) _dyData->Finish();
    onBuildingStateChange(this, ctrl->flow());
}

void MBuilding::OnEvolutionSpeedUpAble(MEvolutionCtrl*) {
    if (_area) _area->OnBuildingSpeedUpAble(this);
}

void MBuilding::OnBuildStateChange(MBuildCtrl::EBuildFlow flow) {
    // Told to the tips in the timeline's stages: the build button goes as the construction
    // starts, the countdown shows while it waits, the finish button at the click stop.
    switch (flow) {
        case MBuildCtrl::EBuildFlow::Building:
            onBuildingStateChange(this, EEvolutionFlow::ToWatting);
            return;
        case MBuildCtrl::EBuildFlow::Waiting:
            onBuildingStateChange(this, EEvolutionFlow::Waiting);
            // A speed-up is offered only while time is still left; a record that can already
            // finish has nothing to shorten.
            if (_dyData && !_dyData->IsFinishable() && _area) _area->OnBuildingSpeedUpAble(this);
            return;
        case MBuildCtrl::EBuildFlow::WaitClick:
            onBuildingStateChange(this, EEvolutionFlow::Click);
            return;
        case MBuildCtrl::EBuildFlow::Finish:
            // As with the other control, the record comes first and the listeners after it.
            if (_dyData) _dyData->Finish();
            onBuildingStateChange(this, EEvolutionFlow::Finish);
            return;
        // Ready and Builded are states of rest and are not passed on.
        default:
            return;
    }
}

void MBuilding::DoDestroy() {
    // Subscriptions go first, so no event can reach the building while it is being taken apart.
    _unchainSubscription.Reset();
    _instanceSubscriptions.clear();
    _ctrl = nullptr;
    _buildCtrl = nullptr;
    if (engine::SceneObject* instance = _prefabInstance.get()) {
        // The instance hangs below the model, so it is handed back before the base teardown deals
        // with that object.
        if (const auto pool = V::templatePool()) pool->RetrieveInstance(instance, false);
    }
    _prefabInstance = nullptr;
    VSyncSceneObject::DoDestroy();
}

}  // namespace Lurix
