// What the game benchmarks share: frames of a world run until a condition holds.
#pragma once

#include <functional>

#include "engine/world/World.h"

namespace bench_support {

// Runs frames of 1/60 s until done holds, at most frames of them; whether it came to hold.
inline bool RunUntil(engine::World& world, const std::function<bool()>& done, int frames) {
    for (int i = 0; i < frames; ++i) {
        if (done()) return true;
        world.RunFrame(1.0 / 60);
    }
    return done();
}

}  // namespace bench_support
