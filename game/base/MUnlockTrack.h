// Watches one unlock condition of a config row: a level won (condition 1, the level row's key) or
// a farm task finished (condition 2, the task's key), and calls Fire() once when it happens.
// The feature unlocks and the schedule of the timed features each derive their own track.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "framework/core/VLogic.h"

namespace Lurix {

class MArchiveModule;
class MLevelModule;
class MTaskModule;
class MLevelDynamicData;
class MTaskDynamicData;

enum class EOpenCondition : int32_t { None = 0, Level = 1, Task = 2 };

class MUnlockTrack : public VLogic {
    ENGINE_TYPE(MUnlockTrack, VLogic)

  public:
    ~MUnlockTrack() override;

    // A whole decimal 32-bit integer, nothing else.
    static std::optional<int32_t> ParseParameter(const std::string& text);
    // Whether the condition already holds as the archive stands: the level's AllLevels row lies
    // below the player's next level, or the task's saved record is finished. An unparsable
    // parameter or another condition never holds.
    static bool ConditionHolds(int32_t condition, const std::string& parameter, const MArchiveModule* archive,
                               MTaskModule* taskModule);

    int32_t targetLevelKey() const { return _targetLevelKey; }
    int32_t targetTaskKey() const { return _targetTaskKey; }
    bool triggered() const { return _triggered; }

    // Leaves the level or task event.
    void DoDestroy() override;

  protected:
    // Subscribes to the one event the condition names; any other condition watches nothing.
    MUnlockTrack(int32_t condition, const std::string& parameter);
    // Runs once, the first time the target is reported.
    virtual void Fire() = 0;

  private:
    void OnLevelSuccess(MLevelDynamicData* level);
    void OnTaskFinish(std::shared_ptr<MTaskDynamicData> task);
    void Trigger();
    void Unsubscribe();

    std::shared_ptr<MLevelModule> _levelModule;
    std::shared_ptr<MTaskModule> _taskModule;
    // On the task module's finish or the level module's win, by the condition.
    engine::Subscription _subscription;
    int32_t _targetLevelKey = 0;
    int32_t _targetTaskKey = 0;
    bool _triggered = false;
};

// The track of one saved unlock record, whose row gives the condition and parameter; raises
// onTrigger once.
template <class Record>
class MRecordTrack : public MUnlockTrack {
  public:
    explicit MRecordTrack(std::shared_ptr<Record> record)
        : MUnlockTrack(ConditionOf(record), ParameterOf(record)), _dyData(std::move(record)) {}

    engine::Event<MRecordTrack*> onTrigger;

    const std::shared_ptr<Record>& dyData() const { return _dyData; }

  protected:
    void Fire() override { onTrigger.Invoke(this); }

  private:
    static int32_t ConditionOf(const std::shared_ptr<Record>& record) {
        return record && record->row() ? record->row()->condition : 0;
    }
    static std::string ParameterOf(const std::shared_ptr<Record>& record) {
        return record && record->row() ? record->row()->parameter : std::string();
    }

    std::shared_ptr<Record> _dyData;
};

}  // namespace Lurix
