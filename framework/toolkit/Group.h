// A boundary group: wall colliders generated along its segments, one child object a segment.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "framework/toolkit/Segment.h"

namespace engine {
class Material;
}

namespace Qel::Wyx::Boundaries {

class Group : public engine::Component {
    ENGINE_TYPE(Group, engine::Component)

  public:
    Group() = default;

    std::vector<Segment> segments;
    float height = 20;
    DepthAnchorTypes depthAnchor = DepthAnchorTypes::Middle;
    float depth = 0;
    bool isClosed = false;
    engine::Color color = engine::Color::white();
    int32_t layer = 0;
    bool forceUpdate = false;

    // Makes the colliders (after removing the old ones with forceUpdate).
    void Generate();
    // Each segment's end moves to the next one's start; closed, the last one's end to the first start.
    void Connect();
    void Translate(const engine::Vector3& delta);
    engine::Vector3 Centroid() const;

  protected:
    void Created() override;
    void Destroyed() override;

  private:
    std::shared_ptr<engine::Material> _material;
};

}  // namespace Qel::Wyx::Boundaries
