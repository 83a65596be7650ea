// Modules of a feature that other features ask without including it: the feature's module derives
// from one of these and is registered as usual, and the one asking finds it by this type. With none
// registered the asker gets null and goes on as it does without the module.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "framework/core/VModule.h"
#include "game/base/records/FarmnoteRecords.h"

namespace engine {
class SceneObject;
}

namespace Lurix {

class MArchiveModule;

// The lottery wheel's schedule, for the shortage sale that sells its tickets.
class MLotterySchedule : public VModule {
    ENGINE_TYPE(MLotterySchedule, VModule)

    // Unlocked and within its period. A read may start or restart the period (and grant its
    // ticket), so it is asked exactly where the answer is needed.
    virtual bool LotteryIsOpen() = 0;
};

// The ad settings of the player's chosen segment, for the interstitial and video modules.
class MSegmentAds : public VModule {
    ENGINE_TYPE(MSegmentAds, VModule)

    // The Intestitial rows the segment runs, in order; null while no segment row is chosen.
    virtual const std::vector<int32_t>* segmentInterstitialKeys() const = 0;
    // The Incentive_video sheet the segment reads; null while no segment row is chosen.
    virtual const std::string* segmentIncentiveSheet() const = 0;
};

// The pass, for the events that report into its counters and read its perks.
class MNotePass : public VModule {
    ENGINE_TYPE(MNotePass, VModule)

    // Inside the pass's dated window. A read may stamp the first open and reset the counters, so
    // it is asked exactly where the answer is needed.
    virtual bool zuvuNoteIsOpen() = 0;
    // Adds n to the cumulative counter the type feeds while a challenge of that type runs.
    virtual void AddZuvuNoteActiveData(EZuvuNoteTaskDataType type, int32_t n) = 0;
    // The perk share of a perk item (perknum / 100); 0 when no perk names it.
    virtual float GetPerkNum(int32_t needprop) = 0;
};

// The social login, for the screens that offer its connect button or bind the player's account.
class MSocialLogin : public VModule {
    ENGINE_TYPE(MSocialLogin, VModule)

    // Raised when an account has been connected and bound; the social icons update on it.
    engine::Event<> onFacebookConnectedSuccess;

    // Whether a screen offers its connect button: off unless ZUVU_SOCIAL_LOGIN=1 is set (the game
    // ships without a reachable sign-in; a tester turns it on).
    static bool ConnectOffered();
    // The account-bound attribution event, once per archive.
    static void SendBindEvent(MArchiveModule& archive);

    // Signs in and binds, showing mask over the screen; after maskWaitTime seconds without an end
    // the failure panel opens and later answers change nothing.
    virtual void MConnectFacebook(float maskWaitTime, engine::SceneObject* mask) = 0;
    void TriggleOnFacebookConnectedSuccess() {
        if (!onFacebookConnectedSuccess.empty()) onFacebookConnectedSuccess.Invoke();
    }
    // The account of the last successful login, and its name once the account info came.
    virtual std::string UserID() const = 0;
    virtual std::string UserName() const = 0;
};

// The interstitial ads, for the launch's loading screen.
class MInterstitialAds : public VModule {
    ENGINE_TYPE(MInterstitialAds, VModule)

    // The launch's loading screen has closed: the interstitials may start their schedule.
    virtual void OnFirstLoadingClosed() = 0;
};

}  // namespace Lurix
