// Axis-aligned box triggers.
#include "engine/platform/BoxTriggers.h"

#include <algorithm>

namespace engine {

// Tracks which registered boxes overlap. Add and Move only change the stored boxes; overlaps are
// worked out in Step, which compares them with the pairs kept from the step before, the same pairs
// Touching reads.
int32_t BoxTriggers::Add(const Bounds& bounds, bool isTrigger) {
    const int32_t id = nextId_++;
    boxes_[id] = {bounds, isTrigger};
    return id;
}

void BoxTriggers::Move(int32_t id, const Bounds& bounds, bool isTrigger) {
    if (auto it = boxes_.find(id); it != boxes_.end()) it->second = {bounds, isTrigger};
}

void BoxTriggers::Remove(int32_t id) {
    boxes_.erase(id);
    std::erase_if(touching_, [id](const auto& pair) { return pair.first == id || pair.second == id; });
}

bool BoxTriggers::Touching(int32_t a, int32_t b) const {
    // Pairs are stored with the smaller id first, so the arguments may come in either order.
    return touching_.count({std::min(a, b), std::max(a, b)}) != 0;
}

std::vector<TriggerContact> BoxTriggers::Step() {
    std::set<std::pair<int32_t, int32_t>> now;
    for (auto i = boxes_.begin(); i != boxes_.end(); ++i) {
        // The map runs in id order, so each pair comes up once, smaller id first: boxes 1, 2, 3
        // give (1,2), (1,3), (2,3).
        for (auto j = std::next(i); j != boxes_.end(); ++j) {
            if (!i->second.isTrigger && !j->second.isTrigger) continue;
            if (i->second.bounds.Intersects(j->second.bounds)) now.insert({i->first, j->first});
        }
    }
    std::vector<TriggerContact> contacts;
    for (const auto& pair : touching_) {
        if (!now.count(pair)) contacts.push_back({pair.first, pair.second, false});
    }
    for (const auto& pair : now) {
        if (!touching_.count(pair)) contacts.push_back({pair.first, pair.second, true});
    }
    touching_ = std::move(now);
    return contacts;
}

BoxTriggers& BoxTriggers::Shared() {
    static BoxTriggers space;
    return space;
}

}  // namespace engine
