// The list of the farm's products.
#include "game/home/panels/MProductsListPanel.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MProductsListPanel, "Lurix.MProductsListPanel")

}  // namespace Lurix
