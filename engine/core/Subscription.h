// A handler on an event for as long as an object holds it, so a subscription cannot outlive its
// listener or forget its pair: the handler comes off when the holder is dropped, reset or moved
// over. ScopedHandler names the event's arguments and suits an event that outlives the holder;
// Subscription erases them, so one list can hold the handlers on several events, and given the
// event's owner it holds that weakly and takes nothing off an event that is already gone.
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Event.h"

namespace engine {

template <class... Args>
class ScopedHandler {
  public:
    using Handler = typename Event<Args...>::Handler;

    ScopedHandler(Event<Args...>& event, Handler handler) : event_(event), handler_(std::move(handler)) {
        event_ += handler_;
    }
    ~ScopedHandler() { event_ -= handler_; }
    ScopedHandler(const ScopedHandler&) = delete;
    ScopedHandler& operator=(const ScopedHandler&) = delete;

  private:
    Event<Args...>& event_;
    Handler handler_;
};

class Subscription {
  public:
    Subscription() = default;
    // On an event that outlives this subscription (a module's, the listener's own).
    template <class... Args>
    Subscription(Event<Args...>& event, typename Event<Args...>::Handler handler)
        : remove_(Remover(event, std::move(handler))) {}
    // On an event of owner, which may go first.
    template <class Owner, class... Args>
    Subscription(const std::shared_ptr<Owner>& owner, Event<Args...>& event,
                 typename Event<Args...>::Handler handler)
        : remove_(Remover(event, std::move(handler))), owner_(owner), owned_(true) {}

    ~Subscription() { Reset(); }
    // Moving over a subscription takes its handler off after the new one is on: for the same
    // handler on the same event, Reset first so that the event's order is that of a new handler.
    Subscription(Subscription&& other) noexcept { *this = std::move(other); }
    Subscription& operator=(Subscription&& other) noexcept {
        if (this == &other) return *this;
        Reset();
        remove_ = std::exchange(other.remove_, nullptr);
        owner_ = std::exchange(other.owner_, {});
        owned_ = std::exchange(other.owned_, false);
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

    // Takes the handler off now (nothing when the owner is gone or it is already off).
    void Reset() {
        if (remove_ && (!owned_ || !owner_.expired())) remove_();
        remove_ = nullptr;
        owner_.reset();
        owned_ = false;
    }
    bool active() const { return remove_ != nullptr && (!owned_ || !owner_.expired()); }

  private:
    template <class... Args>
    static std::function<void()> Remover(Event<Args...>& event, typename Event<Args...>::Handler handler) {
        event += handler;
        return [&event, handler = std::move(handler)] { event -= handler; };
    }

    std::function<void()> remove_;
    std::weak_ptr<const void> owner_;
    bool owned_ = false;
};

}  // namespace engine
