// Trigger zones.
#include "framework/toolkit/Zone.h"

#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "framework/toolkit/BoxCollider.h"
#include "framework/toolkit/Pool.h"

namespace Qel::Wyx::Zones {

// Passes the enter and exit events of the box collider on the zone's own object to a receiver as
// named messages. Enabled subscribes, both handlers go through Send, and Disabled unsubscribes. A
// Local zone subscribes too, but Send drops its events.
ENGINE_TYPE_DEFINE(Zone, "Qel.Wyx.Zones.Zone")

void Zone::Enabled() {
    auto* collider = sceneObject()->GetComponent<BoxCollider>();
    if (!collider) return;
    collider->onTriggerEnter += engine::Delegate<void(BoxCollider*)>::Bind(this, &Zone::OnTriggerEnter);
    collider->onTriggerExit += engine::Delegate<void(BoxCollider*)>::Bind(this, &Zone::OnTriggerExit);
    // Remembered so that Disabled unsubscribes from this very collider; the handle is empty if it
    // is gone by then.
    subscribed_ = engine::Handle<BoxCollider>(collider);
}

void Zone::Disabled() {
    if (auto* collider = subscribed_.get()) {
        collider->onTriggerEnter -= engine::Delegate<void(BoxCollider*)>::Bind(this, &Zone::OnTriggerEnter);
        collider->onTriggerExit -= engine::Delegate<void(BoxCollider*)>::Bind(this, &Zone::OnTriggerExit);
    }
    subscribed_.reset();
}

void Zone::OnTriggerEnter(BoxCollider* other) {
    Send(MessageEnterHandler, other);
}

void Zone::OnTriggerExit(BoxCollider* other) {
    Send(MessageExitHandler, other);
}

void Zone::Send(const std::string& message, BoxCollider* other) {
    if (triggerType != TriggerType::SendMessage) return;
    // Tested before the message name, so a missing receiver is logged even when no name is set.
    if (!messageReceiver) {
        engine::Log::Error("Zone " + sceneObject()->name() + " has no message receiver");
        return;
    }
    if (message.empty()) return;
    // Without another collider the message still goes out, with an empty argument.
    const std::string argument = other ? other->sceneObject()->name() : std::string();
    if (RequireReceivers) {
        messageReceiver->SendMessage(message, argument);
    } else {
        Pooling::SendOptionalMessage(messageReceiver.get(), message, argument);
    }
}

void Zone::CloneInto(engine::Component& copy, const engine::CloneMap& map) const {
    // subscribed_ is not copied: the copy subscribes to its own object's collider in Enabled. It
    // shares the original's receiver.
    engine::Component::CloneInto(copy, map);
    auto& target = static_cast<Zone&>(copy);
    target.triggerType = triggerType;
    target.color = color;
    target.messageReceiver = messageReceiver;
    target.RequireReceivers = RequireReceivers;
    target.MessageEnterHandler = MessageEnterHandler;
    target.MessageStayHandler = MessageStayHandler;
    target.MessageExitHandler = MessageExitHandler;
}

}  // namespace Qel::Wyx::Zones
