// The Christmas and Valentine level event: a ladder of fifty levels in ten groups of five, with a
// reward per group. The module picks the active skin, tells whether the event runs now (starting
// a new edition when its period changed), counts the time left, and takes back the result of a
// played event level for the ladder screens.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Subscription.h"
#include "framework/core/VArgs.h"
#include "framework/core/VModule.h"
#include "framework/ui/VPanel.h"
#include "game/base/records/EventRecords.h"
#include "game/base/records/PlayRecords.h"

namespace Lurix {

enum class EActivityOpenState : int32_t { Common = 0, Win = 1, Loss = 2 };
enum class EActivityOpenFunc : int32_t;

class MArchiveModule;
class MActivityOpenModule;
class MActivityOpenDynamicData;
class MPanel;

class MActivityModule : public VModule {
    ENGINE_TYPE(MActivityModule, VModule)

    static constexpr int32_t oneItemLevelNum = 5;
    static constexpr int32_t activityLevelLoadPage = 10;
    static constexpr int32_t rewardSheetDataBeginIndex = 10001;
    static constexpr int32_t activityMaxLevel = 50;
    static constexpr int32_t kDaySeconds = 86400;

    void Initialize() override;
    void DoDestroy() override;

    // Launch step: chooses the active skin, else waits for one to unlock.
    virtual void InitAfterArchiveLoaded();
    // The first of Christmas and Valentine that the schedule reports unlocked and switched on.
    void CheckActivityType();
    void OnFuncOpen(EActivityOpenFunc func);

    EActivityType activityType() const { return _activityType; }
    // The Scene row of an event level's background.
    int32_t activitySceneId() const;

    // The result of the last event-ladder level, set by the balance.
    EActivityOpenState activityLevelOpenState = EActivityOpenState::Common;
    // The ladder level played in the last settled event level.
    int32_t originalLevel = 0;

    // The event runs now; may start a new edition, and drops the skin once its period is over.
    virtual bool activityIsOpen();
    // Starts a new edition from the record's schedule: progress, gifts and welcome reset.
    void InitActivityData(const std::shared_ptr<MActivityOpenDynamicData>& record);

    // Opens the active skin's ladder panel; args[0] is isTask (null reads as true).
    virtual void OpenActivityLevelPanel(bool direct, VPanel::CallBack callback, VArgs args);
    std::shared_ptr<MPanel> GetActivityPanel() const;
    EPokerBackStyle GetActivityPokerBackStyle() const;

    // The event ladder back to the first level of its group of five.
    void ResetActivityLevel();
    // The group just completed has an unclaimed reward.
    bool IsGetReward() const;
    // Length of the current period in seconds.
    int32_t GetTotalTime() const;
    // Seconds left once under a day (0 while more is left; negative after the end).
    virtual int32_t LastDayTime();
    // Days left, counting the started one.
    virtual int32_t LastDay();

    // Test seam: the skin without the schedule asked.
    void SetActivityTypeForTest(EActivityType type) { _activityType = type; }

    static std::string TypeName(EActivityType type);
    // The picture of an item in the ladder's atlas: "img_coin" for coins, else its small sprite.
    static std::string ItemSprite(int32_t itemKey);

  private:
    // Whole seconds since the period's start.
    int32_t Elapsed() const;
    int32_t SecondsOfDayAtStart() const;
    bool InTime(int32_t total, int64_t startTicks) const;

    std::shared_ptr<MArchiveModule> _archive;
    std::shared_ptr<MActivityOpenModule> _mActivityOpenModule;
    EActivityType _activityType = EActivityType::None;
    // On the schedule's unlocks while no skin is chosen.
    engine::Subscription _funcOpenSubscription;
};

}  // namespace Lurix
