// The toolkit's marker components: they carry no behaviour, and scenes put them on the objects
// that hold a part of the toolkit.
#pragma once

#include "engine/object/Component.h"

namespace Qel::Wyx {

class WyxController : public engine::Component {
    ENGINE_TYPE(WyxController, engine::Component)

  public:
    WyxController() = default;
};

class ZoneController : public engine::Component {
    ENGINE_TYPE(ZoneController, engine::Component)

  public:
    ZoneController() = default;
};

class BoundaryController : public engine::Component {
    ENGINE_TYPE(BoundaryController, engine::Component)

  public:
    BoundaryController() = default;
};

namespace Referee {

class RefereeController : public engine::Component {
    ENGINE_TYPE(RefereeController, engine::Component)

  public:
    RefereeController() = default;
};

}  // namespace Referee
}  // namespace Qel::Wyx
