// Static boxes and kinematic bodies.
#include "engine/world3d/StaticBox.h"

#include <algorithm>

#include "engine/object/CloneMap.h"
#include "engine/object/Transform.h"

namespace engine {

ENGINE_TYPE_DEFINE(StaticBox, "Engine.StaticBox")

namespace {
// A function-local static, so the list exists by its first use, whatever the order of static
// initialisation. Its pointers own nothing: Disabled must take a box out before the box goes.
std::vector<StaticBox*>& BoxList() {
    static std::vector<StaticBox*> list;
    return list;
}
}  // namespace

Bounds StaticBox::worldBounds() const {
    const Transform* t = transform();
    const Vector3 scale = t->lossyScale();
    // The size is made positive because a mirrored scale would swap min and max: size.x 2 under
    // scale -3 gives a width of 6. The center is added unscaled.
    return Bounds(t->position() + center, Vector3(std::fabs(size.x * scale.x), std::fabs(size.y * scale.y),
                                                  std::fabs(size.z * scale.z)));
}

// The live list, not a copy: enabling or disabling a box while looping over it invalidates the
// loop's iterators.
const std::vector<StaticBox*>& StaticBox::EnabledBoxes() {
    return BoxList();
}

void StaticBox::Enabled() {
    BoxList().push_back(this);
}

void StaticBox::Disabled() {
    auto& list = BoxList();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void StaticBox::CloneInto(Component& copy, const CloneMap& map) const {
    Component::CloneInto(copy, map);
    auto& c = static_cast<StaticBox&>(copy);
    c.center = center;
    c.size = size;
}

}  // namespace engine
