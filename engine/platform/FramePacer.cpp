// The window loop's beat.
#include "engine/platform/FramePacer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

FramePacer::Clock::duration Span(double seconds) {
    return std::chrono::duration_cast<FramePacer::Clock::duration>(std::chrono::duration<double>(seconds));
}

}  // namespace

FramePacer::Wake FramePacer::Begin(Clock::time_point now, double frameSeconds) {
    const double elapsed = std::chrono::duration<double>(now - last_).count();
    last_ = now;
    Wake wake;
    if (resting_ && frameSeconds > 0) {
        wake.frames = std::clamp(static_cast<int>(std::lround(elapsed / frameSeconds)), 1, kRestingBurst);
    }
    wake.frameSeconds = elapsed > 0 ? std::min(elapsed / wake.frames, kLongestFrame) : frameSeconds;
    return wake;
}

FramePacer::Clock::time_point FramePacer::End(Clock::time_point now, double frameSeconds, bool resting) {
    resting_ = resting;
    next_ += Span(frameSeconds * (resting ? kRestingBurst : 1));
    // One that overran starts the beat again rather than hurrying the next ones.
    if (next_ < now) next_ = now;
    return next_;
}

}  // namespace engine
