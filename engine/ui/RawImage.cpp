// Raw image type registration and copying.
#include "engine/ui/RawImage.h"

namespace engine {

ENGINE_TYPE_DEFINE(RawImage, "Engine.RawImage")

void RawImage::CloneInto(Component& copy, const CloneMap& map) const {
    UiGraphic::CloneInto(copy, map);
    auto& c = static_cast<RawImage&>(copy);
    c.texture_ = texture_;
    c.uvRect_ = uvRect_;
}

}  // namespace engine
