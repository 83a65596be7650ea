// A whole texture (or a part of it by a uv rectangle) drawn in the rectangle.
#pragma once

#include <string>

#include "engine/math/Rect.h"
#include "engine/object/DrawnVersion.h"
#include "engine/ui/UiGraphic.h"

namespace engine {

class RawImage : public UiGraphic {
    ENGINE_TYPE(RawImage, UiGraphic)
    RawImage() = default;

    const std::string& texture() const { return texture_; }
    void setTexture(std::string texture) { drawn::Set(texture_, std::move(texture)); }
    const Rect& uvRect() const { return uvRect_; }
    void setUvRect(const Rect& rect) { drawn::Set(uvRect_, rect); }

  protected:
    void CloneInto(Component& copy, const CloneMap& map) const override;

  private:
    std::string texture_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
