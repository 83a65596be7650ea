// Positional argument lists passed between framework objects (state arguments, panel opening
// arguments, scheduled callbacks).
#pragma once

#include <any>
#include <vector>

namespace Lurix {

using VArgs = std::vector<std::any>;

}  // namespace Lurix
