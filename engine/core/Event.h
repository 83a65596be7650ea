// Multicast events: handlers run synchronously in the order added. Raising takes a snapshot of
// the handler list, so a handler that adds or removes handlers changes the next raise, not this one.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Delegate.h"

namespace engine {

template <class... Args>
class Event {
  public:
    using Handler = Delegate<void(Args...)>;

    void Add(Handler handler) {
        if (!handler) return;
        Writable().push_back(std::move(handler));
    }

    // Removes the most recently added equal handler; nothing when none is equal.
    void Remove(const Handler& handler) {
        if (!handlers_) return;
        for (auto i = handlers_->size(); i-- > 0;) {
            if ((*handlers_)[i] == handler) {
                List& list = Writable();
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
    }

    Event& operator+=(Handler handler) {
        Add(std::move(handler));
        return *this;
    }
    Event& operator-=(const Handler& handler) {
        Remove(handler);
        return *this;
    }

    void Invoke(Args... args) const {
        const auto snapshot = handlers_;
        if (!snapshot) return;
        for (const auto& h : *snapshot) h(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

    bool empty() const { return !handlers_ || handlers_->empty(); }
    size_t count() const { return handlers_ ? handlers_->size() : 0; }
    bool Contains(const Handler& handler) const {
        if (!handlers_) return false;
        for (const auto& h : *handlers_) {
            if (h == handler) return true;
        }
        return false;
    }
    void Clear() { handlers_.reset(); }

  private:
    using List = std::vector<Handler>;

    // The list to change: this one while no raise holds it, else a copy, so that a raise in
    // progress keeps running over the handlers it started with.
    List& Writable() {
        if (!handlers_) {
            handlers_ = std::make_shared<List>();
        } else if (handlers_.use_count() > 1) {
            handlers_ = std::make_shared<List>(*handlers_);
        }
        return *handlers_;
    }

    std::shared_ptr<List> handlers_;
};

}  // namespace engine
