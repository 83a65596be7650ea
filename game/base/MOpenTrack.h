// Watches one closed feature-unlock record: the level win or task finish its Open row names.
#pragma once

#include "game/base/MUnlockTrack.h"

namespace Lurix {

class MOpenDynamicData;
using MOpenTrack = MRecordTrack<MOpenDynamicData>;

}  // namespace Lurix
