// Watches the unlock condition of one locked schedule record.
#pragma once

#include "game/base/MUnlockTrack.h"

namespace Lurix {

class MActivityOpenDynamicData;
using MActivityOpenTrack = MRecordTrack<MActivityOpenDynamicData>;

}  // namespace Lurix
