// The tutorial step records: the update rules of the three value arrays and the step's showing.
#include "game/base/records/GuideRecords.h"

#include <algorithm>
#include <string>

#include "engine/anim/Tweens.h"
#include "engine/object/RectTransform.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "framework/core/V.h"

namespace Lurix {

namespace {

// Keeps one bool per listed condition and turns changes of the whole set into step events. An
// Update call stores its value at the condition's position in the row's list, then tests whether
// all values are true. A trigger change goes through ScheduleTrigger and reaches Trigger after the
// row's delay, while completion and archiving raise their events at once. The arrays must match
// the row's lists in length, which the constructor or FitToRow sees to.
template <class E>
std::vector<E> Members(const std::vector<int32_t>& values) {
    std::vector<E> out;
    out.reserve(values.size());
    for (const int32_t v : values) out.push_back(static_cast<E>(v));
    return out;
}

// The first position of c in the list, or -1.
int Position(const std::vector<int32_t>& conditions, int32_t c) {
    const auto it = std::find(conditions.begin(), conditions.end(), c);
    return it == conditions.end() ? -1 : static_cast<int>(it - conditions.begin());
}

// An empty array counts as all true, so a step that lists no conditions of a kind meets that kind
// from the start.
bool AllTrue(const std::vector<bool>& values) {
    return std::all_of(values.begin(), values.end(), [](bool v) { return v; });
}

// Sets the value at the condition's first position; false when nothing changed (the condition is
// not listed, its value is already stored, or the array is shorter than the list).
bool Store(std::vector<bool>& values, const std::vector<int32_t>& conditions, int32_t c, bool value) {
    const int pos = Position(conditions, c);
    if (pos < 0 || static_cast<size_t>(pos) >= values.size()) return false;
    if (values[static_cast<size_t>(pos)] == value) return false;
    values[static_cast<size_t>(pos)] = value;
    return true;
}

// Values kept stay at their positions: {true, false} fitted to 3 becomes {true, false, false}, and
// fitted to 1 becomes {true}.
bool Fit(std::vector<bool>& values, size_t size) {
    if (values.size() == size) return false;
    values.resize(size, false);
    return true;
}

}  // namespace

// The base reads the key before the row is moved into _row, so the body must use _row, not the
// emptied parameter.
MGuideDynamicData::MGuideDynamicData(std::shared_ptr<GuideRowData> rowData)
    : MDynamicData(rowData ? rowData->key : 0), _row(std::move(rowData)) {
    if (_row) {
        _triggerValues.assign(_row->triggerConditions.size(), false);
        _completeValues.assign(_row->completeConditions.size(), false);
        _archiveValues.assign(_row->archiveConditions.size(), false);
    }
}

const std::shared_ptr<GuideRowData>& MGuideDynamicData::row() {
    if (!_row) {
        if (const auto table = V::SheetData<GuideSheetData>()) _row = table->GetRowData(key(), false);
    }
    return _row;
}

std::vector<EGuideTriggerCondition> MGuideDynamicData::triggerConditions() {
    // row() must run first, since it is what fills _row for the rest of the expression.
    return row() ? Members<EGuideTriggerCondition>(_row->triggerConditions)
                 : std::vector<EGuideTriggerCondition>{};
}
std::vector<EGuideCompleteCondition> MGuideDynamicData::completeConditions() {
    return row() ? Members<EGuideCompleteCondition>(_row->completeConditions)
                 : std::vector<EGuideCompleteCondition>{};
}
std::vector<EGuideArchiveCondition> MGuideDynamicData::archiveCondition() {
    return row() ? Members<EGuideArchiveCondition>(_row->archiveConditions)
                 : std::vector<EGuideArchiveCondition>{};
}
bool MGuideDynamicData::HasCompleteCondition(EGuideCompleteCondition c) {
    return row() && _row->ListsComplete(c);
}
bool MGuideDynamicData::HasTriggerCondition(EGuideTriggerCondition c) {
    return row() && _row->ListsTrigger(c);
}
bool MGuideDynamicData::HasArchiveCondition(EGuideArchiveCondition c) {
    return row() && _row->ListsArchive(c);
}

bool MGuideDynamicData::FitToRow() {
    if (!row()) return false;
    bool changed = Fit(_triggerValues, _row->triggerConditions.size());
    // Fit stands on the left of the || so that it runs even when an earlier array has already
    // changed.
    changed = Fit(_completeValues, _row->completeConditions.size()) || changed;
    changed = Fit(_archiveValues, _row->archiveConditions.size()) || changed;
    return changed;
}

engine::RectTransform* MGuideDynamicData::hightLightTarget() const {
    return _target.highlight.get();
}
engine::Button* MGuideDynamicData::clickTarget() const {
    return _target.click.get();
}

bool MGuideDynamicData::TriggerAble() const {
    return AllTrue(_triggerValues);
}
bool MGuideDynamicData::CompleteAble() const {
    return AllTrue(_completeValues);
}
bool MGuideDynamicData::ArchiveAble() const {
    // Reads the cached _row directly, because row() may fill the cache and is not const. With no
    // row cached yet, the stored values alone decide.
    if (_row && _row->archiveConditions.empty()) {
        V::LogError("异常存档");
        return true;
    }
    return AllTrue(_archiveValues);
}

void MGuideDynamicData::ScheduleTrigger(bool isTrigger) {
    // A negative delay in the table counts as 0, as does a missing row.
    const float delay = _row ? std::max(0.0f, _row->delay) : 0.0f;
    // Never cancelled: a change there and back within the delay runs both calls in order.
    engine::Tweens::DelayedCall(
        delay,
        [weak = weak_from_this(), isTrigger] {
            // Held weakly, so a pending call does not keep the record alive and does nothing once
            // it is gone. The record must be owned by a shared pointer, or the lock fails every
            // time.
            if (const auto self = weak.lock()) self->Trigger(isTrigger);
        },
        true);
}

void MGuideDynamicData::UpdateTriggerConditionValue(EGuideTriggerCondition c, bool value) {
    if (!row()) return;
    const bool before = TriggerAble();
    if (!Store(_triggerValues, _row->triggerConditions, static_cast<int32_t>(c), value)) return;
    // Only a flip of the whole set schedules a call. With two conditions, the first turning true
    // does nothing, the second schedules showing, and either one turning false schedules hiding.
    // The value just stored always equals the new overall state, so it can be passed on.
    if (TriggerAble() != before) ScheduleTrigger(value);
}

void MGuideDynamicData::UpdateCompleteConditionValue(EGuideCompleteCondition c, bool value) {
    if (!row()) return;
    const bool before = CompleteAble();
    if (!Store(_completeValues, _row->completeConditions, static_cast<int32_t>(c), value)) return;
    if (CompleteAble() == before) return;
    // Set before the event, so listeners already read the new state from completed().
    _completed = value;
    onComplete.Invoke(this, value);
    // When completion is withdrawn from a step that is showing, the step is scheduled to hide.
    if (!value && _triggered && TriggerAble()) ScheduleTrigger(false);
}

void MGuideDynamicData::UpdateArchiveConditionValue(EGuideArchiveCondition ac, bool value) {
    if (!row()) return;
    if (!Store(_archiveValues, _row->archiveConditions, static_cast<int32_t>(ac), value)) return;
    // Store has just changed a value, so this holds only when the last missing condition turns
    // true. A condition turning false later leaves _archive set. A step without archive conditions
    // never gets here, since Store finds no position for it.
    if (ArchiveAble()) {
        _archive = true;
        onArchive.Invoke(this);
    }
}

void MGuideDynamicData::Trigger(bool isTrigger) {
    // Hiding needs neither row nor target: it raises the event even if the step was not showing,
    // and leaves the last target in place.
    if (!isTrigger) {
        _triggered = false;
        onStepTrigger.Invoke(this, false);
        return;
    }
    if (!row()) return;
    // Resolved into a local, so a failure leaves the previous target, flag and frame untouched and
    // raises no event.
    GuideTarget found;
    if (!ResolveGuideTarget(*_row, found)) return;
    _target = found;
    _triggered = true;
    _lastTriggerFrame = engine::Time::frameCount();
    onStepTrigger.Invoke(this, true);
}

void MGuideDynamicData::ForceArchive() {
    // Fills the arrays at their present lengths and leaves the trigger values and _triggered as
    // they are, so a step that is showing is not hidden by this call.
    std::fill(_completeValues.begin(), _completeValues.end(), true);
    std::fill(_archiveValues.begin(), _archiveValues.end(), true);
    _completed = true;
    _archive = true;
}

}  // namespace Lurix
