// The window loop's beat. Frames start a frame time apart; once the picture has stayed the same
// for a while and nothing comes in (the loop says when it is at rest), the loop sleeps through
// several frame times at once, waking early for input, and then runs the frames it slept through
// back to back, each with its share of the time. The game thus keeps its frame count (beats of
// so many frames) and its time (timers count real time) while the process wakes an eighth as
// often.
#pragma once

#include <chrono>

namespace engine {

class FramePacer {
  public:
    using Clock = std::chrono::steady_clock;
    // Frame times slept through at once at rest.
    static constexpr int kRestingBurst = 8;
    // Frames in a row that must draw nothing new before the loop rests: as long as a burst, so
    // what changes at least every eighth frame (a tween, a flock, a sprite's animation) keeps being
    // checked every frame, and what changes more seldom (a count-down's second) wakes the loop for
    // a burst's length only, as a change after a rest does.
    static constexpr int kFramesBeforeRest = kRestingBurst;
    // A longer frame (a dragged window, a debugger) counts as one slow frame of this length.
    static constexpr double kLongestFrame = 0.1;

    explicit FramePacer(Clock::time_point start) : last_(start), next_(start) {}

    struct Wake {
        int frames = 1;
        // The time each of those frames is given.
        double frameSeconds = 0;
    };
    // The frames to run at a wake-up at now: after a rest those slept through (input ending the
    // wait early too, so that the frame count keeps to real time), each its share of the time
    // since the last wake-up; otherwise one, given that time.
    Wake Begin(Clock::time_point now, double frameSeconds);
    // When the next wake-up is due, the wake-up's frames run: a frame time after the last one
    // was due, or kRestingBurst frame times at rest; at once when the loop is behind.
    Clock::time_point End(Clock::time_point now, double frameSeconds, bool resting);
    // Input ended the wait of a rest early: the beat starts again from now.
    void Restart(Clock::time_point now) { next_ = now; }
    bool resting() const { return resting_; }

  private:
    Clock::time_point last_;
    Clock::time_point next_;
    bool resting_ = false;
};

}  // namespace engine
