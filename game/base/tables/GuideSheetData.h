// The Guide table: one row per tutorial step, with its trigger, complete and archive conditions
// (each with a parallel list of string parameters) and how the step is presented.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/data/VBaseLists.h"
#include "framework/data/VSheetData.h"

namespace Lurix {

// What must all hold for a step to show. There is no member 9.
enum class EGuideTriggerCondition : int32_t {
    None = 0,
    DealComplete = 1,
    PreGuideComplete = 2,
    PanelOnTop = 3,
    WinBalanceCoinAnimationComplete = 4,
    NeedOpenHandPoker = 5,
    PlayerFault = 6,
    SpeedUpAble = 7,
    ClosedPanel = 8,
    TaskUnchain = 10,
    TaskPanelAnimationComplete = 11,
    PassLevel = 12,
    GetItemNum = 13,
    GetSpecialItemNum = 14,
    PassMonthLevel = 15,
};

// What must all hold for a step to count as completed.
enum class EGuideCompleteCondition : int32_t {
    None = 0,
    AnyClick = 1,
    TargetClick = 2,
    OpenedPanel = 3,
    HandPokerDespelAble = 4,
};

// What must all hold for a step to be archived for good.
enum class EGuideArchiveCondition : int32_t {
    None = 0,
    LevelBalance = 1,
    TaskStart = 2,
    GuideComplete = 3,
};

enum class EGuideTargetType : int32_t { None = 0, DeskPoker = 1, HandlePoker = 2, CurrentPoker = 3, UI = 4 };

enum class EBubbleSide : int32_t { None = 0, Top = 1, Bottom = 2, Left = 3, Right = 4 };

// The panels a step can name.
enum class EPanelIndex : int32_t {
    None = 0,
    HomePanel = 1,
    TaskPanel = 2,
    GamingPanel = 3,
    FirstLoadingPanel = 4,
    OtherLoadingPanel = 5,
    WinBalancePanel = 6,
    BuildSpeedUpPanel = 7,
    DoredozPanel = 8,
    PlayPanel = 9,
    BuyWildPanel = 10,
    LotteryPanel = 11,
    SettingPanel = 12,
    MonthlyPanel = 13,
};

// The members of each enumeration, for the launch checks and the content checks.
inline constexpr int32_t kGuideTriggerMembers[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15};
inline constexpr int32_t kGuideCompleteMembers[] = {0, 1, 2, 3, 4};
inline constexpr int32_t kGuideArchiveMembers[] = {0, 1, 2, 3};
// The name of a member, or its number when it is none.
std::string GuideTriggerName(int32_t value);
std::string GuideCompleteName(int32_t value);
std::string GuideArchiveName(int32_t value);

class GuideRowData : public VRowData {
    ENGINE_TYPE(GuideRowData, VRowData)

    // EGuideTriggerCondition values; triggerParams[i] belongs to triggerConditions[i].
    std::vector<int32_t> triggerConditions;
    std::vector<BaseStringList> triggerParams;
    // EGuideCompleteCondition values and their parameters.
    std::vector<int32_t> completeConditions;
    std::vector<BaseStringList> completeParams;
    // EGuideArchiveCondition values and their parameters.
    std::vector<int32_t> archiveConditions;
    std::vector<BaseStringList> archiveParams;
    // Clicks are restricted to the click target.
    bool clickMask = false;
    // The dim layer shows.
    bool mask = false;
    // EGuideTargetType.
    int32_t targetType = 0;
    // DeskPoker: the layout row id of the card. UI: the highlighted widget's path under the
    // panel's root, then the path of the widget whose button completes a TargetClick step.
    std::vector<std::string> targetParams;
    // EBubbleSide.
    int32_t side = 0;
    // Added to the click point to place the tip, in canvas units (x, y).
    std::vector<float> offset;
    // Text key of the bubble; 0 shows the arrow instead.
    int32_t content = 0;
    // The arrow's rotation about the view axis, degrees.
    float angle = 0;
    // Real-time seconds between the trigger values changing and the step showing or hiding.
    float delay = 0;

    ENGINE_FIELDS_DERIVED(GuideRowData, VRowData, triggerConditions, triggerParams, completeConditions,
                          completeParams, archiveConditions, archiveParams, clickMask, mask, targetType,
                          targetParams, side, offset, content, angle, delay)

    // The parameters of the first entry of that condition, or null when the row does not list it
    // or lists no parameter entry for it.
    const std::vector<std::string>* TriggerParams(EGuideTriggerCondition c) const;
    const std::vector<std::string>* CompleteParams(EGuideCompleteCondition c) const;
    const std::vector<std::string>* ArchiveParams(EGuideArchiveCondition c) const;
    bool ListsTrigger(EGuideTriggerCondition c) const;
    bool ListsComplete(EGuideCompleteCondition c) const;
    bool ListsArchive(EGuideArchiveCondition c) const;

    // What breaks the table's invariants (one parameter entry per condition, no or two
    // parameters for the item counts, a panel number and the paths for a UI step); empty when
    // the row is sound.
    std::vector<std::string> Faults() const;
};

class GuideSheetData : public VSheetData<GuideRowData> {
    ENGINE_TYPE(GuideSheetData, VSheetData<GuideRowData>)
};

// A decimal integer parameter, or false.
bool ParseGuideInt(const std::string& text, int32_t& out);

}  // namespace Lurix
