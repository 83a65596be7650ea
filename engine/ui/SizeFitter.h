// Sizes its rectangle to its content: the preferred size of the layout group on the same
// object, per axis. Min and preferred are the same here, since children do not flex.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/DrawnVersion.h"

namespace engine {

enum class FitMode : uint8_t { Unconstrained, MinSize, PreferredSize };

class SizeFitter : public Component {
    ENGINE_TYPE(SizeFitter, Component)
    SizeFitter() = default;

    FitMode horizontalFit() const { return horizontal_; }
    void setHorizontalFit(FitMode mode) { drawn::Set(horizontal_, mode); }
    FitMode verticalFit() const { return vertical_; }
    void setVerticalFit(FitMode mode) { drawn::Set(vertical_, mode); }

    // Applies the fit now.
    void Fit();
    static const std::vector<SizeFitter*>& EnabledFitters();

  protected:
    void Enabled() override;
    void Disabled() override;
    void CloneInto(Component& copy, const CloneMap& map) const override;

  private:
    FitMode horizontal_ = FitMode::Unconstrained;
    FitMode vertical_ = FitMode::Unconstrained;
};

}  // namespace engine
