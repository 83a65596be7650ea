// The player segments the segment module chooses from, which the play statistics report.
#pragma once

#include <cstdint>

namespace Lurix {

enum class ESegmengt : int32_t {
    None = 1000,
    Consume01 = 1001,
    Ad01 = 1002,
    Normal01 = 1003,
    CpiAd01 = 1004,
    JPAd01 = 1005,
    JPCpiAd01 = 1006,
    T1Ad = 1007,
};

}  // namespace Lurix
