// Put on every instance a pool makes: the name of the pool it came from.
#pragma once

#include <string>

#include "engine/object/Component.h"

namespace Qel::Wyx::Pooling {

class PooledItem : public engine::Component {
    ENGINE_TYPE(PooledItem, engine::Component)

  public:
    PooledItem() = default;
    std::string sourcePool;

  protected:
    void CloneInto(engine::Component& copy, const engine::CloneMap& map) const override {
        engine::Component::CloneInto(copy, map);
        static_cast<PooledItem&>(copy).sourcePool = sourcePool;
    }
};

}  // namespace Qel::Wyx::Pooling
