// A building's tip.
#include "game/home/panels/MBuildingTipsComponent.h"

#include <string>

#include <cmath>

#include "engine/anim/Tweens.h"
#include "engine/object/RectTransform.h"
#include "engine/time/LocalZone.h"
#include "engine/time/Time.h"
#include "framework/core/V.h"
#include "framework/resources/VAudioModule.h"
#include "framework/ui/VUIModule.h"
#include "game/base/EItem.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MTools.h"
#include "game/base/SoundKey.h"
#include "game/home/MBuilding.h"
#include "game/home/MBuildingModule.h"
#include "game/home/MHomeScene.h"
#include "game/home/panels/MSceneTipsPanel.h"
#include "game/home/panels/MSpeedUpPanel.h"
#include "game/home/panels/SceneTipComponentView.h"
#include "game/levels/panels/MNotEnouchStarsPanel.h"

namespace Lurix {

// Shows the buttons over one building and keeps them in step with its construction: start with its
// star price, in progress with the time left, and complete. The constructor picks the first state
// from the building's record; afterwards the building's state events and the module's request and
// speed-up events switch it. These switches go through ChangeButtonState, which animates the
// button, and taps that act on the building wait for that animation before calling it. DoUpdate
// refreshes the time left, and DoLateUpdate keeps the tip over its building.
ENGINE_TYPE_DEFINE(MBuildingTipsComponent, "Lurix.MBuildingTipsComponent")

namespace {
constexpr int32_t kStarItem = static_cast<int32_t>(EItem::STAR);
constexpr float kButtonSeconds = 0.4f;

void Click() {
    if (const auto audio = V::AudioModule()) audio->Play(SoundKey::kButtonClick);
}

engine::SceneObject* ObjectOf(engine::Button* button) {
    return button != nullptr ? button->sceneObject() : nullptr;
}

// Resets the scale along with the visibility, since a button shrunk by ChangeButtonState would
// otherwise keep that scale.
void Hide(engine::Button* button) {
    if (engine::SceneObject* o = ObjectOf(button)) {
        o->SetActive(false);
        o->transform()->setLocalScale(engine::Vector3::one());
    }
}

}  // namespace

MBuildingTipsComponent::MBuildingTipsComponent(const std::shared_ptr<MBuilding>& building,
                                               engine::SceneObject* parent)
    : MPoolUIComponent(kTemplateName, parent), _building(building) {
    _view = GetView<SceneTipComponentView>();
    _buildingKey = building ? building->buildingKey() : 0;
    // Named by its building, so a script or a reader can tell the tips apart.
    if (sceneobject() != nullptr) sceneobject()->setName(std::to_string(_buildingKey));
    // In any other kind of scene _homeScene stays empty and DoLateUpdate leaves the tip where it
    // is.
    if (MHomeScene* scene = MScene::Current<MHomeScene>()) _homeScene = scene->SharedAs<MHomeScene>();
    const auto buildings = V::Module<MBuildingModule>();
    _buildingData = buildings ? buildings->GetBuildingData(_buildingKey) : nullptr;
    if (_view != nullptr) {
        // All three start hidden, so the state chosen below has just one button to bring in and
        // the disabling calls find nothing to animate.
        Hide(_view->start_node_button.get());
        Hide(_view->doing_node_button.get());
        Hide(_view->complete_node_button.get());
        if (auto* b = _view->start_node_button.get()) b->onClick += [this] { OnClickBuild(); };
        if (auto* b = _view->complete_node_button.get()) b->onClick += [this] { OnClickComplete(); };
        if (auto* b = _view->doing_node_button.get()) b->onClick += [this] { OnClickDoingButton(); };
    }
    const auto archive = V::ArchiveModule<MArchiveModule>();
    if (_buildingData && _buildingData->inBuild()) {
        const bool due = archive && _buildingData->FinishTimeReached();
        // A building still marked as in construction goes straight to the complete button when its
        // time has run out or it was sped up.
        if (due || _buildingData->speedUp()) {
            Change2WaitClickFinish();
        } else {
            Change2InBuild();
        }
    } else if (_buildingData && _buildingData->costStars() != 0) {
        Change2BuildAble();
    } else if (sceneobject() != nullptr) {
        // With no record, or a building that costs no stars, there is nothing to offer, so the
        // whole tip is hidden. ChangeButtonState shows it again if a button is needed later.
        sceneobject()->SetActive(false);
    }
    if (building) {
        _subscriptions.emplace_back(building, building->onBuildingStateChange,
                                    engine::Event<MBuilding*, EEvolutionFlow>::Handler::Bind(
                                        this, &MBuildingTipsComponent::OnBuildingStateChange));
    }
    if (buildings) {
        _subscriptions.emplace_back(buildings, buildings->onBuildRequest,
                                    engine::Event<MBuildingDynamicData::Ptr>::Handler::Bind(
                                        this, &MBuildingTipsComponent::OnBuildRequest));
        _subscriptions.emplace_back(buildings, buildings->onBuildSpeedUp,
                                    engine::Event<MBuildingDynamicData::Ptr>::Handler::Bind(
                                        this, &MBuildingTipsComponent::OnBuildSpeedUp));
    }
}

int32_t MBuildingTipsComponent::CoinPrice(int32_t secondsLeft) {
    return MTools::TimeToCoin(secondsLeft);
}

// The module's events concern any building, so each handler filters by key before acting.
bool MBuildingTipsComponent::Mine(const MBuildingDynamicData::Ptr& record) const {
    return record && record->key() == _buildingKey;
}

// Asked by the delayed callbacks: between the tap and the end of the animation the tip may have
// been destroyed or hidden, and then the building must not be acted on.
bool MBuildingTipsComponent::StillShown() const {
    return !isDestroyed() && sceneobject() != nullptr && sceneobject()->activeInHierarchy();
}

// Brings a button in or out with a scale animation and runs the callback when that ends. If the
// button is already in the wanted state there is no animation, but the callback still runs. A
// missing button returns at once without calling back.
void MBuildingTipsComponent::ChangeButtonState(engine::Button* target, bool enable, Callback callback) {
    engine::SceneObject* object = ObjectOf(target);
    if (object == nullptr) return;
    if (enable != object->activeSelf()) {
        if (sceneobject() != nullptr && !sceneobject()->activeSelf()) sceneobject()->SetActive(true);
        // Set before the animation, so a button that is shrinking away takes no second tap.
        target->setInteractable(enable);
        engine::Transform* t = object->transform();
        // Stops a scale animation still running on this button, so the old and new ones don't pull
        // against each other.
        engine::Tweens::Kill(t);
        engine::TweenPtr tween;
        if (enable) {
            // Activated first and then set to zero scale, so the button grows from nothing to full
            // size in 0.4 s.
            object->SetActive(true);
            t->setLocalScale(engine::Vector3::zero());
            tween = engine::Tweens::Scale(t, 1.0f, kButtonSeconds);
            tween->SetEase(engine::Ease::OutBounce);
        } else {
            tween = engine::Tweens::Scale(t, 0.0f, kButtonSeconds);
            tween->SetEase(engine::Ease::InBack);
            // The object is switched off only once it has shrunk. The handle is tested because the
            // object may be gone by then.
            tween->OnComplete([object = engine::Handle<engine::SceneObject>(object)] {
                if (object) object->SetActive(false);
            });
        }
        if (callback) tween->OnComplete([callback, target] { callback(target); });
        return;
    }
    // Goes through the tween system instead of calling directly, so callers get their callback
    // after this method has returned in this case too.
    if (callback)
        engine::Tweens::DelayedCall(
            0, [callback, target] { callback(target); }, true);
}

// Looks the record up afresh, since a build request can come after the constructor found none. The
// slider is shown only for a building that takes time. The labels are filled before the start
// button appears, so it doesn't show old values.
void MBuildingTipsComponent::Change2BuildAble() {
    const auto buildings = V::Module<MBuildingModule>();
    _buildingData = buildings ? buildings->GetBuildingData(_buildingKey) : nullptr;
    if (_view == nullptr || !_buildingData) return;
    ChangeButtonState(_view->doing_node_button.get(), false, nullptr);
    ChangeButtonState(_view->complete_node_button.get(), false, nullptr);
    if (auto* slider = _view->start_time_slider.get())
        slider->sceneObject()->SetActive(_buildingData->costSeconds() > 0);
    if (auto* text = _view->start_cost_star_text.get())
        text->setText(std::to_string(_buildingData->costStars()));
    if (auto* text = _view->start_cost_time_text.get())
        text->setText(MTools::GetTimeStringWhitHMS(_buildingData->costSeconds()));
    ChangeButtonState(_view->start_node_button.get(), true, nullptr);
}

void MBuildingTipsComponent::Change2InBuild() {
    const auto buildings = V::Module<MBuildingModule>();
    _buildingData = buildings ? buildings->GetBuildingData(_buildingKey) : nullptr;
    if (_view == nullptr || !_buildingData) return;
    ChangeButtonState(_view->start_node_button.get(), false, nullptr);
    ChangeButtonState(_view->complete_node_button.get(), false, nullptr);
    // A building that takes no time or was sped up gets no in-progress button; the other two are
    // still removed.
    if (_buildingData->costSeconds() > 0 && !_buildingData->speedUp()) {
        UpdateInBuild();
        ChangeButtonState(_view->doing_node_button.get(), true, nullptr);
    }
}

void MBuildingTipsComponent::Change2WaitClickFinish() {
    const auto buildings = V::Module<MBuildingModule>();
    _buildingData = buildings ? buildings->GetBuildingData(_buildingKey) : nullptr;
    if (_view == nullptr || !_buildingData) return;
    ChangeButtonState(_view->start_node_button.get(), false, nullptr);
    ChangeButtonState(_view->doing_node_button.get(), false, nullptr);
    // Only a building that takes time gets a complete button to tap.
    if (_buildingData->costSeconds() > 0) ChangeButtonState(_view->complete_node_button.get(), true, nullptr);
}

void MBuildingTipsComponent::UpdateInBuild() {
    const auto archive = V::ArchiveModule<MArchiveModule>();
    if (_view == nullptr || !_buildingData || !archive) return;
    // Real time (a daylight-saving change in between neither adds nor takes the hour), in doubles
    // and through the checked difference: far-apart ticks neither overflow nor wrap.
    const int64_t end = engine::LocalZone::ToUtc(_buildingData->waitClickFinishDT()).ticks();
    const int64_t now = engine::LocalZone::ToUtc(archive->currentLocalDT()).ticks();
    const double tps = static_cast<double>(engine::DateTime::TicksPerSecond);
    const double seconds = static_cast<double>(end) / tps - static_cast<double>(now) / tps;
    const int32_t whole = MTools::SecondsUntil(end, now);
    // At the exact end second the labels still update, with a full bar; past it the in-progress
    // button goes away. The complete button isn't shown here but by the building's Click state.
    if (end < now) {
        ChangeButtonState(_view->doing_node_button.get(), false, nullptr);
        return;
    }
    if (auto* text = _view->doing_cost_time_text.get())
        text->setText(MTools::GetTimeStringWhitHMS(static_cast<float>(whole)));
    if (auto* slider = _view->doing_time_slider.get()) {
        const float cost = _buildingData->costSeconds();
        // The bar shows the part already done: with 90 s left of 120 it goes to 1 - 90 / 120 =
        // 0.25. A cost of zero gives a full bar instead of a division by zero.
        const float to = cost > 0 ? 1.0f - static_cast<float>(seconds) / cost : 1.0f;
        // Glides to the new value in 0.2 s, since the updates come only every 30 frames and the
        // bar would otherwise jump.
        engine::Tweens::Float([slider] { return slider->value(); },
                              [slider](float v) { slider->setValue(v); }, to, 0.2f);
    }
    // Despite its name this is the price for the time still left, worked out again at each update.
    if (auto* text = _view->start_cost_gold_text.get()) text->setText(std::to_string(CoinPrice(whole)));
}

// ToWatting takes the start button away before Waiting brings in the in-progress one; Click asks
// the player to complete the building, and Finish removes that button. Other states leave the tip
// as it is.
void MBuildingTipsComponent::OnBuildingStateChange(MBuilding*, EEvolutionFlow flow) {
    if (_view == nullptr) return;
    switch (flow) {
        case EEvolutionFlow::ToWatting:
            ChangeButtonState(_view->start_node_button.get(), false, nullptr);
            break;
        case EEvolutionFlow::Waiting:
            Change2InBuild();
            break;
        case EEvolutionFlow::Click:
            Change2WaitClickFinish();
            break;
        case EEvolutionFlow::Finish:
            ChangeButtonState(_view->complete_node_button.get(), false, nullptr);
            break;
        default:
            break;
    }
}

void MBuildingTipsComponent::OnBuildRequest(MBuildingDynamicData::Ptr record) {
    if (Mine(record)) Change2BuildAble();
}

void MBuildingTipsComponent::OnBuildSpeedUp(MBuildingDynamicData::Ptr record) {
    if (!Mine(record) || _view == nullptr) return;
    // A weak reference, so an animation still waiting to finish doesn't keep a closed tip alive.
    const std::weak_ptr<MBuildingTipsComponent> self = SharedAs<MBuildingTipsComponent>();
    ChangeButtonState(_view->doing_node_button.get(), false, [self](engine::Button*) {
        const auto tip = self.lock();
        if (!tip || !tip->StillShown()) return;
        if (const auto building = tip->_building.lock()) building->SpeedUp();
    });
}

void MBuildingTipsComponent::OnClickBuild() {
    Click();
    const auto archive = V::ArchiveModule<MArchiveModule>();
    if (!archive || !_buildingData || _view == nullptr) return;
    // Having exactly the price is enough: with a cost of 3, 3 stars start the build and 2 open the
    // panel. The stars are only compared here, not taken.
    if (archive->GetItemNum(kStarItem) >= _buildingData->costStars()) {
        const std::weak_ptr<MBuildingTipsComponent> self = SharedAs<MBuildingTipsComponent>();
        ChangeButtonState(_view->start_node_button.get(), false, [self](engine::Button*) {
            const auto tip = self.lock();
            if (!tip || !tip->StillShown()) return;
            if (const auto building = tip->_building.lock()) building->Build();
        });
    } else if (const auto ui = V::UIModule()) {
        ui->OpenPanel<MNotEnouchStarsPanel>();
    }
}

void MBuildingTipsComponent::OnClickComplete() {
    Click();
    if (_view == nullptr) return;
    const std::weak_ptr<MBuildingTipsComponent> self = SharedAs<MBuildingTipsComponent>();
    ChangeButtonState(_view->complete_node_button.get(), false, [self](engine::Button*) {
        const auto tip = self.lock();
        if (!tip || !tip->StillShown()) return;
        if (const auto building = tip->_building.lock()) building->ManualFinish();
    });
}

void MBuildingTipsComponent::OnClickDoingButton() {
    Click();
    // Passes the record to the panel and leaves the building unchanged; the tip reacts when
    // onBuildSpeedUp arrives.
    if (const auto ui = V::UIModule()) ui->OpenPanel<MSpeedUpPanel>(false, nullptr, VArgs{_buildingData});
}

void MBuildingTipsComponent::DoUpdate() {
    MPoolUIComponent::DoUpdate();
    if (_view == nullptr) return;
    engine::SceneObject* doing = ObjectOf(_view->doing_node_button.get());
    // Refreshes on every 30th frame, about twice a second at 60 frames, and only while the
    // in-progress button is visible.
    if (doing != nullptr && doing->activeInHierarchy() && engine::Time::frameCount() % 30 == 0)
        UpdateInBuild();
}

// Places the tip in the late step, after the regular updates, at a point kHeight above the
// building's position. A hidden tip is skipped.
void MBuildingTipsComponent::DoLateUpdate() {
    MPoolUIComponent::DoLateUpdate();
    const auto scene = _homeScene.lock();
    const auto building = _building.lock();
    engine::SceneObject* object = sceneobject();
    if (!scene || !building || object == nullptr || !object->activeInHierarchy()) return;
    engine::Camera* eye = scene->camera();
    engine::RectTransform* rect = recttransform();
    if (eye == nullptr || rect == nullptr || building->sceneobject() == nullptr) return;
    const auto ui = V::UIModule();
    if (const auto panel = ui ? ui->GetPanel<MSceneTipsPanel>() : nullptr) {
        panel->PlaceOver(rect, *eye,
                         building->sceneobject()->transform()->position() + engine::Vector3(0, kHeight, 0));
    }
}

void MBuildingTipsComponent::DoDestroy() {
    _subscriptions.clear();
    if (_view != nullptr) {
        for (engine::Button* b : {_view->start_node_button.get(), _view->complete_node_button.get(),
                                  _view->doing_node_button.get()}) {
            // The click handlers hold a bare pointer to this tip, so they are removed before the
            // base class takes over; a button that outlives the tip would otherwise call into a
            // destroyed object.
            if (b != nullptr) b->onClick.Clear();
        }
    }
    MPoolUIComponent::DoDestroy();
}

}  // namespace Lurix
