// The pieces of the reward track's bar.
#include "game/farmnote/panels/MZuvuNoteRewardProgress.h"

#include "engine/object/SceneObject.h"
#include "framework/core/V.h"
#include "game/base/EItem.h"
#include "game/base/MArchiveModule.h"
#include "game/farmnote/MZuvuNoteModule.h"
#include "game/farmnote/panels/MZuvuNotePanel.h"
#include "game/farmnote/tables/FarmnoteSheetData.h"

namespace Lurix {

// Draws the reward track's bar out of left, middle and right pieces, one for each reward row. Each
// subclass fetches its own typed view and hands three of its widgets to the shared InitItem, which
// sets the label, the completion mark and the fill from the player's water drops. Fill works out
// how much of a single piece is covered, so neighbouring pieces together read as one continuous
// bar. Reached pieces also add to a counter on the note module, which makes building a piece more
// than a matter of display.
ENGINE_TYPE_DEFINE(MZuvuNoteRewardProgressItem, "Lurix.MZuvuNoteRewardProgressItem")
ENGINE_TYPE_DEFINE(MZuvuNoteRewardProgressLeft, "Lurix.MZuvuNoteRewardProgressLeft")
ENGINE_TYPE_DEFINE(MZuvuNoteRewardProgressMiddle, "Lurix.MZuvuNoteRewardProgressMiddle")
ENGINE_TYPE_DEFINE(MZuvuNoteRewardProgressRight, "Lurix.MZuvuNoteRewardProgressRight")

float MZuvuNoteRewardProgressItem::Fill(int32_t water, int32_t progress, std::optional<int32_t> prev,
                                        bool first) {
    // Comes first so that a reached step is full whatever the other values are, including a step
    // whose progress is 0.
    if (water >= progress) return 1;
    // The first piece is measured from zero, without a previous step: 30 drops towards 50 fill it
    // to 0.6.
    if (first) return progress > 0 ? static_cast<float>(water) / static_cast<float>(progress) : 0;
    // With no previous step, or with that step not yet reached, the piece stays empty. Past this
    // line the divisor below is above zero.
    if (!prev || water < *prev || progress <= *prev) return 0;
    // Only the stretch between the two steps counts: with steps at 20 and 50, 30 drops give 10 /
    // 30, about a third.
    return static_cast<float>(water - *prev) / static_cast<float>(progress - *prev);
}

// Doesn't call InitItem, because the widgets belong to the view that the subclass fetches in its
// own constructor.
MZuvuNoteRewardProgressItem::MZuvuNoteRewardProgressItem(const char* templateName,
                                                         engine::SceneObject* parent,
                                                         std::shared_ptr<Farmnote_rewardsRowData> data)
    : MPoolUIComponent(templateName, parent),
      _archiveModule(V::ArchiveModule<MArchiveModule>()),
      _zuvuNotePanel(V::Panel<MZuvuNotePanel>()),
      _reward_data(std::move(data)) {}

// Any of the widgets may be null and is then skipped, while the counting at the end still takes
// place.
void MZuvuNoteRewardProgressItem::InitItem(const Widgets& widgets, bool first) {
    if (!_reward_data || !_archiveModule) return;
    const int32_t water = _archiveModule->GetItemNum(EItem::WATER_DROPS);
    const int32_t progress = _reward_data->progress;
    std::optional<int32_t> prev;
    // The previous step is the row whose key is one lower, so the keys must be consecutive in
    // track order. Without such a row prev stays empty.
    if (const auto before =
            V::SheetData<Farmnote_rewardsSheetData>()->GetRowData(_reward_data->key - 1, true))
        prev = before->progress;
    const bool reached = water >= progress;
    if (widgets.text) {
        widgets.text->setText(std::to_string(progress));
        // Hides the label's parent, and with it everything under that parent, once the completion
        // mark takes over.
        if (widgets.text->sceneObject()->parent()) widgets.text->sceneObject()->parent()->SetActive(!reached);
    }
    if (widgets.complete) widgets.complete->sceneObject()->SetActive(reached);
    if (widgets.fill) widgets.fill->setFillAmount(Fill(water, progress, prev, first));
    if (!reached) return;
    // Every call for a reached step adds one, so running InitItem twice on the same piece would
    // count its step twice.
    if (const auto note = V::Module<MZuvuNoteModule>()) ++note->reload_complete_progress_num;
}

// The scale is absolute, not relative to the current one, and the matching up call restores
// exactly 1.
void MZuvuNoteRewardProgressItem::OnClickDownPerformance(engine::SceneObject* obj) {
    if (obj != nullptr) obj->transform()->setLocalScale(engine::Vector3::one() * 0.9f);
}

void MZuvuNoteRewardProgressItem::OnClickUpPerformance(engine::SceneObject* obj) {
    if (obj != nullptr) obj->transform()->setLocalScale(engine::Vector3::one());
}

// Passes true for first, so its fill starts at zero drops even if a row with a lower key exists.
MZuvuNoteRewardProgressLeft::MZuvuNoteRewardProgressLeft(engine::SceneObject* parent,
                                                         std::shared_ptr<Farmnote_rewardsRowData> data)
    : MZuvuNoteRewardProgressItem(kTemplateName, parent, std::move(data)) {
    _view = GetView<ZuvuNoteRewardProgressLeftView>();
    if (_view)
        InitItem({_view->progress_left_image.get(), _view->progress_left_text_label.get(),
                  _view->progress_left_complete_image.get()},
                 true);
}

// Drops its handle to the view before the base class runs its own teardown.
void MZuvuNoteRewardProgressLeft::DoDestroy() {
    _view = nullptr;
    MZuvuNoteRewardProgressItem::DoDestroy();
}

// Passes false for first, so its fill starts at the previous step's progress.
MZuvuNoteRewardProgressMiddle::MZuvuNoteRewardProgressMiddle(engine::SceneObject* parent,
                                                             std::shared_ptr<Farmnote_rewardsRowData> data)
    : MZuvuNoteRewardProgressItem(kTemplateName, parent, std::move(data)) {
    _view = GetView<ZuvuNoteRewardProgressMiddleView>();
    if (_view)
        InitItem({_view->progress_middle_image.get(), _view->progress_middle_text_label.get(),
                  _view->progress_middle_complete_image.get()},
                 false);
}

void MZuvuNoteRewardProgressMiddle::DoDestroy() {
    _view = nullptr;
    MZuvuNoteRewardProgressItem::DoDestroy();
}

// Fills by the same rule as a middle piece; only the template and the view's widgets differ.
MZuvuNoteRewardProgressRight::MZuvuNoteRewardProgressRight(engine::SceneObject* parent,
                                                           std::shared_ptr<Farmnote_rewardsRowData> data)
    : MZuvuNoteRewardProgressItem(kTemplateName, parent, std::move(data)) {
    _view = GetView<ZuvuNoteRewardProgressRightView>();
    if (_view)
        InitItem({_view->progress_right_image.get(), _view->progress_right_text_label.get(),
                  _view->progress_right_complete_image.get()},
                 false);
}

void MZuvuNoteRewardProgressRight::DoDestroy() {
    _view = nullptr;
    MZuvuNoteRewardProgressItem::DoDestroy();
}

}  // namespace Lurix
