// The farm's task list.
#include "game/home/panels/MTaskPanel.h"

#include <algorithm>
#include <map>

#include "engine/anim/Tweens.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/V.h"
#include "framework/core/VRequiredModule.h"
#include "framework/ui/VUIModule.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MTools.h"
#include "game/base/MUIModule.h"
#include "game/home/MTaskModule.h"
#include "game/home/panels/FarmVideoOffer.h"
#include "game/home/panels/MComingSoonItem.h"
#include "game/home/panels/MTaskVideoItem.h"
#include "game/home/panels/TaskItem.h"
#include "game/home/panels/TaskProgressItem.h"
#include "game/home/tables/TaskSheetData.h"
#include "game/shell/panels/MDialogTools.h"

namespace Lurix {

// Fills the panel in Open and keeps it in step with the task records until Close. RowKeys decides
// which tasks get a row, InitTask builds a TaskItem for each, and RebuildRows sizes the row parent
// by hand so that the content below it falls into place. While the panel is open, AddTask and
// RemoveTaskItem change the same row list, OnItemChange animates the coin and star figures, and
// DoUpdate raises onTaskItemAnimOver once the rows rest. Open hides the home panel and subscribes
// to item changes; Close undoes both and destroys the rows, so the two have to stay symmetrical.
ENGINE_TYPE_DEFINE(MTaskPanel, "Lurix.MTaskPanel")
ENGINE_TYPE_DEFINE(TaskPanelView, "Lurix.TaskPanelView")
ENGINE_TYPE_DEFINE(TaskItemView, "Lurix.TaskItemView")
ENGINE_TYPE_DEFINE(TaskProgressItemView, "Lurix.TaskProgressItemView")
ENGINE_TYPE_DEFINE(TaskVideoItemView, "Lurix.TaskVideoItemView")
ENGINE_TYPE_DEFINE(ComingSoonItemView, "Lurix.ComingSoonItemView")

namespace {

constexpr float kRollSeconds = 0.5f;
constexpr int32_t kRollSteps = 25;
constexpr float kStarSeconds = 0.25f;
// RebuildRows adds this gap between rows by hand.
constexpr float kRowSpacing = 14;

// A task without a record counts as not presented, so a missing prerequisite holds back the task
// that waits for it.
bool Presented(const std::shared_ptr<MTaskModule>& tasks, int32_t key) {
    const auto record = tasks->GetTaskData(key);
    return record && record->uiFinishedDraw();
}

void Rebuild(const engine::Handle<engine::RectTransform>& rect) {
    if (rect) engine::LayoutGroup::RebuildNow(rect.get());
}

}  // namespace

// Scans the whole task table on each call and counts the rows of the same chain; the result is 0
// when no row shares the key's chain.
int32_t MTaskPanel::ChainLength(int32_t key) {
    int32_t count = 0;
    for (const auto& row : V::SheetData<TaskSheetData>()->rows()) {
        if (row && TaskRowData::ChainOf(row->key) == TaskRowData::ChainOf(key)) ++count;
    }
    return count;
}

// Gathers candidates from the doing, finished and waiting tasks, then keeps the highest key of
// each chain. This relies on the keys of one chain standing next to each other once sorted, since
// only neighbours are compared. The call is not a pure query: it can mark records, so calling it
// twice may give different rows.
std::vector<int32_t> MTaskPanel::RowKeys() {
    const auto tasks = V::Module<MTaskModule>();
    if (!tasks) return {};
    std::vector<int32_t> candidates = tasks->doingTaskKeys();
    // A finished task stays a candidate until its completion has been drawn, so the player still
    // gets to see it end.
    for (const auto& record : tasks->finishTaskDYData()) {
        if (record && !record->uiFinishedDraw()) candidates.push_back(record->key());
    }
    for (const int32_t key : tasks->waitDoTaskKeys()) {
        const auto record = tasks->GetTaskData(key);
        // The prerequisite test applies only when something else is already a candidate. With an
        // empty list the first waiting task is taken untested, which keeps the panel from standing
        // empty; the waiting keys after it are then tested, because the list is no longer empty.
        if (record && !record->uiUncainedDraw() && !candidates.empty()) {
            const auto& row = record->row();
            // A record without a table row counts as ready, and so does one with no prerequisites,
            // since all_of over an empty range is true.
            const bool ready = !row || std::all_of(row->preTaskIDS.begin(), row->preTaskIDS.end(),
                                                   [&](int32_t pre) { return Presented(tasks, pre); });
            if (!ready) continue;
        }
        candidates.push_back(key);
    }
    // Sorting has to come first: unique drops only neighbouring duplicates, and the chain test
    // below looks only at the next key.
    std::sort(candidates.begin(), candidates.end());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    std::vector<int32_t> kept;
    for (size_t i = 0; i < candidates.size(); ++i) {
        const int32_t key = candidates[i];
        // For sorted keys a, b, c with a and b in one chain, a is dropped because b follows it,
        // while b and c are kept.
        const bool later =
            i + 1 < candidates.size() && TaskRowData::ChainOf(candidates[i + 1]) == TaskRowData::ChainOf(key);
        if (!later) {
            kept.push_back(key);
            continue;
        }
        // A step the row will not show: its completion counts as presented.
        if (const auto record = tasks->GetTaskData(key); record && record->isFinished())
            record->MarkFinishedUIDraw();
    }
    return kept;
}

void MTaskPanel::DoStart() {
    MPanel::DoStart();
    TaskPanelView* built = GetView<TaskPanelView>();
    // Without a view _started stays false, so a later call can still do the set-up; once it is
    // done, the guard keeps the click handler from being added twice.
    if (built == nullptr || _started) return;
    _started = true;
    _view = built;
    _archiveModule = V::ArchiveModule<MArchiveModule>();
    MDialogTools::OnClick(_view->close_button, this, &MTaskPanel::OnClickCloseButton);
    MDialogTools::SetLabel(_view->title_text, kTitleText);
    MDialogTools::SetLabel(_view->main_scenario_text, kMainScenarioText);
    MDialogTools::SetLabel(_view->sidequests_text, kSideQuestsText);
}

std::vector<std::string> MTaskPanel::PreLoadTextures(const VArgs& args) {
    // The task icons are sprites of the farm sheet that the template names.
    return MPanel::PreLoadTextures(args);
}

std::vector<std::string> MTaskPanel::PreLoadComponents(const VArgs& args) {
    std::vector<std::string> list = MPanel::PreLoadComponents(args);
    // Open, InitTask and AddTask construct these rows on the spot, so their templates are
    // requested ahead together with the panel's own components.
    for (const char* name : {TaskItem::kTemplateName, MTaskVideoItem::kTemplateName,
                             MComingSoonItem::kTemplateName, TaskProgressItem::kTemplateName}) {
        list.push_back(MUIModule::GetUIAssetShortPath(name, EUIAsset::Component));
    }
    return list;
}

void MTaskPanel::ShowCoins(int32_t coins) {
    if (!_view) return;
    if (_view->coin_rect) _view->coin_rect->setSizeDelta({kCoinRectWidth, kCoinRectHeight});
    MDialogTools::SetText(_view->coin_text, MTools::CoinTextConversion(coins));
}

void MTaskPanel::Open(bool direct, const VArgs& args) {
    MPanel::Open(direct, args);
    // The same panel object can be opened again, so the per-opening flags start afresh here,
    // before InitTask sets _hasInitTask.
    _hasSentContanstEvent = false;
    _hasInitTask = false;
    isInVideoCallback = false;
    MDialogTools::CloseHome();
    if (!_archiveModule) _archiveModule = V::ArchiveModule<MArchiveModule>();
    if (_archiveModule && _view) {
        ShowCoins(_archiveModule->GetItemNum(EItem::GOLD));
        MDialogTools::SetText(_view->star_number_text,
                              std::to_string(_archiveModule->GetItemNum(EItem::STAR)));
        // Close resets the subscription; the test keeps a second Open without a Close between from
        // subscribing twice.
        if (!_itemSubscription.active()) {
            _itemSubscription = engine::Subscription(
                _archiveModule, _archiveModule->onItemChange,
                engine::Delegate<void(EItem, int32_t, int32_t)>::Bind(this, &MTaskPanel::OnItemChange));
        }
    }
    // The task rows come before the coming-soon test further down, which looks at whether the list
    // is still empty.
    InitTask();
    if (const auto videos = V::Module<MIncentiveVideoModule>()) videos->CheckIncentiveVideoCountDown();
    const auto video = FarmVideoOffer::Row(kVideoKey);
    const auto tasks = V::Module<MTaskModule>();
    // Two ways lead to the video row: kVideoTask is finished, or the next level has reached the
    // first number of the appear column. With 12 there, the row shows from a nextLevel of 12 on.
    // An empty column leaves only the first way.
    bool showVideo = tasks && tasks->IsTaskFinish(kVideoTask);
    if (!showVideo && video && _archiveModule && !video->appear.empty() &&
        !video->appear.front().list.empty())
        showVideo = _archiveModule->nextLevel() >= video->appear.front().list.front();
    if (showVideo && video && _view && _view->content_rect) {
        _taskVideoItem = std::make_shared<MTaskVideoItem>(_view->content_rect->sceneObject(), video, this);
        AddToDirveList(_taskVideoItem);
    }
    if (_view) MDialogTools::Show(_view->sidequests_text, _taskVideoItem != nullptr);
    if (_task_item_list.empty()) CreateComingSoon();
    if (_view) {
        Rebuild(_view->coin_bg_rect);
        Rebuild(_view->star_bg_rect);
    }
    RebuildRows();
}

void MTaskPanel::InitTask() {
    // Rows left from an earlier fill go first. Each leaves the drive list before it is destroyed,
    // and the isDestroyed test avoids destroying it a second time.
    for (const auto& item : _task_item_list) {
        RemoveFromDirveList({item}, false, true);
        if (!item->isDestroyed()) item->DoDestroy();
    }
    _task_item_list.clear();
    if (!_view || !_view->task_item_parent_rect) return;
    const std::vector<int32_t> keys = RowKeys();
    if (keys.empty()) return;
    for (const int32_t key : keys) {
        const auto row = V::SheetData<TaskSheetData>()->GetRowData(key, true);
        if (!row) continue;
        auto item = std::make_shared<TaskItem>(_view->task_item_parent_rect->sceneObject(), row,
                                               ChainLength(key), true, this);
        AddToDirveList(item);
        _task_item_list.push_back(item);
    }
    // Stays false when there was no key to show, so DoUpdate raises no event for an opening
    // without rows.
    _hasInitTask = true;
}

void MTaskPanel::CreateComingSoon() {
    if (_comingSoonItem || !_view || !_view->task_item_parent_rect) return;
    _comingSoonItem = std::make_shared<MComingSoonItem>(_view->task_item_parent_rect->sceneObject());
    RebuildRows();
}

// Waits kSlideSpacing for each row in the animating list at the time of the call, so two such rows
// give a delay of 0.8 s and none gives no delay. A task that is already finished gets no row.
void MTaskPanel::AddTask(int32_t key) {
    const auto tasks = RequiredModule<MTaskModule>();
    if (!tasks) return;
    if (const auto record = tasks->GetTaskData(key); record && record->isFinished()) return;
    // The delayed call holds a raw this, so it must test this weak pointer before touching any
    // member.
    std::weak_ptr<VLogic> alive = weak_from_this();
    const float delay = kSlideSpacing * static_cast<float>(_animing_task_item_list.size());
    engine::Tweens::DelayedCall(
        delay,
        [this, alive, key] {
            if (alive.expired() || isDestroyed() || !isOpened() || !_view || !_view->task_item_parent_rect)
                return;
            // The row may have been added during the delay, for instance by a reopening; a second
            // one for the same task is not built.
            const bool shown = std::any_of(_task_item_list.begin(), _task_item_list.end(),
                                           [key](const auto& item) { return item->taskKey() == key; });
            const auto row = V::SheetData<TaskSheetData>()->GetRowData(key, true);
            if (!shown && row) {
                auto item = std::make_shared<TaskItem>(_view->task_item_parent_rect->sceneObject(), row,
                                                       ChainLength(key), false, this);
                AddToDirveList(item);
                _task_item_list.push_back(item);
                // The new row gets its place in the column before its slide-in starts.
                RebuildRows();
                item->PlayInAnim();
            }
            RebuildRows();
        },
        true);
}

void MTaskPanel::RemoveTaskItem(const TaskItem* item) {
    const auto it = std::find_if(_task_item_list.begin(), _task_item_list.end(),
                                 [item](const auto& each) { return each.get() == item; });
    if (it == _task_item_list.end()) return;
    // Holds the row past the erase, which may drop the last other reference while it still has to
    // be taken off the drive list and destroyed. An item that is not in the list is ignored.
    const auto kept = *it;
    _task_item_list.erase(it);
    RemoveFromDirveList({kept}, false, true);
    if (!kept->isDestroyed()) kept->DoDestroy();
}

void MTaskPanel::RebuildRows() {
    if (!_view || !_view->task_item_parent_rect) return;
    // The row parent is as tall as its rows, so the content's column places what follows it.
    float height = 0;
    int32_t count = 0;
    engine::SceneObject* parent = _view->task_item_parent_rect->sceneObject();
    // Walks the scene children rather than _task_item_list, so the coming-soon row counts too,
    // while inactive children take no space. Three rows 100 high give 300 plus two gaps of 14, so
    // 328.
    for (int32_t i = 0; i < parent->childCount(); ++i) {
        engine::SceneObject* child = parent->GetChild(i);
        if (!child || !child->activeSelf() || child->rectTransform() == nullptr) continue;
        height += child->rectTransform()->sizeDelta().y;
        ++count;
    }
    if (count > 1) height += kRowSpacing * static_cast<float>(count - 1);
    const auto size = _view->task_item_parent_rect->sizeDelta();
    _view->task_item_parent_rect->setSizeDelta({size.x, height});
    // The inner column goes first, then the content that holds it, so the outer pass works with
    // the new height.
    Rebuild(_view->task_item_parent_rect);
    Rebuild(_view->content_rect);
}

void MTaskPanel::DoUpdate() {
    MPanel::DoUpdate();
    if (!isOpened()) return;
    // Covers the list running empty while the panel is open. Equal counts of finished records and
    // table rows stand for every task being done.
    if (_task_item_list.empty() && !_comingSoonItem) {
        const auto tasks = V::Module<MTaskModule>();
        if (tasks && tasks->finishTaskDYData().size() == V::SheetData<TaskSheetData>()->rows().size())
            CreateComingSoon();
    }
    // The empty list has to be ruled out here, because all_of below would be true for it and raise
    // the event at once.
    if (_hasSentContanstEvent || !_hasInitTask || _task_item_list.empty()) return;
    if (std::all_of(_task_item_list.begin(), _task_item_list.end(),
                    [](const auto& item) { return item->isConstant; })) {
        // Set before the event is raised, so the event goes out once per opening even if a
        // listener leads back here.
        _hasSentContanstEvent = true;
        onTaskItemAnimOver.Invoke();
    }
}

void MTaskPanel::OnItemChange(EItem item, int32_t before, int32_t after) {
    if (!_view) return;
    if (item == EItem::GOLD) {
        if (_view->coin_rect) _view->coin_rect->setSizeDelta({kCoinRectWidth, kCoinRectHeight});
        if (_view->coin_text)
            MTools::CoinTextRollAnim(_view->coin_text.get(), before, after, kRollSeconds, kRollSteps);
    } else if (item == EItem::STAR && _view->star_number_text) {
        // The completion callback takes copies of the handles instead of this, so it does not
        // depend on the panel still existing; each handle is tested before its rebuild.
        engine::Handle<engine::RectTransform> frame = _view->star_bg_rect;
        engine::Handle<engine::Text> label = _view->star_number_text;
        engine::UiTweens::TextTo(label.get(), std::to_string(after), kStarSeconds, true)
            ->OnComplete([frame, label] {
                if (label) engine::LayoutGroup::RebuildNow(label->sceneObject()->rectTransform());
                Rebuild(frame);
            });
    }
}

void MTaskPanel::OnClickCloseButton() {
    if (isInVideoCallback) return;
    MDialogTools::PlayClick();
    if (const auto ui = V::UIModule()) ui->ClosePanel(this);
}

void MTaskPanel::Close(bool direct, bool releaseAtlasWhenClosed) {
    for (const auto& item : _task_item_list) {
        // The slide tweens are stopped before the row they move is destroyed.
        item->KillTweens();
        RemoveFromDirveList({item}, false, true);
        if (!item->isDestroyed()) item->DoDestroy();
    }
    _task_item_list.clear();
    _animing_task_item_list.clear();
    if (_taskVideoItem) {
        RemoveFromDirveList({_taskVideoItem}, false, true);
        if (!_taskVideoItem->isDestroyed()) _taskVideoItem->DoDestroy();
        _taskVideoItem = nullptr;
    }
    if (_comingSoonItem) {
        if (!_comingSoonItem->isDestroyed()) _comingSoonItem->DoDestroy();
        _comingSoonItem = nullptr;
    }
    // Leaves the subscription inactive, which is what lets the next Open subscribe again.
    _itemSubscription.Reset();
    // Destroying the video row kills its fill, and the step that would clear this flag may then
    // never run.
    isInVideoCallback = false;
    // Brings back the home panel that Open closed, except during loading.
    if (!MDialogTools::InLoading()) MDialogTools::OpenHome(false);
    MPanel::Close(direct, releaseAtlasWhenClosed);
}

}  // namespace Lurix
