// Keys of the Audio table's clips that many screens play.
#pragma once

#include <cstdint>

namespace Lurix::SoundKey {

// The press of any button.
inline constexpr int32_t kButtonClick = 10004;

}  // namespace Lurix::SoundKey
