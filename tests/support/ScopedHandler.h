// A handler on an event for as long as it is in scope. A test whose handler captures its locals
// by reference holds one, so the fixture's teardown (which closes panels and raises more events)
// never calls into a finished test body.
#pragma once

#include <utility>

#include "engine/core/Event.h"

namespace testing_support {

template <class... Args>
class ScopedHandler {
  public:
    using Handler = typename engine::Event<Args...>::Handler;

    ScopedHandler(engine::Event<Args...>& event, Handler handler)
        : event_(event), handler_(std::move(handler)) {
        event_ += handler_;
    }
    ~ScopedHandler() { event_ -= handler_; }
    ScopedHandler(const ScopedHandler&) = delete;
    ScopedHandler& operator=(const ScopedHandler&) = delete;

  private:
    engine::Event<Args...>& event_;
    Handler handler_;
};

}  // namespace testing_support
