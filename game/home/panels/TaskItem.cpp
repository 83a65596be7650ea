// One row of the task panel.
#include "game/home/panels/TaskItem.h"

#include <algorithm>

#include "engine/anim/Tweens.h"
#include "engine/assets/AssetTypes.h"
#include "engine/time/Time.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/V.h"
#include "framework/core/VRequiredModule.h"
#include "framework/resources/VAudioModule.h"
#include "framework/ui/VUIModule.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MTools.h"
#include "game/base/SoundKey.h"
#include "game/home/MBuildingModule.h"
#include "game/home/MTaskModule.h"
#include "game/home/panels/MSpeedUpPanel.h"
#include "game/home/panels/MTaskPanel.h"
#include "game/home/panels/TaskPanelView.h"
#include "game/home/panels/TaskProgressItem.h"
#include "game/home/panels/TaskTimeText.h"
#include "game/home/tables/TaskSheetData.h"
#include "game/levels/panels/MNotEnouchStarsPanel.h"
#include "game/shell/panels/MDialogTools.h"

namespace Lurix {

// Runs one task row from its data to its completion. The constructor loads the row, builds step
// marks, sets the status and subscribes the buttons; DoUpdate then calls Step on every 30th frame
// to follow the building's dates. The status Over starts PlayOutAnim, which ends in UpdateData,
// where the row becomes the chain's next step, or in a slide out, after which the panel drops the
// row and adds the freed tasks. Start and complete clicks close the panel and change the task in
// its callback. isConstant tells the panel that the row is at rest.
ENGINE_TYPE_DEFINE(TaskItem, "Lurix.TaskItem")

namespace {

// The completion mark starts to fill at 0.5 s and is full at 1.0 s, inside the 1.5 s rest. If
// delay and fill together outlast kRestSeconds, UpdateData hides the mark while it is still
// filling.
constexpr float kFillDelay = 0.5f;
constexpr float kFillSeconds = 0.5f;
constexpr float kRestSeconds = 1.5f;
constexpr float kSlideOutSeconds = 0.4f;
constexpr float kSlideInSeconds = 0.5f;
constexpr float kFadeSeconds = 0.25f;

void PlaySound(int32_t key) {
    if (const auto audio = V::AudioModule()) audio->Play(key);
}

bool Contains(const std::vector<int32_t>& list, int32_t key) {
    return std::find(list.begin(), list.end(), key) != list.end();
}

// Gives 0 when there is no archive, so callers get a number in any case.
int64_t NowTicks() {
    const auto archive = V::ArchiveModule<MArchiveModule>();
    return archive ? archive->currentLocalDT().ticks() : 0;
}

}  // namespace

TaskItem::TaskItem(engine::SceneObject* parent, std::shared_ptr<TaskRowData> row, int32_t linkTaskNum,
                   bool constant, MTaskPanel* panel)
    : MPoolUIComponent(kTemplateName, parent),
      _view(GetView<TaskItemView>()),
      _current_data(std::move(row)),
      _linkTaskNum(linkTaskNum) {
    // Held weakly, since the panel owns its rows and a strong pointer back would keep both alive.
    if (panel) _mTaskPanel = panel->weak_from_this();
    if (!_current_data) return;
    if (sceneobject()) sceneobject()->setName(std::to_string(TaskRowData::ChainOf(_current_data->key)));
    // A buildingID of 0 means the task has no building; _buildingData then stays null and HasTimer
    // is false.
    if (const auto buildings = V::Module<MBuildingModule>(); buildings && _current_data->buildingID != 0)
        _buildingData = buildings->GetBuildingData(_current_data->buildingID);
    // Must run before the marks and the status, which depend on the _index and _isAdditionTask it
    // sets.
    LoadRow();
    if (_view) MDialogTools::SetLabel(_view->msg_text, _current_data->des);
    // A chain of one step gets no marks. With four steps and _index 3, four marks are made and
    // ShowChecks(2) checks the first two, the steps already done.
    if (_view && _isAdditionTask && _linkTaskNum != 1 && _view->progress_parent_rect) {
        for (int32_t i = 0; i < _linkTaskNum; ++i) {
            auto mark = std::make_shared<TaskProgressItem>(_view->progress_parent_rect->sceneObject());
            mark->SetChecked(false);
            _taskProgressItemList.push_back(mark);
        }
        ShowChecks(_index - 1);
    }
    RefreshStatus();
    // Needed even after RefreshStatus: a new row already has the status HaveNotStart, so
    // setCurrentStatus returns early for a waiting task and leaves the buttons as the pooled view
    // had them.
    ChangeButtonStatus(constant);
    SetPriceLabels();
    if (_view) {
        MDialogTools::SetLabel(_view->start_text, kStartText);
        MDialogTools::SetLabel(_view->finish_text, kFinishText);
        MDialogTools::SetLabel(_view->complete_text, kCompleteText);
        _clickSubscriptions.clear();
        _clickSubscriptions.push_back(
            MDialogTools::HeldClick(_view->start_button, this, &TaskItem::OnClickStartButton));
        _clickSubscriptions.push_back(
            MDialogTools::HeldClick(_view->finish_button, this, &TaskItem::OnClickFinishButton));
        _clickSubscriptions.push_back(
            MDialogTools::HeldClick(_view->complete_button, this, &TaskItem::OnClickCompleteButton));
    }
    // Comes last, because the labels, marks and buttons set above change the sizes being laid out.
    RebuildLayouts();
}

int32_t TaskItem::taskKey() const {
    return _current_data ? _current_data->key : 0;
}

// Null once the panel is gone. The lock ends with this call, so the pointer is for use at once; a
// delayed callback must lock _mTaskPanel's copy itself.
MTaskPanel* TaskItem::panel() const {
    const auto locked = _mTaskPanel.lock();
    return dynamic_cast<MTaskPanel*>(locked.get());
}

// Clicks are ignored while the panel is inside its video callback. A row without a panel is not
// blocked.
bool TaskItem::Blocked() const {
    const MTaskPanel* owner = panel();
    return owner && owner->isInVideoCallback;
}

bool TaskItem::HasTimer() const {
    // A task without a building has no construction to time or to finish early.
    return _buildingData && _current_data && _current_data->times != 0;
}

// Can be read without a building, where it gives 0 and the speed-up price becomes that of no time
// left.
int32_t TaskItem::RemainingSeconds() const {
    if (!_buildingData) return 0;
    return MTools::RealSecondsUntil(_buildingData->waitClickFinishDT().ticks(), NowTicks());
}

// Refreshes what depends on the row's key, for a new row and again in UpdateData. _current_data
// must not be null here.
void TaskItem::LoadRow() {
    const auto tasks = V::Module<MTaskModule>();
    _taskDynamicData = tasks ? tasks->GetTaskData(_current_data->key) : nullptr;
    _index = TaskRowData::StepOf(_current_data->key);
    _speedUpCost = MTools::TimeToCoin(RemainingSeconds());
    // True for a step of a longer chain or for a task with a construction time. A single task with
    // times 0 has neither marks nor a timer, so others_rect is hidden.
    _isAdditionTask = _linkTaskNum != 1 || _current_data->times != 0;
    if (!_view) return;
    MDialogTools::Show(_view->others_rect, _isAdditionTask);
    // Puts the card back at its resting place, as PlayOutAnim may have left a pooled view's card
    // one width to the left.
    if (_view->bg_image) _view->bg_image->sceneObject()->rectTransform()->setAnchoredPosition({0, 0});
    const MTaskPanel* owner = panel();
    if (_view->icon_texture && owner) {
        // When the panel has no sprite for the icon, the image keeps the one it had.
        if (engine::Sprite* sprite = owner->GetSprite(_current_data->icon))
            _view->icon_texture->setSprite(sprite->uiSprite());
    }
}

// The buttons change only when the status does. Callers that need them redrawn for an unchanged
// status call ChangeButtonStatus themselves.
void TaskItem::setCurrentStatus(TaskItemStatus status) {
    if (status == _currentStatus) return;
    _currentStatus = status;
    ChangeButtonStatus(true);
}

// Works out the status from the task module and, for a timed task, from the building's dates, and
// sets the bar and time text to match.
void TaskItem::RefreshStatus() {
    const auto tasks = V::Module<MTaskModule>();
    const bool doing = tasks && tasks->IsTaskDoing(_current_data->key);
    const bool finished = tasks && tasks->IsTaskFinish(_current_data->key);
    engine::Slider* bar = _view ? _view->time_slider.get() : nullptr;
    if (HasTimer()) {
        if (bar) bar->sceneObject()->SetActive(true);
        const int32_t times = _current_data->times;
        if (!doing && !finished) {
            if (bar) bar->SetValueWithoutNotify(0);
            if (_view) MDialogTools::SetText(_view->time_text, TaskTimeText::Total(times));
            setCurrentStatus(TaskItemStatus::HaveNotStart);
        } else if (_buildingData->speedUp() || _buildingData->FinishTimeReached()) {
            if (bar) {
                bar->SetValueWithoutNotify(1);
                bar->sceneObject()->SetActive(false);
            }
            if (_view) MDialogTools::SetText(_view->time_text, "");
            setCurrentStatus(finished ? TaskItemStatus::Over : TaskItemStatus::Complete);
        } else {
            const int32_t r = RemainingSeconds();
            // The filled share is the time gone by: with times 60 and 45 seconds left it is 15 /
            // 60 = 0.25. HasTimer has ruled out a times of 0.
            if (bar) bar->SetValueWithoutNotify(static_cast<float>(times - r) / static_cast<float>(times));
            if (_view) MDialogTools::SetText(_view->time_text, TaskTimeText::CountDown(r));
            setCurrentStatus(TaskItemStatus::Doing);
        }
        return;
    }
    if (bar) bar->sceneObject()->SetActive(false);
    setCurrentStatus(finished ? TaskItemStatus::Over
                     : doing  ? TaskItemStatus::Doing
                              : TaskItemStatus::HaveNotStart);
}

// Hides all four controls first, so that at most the one for the current status is left showing.
// The flag only matters for a waiting task, which counts as at rest when it is true.
void TaskItem::ChangeButtonStatus(bool constant) {
    if (!_view) return;
    MDialogTools::Show(_view->start_button, false);
    MDialogTools::Show(_view->finish_button, false);
    MDialogTools::Show(_view->complete_button, false);
    MDialogTools::Show(_view->complete_image, false);
    switch (_currentStatus) {
        case TaskItemStatus::HaveNotStart:
            MDialogTools::Show(_view->start_button, true);
            if (constant) isConstant = true;
            break;
        case TaskItemStatus::Doing:
            // A running task without a timer shows no button, as there is no construction to
            // finish early.
            if (_isAdditionTask && HasTimer()) MDialogTools::Show(_view->finish_button, true);
            break;
        case TaskItemStatus::Complete:
            MDialogTools::Show(_view->complete_button, true);
            if (_view->time_slider) _view->time_slider->sceneObject()->SetActive(false);
            // A row waiting for its complete click is at rest whatever the flag says. Over leaves
            // isConstant alone, since the animation that follows sets it.
            isConstant = true;
            break;
        case TaskItemStatus::Over:
            MDialogTools::Show(_view->complete_image, true);
            break;
    }
}

void TaskItem::SetPriceLabels() {
    if (!_view || !_current_data) return;
    MDialogTools::SetText(_view->start_cost_text, TaskTimeText::English(std::to_string(_current_data->star)));
    MDialogTools::SetText(_view->finish_cost_text, TaskTimeText::English(std::to_string(_speedUpCost)));
}

void TaskItem::ShowChecks(int32_t upTo) {
    // The index is cast to signed so that an upTo of 0 or below checks no mark; compared as
    // unsigned, a negative value would check them all.
    for (size_t i = 0; i < _taskProgressItemList.size(); ++i)
        _taskProgressItemList[i]->SetChecked(static_cast<int32_t>(i) < upTo);
}

void TaskItem::RebuildLayouts() {
    if (!_view) return;
    for (auto* rect :
         {_view->others_rect.get(), _view->content_rect.get(), _view->progress_parent_rect.get()}) {
        if (rect) engine::LayoutGroup::RebuildNow(rect);
    }
}

void TaskItem::DoUpdate() {
    MPoolUIComponent::DoUpdate();
    if (!_current_data) return;
    const bool stepFrame = engine::Time::frameCount() % kStepFrames == 0;
    // Runs before the test for Over, so a status that Step has just changed starts its animation
    // in the same frame.
    if (stepFrame) Step();
    if (_isAdditionTask && _currentStatus == TaskItemStatus::Doing) return;
    // DoUpdate comes round each frame while the status stays Over; the flag lets PlayOutAnim start
    // once, until UpdateData clears it for the next step.
    if (_currentStatus == TaskItemStatus::Over && !_playingOutAnim) {
        _playingOutAnim = true;
        PlayOutAnim();
    }
}

void TaskItem::Step() {
    if (!_current_data) return;
    if (_buildingData) {
        const int64_t start = _buildingData->buildDT().ticks();
        const int64_t end = _buildingData->waitClickFinishDT().ticks();
        const auto tasks = V::Module<MTaskModule>();
        // At least one date must be set before a reached finish time counts, so a building that
        // was never started does not become Complete.
        if ((start != 0 || end != 0) && _buildingData->FinishTimeReached() && _isAdditionTask &&
            _current_data->times > 0) {
            setCurrentStatus(TaskItemStatus::Complete);
        } else if (start == 0 && end == 0) {
            setCurrentStatus(tasks && tasks->IsTaskFinish(_current_data->key) ? TaskItemStatus::Over
                                                                              : TaskItemStatus::HaveNotStart);
        }
    }
    if (!_isAdditionTask || _currentStatus != TaskItemStatus::Doing || !_view) return;
    // Kept at 0 or above so that the countdown never goes negative and the bar never passes 1.
    const int32_t r = std::max(RemainingSeconds(), 0);
    MDialogTools::SetText(_view->time_text, TaskTimeText::CountDown(r));
    const int32_t times = _current_data->times;
    if (times != 0 && _view->time_slider)
        _view->time_slider->SetValueWithoutNotify(static_cast<float>(times - r) / static_cast<float>(times));
    // The price follows the time left, so it is worked out again along with the countdown.
    _speedUpCost = MTools::TimeToCoin(r);
    SetPriceLabels();
}

// Records what has been drawn, fills the completion mark, then slides the row out if this was the
// chain's last step or turns it into the next one. It needs shared_from_this, so it cannot run
// from the constructor.
void TaskItem::PlayOutAnim() {
    const auto tasks = RequiredModule<MTaskModule>();
    if (!tasks || !_current_data) return;
    const int32_t key = _current_data->key;
    if (_taskDynamicData) _taskDynamicData->MarkFinishedUIDraw();
    const std::vector<int32_t> waiting = tasks->waitDoTaskKeys();
    const bool last = _linkTaskNum == _index;
    // Steps of a chain have consecutive keys: in a chain of three, step 2 with key 12 frees key
    // 13, while step 3 frees whatever GetNextTaskKeys lists.
    const std::vector<int32_t> freed = last ? tasks->GetNextTaskKeys(key) : std::vector<int32_t>{key + 1};
    for (const int32_t next : freed) {
        // A freed task is marked only if it is waiting to be done.
        if (!Contains(waiting, next)) continue;
        if (const auto record = tasks->GetTaskData(next)) record->MarkUnchainedUIDraw();
    }
    std::weak_ptr<VLogic> alive = weak_from_this();
    if (_view && _view->complete_image) {
        engine::Image* mark = _view->complete_image.get();
        mark->setFillAmount(0);
        // Copied now, so the callback checks the marks of the step that was finished: with _index
        // 3 the third mark joins the first two.
        const int32_t step = _index;
        auto fill = engine::UiTweens::Fill(mark, 1, kFillSeconds);
        fill->SetDelay(kFillDelay).OnComplete([this, alive, step] {
            if (!alive.expired() && !isDestroyed()) ShowChecks(step);
        });
        tweenList.push_back(fill);
    }
    MTaskPanel* owner = panel();
    if (last) {
        engine::RectTransform* card =
            _view && _view->bg_image ? _view->bg_image->sceneObject()->rectTransform() : nullptr;
        if (!card || !owner) return;
        auto& sliding = owner->animingTaskItems();
        // Rows leave one after another. With two already in the list, this one waits 1.5 + 0.4 * 2
        // = 2.3 s; the size is read before the row adds itself, so that it does not wait for its
        // own slide.
        const float delay = kRestSeconds + kSlideOutSeconds * static_cast<float>(sliding.size());
        // The list shares ownership, which keeps the row alive until its slide ends.
        sliding.push_back(std::dynamic_pointer_cast<TaskItem>(shared_from_this()));
        std::weak_ptr<VLogic> panelAlive = _mTaskPanel;
        auto slide = engine::Tweens::AnchorPosX(card, -card->rect().width, kSlideOutSeconds);
        slide->SetDelay(delay).OnComplete([this, alive, panelAlive, key] {
            const auto locked = panelAlive.lock();
            auto* owner = dynamic_cast<MTaskPanel*>(locked.get());
            // The panel may have closed during the delay; there is then no list to leave and
            // nowhere to add tasks.
            if (!owner || owner->isDestroyed()) return;
            auto& list = owner->animingTaskItems();
            list.erase(std::remove_if(list.begin(), list.end(),
                                      [this](const auto& each) { return each.get() == this; }),
                       list.end());
            // Kept alive while the panel lets go of it.
            const auto self = alive.lock();
            if (self && !isDestroyed()) owner->RemoveTaskItem(this);
            bool added = false;
            const auto tasks = V::Module<MTaskModule>();
            // Asked for again rather than captured, because the waiting tasks may have changed
            // during the delay.
            const std::vector<int32_t> waiting = tasks ? tasks->waitDoTaskKeys() : std::vector<int32_t>{};
            for (const int32_t next : tasks ? tasks->GetNextTaskKeys(key) : std::vector<int32_t>{}) {
                if (!Contains(waiting, next)) continue;
                owner->AddTask(next);
                added = true;
            }
            // No new row will slide in, so the remaining rows are laid out anew to close the gap.
            if (!added) {
                isConstant = true;
                if (!owner->taskItems().empty()) owner->RebuildRows();
            }
        });
        tweenList.push_back(slide);
        return;
    }
    auto rest = engine::Tweens::DelayedCall(
        kRestSeconds,
        [this, alive] {
            if (alive.expired() || isDestroyed()) return;
            UpdateData();
            isConstant = true;
        },
        true);
    tweenList.push_back(rest);
}

// Turns the row into its chain's next step without replacing the view. Without a next data row it
// leaves everything as it is.
void TaskItem::UpdateData() {
    const auto next = V::SheetData<TaskSheetData>()->GetRowData(_current_data->key + 1, true);
    if (!next) return;
    _current_data = next;
    // Cleared so that the new step can play its own completion later.
    _playingOutAnim = false;
    LoadRow();
    if (_view && _view->msg_text) {
        engine::Text* label = _view->msg_text.get();
        std::weak_ptr<VLogic> alive = weak_from_this();
        const int32_t des = next->des;
        auto out = engine::UiTweens::Fade(label, 0, kFadeSeconds);
        // The old text fades out for 0.25 s, is swapped while invisible and fades back in. Icon,
        // marks and buttons change at once.
        out->OnComplete([this, alive, label, des] {
            if (alive.expired() || isDestroyed() || !_view) return;
            MDialogTools::SetLabel(_view->msg_text, des);
            engine::UiTweens::Fade(label, 1, kFadeSeconds)->OnComplete([this, alive] {
                if (alive.expired() || isDestroyed() || !_view) return;
                // The new description may differ in size, so the inner rects are rebuilt before
                // the card that contains them.
                RebuildLayouts();
                if (_view->bg_image)
                    engine::LayoutGroup::RebuildNow(_view->bg_image->sceneObject()->rectTransform());
            });
        });
        tweenList.push_back(out);
    }
    // The marks made by the constructor are reused; moving from step 2 to step 3 keeps the first
    // two checked.
    if (_isAdditionTask && _linkTaskNum != 1) ShowChecks(_index - 1);
    RefreshStatus();
    ChangeButtonStatus(false);
    SetPriceLabels();
}

// Slides the card in from one parent width to the right. Call it only after construction:
// weak_from_this is empty inside a constructor, and isConstant would then never be set by the
// callback.
void TaskItem::PlayInAnim() {
    engine::RectTransform* card =
        _view && _view->bg_image ? _view->bg_image->sceneObject()->rectTransform() : nullptr;
    const MTaskPanel* owner = panel();
    if (!card || !owner || !owner->view() || !owner->view()->task_item_parent_rect) {
        // With nothing to slide, the row counts as at rest at once, so the panel does not wait for
        // an animation that never starts.
        isConstant = true;
        return;
    }
    card->setAnchoredPosition({owner->view()->task_item_parent_rect->rect().width, 0});
    std::weak_ptr<VLogic> alive = weak_from_this();
    auto slide = engine::Tweens::AnchorPosX(card, 0, kSlideInSeconds);
    slide->OnComplete([this, alive] {
        if (!alive.expired()) isConstant = true;
    });
    tweenList.push_back(slide);
}

void TaskItem::KillTweens() {
    for (const auto& tween : tweenList) {
        if (tween) tween->Kill();
    }
    tweenList.clear();
}

void TaskItem::OnClickStartButton() {
    if (Blocked() || !_current_data) return;
    PlaySound(SoundKey::kTaskStart);
    const auto archive = V::ArchiveModule<MArchiveModule>();
    const auto ui = V::UIModule();
    if (!archive || !ui) return;
    // Only compares the balance with the price; having exactly enough stars passes. With too few,
    // the task panel stays open beneath the new one.
    if (archive->GetItemNum(EItem::STAR) < _current_data->star) {
        ui->OpenPanel<MNotEnouchStarsPanel>();
        return;
    }
    // The callback captures the key by value, as the row may be destroyed along with the panel.
    const int32_t key = _current_data->key;
    ui->ClosePanel<MTaskPanel>(false, [key](VPanel*) {
        if (const auto tasks = RequiredModule<MTaskModule>()) tasks->StartTask(key);
    });
}

void TaskItem::OnClickFinishButton() {
    if (Blocked()) return;
    MDialogTools::PlayClick();
    // Changes neither status nor price here; Step picks up the result from the building's dates.
    MSpeedUpPanel::OpenFor(_buildingData);
}

void TaskItem::OnClickCompleteButton() {
    if (Blocked() || !_current_data) return;
    PlaySound(SoundKey::kTaskComplete);
    // Copied for the same reason as in the start click: the callback must not reach into the row.
    const int32_t key = _current_data->key;
    if (const auto ui = V::UIModule()) {
        ui->ClosePanel<MTaskPanel>(false, [key](VPanel*) {
            if (const auto tasks = RequiredModule<MTaskModule>()) tasks->FinishTask(key);
        });
    }
}

void TaskItem::DoDestroy() {
    // Stopped first, so that no animation goes on moving widgets which the pool is about to take
    // back.
    KillTweens();
    for (const auto& mark : _taskProgressItemList) {
        // A mark may already have been destroyed by other means, and must not be destroyed twice.
        if (!mark->isDestroyed()) mark->DoDestroy();
    }
    _taskProgressItemList.clear();
    // The pooled view goes on to another item: its buttons must not call this one.
    _clickSubscriptions.clear();
    MPoolUIComponent::DoDestroy();
}

}  // namespace Lurix
