// One row of the task panel: a chain's current step with its icon, description, step marks and
// construction timer, and the control its status calls for (start for stars, finish for coins,
// complete, or the completion mark). A finished step plays its completion, then the row turns
// into the chain's next step in place or slides out and frees the chains that follow.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Subscription.h"
#include "engine/object/Handle.h"
#include "game/base/MPoolUIComponent.h"
#include "game/base/records/HomeRecords.h"

namespace Lurix {

class TaskItemView;
class TaskProgressItem;
class TaskRowData;
class MTaskPanel;

enum class TaskItemStatus : int32_t { HaveNotStart = 0, Doing = 1, Complete = 2, Over = 3 };

class TaskItem : public MPoolUIComponent {
    ENGINE_TYPE(TaskItem, MPoolUIComponent)

    static constexpr const char* kTemplateName = "task_item";
    static constexpr int32_t kCompleteText = 100305;
    static constexpr int32_t kStartText = 100306;
    static constexpr int32_t kFinishText = 100307;
    static constexpr int32_t kStepFrames = 30;

    // constant: the row is built at the panel's opening (at rest at once when waiting).
    TaskItem(engine::SceneObject* parent, std::shared_ptr<TaskRowData> row, int32_t linkTaskNum,
             bool constant, MTaskPanel* panel);

    TaskItemView* itemView() const { return _view.get(); }
    int32_t taskKey() const;
    TaskItemStatus currentStatus() const { return _currentStatus; }
    void setCurrentStatus(TaskItemStatus status);
    int32_t speedUpCost() const { return _speedUpCost; }
    bool isAdditionTask() const { return _isAdditionTask; }
    const std::vector<std::shared_ptr<TaskProgressItem>>& progressItems() const {
        return _taskProgressItemList;
    }
    bool playingOutAnim() const { return _playingOutAnim; }

    // The row has come to rest (read by the panel).
    bool isConstant = false;

    void DoUpdate() override;
    // The 30th-frame check, also run at once by tests.
    void Step();
    void DoDestroy() override;
    void PlayInAnim();
    void KillTweens();

    void OnClickStartButton();
    void OnClickFinishButton();
    void OnClickCompleteButton();

  private:
    void LoadRow();
    void RefreshStatus();
    void ChangeButtonStatus(bool constant);
    void SetPriceLabels();
    void ShowChecks(int32_t upTo);
    void PlayOutAnim();
    void InitNextTask();
    void UpdateData();
    void RebuildLayouts();
    int32_t RemainingSeconds() const;
    bool HasTimer() const;
    bool Blocked() const;
    MTaskPanel* panel() const;

    engine::Handle<TaskItemView> _view;
    std::vector<engine::TweenPtr> tweenList;
    std::shared_ptr<TaskRowData> _current_data;
    int32_t _linkTaskNum = 0;
    int32_t _index = 0;
    MBuildingDynamicData::Ptr _buildingData;
    MTaskDynamicData::Ptr _taskDynamicData;
    std::vector<std::shared_ptr<TaskProgressItem>> _taskProgressItemList;
    bool _isAdditionTask = false;
    TaskItemStatus _currentStatus = TaskItemStatus::HaveNotStart;
    int32_t _speedUpCost = 0;
    bool _playingOutAnim = false;
    std::weak_ptr<VLogic> _mTaskPanel;
    std::vector<engine::Subscription> _clickSubscriptions;
};

}  // namespace Lurix
