// Axis-aligned box triggers: boxes registered by id, moved as their owners move, and a step that
// reports which pairs began and stopped overlapping since the step before. A pair counts only
// when at least one of its boxes is a trigger.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "engine/math/Bounds.h"

namespace engine {

struct TriggerContact {
    int32_t a = 0;
    int32_t b = 0;
    bool entered = true;  // false: exited
    bool operator==(const TriggerContact&) const = default;
};

class BoxTriggers {
  public:
    // A new box; ids start at 1 and are never reused.
    int32_t Add(const Bounds& bounds, bool isTrigger);
    void Move(int32_t id, const Bounds& bounds, bool isTrigger);
    // Gone without an exit: a box that is switched off stops touching silently.
    void Remove(int32_t id);
    bool Has(int32_t id) const { return boxes_.count(id) != 0; }
    // Enters and exits since the last step, pairs ordered by id (a < b), exits first.
    std::vector<TriggerContact> Step();
    bool Touching(int32_t a, int32_t b) const;

    // The space the toolkit's colliders share.
    static BoxTriggers& Shared();

  private:
    struct Box {
        Bounds bounds;
        bool isTrigger = false;
    };
    std::map<int32_t, Box> boxes_;
    std::set<std::pair<int32_t, int32_t>> touching_;
    int32_t nextId_ = 1;
};

}  // namespace engine
