// The home pop-up queue.
#include "game/home/MHomePopQueue.h"

#include <algorithm>

namespace Lurix {

bool MHomePopQueue::Add(CachePanel entry, bool multi, bool replace) {
    if (!multi) {
        bool found = false;
        for (auto it = _entries.begin(); it != _entries.end();) {
            if (it->index != entry.index) {
                ++it;
                continue;
            }
            found = true;
            it = replace ? _entries.erase(it) : it + 1;
        }
        if (found && !replace) return false;
    }
    _entries.push_back(std::move(entry));
    std::stable_sort(_entries.begin(), _entries.end(),
                     [](const CachePanel& a, const CachePanel& b) { return a.index < b.index; });
    return true;
}

void MHomePopQueue::Drain() {
    if (!awake || _entries.empty()) return;
    if (_entries.front().isInvoke) {
        _entries.erase(_entries.begin());
        return;
    }
    // Marked and put to sleep before it runs: the action may add entries (which moves the list)
    // or wake the queue itself.
    CachePanel head = _entries.front();
    _entries.front().isInvoke = true;
    awake = false;
    head.Invoke();
}

void MHomePopQueue::DropStartedHead() {
    if (!_entries.empty() && _entries.front().isInvoke) _entries.erase(_entries.begin());
}

void MHomePopQueue::Clear() {
    _entries.clear();
    awake = false;
}

}  // namespace Lurix
