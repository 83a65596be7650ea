// The design event both replaced loading panels send once their bar is full: how many seconds the
// load took, under a name that tells which load it was.
#pragma once

#include <cstdint>
#include <string>

namespace Lurix {

class MLoadingDesignEvent {
  public:
    // "Loading:<version>:FirstLaunch|OtherLaunch:Start|Restart:<scene>".
    static std::string LaunchName(const std::string& version, bool firstLaunch, bool appLaunch,
                                  const std::string& sceneName);
    // "Loading:<version>:Loading:<scene>".
    static std::string SwitchName(const std::string& version, const std::string& sceneName);
    // Whole seconds, halves to the even number.
    static int32_t RoundSeconds(double seconds);
    // The type name of the current scene; empty without one.
    static std::string CurrentSceneName();
    // Sends the event with the seconds since openedTime, rounded.
    static void Send(const std::string& name, float openedTime);
};

}  // namespace Lurix
