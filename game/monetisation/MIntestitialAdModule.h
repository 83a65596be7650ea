// The interstitial rules of the player's segment.
// The entry registers it in its place; its work comes with its feature.
#pragma once

#include <cstdint>

#include "framework/core/VModule.h"

namespace Lurix {

// Interstitial placements; the value is also the index into the sorted key list.
enum class EIntestitial : int32_t {
    LevelWin = 0,
    HomeHoldOn = 1,
    LevelRetry = 2,
    ChristmasLevelCompleted = 3,
    ChristmasRewardClaim = 4,
    LevelComplete = 5,
    FestivalComplete = 6,
};

class MIntestitialAdModule : public VModule {
    ENGINE_TYPE(MIntestitialAdModule, VModule)

    // Set once the first loading panel has closed.
    bool isFirstLoadingClose = false;
    // Reads the interstitial rules of the player's segment; the ads feature fills it.
    virtual void InitIntestitialData() {}
    // Whether interstitials may show at all: never once the ads are removed (the archive's
    // isBanAd). The segment's rules come with the interstitials.
    virtual bool IsAdOpened() const;

    // The rules of the segment are read.
    bool _isAdOpen = false;
    // Seconds spent on the home screen since the last interstitial.
    int32_t _homeHoldOnSecond = 0;
    // The home-screen wait counts towards an interstitial.
    bool isHomeHoldOnOpen = false;
    // The interstitial of that placement is due; the ads feature fills it.
    virtual bool CheckIntestitialIsTriggle(EIntestitial type) {
        (void)type;
        return false;
    }
    virtual int32_t GetIntestitialKey(EIntestitial type) {
        (void)type;
        return 0;
    }
};

}  // namespace Lurix
