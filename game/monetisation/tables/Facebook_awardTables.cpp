// Types of the social-login award table.
#include "game/monetisation/tables/Facebook_awardSheetData.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(Facebook_awardRowData, "Lurix.Facebook_awardRowData")
ENGINE_TYPE_DEFINE(Facebook_awardSheetData, "Lurix.Facebook_awardSheetData")

}  // namespace Lurix
