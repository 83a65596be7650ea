// The interstitial rules of the player's segment.
// The entry registers it in its place; its work comes with its feature.
#pragma once

#include "framework/core/VModule.h"

namespace Lurix {

class MIntestitialAdModule : public VModule {
    ENGINE_TYPE(MIntestitialAdModule, VModule)

    // Set once the first loading panel has closed.
    bool isFirstLoadingClose = false;
    // Reads the interstitial rules of the player's segment; the ads feature fills it.
    virtual void InitIntestitialData() {}
    // Whether interstitials may show at all: never once the ads are removed (the archive's
    // isBanAd). The segment's rules come with the interstitials.
    virtual bool IsAdOpened() const;
};

}  // namespace Lurix
