// The home pop-up queue: every screen the home screen opens by itself, and every home click that
// opens another screen, waits here and starts one at a time in order of priority.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace Lurix {

// One entry of the queue: a priority (smaller first, also its identity for the duplicate rule) and
// what to do when its turn comes. The queue holds copies, so a changed copy must be written back.
struct CachePanel {
    CachePanel() = default;
    CachePanel(int32_t index, std::function<void()> callback) : index(index), callback(std::move(callback)) {}

    int32_t index = 0;
    std::function<void()> callback;
    bool isInvoke = false;

    // Runs the action once; the entry comes back marked as run, also when it had no action.
    CachePanel Invoke() {
        if (!isInvoke && callback) callback();
        isInvoke = true;
        return *this;
    }
};

// The queue is one for the whole process; the home panel drains it while it is driven.
class MHomePopQueue {
  public:
    // Puts an entry in, kept in index order; true when it was added. Without multi an entry of the
    // same index already queued (a started head included) refuses the new one, unless replace
    // removes those first.
    static bool Add(CachePanel entry, bool multi, bool replace);
    // One step of the drain: nothing while asleep or empty; a started head is removed (the queue
    // stays awake); else the head starts and the queue sleeps until the next wake-up.
    static void Drain();
    // Removes the head when it has started: the screen it opened is over.
    static void DropStartedHead();
    static bool HasData() { return !_entries.empty(); }
    static const std::vector<CachePanel>& entries() { return _entries; }
    // Empties the queue and puts it to sleep: no entry outlives the game it was made for.
    static void Clear();

    // The home screen is ready for the next entry.
    static inline bool awake = false;

  private:
    static inline std::vector<CachePanel> _entries;
};

}  // namespace Lurix
