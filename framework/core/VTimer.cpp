// Game-clock timer.
#include "framework/core/VTimer.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace Lurix {

// Stores an absolute expiry and compares it with the engine's clock when asked, so nothing has to
// tick the timer.
VTimer::VTimer(float time) {
    if (time != -1) SetTimer(time);
}

void VTimer::SetTimer(float second) {
    _isStart = true;
    _intervalTime = second;
    _expireTime = engine::Time::time() + second;
}

float VTimer::remaindTime() const {
    if (!_isStart) return 0;
    return std::max(_expireTime - engine::Time::time(), 0.0f);
}

bool VTimer::IsExpired(bool reStart) {
    if (!_isStart) return false;
    const float now = engine::Time::time();
    if (now < _expireTime) return false;
    // Counts from now, not from the old expiry: with interval 2, an expiry at 10 noticed at 10.5
    // moves to 12.5.
    if (reStart) _expireTime = now + _intervalTime;
    return true;
}

}  // namespace Lurix
