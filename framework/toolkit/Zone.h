// A trigger zone: when another collider enters or leaves the box collider on the zone's object,
// a SendMessage zone tells its receiver by the message names it is given.
#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/Handle.h"
#include "engine/object/SceneObject.h"

namespace Qel::Wyx {

class BoxCollider;

namespace Zones {

enum class TriggerType : int32_t { Local = 0, SendMessage = 1 };

class Zone : public engine::Component {
    ENGINE_TYPE(Zone, engine::Component)

  public:
    Zone() = default;

    TriggerType triggerType = TriggerType::Local;
    engine::Color color = engine::Color::white();
    engine::Handle<engine::SceneObject> messageReceiver;
    bool RequireReceivers = false;
    std::string MessageEnterHandler;
    std::string MessageStayHandler;
    std::string MessageExitHandler;

    // Called by the zone's collider; the argument sent is the other collider's object name.
    void OnTriggerEnter(BoxCollider* other);
    void OnTriggerExit(BoxCollider* other);

  protected:
    void Enabled() override;
    void Disabled() override;
    void CloneInto(engine::Component& copy, const engine::CloneMap& map) const override;

  private:
    void Send(const std::string& message, BoxCollider* other);
    engine::Handle<BoxCollider> subscribed_;
};

}  // namespace Zones
}  // namespace Qel::Wyx
