// The types of the modules features ask one another through.
#include "game/base/MFeatureModules.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "game/base/MArchiveModule.h"
#include "game/base/MTools.h"

namespace Lurix {

// Defines the types by which features look up one another's modules, and implements the social
// login's static helpers for the connect button and the bind event.
ENGINE_TYPE_DEFINE(MLotterySchedule, "Lurix.MLotterySchedule")
ENGINE_TYPE_DEFINE(MSegmentAds, "Lurix.MSegmentAds")
ENGINE_TYPE_DEFINE(MNotePass, "Lurix.MNotePass")
ENGINE_TYPE_DEFINE(MSocialLogin, "Lurix.MSocialLogin")
ENGINE_TYPE_DEFINE(MInterstitialAds, "Lurix.MInterstitialAds")

bool MSocialLogin::ConnectOffered() {
    const char* value = std::getenv("ZUVU_SOCIAL_LOGIN");
    return value != nullptr && std::strcmp(value, "1") == 0;
}

void MSocialLogin::SendBindEvent(MArchiveModule& archive) {
    const std::string& token = MTools::adjustTokens().bindAccount;
    // A reference to the archive's own list: the token pushed below is what stops a later call
    // from sending again.
    auto& sent = archive._everSendAdjustToken;
    if (std::find(sent.begin(), sent.end(), token) != sent.end()) return;
    MTools::SendAdjustEvent(token);
    sent.push_back(token);
}

}  // namespace Lurix
