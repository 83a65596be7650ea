// The loading panels' design event.
#include "game/shell/panels/MLoadingDesignEvent.h"

#include <cmath>

#include "engine/device/Analytics.h"
#include "engine/time/Time.h"
#include "framework/core/V.h"
#include "game/base/MScene.h"

namespace Lurix {

// Builds the event names and sends the event with the load time in whole seconds. LaunchName and
// SwitchName share the "Loading:<version>" start and differ in what follows, while
// CurrentSceneName can supply their last part.
std::string MLoadingDesignEvent::LaunchName(const std::string& version, bool firstLaunch, bool appLaunch,
                                            const std::string& sceneName) {
    return "Loading:" + version + (firstLaunch ? ":FirstLaunch" : ":OtherLaunch") +
           (appLaunch ? ":Start" : ":Restart") + ":" + sceneName;
}

std::string MLoadingDesignEvent::SwitchName(const std::string& version, const std::string& sceneName) {
    return "Loading:" + version + ":Loading:" + sceneName;
}

int32_t MLoadingDesignEvent::RoundSeconds(double seconds) {
    // nearbyint follows the default rounding mode, which sends halves to the even neighbour.
    return static_cast<int32_t>(std::nearbyint(seconds));
}

std::string MLoadingDesignEvent::CurrentSceneName() {
    const VScene* scene = MScene::CurrentScene();
    return scene ? std::string(scene->GetType().name()) : std::string();
}

void MLoadingDesignEvent::Send(const std::string& name, float openedTime) {
    // The time since startup is widened before the subtraction. Opened at 12.0 and sent at 15.5
    // gives 3.5, reported as 4; sent at 14.5 it gives 2.5, reported as 2.
    const double seconds = static_cast<double>(engine::Time::realtimeSinceStartup()) - openedTime;
    engine::Analytics::DesignEvent(name, RoundSeconds(seconds));
}

}  // namespace Lurix
