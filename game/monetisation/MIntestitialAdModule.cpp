// The interstitial rules of the player's segment.
#include "game/monetisation/MIntestitialAdModule.h"

#include "framework/core/V.h"
#include "game/shell/MArchiveModule.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MIntestitialAdModule, "Lurix.MIntestitialAdModule")

bool MIntestitialAdModule::IsAdOpened() const {
    const auto archive = V::ArchiveModule<MArchiveModule>();
    return archive && !archive->isBanAd();
}

}  // namespace Lurix
