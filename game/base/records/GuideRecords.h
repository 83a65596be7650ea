// Saved records of the tutorial inside the player archive: one per step of the Guide table, with
// one bool per condition the step lists, and the funnel steps the tutorial reports.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/math/Vector2.h"
#include "engine/object/Handle.h"
#include "game/base/records/MDynamicData.h"
#include "game/base/tables/GuideSheetData.h"

namespace engine {
class RectTransform;
class Button;
}  // namespace engine

namespace Lurix {

// Tutorial funnel steps.
enum class EFunnelType : int32_t {
    start = 1,
    loading = 2,
    hand_cards = 3,
    first_cards = 4,
    second_cards = 5,
    click_stars = 6,
    first_mission_board = 7,
    first_task = 8,
    second_level = 9,
    replace_hand_cards = 10,
    second_mission_board = 11,
    second_task = 12,
    third_level = 13,
    combo_reward = 14,
    wild_guide_click = 15,
    wild_hand_cards = 16,
};

// What a triggered step points at: the highlighted widget and, for a TargetClick step, the button
// that completes it, with their positions in viewport coordinates (0 to 1, origin bottom left).
struct GuideTarget {
    engine::Handle<engine::RectTransform> highlight;
    engine::Vector2 highlightViewportPoint{0.5f, 0.5f};
    // The highlighted widget's extent on the screen, in viewport units (0 when no camera shows
    // it): the hole is cut to it, whatever the scale of the canvas the widget lies on.
    engine::Vector2 highlightViewportSize{0, 0};
    engine::Handle<engine::Button> click;
    engine::Vector2 clickViewportPoint{0.5f, 0.5f};
};

// One tutorial step's saved state. The value arrays follow the row's condition lists, position
// for position; a trigger change schedules the step's showing or hiding after the row's delay in
// real time, and those calls are never cancelled, so a change there and back runs both in order.
class MGuideDynamicData : public MDynamicData, public std::enable_shared_from_this<MGuideDynamicData> {
  public:
    using Ptr = std::shared_ptr<MGuideDynamicData>;

    MGuideDynamicData() = default;
    explicit MGuideDynamicData(std::shared_ptr<GuideRowData> rowData);

    // The cached row, else the Guide table's row of the key (null, with the table's warning,
    // when it has none); kept once found.
    const std::shared_ptr<GuideRowData>& row();

    std::vector<EGuideTriggerCondition> triggerConditions();
    std::vector<EGuideCompleteCondition> completeConditions();
    std::vector<EGuideArchiveCondition> archiveCondition();
    bool HasCompleteCondition(EGuideCompleteCondition c);
    bool HasTriggerCondition(EGuideTriggerCondition c);
    bool HasArchiveCondition(EGuideArchiveCondition c);

    void UpdateTriggerConditionValue(EGuideTriggerCondition c, bool value);
    void UpdateCompleteConditionValue(EGuideCompleteCondition c, bool value);
    void UpdateArchiveConditionValue(EGuideArchiveCondition ac, bool value);

    bool TriggerAble() const;
    bool CompleteAble() const;
    // True when the row lists no archive condition, with an error line: such a step has nothing
    // to wait for.
    bool ArchiveAble() const;

    // Shows (resolving the target) or hides the step.
    void Trigger(bool isTrigger);
    // Completed and archived at once, raising nothing.
    void ForceArchive();
    // Brings the value arrays to the lengths of the row's lists (padding with false, cutting the
    // rest), for a record saved before the table changed; whether anything changed.
    bool FitToRow();

    bool triggered() const { return _triggered; }
    bool completed() const { return _completed; }
    bool archive() const { return _archive; }
    const GuideTarget& target() const { return _target; }
    engine::RectTransform* hightLightTarget() const;
    engine::Vector2 hightLightViewportpoint() const { return _target.highlightViewportPoint; }
    engine::Vector2 hightLightViewportSize() const { return _target.highlightViewportSize; }
    engine::Button* clickTarget() const;
    engine::Vector2 clickTargetViewportpoint() const { return _target.clickViewportPoint; }
    int64_t lastTriggerFrame() const { return _lastTriggerFrame; }

    engine::Event<MGuideDynamicData*, bool> onStepTrigger;
    engine::Event<MGuideDynamicData*, bool> onComplete;
    engine::Event<MGuideDynamicData*> onArchive;

    // Saved.
    std::vector<bool> _triggerValues;
    std::vector<bool> _completeValues;
    std::vector<bool> _archiveValues;
    bool _archive = false;
    ENGINE_FIELDS_DERIVED(MGuideDynamicData, MDynamicData, _triggerValues, _completeValues, _archiveValues,
                          _archive)

  private:
    void ScheduleTrigger(bool isTrigger);

    std::shared_ptr<GuideRowData> _row;
    bool _triggered = false;
    bool _completed = false;
    GuideTarget _target;
    int64_t _lastTriggerFrame = -1;
};
class MAllGuideDynamicData : public MAllDynamicData<MGuideDynamicData> {};

// Finds the target a triggered step points at: the card of the level being played, or the widget
// of the step's panel; false, with the reason logged, when there is none to show.
bool ResolveGuideTarget(const GuideRowData& row, GuideTarget& out);

}  // namespace Lurix
