// The pass module's services to the item store.
#include "game/farmnote/MZuvuNoteModule.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MZuvuNoteModule, "Lurix.MZuvuNoteModule")

// The pass holds no challenges yet, so none is of any type.
bool MZuvuNoteModule::IsTaskHasTaskType(EZuvuNoteTaskType) {
    return false;
}

void MZuvuNoteModule::AddZuvuNoteActiveData(EZuvuNoteTaskDataType, int32_t) {
    // No challenge is active while the pass is closed.
}

}  // namespace Lurix
