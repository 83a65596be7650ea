// Facts about the running application: version, platform, paths, frame rate, pause and quit,
// opening a URL and the system language. Tests set any of them and Reset() restores the defaults.
#pragma once

#include <functional>
#include <string>

#include "engine/platform/SystemLanguage.h"

namespace engine {

class Application {
  public:
    // The build's version string (ZUVU_APP_VERSION).
    static const std::string& version();
    static void setVersion(std::string version);

    static const std::string& platformName();
    static bool isMobilePlatform();
    static void setMobilePlatform(bool mobile);

    // The install package folder; empty until the app gives it.
    static const std::string& streamingAssetsPath();
    static void setStreamingAssetsPath(std::string path);
    // The user data folder: $XDG_DATA_HOME/zuvu, else ~/.local/share/zuvu, unless set.
    static const std::string& persistentDataPath();
    static void setPersistentDataPath(std::string path);

    static int targetFrameRate();
    static void setTargetFrameRate(int framesPerSecond);

    // The main loop ends the run at the end of the frame in which quit was requested.
    static void RequestQuit();
    static bool quitRequested();

    // Set by the main loop while the window is minimised or has lost focus.
    static bool isPaused();
    static void setPaused(bool paused);

    // Opens the URL with the desktop's handler (xdg-open, given the URL as one argument, no
    // shell). Only URLs with a scheme ("https:", "mailto:") are passed on; false otherwise.
    static bool OpenUrl(const std::string& url);
    // Replaces the desktop handler (tests record the calls); an empty handler restores it.
    using UrlOpener = std::function<bool(const std::string& url)>;
    static void SetUrlOpener(UrlOpener opener);

    // From LC_ALL, LC_MESSAGES or LANG (the first one set), unless set.
    static SystemLanguage systemLanguage();
    static void setSystemLanguage(SystemLanguage language);

    // Every fact back to its default, the environment read again.
    static void Reset();
};

}  // namespace engine
