/*
 * Checks that a handler stays on an event just as long as the holder that put it there. The first
 * test subscribes to a bare event; the second also passes a shared owner, which lets a holder
 * notice that its events have gone. Handlers write into a local vector declared before the
 * holders, so it is destroyed after them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Subscription.h"

namespace {

// An event owner that can go before its listeners.
struct Owner {
    engine::Event<int> onValue;
    engine::Event<std::string, bool> onName;
};

TEST(Subscription, TheHandlerIsOnWhileHeldAndOffOnceDroppedResetOrMovedOver) {
    engine::Event<int> event;
    std::vector<int> seen;
    {
        engine::Subscription held(event, [&seen](int v) { seen.push_back(v); });
        EXPECT_TRUE(held.active());
        event.Invoke(1);
        engine::Subscription moved = std::move(held);  // one handler still, held by the new holder
        EXPECT_FALSE(held.active());
        EXPECT_EQ(event.count(), 1u);
        event.Invoke(2);
        // The right side is built first, so both handlers are on the event until the assignment
        // drops the old one. The next value, 3, is therefore seen once, as -3.
        moved = engine::Subscription(event, [&seen](int v) { seen.push_back(-v); });
        EXPECT_EQ(event.count(), 1u) << "moving over takes the old handler off";
        event.Invoke(3);
    }
    EXPECT_TRUE(event.empty());
    event.Invoke(4);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, -3}));

    engine::Subscription reset(event, [&seen](int v) { seen.push_back(v); });
    reset.Reset();
    // A second reset finds nothing held and must change nothing.
    reset.Reset();
    EXPECT_TRUE(event.empty());
}

TEST(Subscription, OneListHoldsHandlersOnSeveralEventsAndOutlivesTheirOwner) {
    auto owner = std::make_shared<Owner>();
    std::vector<std::string> seen;
    std::vector<engine::Subscription> list;
    list.emplace_back(owner, owner->onValue, [&seen](int v) { seen.push_back(std::to_string(v)); });
    list.emplace_back(owner, owner->onName, [&seen](std::string name, bool) { seen.push_back(name); });
    owner->onValue.Invoke(7);
    owner->onName.Invoke("seven", true);
    EXPECT_EQ(seen, (std::vector<std::string>{"7", "seven"}));
    // Destroying the last holder frees its own event only; the handler on onValue stays.
    list.pop_back();
    EXPECT_TRUE(owner->onName.empty());
    EXPECT_EQ(owner->onValue.count(), 1u);

    owner.reset();  // the events are gone: the holder takes nothing off them
    EXPECT_FALSE(list.front().active());
    list.clear();
}

}  // namespace
