// One started routine inside the scheduler: its stack of nested coroutines and what it waits on.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"

namespace engine::detail {

struct RoutineTask {
    uint64_t id = 0;
    const void* owner = nullptr;
    std::string context;
    // The routine first, then each nested routine it awaits; the last one runs.
    std::vector<Routine::Handle> stack;
    RoutineWait wait;
    // A function object whose captures the routine uses.
    std::shared_ptr<void> held;
    bool running = false;
    bool stopped = false;
    bool finished = false;
};

}  // namespace engine::detail
