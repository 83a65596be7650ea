// The harvest dialog.
#include "game/home/panels/MDoredozPanel.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/Tweens.h"
#include "engine/core/Random.h"
#include "engine/time/Time.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/core/V.h"
#include "framework/ui/VEventTriggerListener.h"
#include "framework/ui/VUIModule.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MStatisticsModule.h"
#include "game/base/MTools.h"
#include "game/home/MCropModule.h"
#include "game/home/MHomeScene.h"
#include "game/home/panels/FarmVideoOffer.h"
#include "game/home/panels/MProductsListPanel.h"
#include "game/home/panels/TaskTimeText.h"
#include "game/shell/panels/MDialogTools.h"

namespace Lurix {

// Runs the harvest dialog on top of the crop module, which holds the timer, the ripe flag and the
// amount. DoStart wires the view once and records where the basket pictures rest. Open fills the
// texts and calls OnGatherAble, which picks the growing or the ripe layout and refreshes the
// basket; the same handler then follows the module's harvest event until Close. DoUpdate keeps the
// count-down moving. Both ways of collecting end in Collect, which takes the harvest, pays the
// coins and closes the dialog.
ENGINE_TYPE_DEFINE(MDoredozPanel, "Lurix.MDoredozPanel")
ENGINE_TYPE_DEFINE(DoredozView, "Lurix.DoredozView")

namespace {

// Frames between two count-down refreshes, half a second at 60 frames per second.
constexpr int32_t kStepFrames = 30;
constexpr float kFlyMin = 0.4f;
constexpr float kFlyMax = 1.0f;
// The collect button's x when the double button is shown too; alone it goes to 0.
constexpr float kCollectBesideDouble = -180;
const char* const kResourceEvent = "doredoz_time";

// "icon-<scene>-<crop>": false for any other name.
bool ParsePicture(const std::string& name, int32_t& scene, int32_t& crop) {
    // Example: in icon-2-13 the dashes stand at 4 and 6, so the scene is read from position 5 with
    // length 1, giving 2, and the crop from position 7, giving 13.
    if (name.rfind("icon", 0) != 0) return false;
    const size_t first = name.find('-');
    const size_t second = first == std::string::npos ? std::string::npos : name.find('-', first + 1);
    if (second == std::string::npos) return false;
    // stoi throws on text without digits and on numbers too large for an int. The scene may
    // already be written when the crop fails, so the outputs count only when the result is true.
    try {
        scene = std::stoi(name.substr(first + 1, second - first - 1));
        crop = std::stoi(name.substr(second + 1));
    } catch (...) {
        return false;
    }
    return true;
}

std::shared_ptr<MCropModule> Crops() {
    return V::Module<MCropModule>();
}

}  // namespace

std::string MDoredozPanel::CountDownText(int32_t seconds) {
    // Between the ripe moment and its announcement the time left is negative: it shows 00:00.
    return TaskTimeText::English(TaskTimeText::Clock(std::max(seconds, 0)));
}

// Goes from scene to crop to picture to resting place. A miss at one of these steps gives the
// default vector, so a caller can't tell it from a picture that rests there.
engine::Vector3 MDoredozPanel::restPosition(int32_t sceneID, int32_t cropID) const {
    const auto scene = _sceneID2CropID2ImageDict.find(sceneID);
    if (scene == _sceneID2CropID2ImageDict.end()) return {};
    const auto crop = scene->second.find(cropID);
    if (crop == scene->second.end()) return {};
    const auto rest = _restPlaces.find(crop->second.get());
    return rest == _restPlaces.end() ? engine::Vector3{} : rest->second.position;
}

void MDoredozPanel::DoStart() {
    MPanel::DoStart();
    DoredozView* built = GetView<DoredozView>();
    // A second start must not add the click handlers again. A start without a view leaves the flag
    // unset, so a later one can still do the set-up.
    if (built == nullptr || _started) return;
    _started = true;
    _view = built;
    _videoData = FarmVideoOffer::Row(kVideoKey);
    MDialogTools::OnClick(_view->close_button, this, &MDoredozPanel::OnClickCloseButton);
    MDialogTools::OnClick(_view->bg_button, this, &MDoredozPanel::OnClickBgButton);
    MDialogTools::OnClick(_view->basket_button, this, &MDoredozPanel::OnClickBasketButton);
    MDialogTools::OnClick(_view->collect_button, this, &MDoredozPanel::OnClickCollectButton);
    MDialogTools::OnClick(_view->double_button, this, &MDoredozPanel::OnClickDoubleButton);
    // Pressing either button shrinks its area until the release.
    for (const auto& [button, area] : {std::pair{_view->collect_button.get(), _view->collect_rect.get()},
                                       std::pair{_view->double_button.get(), _view->double_rect.get()}}) {
        if (button && area)
            VEventTriggerListener::AddPressScale(button->sceneObject(), kPressScale, area->sceneObject());
    }
    if (_view->basket_button) {
        engine::SceneObject* basket = _view->basket_button->sceneObject();
        for (int32_t i = 0; i < basket->childCount(); ++i) {
            engine::SceneObject* child = basket->GetChild(i);
            int32_t scene = 0, crop = 0;
            if (!child || !child->rectTransform() || !ParsePicture(child->name(), scene, crop)) continue;
            auto& crops = _sceneID2CropID2ImageDict[scene];
            // The first picture of a scene and crop wins; a repeat is left as the template has it.
            if (crops.count(crop)) continue;
            crops[crop] = child->rectTransform();
            // Kept from the layout: a refresh while pictures still fly sends them from the start
            // point to these places again, not to wherever the last flight stopped.
            _restPlaces[child->rectTransform()] = {child->rectTransform()->localPosition(),
                                                   child->rectTransform()->localEulerAngles()};
            // Hidden until RefreshBasket finds its crop unlocked in the current scene.
            child->SetActive(false);
        }
    }
    MDialogTools::SetLabel(_view->collect_text, kCollectLabel);
    MDialogTools::SetLabel(_view->income_label_text, kIncomeLabel);
    MDialogTools::SetLabel(_view->countdown_label_text, kCountDownLabel);
    MDialogTools::SetLabel(_view->double_text, kDoubleLabel);
}

void MDoredozPanel::Open(bool direct, const VArgs& args) {
    MPanel::Open(direct, args);
    // The counterpart is OpenHome in Close; the two have to stay paired, or the home screen is
    // missing once the dialog has gone.
    MDialogTools::CloseHome();
    const auto crops = Crops();
    // Without the crop module the dialog takes the growing layout and shows an income of 0.
    const bool ripe = crops && crops->gatherAble();
    if (_view) {
        MDialogTools::SetLabel(_view->title_text, ripe ? kRipeTitle : kGrowingTitle);
        MDialogTools::Show(_view->light_image, true);
        MDialogTools::Show(_view->light_back_image, true);
        MDialogTools::SetText(
            _view->income_text,
            MTools::CoinArtTestConversion(MTools::CoinTextConversion(crops ? crops->GetCropTotalGold() : 0)));
    }
    // Called directly so that the layout fits the present state without waiting for the event.
    OnGatherAble(ripe);
    // Opening over an open dialog keeps the running subscription; a second one would run
    // OnGatherAble twice per event.
    if (crops && !_gatherSubscription.active()) {
        _gatherSubscription =
            engine::Subscription(crops, crops->onGatherAble,
                                 engine::Delegate<void(bool)>::Bind(this, &MDoredozPanel::OnGatherAble));
    }
    // Shown only while growing; a harvest that ripens while the dialog is open leaves it shown.
    if (_view) MDialogTools::Show(_view->close_button, !ripe);
    if (_view && _view->title_text)
        engine::LayoutGroup::RebuildNow(_view->title_text->sceneObject()->rectTransform());
    if (const auto videos = V::Module<MIncentiveVideoModule>()) videos->CheckIncentiveVideoCountDown();
}

int32_t MDoredozPanel::RemainingSeconds() const {
    const auto crops = Crops();
    const auto archive = V::ArchiveModule<MArchiveModule>();
    if (!crops || !archive) return 0;
    return crops->SecondsToGather();
}

void MDoredozPanel::ShowCountDown() {
    if (_view) MDialogTools::SetText(_view->countdown_time_text, CountDownText(RemainingSeconds()));
}

// Switches between the two layouts. Ripe shows the collect button, and the double button if a
// video is available; growing hides both and shows the count-down. Either way the basket is
// refreshed at the end, so the pictures fly in again at each change.
void MDoredozPanel::OnGatherAble(bool ripe) {
    if (!_view) return;
    if (ripe) {
        MDialogTools::SetLabel(_view->title_text, kRipeTitle);
        MDialogTools::Show(_view->collect_rect, true);
        MDialogTools::Show(_view->countdown_rect, false);
        const bool video = FarmVideoOffer::Available(_videoData.get());
        MDialogTools::Show(_view->double_rect, video);
        // Alone, the collect button stands in the middle.
        if (_view->collect_rect) {
            // Only x changes, to -180 beside the double button or 0 alone; y stays as the layout
            // has it.
            const auto at = _view->collect_rect->anchoredPosition();
            _view->collect_rect->setAnchoredPosition({video ? kCollectBesideDouble : 0, at.y});
        }
        if (video) {
            if (const auto statistics = V::Module<MStatisticsModule>())
                statistics->SendAdEvent("video", kVideoKey, "show");
        }
    } else {
        MDialogTools::SetLabel(_view->title_text, kGrowingTitle);
        MDialogTools::Show(_view->collect_rect, false);
        MDialogTools::Show(_view->double_rect, false);
        MDialogTools::Show(_view->countdown_rect, true);
        // Written at once, because DoUpdate would leave the old text standing until its next frame
        // step.
        ShowCountDown();
    }
    if (_view->title_text) engine::LayoutGroup::RebuildNow(_view->title_text->sceneObject()->rectTransform());
    RefreshBasket();
}

// Sends the current scene's pictures from one common start point to their resting places and hides
// those of other scenes. Without a farm scene nothing changes.
void MDoredozPanel::RefreshBasket() {
    const MHomeScene* scene = MScene::Current<MHomeScene>();
    if (!scene || !scene->sceneRowData()) return;
    const int32_t current = scene->sceneRowData()->key;
    const auto crops = Crops();
    for (const auto& [sceneID, pictures] : _sceneID2CropID2ImageDict) {
        for (const auto& [cropID, picture] : pictures) {
            if (!picture) continue;
            // A tween left from an earlier refresh would go on writing the same position and
            // rotation as the new one.
            engine::Tweens::Kill(picture.get());
            if (sceneID != current) {
                picture->sceneObject()->SetActive(false);
                continue;
            }
            const Rest rest = _restPlaces[picture.get()];
            picture->setLocalPosition(startPos);
            picture->setLocalEulerAngles({0, 0, 0});
            // Move and turn each draw their own time between 0.4 and 1.0 s, so the pictures don't
            // all land together.
            engine::Tweens::LocalMove(picture.get(), rest.position, engine::Random::Range(kFlyMin, kFlyMax))
                ->SetEase(engine::Ease::OutElastic);
            engine::Tweens::LocalRotate(picture.get(), rest.rotation, engine::Random::Range(kFlyMin, kFlyMax))
                ->SetEase(engine::Ease::OutElastic);
            // Locked crops get the tweens as well but stay inactive, so only unlocked ones are
            // seen flying.
            picture->sceneObject()->SetActive(crops && crops->IsCropUnchained(cropID));
        }
    }
}

void MDoredozPanel::DoUpdate() {
    MPanel::DoUpdate();
    if (!isOpened() || engine::Time::frameCount() % kStepFrames != 0) return;
    const auto crops = Crops();
    // Once ripe the count-down is hidden and needs no more writing.
    if (crops && !crops->gatherAble()) ShowCountDown();
}

void MDoredozPanel::OnClickCloseButton() {
    MDialogTools::PlayClick();
    if (const auto ui = V::UIModule()) ui->ClosePanel(this);
}

// Closes like the close button, but without the click sound.
void MDoredozPanel::OnClickBgButton() {
    if (const auto ui = V::UIModule()) ui->ClosePanel(this);
}

void MDoredozPanel::OnClickBasketButton() {
    MDialogTools::PlayClick();
    if (const auto ui = V::UIModule()) ui->OpenPanel<MProductsListPanel>();
}

// Pays the harvest the given number of times: with 250 coins due, 1 pays 250 and 2 pays 500.
// Ripeness is tested here again because the video's reward comes later than its click, and the
// harvest may be gone by then; in that case nothing is paid and the dialog stays open.
void MDoredozPanel::Collect(int32_t times) {
    const auto crops = Crops();
    const auto archive = V::ArchiveModule<MArchiveModule>();
    if (!crops || !archive || !crops->gatherAble()) return;
    // The amount before the harvest restarts its timer.
    const int32_t coins = crops->GetCropTotalGold() * times;
    crops->Gather();
    archive->ModifyItemNum(EItem::GOLD, coins, false);
    if (const auto statistics = V::Module<MStatisticsModule>())
        statistics->SendResourceEvent(kResourceEvent, "", static_cast<int32_t>(EItem::GOLD), coins, "");
    if (const auto ui = V::UIModule()) ui->ClosePanel(this);
}

void MDoredozPanel::OnClickCollectButton() {
    Collect(1);
}

void MDoredozPanel::OnClickDoubleButton() {
    if (!_videoData) return;
    // The video ends later, when the dialog may be gone. The weak pointer is tested first, since
    // isDestroyed may be asked only of an object that still exists.
    std::weak_ptr<VLogic> alive = weak_from_this();
    FarmVideoOffer::Play(*_videoData, [this, alive] {
        if (!alive.expired() && !isDestroyed()) DoubleCollect();
    });
}

void MDoredozPanel::DoubleCollect() {
    Collect(2);
}

void MDoredozPanel::Close(bool direct, bool releaseAtlasWhenClosed) {
    // While loading is under way the home screen isn't brought back.
    if (!MDialogTools::InLoading()) MDialogTools::OpenHome(false);
    if (_view) {
        MDialogTools::Show(_view->light_image, false);
        MDialogTools::Show(_view->light_back_image, false);
    }
    // Lets the next Open subscribe anew and keeps harvest events away from the closed dialog.
    _gatherSubscription.Reset();
    MPanel::Close(direct, releaseAtlasWhenClosed);
}

}  // namespace Lurix
