// The per-world tween list and its frame hook.
#include "engine/anim/TweenManager.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/time/Time.h"
#include "engine/world/World.h"

namespace engine {

// Keeps the tweens of one world and steps them from that world's frame hook. Add puts a tween in
// added_, and Step moves it to tweens_ before stepping, so the list being walked does not grow
// under the loop. Each access through Current first checks whether the world has changed. The bulk
// operations work on both lists and skip tweens that belong to a sequence.
TweenManager& TweenManager::Current() {
    static TweenManager manager;
    manager.Attach();
    return manager;
}

void TweenManager::Attach() {
    World* world = World::Current();
    // Without a world, or with the same one, the lists stay as they are. The id check also keeps
    // repeated calls from adding the hook again.
    if (world == nullptr || world->id() == worldId_) return;
    worldId_ = world->id();
    // Tweens of the earlier world are dropped without being killed, so their on-kill callbacks do
    // not run here.
    tweens_.clear();
    added_.clear();
    // Capturing this is sound because the manager is a function-local static.
    world->AddFrameHook(FramePhase::AfterRoutines, [this] {
        Animator::StepAll(Time::deltaTime(), Time::unscaledDeltaTime());
        Step(Time::deltaTime(), Time::unscaledDeltaTime());
    });
}

void TweenManager::Add(TweenPtr tween) {
    if (tween) added_.push_back(std::move(tween));
}

void TweenManager::Release(const Tween* tween) {
    auto drop = [tween](std::vector<TweenPtr>& list) {
        list.erase(
            std::remove_if(list.begin(), list.end(), [tween](const TweenPtr& t) { return t.get() == tween; }),
            list.end());
    };
    if (!stepping_)
        drop(tweens_);
    else {
        // Removed after the step; a sequence ignores the tween's own step meanwhile.
        for (TweenPtr& t : tweens_) {
            // Erasing here would shift the elements Step is indexing. An emptied slot is skipped
            // by the loop and removed at its end.
            if (t.get() == tween) t = nullptr;
        }
    }
    // Step does not walk added_, so it can be erased from at any time.
    drop(added_);
}

void TweenManager::Step(float deltaTime, float unscaledDeltaTime) {
    tweens_.insert(tweens_.end(), std::make_move_iterator(added_.begin()),
                   std::make_move_iterator(added_.end()));
    added_.clear();
    stepping_ = true;
    for (size_t i = 0; i < tweens_.size(); ++i) {
        // A copy: callbacks may kill or release tweens, and add new ones to added_.
        const TweenPtr tween = tweens_[i];
        if (!tween || !tween->isActive() || tween->inSequence_) continue;
        tween->Advance(tween->unscaled() ? unscaledDeltaTime : deltaTime);
    }
    stepping_ = false;
    // Removes emptied slots, killed tweens and those a sequence has taken; paused and completed
    // but living ones stay.
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(),
                                 [](const TweenPtr& t) { return !t || !t->isActive() || t->inSequence_; }),
                  tweens_.end());
}

template <class F>
int32_t TweenManager::ForEachLive(F&& visit) {
    // Works on a copy, since visit may run callbacks that add, release or kill tweens. The copied
    // pointers keep each tween alive meanwhile. A tween killed by an earlier callback is skipped
    // and not counted, and one added by a callback is not visited.
    std::vector<TweenPtr> all = tweens_;
    all.insert(all.end(), added_.begin(), added_.end());
    int32_t count = 0;
    for (const TweenPtr& t : all) {
        if (t && t->isActive() && !t->inSequence_ && visit(*t)) ++count;
    }
    return count;
}

int32_t TweenManager::activeCount() const {
    int32_t count = 0;
    for (const auto* list : {&tweens_, &added_}) {
        for (const TweenPtr& t : *list) {
            if (t && t->isActive() && !t->inSequence_) ++count;
        }
    }
    return count;
}

int32_t TweenManager::KillAll(bool complete) {
    return ForEachLive([&](Tween& t) {
        t.Kill(complete);
        return true;
    });
}

int32_t TweenManager::Kill(const Object* target, bool complete) {
    // Tweens without a target report null, so a null argument would otherwise match all of them.
    if (target == nullptr) return 0;
    return ForEachLive([&](Tween& t) {
        if (t.target() != target) return false;
        t.Kill(complete);
        return true;
    });
}

int32_t TweenManager::KillById(const std::string& id, bool complete) {
    return ForEachLive([&](Tween& t) {
        if (t.id() != id) return false;
        t.Kill(complete);
        return true;
    });
}

int32_t TweenManager::Complete(const Object* target) {
    if (target == nullptr) return 0;
    return ForEachLive([&](Tween& t) {
        // Only tweens that were not yet complete are counted.
        if (t.target() != target || t.isComplete()) return false;
        t.Complete();
        return true;
    });
}

bool TweenManager::IsTweening(const Object* target) const {
    for (const auto* list : {&tweens_, &added_}) {
        for (const TweenPtr& t : *list) {
            // Paused tweens do not count, but one still waiting out its delay does, as it is
            // already playing.
            if (t && t->isPlaying() && !t->inSequence_ && t->target() == target) return true;
        }
    }
    return false;
}

int32_t TweenManager::PauseAll() {
    // The count covers all live tweens, including those already paused.
    return ForEachLive([](Tween& t) {
        t.Pause();
        return true;
    });
}

int32_t TweenManager::PlayAll() {
    return ForEachLive([](Tween& t) {
        t.Play();
        return true;
    });
}

}  // namespace engine
