// The tutorial's module. At every launch it checks the saved step records against the Guide
// table, clears what must be seen again, re-derives what follows from saved progress, creates the
// records of new rows (archiving at once those whose archive conditions already hold), and indexes
// the remaining steps by condition. It then hears the game's events and sets the steps' values,
// relays the steps' notifications to the overlay, and links steps to one another.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "framework/core/VModule.h"
#include "game/base/MGuideQuery.h"
#include "game/base/records/GuideRecords.h"

namespace Lurix {

class MArchiveModule;
class MUIModule;
class MTaskModule;
class VSceneModule;
class VPanel;
class VScene;
class MPlayGame;
class MArea;
class MBuilding;
class MTaskDynamicData;
class MUIPoker;
enum class EPanelState;
enum class EPlayPhase : int32_t;

class MGuideModule : public VModule, public MGuideQuery {
    ENGINE_TYPE(MGuideModule, VModule)

    using Record = MGuideDynamicData::Ptr;
    using RecordList = std::vector<Record>;

    engine::Event<MGuideDynamicData*, bool> onGuideTrigger;
    engine::Event<MGuideDynamicData*, bool> onGuideComplete;
    engine::Event<MGuideDynamicData*> onGuideArchive;

    void Initialize() override;
    void DoDestroy() override;

    // The launch pass; once per launch, after the task, level and schedule modules are ready.
    virtual void InitAfterLaunch();

    // Some step is not archived yet.
    bool inGuide() const override;
    // An unarchived card-back step's count is reached: the settings dialog shows its entry.
    bool IsGetSpecialItemTriggered() const override;
    // The overlay panel (MGuidePanel) preloaded, when it is registered.
    void PreLoadGuidePanel(std::function<void(VPanel*)> loaded) override;

    // The next launch passes archive every step, as for a player who went through the whole
    // tutorial: the script runner's "tutorial done" and the tests and benchmarks of other
    // features start so, where a fresh archive would otherwise meet the first steps.
    static inline bool archiveAllAtLaunch = false;

    // The registered panel of an EPanelIndex number; null for any other number.
    static std::shared_ptr<VPanel> GetPanel(int32_t index);

    // The unarchived records listing the condition, in table order (copies).
    RecordList TriggerList(EGuideTriggerCondition c) const;
    RecordList CompleteList(EGuideCompleteCondition c) const;
    RecordList ArchiveList(EGuideArchiveCondition c) const;

    // --- event dispatch ---
    void Msg_OnPanelStateChange(VPanel* panel, EPanelState state);
    void Msg_OnGamePhaseChange(MPlayGame* game, EPlayPhase phase);
    void Msg_OnTaskUnchain(std::shared_ptr<MTaskDynamicData> task);
    void Msg_OnTaskStart(std::shared_ptr<MTaskDynamicData> task);
    void Msg_onCoinEffectOver();
    void Msg_OnEnterScene(VScene* scene);
    void Msg_OnLeaveScene(VScene* scene);
    void Msg_onTaskItemAnimOver();
    void Msg_OnPassLevel(int32_t nextLevel);
    void Msg_OnPassMonthLevel(int32_t level);
    void Msg_OnGetItem();
    void Msg_OnGetSpecialItem();
    void Msg_OnBuildingSpeedUpAble(MArea* area, MBuilding* building);
    void Msg_OnNeedOpenHand();
    void Msg_OnPlayerFault(int32_t faults);
    void Msg_OnHandPokerChange(MUIPoker* now, MUIPoker* before);

    // --- condition handlers ---
    void TC_DealComplete(int32_t levelKey, bool value);
    void TC_PreGuideComplete_True(MGuideDynamicData* step);
    void TC_PreGuideComplete_False(MGuideDynamicData* step);
    void TC_PanelOnTop_True();
    void TC_PanelOnTop_False();
    void TC_WinBalanceCoinAnimationComplete_True();
    void TC_WinBalanceCoinAnimationComplete_False();
    void TC_NeedOpenHandPoker(bool value);
    void TC_PlayerFault(bool value);
    void TC_SpeedUpAble(bool value);
    void TC_ClosedPanel(VPanel* panel, bool value);
    void TC_TaskUnchain_True(int32_t taskKey);
    void TC_TaskPanelAnimationComplete(bool value);
    void TC_OnPassLevel_True(int32_t nextLevel);
    void TC_OnPassMonthLevel_True(int32_t level);
    void TC_OnGetItem_True();
    void TC_OnGetSpecialItem_True();
    void CC_OpenedPanel(VPanel* panel, bool value);
    void CC_HandPokerDespel(bool value);
    void AC_LevelBalance_True(int32_t levelKey);
    void AC_LevelBalance_False();
    void AC_TaskStart_True(int32_t taskKey);
    void AC_GuideComplete_True(MGuideDynamicData* step);
    void AC_GuideComplete_False(MGuideDynamicData* step);

    // Sends the funnel step of a completed step key, if it has one.
    void CheckFunnel(MGuideDynamicData* step);
    static int32_t FunnelOf(int32_t stepKey);

  private:
    void Guide_OnTrigger(MGuideDynamicData* step, bool isTrigger);
    void Guide_OnComplete(MGuideDynamicData* step, bool isComplete);
    void Guide_OnArchive(MGuideDynamicData* step);
    void Subscribe(const Record& record);
    void Unsubscribe(MGuideDynamicData* record);
    void Index(const Record& record);
    void Unindex(MGuideDynamicData* record);
    void ValidateAndReset(const Record& record, bool& remove);
    void DeriveArchive(const Record& record);
    void DeriveTrigger(const Record& record);
    bool ArchivedAtCreation(const Record& record);
    void HookGame();
    void UnhookGame();
    void HookPlay(const std::shared_ptr<MPlayGame>& game);
    // Whether a referenced step counts as done: completed or archived.
    bool StepDone(int32_t key);
    // The level key of the level being played, or 0.
    static int32_t PlayingLevelKey();

    std::map<EGuideTriggerCondition, RecordList> _trigger2DynamicDataDict;
    std::map<EGuideCompleteCondition, RecordList> _complete2DynamicDataDict;
    std::map<EGuideArchiveCondition, RecordList> _archive2DynamicDataDict;
    std::shared_ptr<MArchiveModule> _archive;
    std::shared_ptr<MUIModule> _uiModule;
    std::shared_ptr<MTaskModule> _taskModule;
    std::shared_ptr<VSceneModule> _sceneModule;
    std::shared_ptr<VPanel> _balanceWinPanel, _playPanel, _taskPanel;
    // The play objects heard, with the handlers on each.
    struct HeardPlay {
        std::weak_ptr<MPlayGame> play;
        std::vector<engine::Subscription> subscriptions;
    };
    std::vector<HeardPlay> _heardPlays;
    VScene* _farmScene = nullptr;
    bool _hooked = false;
    // The handlers on the steps not archived yet, by step.
    std::map<MGuideDynamicData*, std::vector<engine::Subscription>> _stepSubscriptions;
    // The handlers on the modules and panels the conditions watch, from the launch to teardown.
    std::vector<engine::Subscription> _gameSubscriptions;
    // The handler on the farm scene's speed-up notice while a farm scene is entered.
    engine::Subscription _farmSubscription;
};

}  // namespace Lurix
