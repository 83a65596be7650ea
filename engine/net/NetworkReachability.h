// How the device is connected, as the game asks it. A setting on the desktop, not a probe.
#pragma once

#include <cstdint>

namespace engine {

enum class NetworkReachability : int32_t { None = 0, Mobile = 1, LocalNetwork = 2 };

}  // namespace engine
