// The device SDK's update tips: present for the SDK, with nothing in it; nothing uses it.
#pragma once

namespace Lurix {

class HalcyUpdateTips {};

}  // namespace Lurix
