// Clips what lies below it to its own rectangle (the shape of its graphic, drawn or not), for
// drawing and for pointer hits.
#pragma once

#include "engine/object/Component.h"

namespace engine {

class Mask : public Component {
    ENGINE_TYPE(Mask, Component)
    Mask() = default;

    bool showMaskGraphic() const { return showMaskGraphic_; }
    void setShowMaskGraphic(bool on) { showMaskGraphic_ = on; }

  protected:
    void CloneInto(Component& copy, const CloneMap& map) const override;

  private:
    bool showMaskGraphic_ = true;
};

}  // namespace engine
