// The pass's expert offer.
#include "game/farmnote/panels/MZuvuNoteExpertSalePanel.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MZuvuNoteExpertSalePanel, "Lurix.MZuvuNoteExpertSalePanel")

}  // namespace Lurix
