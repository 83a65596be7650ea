/*
 * Exercises the event type as a list of handlers that can be compared, added, removed and raised.
 * Handlers append to a shared list of strings, so one comparison shows which of them ran, in what
 * order and with what value. The cases build on each other: equality decides what a removal finds,
 * and a raise has to cope with handlers that edit the list or whose target has gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace {

struct Listener {
    std::vector<std::string>* calls;
    std::string name;
    void OnValue(int v) { calls->push_back(name + std::to_string(v)); }
    void Other(int v) { calls->push_back(name + "other" + std::to_string(v)); }
};

using IntEvent = engine::Event<int>;
using Handler = IntEvent::Handler;

TEST(Event, MemberDelegatesCompareByTargetAndMethod) {
    std::vector<std::string> calls;
    Listener a{&calls, "a"}, b{&calls, "b"};
    EXPECT_EQ(Handler::Bind(&a, &Listener::OnValue), Handler::Bind(&a, &Listener::OnValue));
    EXPECT_FALSE(Handler::Bind(&a, &Listener::OnValue) == Handler::Bind(&b, &Listener::OnValue));
    EXPECT_FALSE(Handler::Bind(&a, &Listener::OnValue) == Handler::Bind(&a, &Listener::Other));

    // Lambdas have no target and method to compare, so a handler equals its copy, while a second
    // lambda with the same text is a different handler.
    Handler lambda = [&](int) {};
    Handler copy = lambda;
    Handler sameBody = [&](int) {};
    EXPECT_EQ(lambda, copy);
    EXPECT_FALSE(lambda == sameBody);
}

TEST(Event, RaisesInOrderAndRemovesTheLastEqualHandler) {
    std::vector<std::string> calls;
    Listener a{&calls, "a"}, b{&calls, "b"};
    IntEvent e;
    e += Handler::Bind(&a, &Listener::OnValue);
    e += Handler::Bind(&b, &Listener::OnValue);
    e += Handler::Bind(&a, &Listener::OnValue);
    // The list is a, b, a here. Taking off the last match leaves a, b; taking off the first would
    // leave b, a and log "b1" before "a1".
    e -= Handler::Bind(&a, &Listener::OnValue);
    e.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1"}));
}

TEST(Event, HandlersChangedDuringARaiseTakeEffectOnTheNextRaise) {
    std::vector<std::string> calls;
    IntEvent e;
    Handler late = [&](int v) { calls.push_back("late" + std::to_string(v)); };
    Handler second = [&](int v) { calls.push_back("second" + std::to_string(v)); };
    // This handler edits the event from inside Invoke. It captures second and late by reference,
    // so both must be declared before it and outlive the raises.
    Handler first = [&](int v) {
        calls.push_back("first" + std::to_string(v));
        e -= second;
        e += late;
    };
    e += first;
    e += second;
    e.Invoke(1);
    e.Invoke(2);
    // The first raise still runs the removed handler; the handler added then runs from the second.
    EXPECT_EQ(calls, (std::vector<std::string>{"first1", "second1", "first2", "late2"}));
}

TEST(Event, WeakBoundHandlerStopsWithItsTarget) {
    std::vector<std::string> calls;
    auto target = std::make_shared<Listener>(Listener{&calls, "w"});
    IntEvent e;
    e += Handler::Bind(target, &Listener::OnValue);
    e.Invoke(1);
    // This drops the sole owner, so the handler must not keep the target alive itself; the second
    // raise then skips it.
    target.reset();
    e.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"w1"}));
}

}  // namespace
