// The speed-up panel's task item.
#include "game/home/panels/MSpeedUpItem.h"

#include <algorithm>

#include "engine/assets/AssetTypes.h"
#include "engine/time/Time.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/core/V.h"
#include "framework/core/VTools.h"
#include "framework/ui/VUIModule.h"
#include "game/base/MTools.h"
#include "game/home/panels/MSpeedUpPanel.h"
#include "game/home/panels/SpeedUpView.h"
#include "game/home/panels/TaskTimeText.h"
#include "game/home/tables/TaskSheetData.h"
#include "game/shell/panels/MDialogTools.h"

namespace Lurix {

// Shows the progress of one building task and keeps the open panel up to date. The constructor
// looks up the task behind the building record and fills the view once; DoUpdate then calls Step
// at intervals, which works out the remaining seconds afresh and passes them on to the label, the
// slider and the panel's price. Step also closes the panel when the time has run out. A task whose
// times value is 0 has no slider and is not stepped by DoUpdate.
ENGINE_TYPE_DEFINE(MSpeedUpItem, "Lurix.MSpeedUpItem")

namespace {

constexpr int32_t kStepFrames = 30;

}  // namespace

MSpeedUpItem::MSpeedUpItem(engine::SceneObject* parent, MBuildingDynamicData::Ptr data, MSpeedUpPanel* panel)
    : MPoolUIComponent(kTemplateName, parent),
      _view(GetView<SpeedUpItemView>()),
      _buildingData(std::move(data)) {
    // The panel owns this item through its list, so a strong pointer back would form a cycle.
    if (panel) _panel = panel->weak_from_this();
    _taskKey = _buildingData ? MSpeedUpPanel::DrivingTask(_buildingData->key()) : 0;
    const auto row = _taskKey ? V::SheetData<TaskSheetData>()->GetRowData(_taskKey, true) : nullptr;
    _times = row ? row->times : 0;
    _haveTimeSlider = _times != 0;
    if (!_view) return;
    MDialogTools::Show(_view->others_rect, _haveTimeSlider);
    if (row && _view->icon_texture && panel) {
        if (engine::Sprite* sprite = panel->GetSprite(row->icon))
            _view->icon_texture->setSprite(sprite->uiSprite());
    }
    if (row) MDialogTools::SetLabel(_view->msg_text, row->des);
    if (_haveTimeSlider && _buildingData) {
        float bar = 0;
        std::string text = TaskTimeText::Total(_times);
        // Zero ticks mean that no finish time is set: the bar stays empty beside the full
        // duration. Otherwise a task of 600 with 150 left gives (600 - 150) / 600 = 0.75, and one
        // with nothing left gets a full bar and no text.
        if (_buildingData->waitClickFinishDT().ticks() != 0) {
            const int32_t r = MSpeedUpPanel::RemainingSeconds(*_buildingData);
            bar = r > 0 ? static_cast<float>(_times - r) / static_cast<float>(_times) : 1.0f;
            text = r > 0 ? TaskTimeText::CountDown(r) : std::string();
        }
        if (_view->time_slider) _view->time_slider->SetValueWithoutNotify(bar);
        MDialogTools::SetText(_view->time_text, text);
    }
    if (_view->content_rect) engine::LayoutGroup::RebuildNow(_view->content_rect.get());
}

void MSpeedUpItem::DoUpdate() {
    MPoolUIComponent::DoUpdate();
    if (_haveTimeSlider && engine::Time::frameCount() % kStepFrames == 0) Step();
}

void MSpeedUpItem::Step() {
    // The locked pointer also keeps the panel alive through the ClosePanel call at the end.
    const auto panel = std::dynamic_pointer_cast<MSpeedUpPanel>(_panel.lock());
    if (!panel || !_buildingData || !_view) return;
    const int32_t r = MSpeedUpPanel::RemainingSeconds(*_buildingData);
    // An overdue task shows zero instead of a negative time, and its bar cannot pass 1.
    const int32_t s = std::max(r, 0);
    panel->CheckIncentiveVideo();
    MDialogTools::SetText(_view->time_text, TaskTimeText::CountDown(s));
    if (_times != 0 && _view->time_slider)
        _view->time_slider->SetValueWithoutNotify(static_cast<float>(_times - s) /
                                                  static_cast<float>(_times));
    panel->setSpeedUpCost(MTools::TimeToCoin(s));
    // Kept last, because closing the panel clears its items and so destroys this one.
    if (r <= 0) {
        if (const auto ui = V::UIModule()) ui->ClosePanel(panel.get());
    }
}

void MSpeedUpItem::DoDestroy() {
    MPoolUIComponent::DoDestroy();
}

}  // namespace Lurix
