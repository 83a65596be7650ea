// Runs the tweens of the current world. It attaches to a world on first use (dropping the tweens
// of an earlier world) with one frame hook after the routines, which steps the animators and then
// every playing tween, each on scaled or unscaled frame time. Tweens made while it steps wait for
// the next step, so a delayed call of zero delay runs at the next update.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/anim/Tween.h"

namespace engine {

class TweenManager {
  public:
    static TweenManager& Current();

    // Takes the tween into the playing list (from the next step).
    void Add(TweenPtr tween);
    // Drops the tween from the lists without killing it (a sequence took it).
    void Release(const Tween* tween);
    // Steps every tween now (the frame hook calls this).
    void Step(float deltaTime, float unscaledDeltaTime);

    // Live tweens, paused ones included.
    int32_t activeCount() const;
    int32_t KillAll(bool complete = false);
    // Tweens whose target or id matches; the number affected.
    int32_t Kill(const Object* target, bool complete = false);
    int32_t KillById(const std::string& id, bool complete = false);
    int32_t Complete(const Object* target);
    bool IsTweening(const Object* target) const;
    int32_t PauseAll();
    int32_t PlayAll();

  private:
    TweenManager() = default;
    void Attach();
    template <class F>
    int32_t ForEachLive(F&& visit);

    uint64_t worldId_ = 0;
    std::vector<TweenPtr> tweens_;
    std::vector<TweenPtr> added_;
    bool stepping_ = false;
};

}  // namespace engine
