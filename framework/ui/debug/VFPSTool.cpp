// The frame-rate display.
#include "framework/ui/debug/VFPSTool.h"

#include <cmath>
#include <string>

#include "engine/gui/Gui.h"
#include "engine/time/Time.h"
#include "engine/ui/Screen.h"

namespace Lurix {

// Frame waits for the interval to pass, turns the time it took into a rate and stores it; GuiPass
// draws the last one. Start frame and start time move together, so one measurement begins where
// the previous one ended.
ENGINE_TYPE_DEFINE(VFPSTool, "Lurix.VFPSTool")

void VFPSTool::Frame() {
    const int32_t frames = engine::Time::frameCount() - _pre_frame_index;
    if (frames < _frame_interval) return;
    const double now = engine::Time::timeAsDouble();
    const double elapsed = now - _lastTime;
    // A stopped clock (time scale 0) gives no rate; the interval starts again once it runs.
    if (engine::Time::timeScale() <= 0 || elapsed <= 0) {
        _pre_frame_index = engine::Time::frameCount();
        _lastTime = now;
        return;
    }
    // Ten frames in 0.2 s are 20 ms a frame, and 1000 / 20 gives 50.
    currentRate = static_cast<int32_t>(std::lround(1000.0 / (elapsed * 1000.0 / frames)));
    // Trimming before the push keeps at most 20 rates; a length of 0 would lift the limit.
    while (_cache_length != 0 && static_cast<int32_t>(_cacheFrameRateQueue.size()) >= _cache_length) {
        _cacheFrameRateQueue.pop_front();
    }
    _cacheFrameRateQueue.push_back(currentRate);
    _pre_frame_index = engine::Time::frameCount();
    _lastTime = now;
}

void VFPSTool::GuiPass() {
    if (!_styled) {
        _styled = true;
        _rect = {0, static_cast<float>(engine::Screen::height()) - 40, 160, 40};
    }
    engine::Gui::backend().LabelAt(_rect, "FPS: " + std::to_string(currentRate), engine::Color::red(), 40);
}

}  // namespace Lurix
