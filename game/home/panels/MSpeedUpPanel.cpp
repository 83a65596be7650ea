// The speed-up panel.
#include "game/home/panels/MSpeedUpPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/LayoutGroup.h"
#include "framework/core/V.h"
#include "framework/core/VRequiredModule.h"
#include "framework/core/VTools.h"
#include "framework/resources/VAudioModule.h"
#include "framework/ui/VUIModule.h"
#include "game/base/EItem.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MTools.h"
#include "game/base/MUIModule.h"
#include "game/base/SoundKey.h"
#include "game/base/tables/SceneSheetData.h"
#include "game/home/MBuildingModule.h"
#include "game/home/MHomeLoader.h"
#include "game/home/MHomeScene.h"
#include "game/home/MTaskModule.h"
#include "game/home/panels/FarmVideoOffer.h"
#include "game/home/panels/MSceneTitlePanel.h"
#include "game/home/panels/MSpeedUpItem.h"
#include "game/home/panels/MTaskPanel.h"
#include "game/home/tables/AreaSheetData.h"
#include "game/home/tables/BuildingSheetData.h"
#include "game/home/tables/TaskSheetData.h"
#include "game/monetisation/MSaleModule.h"
#include "game/monetisation/panels/MShopPanel.h"
#include "game/shell/panels/MDialogTools.h"

namespace Lurix {

// Offers to end a building's remaining time for gold or to shorten it for a video. Open makes one
// item for the record and sets the first price; from then on the item's steps refresh the price
// and the video offer. Confirming compares the stored price with the gold held and closes the
// panel, and only then does SpeedUpAfterClose act: directly if the building is in the current
// scene, otherwise through a to-do record and a scene switch. A video reward changes only the
// record, and the next step shows the result.
ENGINE_TYPE_DEFINE(MSpeedUpPanel, "Lurix.MSpeedUpPanel")
ENGINE_TYPE_DEFINE(SpeedUpView, "Lurix.SpeedUpView")
ENGINE_TYPE_DEFINE(SpeedUpItemView, "Lurix.SpeedUpItemView")

namespace {

void PlaySound(int32_t key) {
    if (const auto audio = V::AudioModule()) audio->Play(key);
}

// The argument must hold exactly this shared pointer type; anything else gives null, which Open
// treats as a refusal.
MBuildingDynamicData::Ptr RecordArg(const VArgs& args) {
    if (args.empty()) return nullptr;
    if (const auto* record = std::any_cast<MBuildingDynamicData::Ptr>(&args[0])) return *record;
    return nullptr;
}

// The items whose shortage the sale offers answer.
constexpr int32_t kShortItems[] = {static_cast<int32_t>(EItem::GOLD), static_cast<int32_t>(EItem::WILD_POKER),
                                   static_cast<int32_t>(EItem::ADD_FIVE_POKER),
                                   static_cast<int32_t>(EItem::UNDO_PROP)};
constexpr int32_t kShortageTrigger = 3;

}  // namespace

bool MSpeedUpPanel::OpenFor(const MBuildingDynamicData::Ptr& record) {
    const auto ui = V::UIModule();
    // Open repeats this test, since the panel can also be opened without going through here.
    if (!ui || !record || DrivingTask(record->key()) == 0) {
        V::LogWarning("Speed-up refused: no doing task builds " + std::to_string(record ? record->key() : 0));
        return false;
    }
    return ui->OpenPanel<MSpeedUpPanel>(false, nullptr, VArgs{record});
}

int32_t MSpeedUpPanel::DrivingTask(int32_t buildingKey) {
    const auto tasks = V::Module<MTaskModule>();
    if (!tasks) return 0;
    // The whole list is walked, so the last match wins if several doing tasks name the building.
    // Rows with buildingID 0 are skipped, which leaves 0 free to mean that no task was found.
    int32_t found = 0;
    for (const int32_t key : tasks->doingTaskKeys()) {
        const auto row = V::SheetData<TaskSheetData>()->GetRowData(key, true);
        if (row && row->buildingID != 0 && row->buildingID == buildingKey) found = key;
    }
    return found;
}

int32_t MSpeedUpPanel::RemainingSeconds(const MBuildingDynamicData& record) {
    const auto archive = V::ArchiveModule<MArchiveModule>();
    // The archive supplies the current time; without it the result is 0, which the callers take as
    // time run out.
    if (!archive) return 0;
    return MTools::RealSecondsUntil(record.waitClickFinishDT().ticks(), archive->currentLocalDT().ticks());
}

bool MSpeedUpPanel::PaidSpeedUp(MBuildingDynamicData& record, int32_t price) {
    // The record is asked first, so a refusal costs no gold and plays no sound. A price of 0 still
    // speeds up, only without a charge.
    if (!record.SpeedUp()) return false;
    if (const auto archive = V::ArchiveModule<MArchiveModule>(); archive && price > 0)
        archive->ModifyItemNum(EItem::GOLD, -price, false);
    PlaySound(SoundKey::kSpeedUp);
    return true;
}

void MSpeedUpPanel::setSpeedUpCost(int32_t cost) {
    // Stored even without a view, because the confirm button charges this number and not the
    // label's text.
    _speedUpCost = cost;
    if (_view && _view->coin_text) _view->coin_text->setText(std::to_string(cost));
}

void MSpeedUpPanel::DoStart() {
    MPanel::DoStart();
    SpeedUpView* built = GetView<SpeedUpView>();
    // The flag keeps the click handlers from being bound twice. It stays unset while the view is
    // missing, so a later call can still do the setup.
    if (built == nullptr || _started) return;
    _started = true;
    _view = built;
    MDialogTools::OnClick(_view->close_button, this, &MSpeedUpPanel::OnClickCloseButton);
    MDialogTools::OnClick(_view->confirm_button, this, &MSpeedUpPanel::OnClickConfirmButton);
    MDialogTools::OnClick(_view->incentive_video_button, this, &MSpeedUpPanel::OnIncentiveVideoBtnClick);
    MDialogTools::SetLabel(_view->title_text, kTitleText);
    MDialogTools::SetLabel(_view->incentive_video_text, kVideoButtonText);
    MDialogTools::SetLabel(_view->incentive_video_msg_text, kVideoMsgText);
    MDialogTools::SetLabel(_view->confirm_msg_text, kConfirmMsgText);
}

std::vector<std::string> MSpeedUpPanel::PreLoadTextures(const VArgs& args) {
    // The item's icon is a sprite of the farm sheet, which the panel's template already names.
    return MPanel::PreLoadTextures(args);
}

std::vector<std::string> MSpeedUpPanel::PreLoadComponents(const VArgs& args) {
    std::vector<std::string> list = MPanel::PreLoadComponents(args);
    // Open creates the item straight away, so its template has to be loaded together with the
    // panel.
    list.push_back(MUIModule::GetUIAssetShortPath(MSpeedUpItem::kTemplateName, EUIAsset::Component));
    return list;
}

void MSpeedUpPanel::Open(bool direct, const VArgs& args) {
    MPanel::Open(direct, args);
    // Opening again without a close between would otherwise leave the item of the previous record
    // beside the new one.
    ClearItems();
    _buildData = RecordArg(args);
    _videoData = FarmVideoOffer::Row(kVideoKey);
    // Without a doing task there is nothing to shorten: the panel goes again at once.
    if (!_buildData || DrivingTask(_buildData->key()) == 0) {
        V::LogWarning("Speed-up refused: no doing task builds " +
                      std::to_string(_buildData ? _buildData->key() : 0));
        // With the record gone, a confirm click or a video reward that still arrives does nothing.
        _buildData = nullptr;
        if (const auto ui = V::UIModule()) ui->ClosePanel(this, true);
        return;
    }
    if (_view && _view->viewpoint_rect) {
        auto item = std::make_shared<MSpeedUpItem>(_view->viewpoint_rect->sceneObject(), _buildData, this);
        AddToDirveList(item);
        _speed_up_item_list.push_back(item);
    }
    // The first price is set here because the item's first step may be up to 30 frames away, and
    // an item without a duration is not stepped at all.
    setSpeedUpCost(MTools::TimeToCoin(RemainingSeconds(*_buildData)));
    if (const auto videos = V::Module<MIncentiveVideoModule>()) videos->CheckIncentiveVideoCountDown();
    CheckIncentiveVideo();
    if (_view && _view->confirm_button_content_rect)
        engine::LayoutGroup::RebuildNow(_view->confirm_button_content_rect.get());
}

void MSpeedUpPanel::ClearItems() {
    for (const auto& item : _speed_up_item_list) {
        // Off the drive list first, so that it is no longer updated; the test below then avoids
        // destroying it a second time.
        RemoveFromDirveList({item}, false, true);
        if (!item->isDestroyed()) item->DoDestroy();
    }
    _speed_up_item_list.clear();
}

void MSpeedUpPanel::Close(bool direct, bool releaseAtlasWhenClosed) {
    // The items go first, so no step changes the price while the panel closes. The building record
    // stays set, since SpeedUpAfterClose reads it after the close.
    ClearItems();
    MPanel::Close(direct, releaseAtlasWhenClosed);
}

void MSpeedUpPanel::CheckIncentiveVideo() {
    if (!_view) return;
    // The comparison is strict: with exactly kVideoMinSeconds left the video is no longer offered.
    const bool shown = _buildData && FarmVideoOffer::Available(_videoData.get()) &&
                       RemainingSeconds(*_buildData) > kVideoMinSeconds;
    MDialogTools::Show(_view->incentive_video_rect, shown);
    // Alone, the paid offer stands in the middle of the row.
    if (_view->confirm_rect && _view->buttons_rect) {
        // In a row 600 wide half is 300, so the paid offer stands at -150 beside the video and at
        // -300 without it; measured from the right edge, -300 is the middle.
        const float half = _view->buttons_rect->sizeDelta().x / 2;
        const auto at = _view->confirm_rect->anchoredPosition();
        _view->confirm_rect->setAnchoredPosition({shown ? -half / 2 : -half, at.y});
    }
}

void MSpeedUpPanel::OnClickCloseButton() {
    MDialogTools::PlayClick();
    if (const auto ui = V::UIModule()) ui->ClosePanel(this);
}

void MSpeedUpPanel::OnClickConfirmButton() {
    const auto archive = V::ArchiveModule<MArchiveModule>();
    const auto ui = V::UIModule();
    if (!archive || !ui || !_buildData) return;
    // Copied at the click, so the price compared with the gold here is also the one passed on
    // after the close.
    const int32_t price = _speedUpCost;
    if (archive->GetItemNum(EItem::GOLD) >= price) {
        // A record that is already speeding up is turned away before anything closes, so the panel
        // stays and no gold is taken.
        if (_buildData->speedUp()) {
            PlaySound(SoundKey::kComboBase);
            V::LogError("建筑正在加速，此操作无效...");
            return;
        }
        ui->ClosePanel<MTaskPanel>();
        std::weak_ptr<VLogic> alive = weak_from_this();
        // The speed-up waits for the end of the closing, and the weak pointer covers a panel that
        // is gone by then.
        ui->ClosePanel(this, false, [this, alive, price](VPanel*) {
            if (!alive.expired()) SpeedUpAfterClose(price);
        });
        return;
    }
    PlaySound(SoundKey::kComboBase);
    const auto sales = V::Module<MSaleModule>();
    // The current count of each item is reported before the sale module is asked for an offer.
    for (const int32_t item : kShortItems) {
        if (sales)
            sales->JudgeSaleOrNot(kShortageTrigger, {item, archive->GetItemNum(item)}, kShortageTrigger);
    }
    // Null stands both for a missing sale module and for no fitting offer; in either case the shop
    // opens instead.
    if (const auto offer = sales ? sales->JudgeOpenSalePanel() : nullptr) {
        sales->OpenSalePanel(offer, ESalePanelOpenType::AutoPopUp);
    } else {
        // The casts settle the type stored in the argument: std::any is read back by its exact
        // type, here a shared pointer to VPanel.
        ui->OpenPanel<MShopPanel>(false, nullptr,
                                  VArgs{std::static_pointer_cast<VPanel>(
                                      std::dynamic_pointer_cast<MSpeedUpPanel>(shared_from_this()))});
        archive->setEntryShopPassive(archive->EntryShopPassive() + 1);
    }
}

void MSpeedUpPanel::SpeedUpAfterClose(int32_t price) {
    MHomeScene* scene = MScene::Current<MHomeScene>();
    // An own reference, so the record lives through this method even if the member changes.
    const auto record = _buildData;
    if (!scene || !record) return;
    // The building stands in this scene: it is charged here, and the camera turns to it only if
    // the speed-up was accepted.
    if (scene->GetBuilding(record->key())) {
        if (PaidSpeedUp(*record, price)) scene->FocusOnBuilding(record->key(), false);
        return;
    }
    // The building's row leads to its area and the area to the scene it lies in. If either row is
    // missing the method ends with nothing charged.
    const auto building = V::SheetData<BuildingSheetData>()->GetRowData(record->key(), true);
    const auto area = building ? V::SheetData<AreaSheetData>()->GetRowData(building->area, true) : nullptr;
    if (!area) return;
    const int32_t sceneKey = area->sceneID;
    // The change point is found by name, a fixed prefix followed by the scene key, so for scene
    // 10002 the name ends in 10002.
    engine::SceneObject* point =
        engine::SceneObject::Find(MTaskModule::kMapChangePoint + std::to_string(sceneKey));
    if (!point) return;
    // The coins wait in the to-do record: the other scene charges them when the building takes the
    // speed-up, so a switch that never completes (a restart) or a refusal costs nothing.
    const auto focus =
        scene->FocusOnBuilding(point->transform()->position(), MTaskModule::kChangePointFocusSeconds, true);
    // Read out now so that the callback carries plain numbers and depends on neither the panel nor
    // the record when the camera arrives.
    const int32_t taskKey = record->triggerTaskKey();
    const auto leave = [taskKey, sceneKey, price] {
        const auto archive = V::ArchiveModule<MArchiveModule>();
        if (!archive) return;
        auto todo = std::make_shared<TodoTaskInfo>(taskKey, TaskEvent::Finish);
        todo->speedUpCost = price;
        // The to-do record must be stored before the scene is left, as it carries the price across
        // the switch.
        archive->setTodoTask(std::move(todo));
        if (const auto tasks = RequiredModule<MTaskModule>()) tasks->LeaveForScene(sceneKey);
    };
    // Without a camera move to wait for, the switch starts at once.
    if (focus) {
        focus->OnComplete(leave);
    } else {
        leave();
    }
}

void MSpeedUpPanel::OnIncentiveVideoBtnClick() {
    if (!_videoData) return;
    // The video may outlast the panel, so the reward is passed on only while the panel still
    // exists.
    std::weak_ptr<VLogic> alive = weak_from_this();
    FarmVideoOffer::Play(*_videoData, [this, alive] {
        if (!alive.expired()) OnVideoReward();
    });
}

void MSpeedUpPanel::OnVideoReward() {
    // Price, label and slider are left alone here: the item's next step reads the shortened time,
    // and closes the panel if none is left.
    if (_buildData) _buildData->SubductionBuildTime(kVideoCutSeconds);
}

}  // namespace Lurix
