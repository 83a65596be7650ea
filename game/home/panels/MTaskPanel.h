// The farm's task list: one row per chain with something to show, the stars and coins, the video
// row once the player has come far enough, and the coming-soon row when no task is left to show.
// It stands in for the home panel while it is open.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "engine/object/Handle.h"
#include "game/base/EItem.h"
#include "game/base/MPanel.h"
#include "game/home/panels/TaskPanelView.h"

namespace Lurix {

class TaskItem;
class MTaskVideoItem;
class MComingSoonItem;
class MArchiveModule;

class MTaskPanel : public MPanel {
    ENGINE_TYPE(MTaskPanel, MPanel)

    static constexpr int32_t kTitleText = 100301;
    static constexpr int32_t kMainScenarioText = 100310;
    static constexpr int32_t kSideQuestsText = 100311;
    static constexpr int32_t kVideoKey = 1008;
    // Finishing this task shows the video row whatever the level.
    static constexpr int32_t kVideoTask = 100403;
    static constexpr float kCoinRectWidth = 240;
    static constexpr float kCoinRectHeight = 66.5f;
    static constexpr float kSlideSpacing = 0.4f;

    MTaskPanel() : MPanel("task_panel") {}

    // Raised once an opening's rows have all come to rest.
    engine::Event<> onTaskItemAnimOver;
    // The video row pays out: every button of the panel and its rows is ignored.
    bool isInVideoCallback = false;

    TaskPanelView* view() const { return _view.get(); }
    const std::vector<std::shared_ptr<TaskItem>>& taskItems() const { return _task_item_list; }
    std::vector<std::shared_ptr<TaskItem>>& animingTaskItems() { return _animing_task_item_list; }
    MTaskVideoItem* videoItem() const { return _taskVideoItem.get(); }
    MComingSoonItem* comingSoonItem() const { return _comingSoonItem.get(); }
    bool hasSentConstantEvent() const { return _hasSentContanstEvent; }

    // The task keys the panel shows a row for, one per chain, ascending; marks the finished steps
    // it skips as presented.
    static std::vector<int32_t> RowKeys();
    // The number of steps of the key's chain.
    static int32_t ChainLength(int32_t key);

    void DoStart() override;
    void DoUpdate() override;
    std::vector<std::string> PreLoadTextures(const VArgs& args) override;
    std::vector<std::string> PreLoadComponents(const VArgs& args) override;
    void Open(bool direct = false, const VArgs& args = {}) override;
    void Close(bool direct = false, bool releaseAtlasWhenClosed = false) override;

    // Adds the row of a chain that a finished row freed, after the rows sliding out.
    void AddTask(int32_t key);
    // Removes a row that slid out.
    void RemoveTaskItem(const TaskItem* item);
    void RebuildRows();
    void OnClickCloseButton();

  private:
    void InitTask();
    void CreateComingSoon();
    void OnItemChange(EItem item, int32_t before, int32_t after);
    void ShowCoins(int32_t coins);

    engine::Handle<TaskPanelView> _view;
    std::shared_ptr<MArchiveModule> _archiveModule;
    std::vector<std::shared_ptr<TaskItem>> _task_item_list;
    std::vector<std::shared_ptr<TaskItem>> _animing_task_item_list;
    bool _hasSentContanstEvent = false;
    bool _hasInitTask = false;
    std::shared_ptr<MTaskVideoItem> _taskVideoItem;
    std::shared_ptr<MComingSoonItem> _comingSoonItem;
    // On the archive's items while open.
    engine::Subscription _itemSubscription;
    bool _started = false;
};

}  // namespace Lurix
