// Boundary groups.
#include "framework/toolkit/Group.h"

#include <cmath>

#include "engine/assets/Material.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "framework/toolkit/BoxCollider.h"

namespace Qel::Wyx::Boundaries {

// Turns a list of segments into child objects that each carry one box collider, first when the
// component is created and again on each call to Generate. Connect and Translate change the
// segments alone, so walls already made stay where they are until Generate runs again. The display
// material is shared by all groups.
ENGINE_TYPE_DEFINE(Group, "Qel.Wyx.Boundaries.Group")

namespace {

// Looked up once for every group.
const std::shared_ptr<engine::Material>& SharedShader() {
    static const auto material = std::make_shared<engine::Material>("Custom/TranspUnlit");
    return material;
}

}  // namespace

void Group::Created() {
    // Replaces a height set earlier, so another height has to be set after this point and followed
    // by Generate.
    height = 20;
    _material = SharedShader();
    Generate();
}

void Group::Generate() {
    engine::SceneObject* self = sceneObject();
    // Without forceUpdate the new walls are added beside the old ones. The group's own object is
    // spared even if it has a collider.
    if (forceUpdate) {
        for (auto* collider : self->GetComponentsInChildren<BoxCollider>(true)) {
            if (collider->sceneObject() != self) engine::Object::DestroyImmediate(collider->sceneObject());
        }
    }
    // A layer mask value names the lowest layer it holds.
    int32_t layerIndex = 0;
    // layer & -layer keeps the lowest set bit: a mask of 12 gives 4, and its log2 is layer 2. A
    // mask of zero or less stays on layer 0.
    if (layer > 0) layerIndex = static_cast<int32_t>(std::log2(static_cast<double>(layer & -layer)));
    for (const Segment& segment : segments) {
        auto* wall = engine::SceneObject::Create(self->name() + "-" + segment.name, self);
        wall->setLayer(layerIndex);
        auto* collider = wall->AddComponent<BoxCollider>();
        collider->size = segment.GetSize(height, depth, true);
        collider->center = segment.GetCenter(height, depth, depthAnchor);
        const engine::Quaternion rotation = segment.GetYAxisRotation(true);
        if (!(rotation == engine::Quaternion::identity())) wall->transform()->setRotation(rotation);
        // The quarter turn has to follow setRotation, which would otherwise replace it.
        wall->transform()->Rotate({0, 90, 0});
        wall->transform()->setPosition(segment.Midpoint());
    }
}

void Group::Connect() {
    // Writing i + 1 < size() avoids the unsigned wrap that size() - 1 would give on an empty list.
    for (size_t i = 0; i + 1 < segments.size(); ++i) segments[i].end = segments[i + 1].start;
    // Closing needs at least three segments, as two cannot enclose an area.
    if (isClosed && segments.size() > 2) segments.back().end = segments.front().start;
}

void Group::Translate(const engine::Vector3& delta) {
    for (Segment& segment : segments) {
        segment.start += delta;
        segment.end += delta;
    }
}

engine::Vector3 Group::Centroid() const {
    if (segments.empty()) return engine::Vector3::zero();
    engine::Vector3 sum;
    for (const Segment& segment : segments) sum += segment.Midpoint();
    // Each midpoint counts the same whatever the segment's length; the early return for an empty
    // list avoids dividing by zero.
    return sum / static_cast<float>(segments.size());
}

void Group::Destroyed() {
    // Drops this group's share; the static pointer in SharedShader keeps the material alive for
    // other groups.
    _material.reset();
}

}  // namespace Qel::Wyx::Boundaries
