// Clips what lies below it to its own rectangle (the shape of its graphic, drawn or not), for
// drawing and for pointer hits. A cut-out mask does the opposite: what lies below it is drawn
// everywhere but inside its rectangle, and a point inside it hits nothing below it, so a dim
// drawn under it shows a hole through which pointers reach what lies behind.
#pragma once

#include "engine/object/Component.h"
#include "engine/object/DrawnVersion.h"

namespace engine {

class Mask : public Component {
    ENGINE_TYPE(Mask, Component)
    Mask() = default;

    bool showMaskGraphic() const { return showMaskGraphic_; }
    void setShowMaskGraphic(bool on) { drawn::Set(showMaskGraphic_, on); }
    bool cutOut() const { return cutOut_; }
    void setCutOut(bool on) { drawn::Set(cutOut_, on); }

  protected:
    void CloneInto(Component& copy, const CloneMap& map) const override;

  private:
    bool showMaskGraphic_ = true;
    bool cutOut_ = false;
};

}  // namespace engine
