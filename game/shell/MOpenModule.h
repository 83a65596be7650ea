// Feature unlocks by level or task.
// The entry registers it in its place; the saved unlock records come with its feature. What the
// play asks already works: whether a function's level has been passed.
#pragma once

#include <cstdint>

#include "framework/core/VModule.h"

namespace Lurix {

enum class EOpenFunc : int32_t {
    None = 0,
    UndoBtn = 1,
    EndGameBtn = 2,
    ComboSystem = 3,
    WildBtn = 4,
    FiveBtn = 5,
    InGameMenuBtn = 6,
    InGameShopBtn = 7,
    PiggyBank = 8,
    SevenDayLogin = 9,
    Notification = 10
};

class MOpenModule : public VModule {
    ENGINE_TYPE(MOpenModule, VModule)

    // Launch step: the saved unlocks against the Open table; the feature unlocks fill it.
    virtual void InitAfterArchiveLoaded() {}

    // The function's Open row unlocks by a main-ladder level the player has passed. A function
    // without a row, or unlocked by a task, is closed until the unlock records come.
    virtual bool IsOpen(EOpenFunc func) const;
};

}  // namespace Lurix
