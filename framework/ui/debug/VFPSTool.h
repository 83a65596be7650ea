// The frame-rate display: measures the frames per second of the scaled clock every ten frames
// and shows the last rate in red in the lower-left corner on every GUI pass.
#pragma once

#include <cstdint>
#include <deque>

#include "engine/math/Rect.h"
#include "engine/object/Component.h"

namespace Lurix {

class VFPSTool : public engine::Component {
    ENGINE_TYPE(VFPSTool, engine::Component)

  public:
    VFPSTool() = default;

    int32_t currentRate = 0;
    const std::deque<int32_t>& history() const { return _cacheFrameRateQueue; }

  protected:
    void Frame() override;
    void GuiPass() override;

  private:
    int32_t _cache_length = 20;
    int32_t _frame_interval = 10;
    int32_t _pre_frame_index = 0;
    std::deque<int32_t> _cacheFrameRateQueue;
    double _lastTime = 0;
    bool _styled = false;
    engine::Rect _rect;
};

}  // namespace Lurix
