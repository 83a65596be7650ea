// Statistics sender.
#include "framework/data/VStatisticsModule.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(VStatisticsModule, "Lurix.VStatisticsModule")

}  // namespace Lurix
