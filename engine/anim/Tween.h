// A tween: something that changes over a duration, after an optional delay, eased, looped
// (restart, yoyo or incremental; -1 loops forever), on scaled or unscaled time. The tween
// manager advances every playing tween once a frame; a tween that completes is killed unless
// auto-kill is off. A tween with a target stops, without completing, once the target is destroyed.
// Options return the tween, so they chain; everything on a killed tween does nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/Ease.h"
#include "engine/object/Handle.h"
#include "engine/object/Object.h"

namespace engine {

enum class LoopType : uint8_t { Restart, Yoyo, Incremental };

class Tween : public std::enable_shared_from_this<Tween> {
  public:
    using Callback = std::function<void()>;

    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // loops -1: for ever.
    Tween& SetLoops(int32_t loops, LoopType type = LoopType::Restart);
    Tween& SetUnscaled(bool unscaled = true);
    Tween& SetAutoKill(bool autoKill);
    Tween& SetSpeed(float speed);
    // The object the tween works on: killed with it, found by Kill(target).
    Tween& SetTarget(const Object* target);
    Tween& SetId(std::string id);
    Tween& OnStart(Callback callback);
    Tween& OnUpdate(Callback callback);
    Tween& OnStepComplete(Callback callback);
    Tween& OnComplete(Callback callback);
    Tween& OnKill(Callback callback);

    void Play();
    void Pause();
    void PlayForward();
    void PlayBackwards();
    // Back to the start (values too), paused.
    void Rewind();
    // From the start, delay included, playing.
    void Restart();
    // To the end, running on-complete (endless loops go to the end of the current loop).
    void Complete();
    // Stops the tween for good; with complete it first goes to the end and runs on-complete.
    void Kill(bool complete = false);
    // To a time (delay excluded, loops included).
    void Goto(float position, bool andPlay = false);

    bool isActive() const { return active_; }
    bool isPlaying() const { return active_ && playing_; }
    bool isComplete() const { return complete_; }
    bool isBackwards() const { return backwards_; }
    float duration() const { return duration_; }
    // With loops; infinite for endless loops.
    float fullDuration() const;
    float delay() const { return delay_; }
    float position() const { return position_; }
    int32_t completedLoops() const;
    int32_t loops() const { return loops_; }
    Ease ease() const { return ease_; }
    bool unscaled() const { return unscaled_; }
    const Object* target() const { return targetKey_; }
    const std::string& id() const { return id_; }

  protected:
    explicit Tween(float duration);

    // Called once, when the tween first leaves its delay: capture start values here.
    virtual void Startup() {}
    // Show the state at eased progress within loop loopIndex (counting from 0).
    virtual void Apply(float eased, int32_t loopIndex) = 0;
    // After the tween was killed (its on-kill has run).
    virtual void Killed() {}
    bool targetGone() const { return hasTarget_ && !target_; }
    LoopType loopType() const { return loopType_; }
    // The loop the last shown position lies in (the end of a loop belongs to it).
    int32_t shownLoopIndex() const { return shownLoopIndex_; }

  private:
    friend class Sequence;
    friend class TweenManager;

    // Advances by dt seconds of the tween's clock; the manager and sequences call this.
    void Advance(float dt);
    // Moves to a position and shows it, with the step and complete callbacks that crossing it runs.
    void MoveTo(float position);
    void ShowAt(float position);
    void EnsureStarted();
    void Finish();

    float duration_;
    float delay_ = 0;
    float delayLeft_ = 0;
    float position_ = 0;
    float speed_ = 1;
    int32_t loops_ = 1;
    int32_t shownLoopIndex_ = 0;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::Unset;
    bool unscaled_ = false;
    bool autoKill_ = true;
    bool active_ = true;
    bool playing_ = true;
    bool started_ = false;
    bool complete_ = false;
    bool backwards_ = false;
    bool inSequence_ = false;
    bool hasTarget_ = false;
    Handle<Object> target_;
    const Object* targetKey_ = nullptr;
    std::string id_;
    Callback onStart_;
    Callback onUpdate_;
    Callback onStepComplete_;
    Callback onComplete_;
    Callback onKill_;
};

using TweenPtr = std::shared_ptr<Tween>;

}  // namespace engine
