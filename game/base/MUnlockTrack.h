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
class MLevelDynamicData;
class MTaskDynamicData;

enum class EOpenCondition : int32_t { None = 0, Level = 1, Task = 2 };

// What an unlock condition reads and hears lives with the farm tasks and the level ladders, above
// the base; the startup fills these in before main. Function pointers, constant-initialised to
// null; null, like an absent module, reads as no task and hears nothing.
struct MUnlockSources {
    using TaskHandler = engine::Delegate<void(std::shared_ptr<MTaskDynamicData>)>;
    using LevelHandler = engine::Delegate<void(MLevelDynamicData*)>;
    // A farm task's saved record by key.
    std::shared_ptr<MTaskDynamicData> (*taskData)(int32_t key) = nullptr;
    // A handler on the task module's finish event, or on the level module's win event (which
    // relays the wins of every ladder); an empty subscription without the module.
    engine::Subscription (*hearTaskFinish)(TaskHandler handler) = nullptr;
    engine::Subscription (*hearLevelSuccess)(LevelHandler handler) = nullptr;
};

class MUnlockTrack : public VLogic {
    ENGINE_TYPE(MUnlockTrack, VLogic)

  public:
    // Set by the startup before main.
    static inline MUnlockSources sources;

    ~MUnlockTrack() override;

    // A whole decimal 32-bit integer, nothing else.
    static std::optional<int32_t> ParseParameter(const std::string& text);
    // Whether the condition already holds as the archive stands: the level's AllLevels row lies
    // below the player's next level, or the task's saved record is finished. An unparsable
    // parameter or another condition never holds.
    static bool ConditionHolds(int32_t condition, const std::string& parameter,
                               const MArchiveModule* archive);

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
