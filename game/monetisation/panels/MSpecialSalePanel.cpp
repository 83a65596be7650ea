// A special sale.
#include "game/monetisation/panels/MSpecialSalePanel.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MSpecialSalePanel, "Lurix.MSpecialSalePanel")

}  // namespace Lurix
