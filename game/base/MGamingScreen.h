// What the panels that close a level ask of the in-play screen's own state: they find the screen
// through the gaming panel slot and know it only through this, so none of them includes the level
// folder. The in-play panel implements it.
#pragma once

#include <memory>

namespace Lurix {

class MGamingScreen {
  public:
    // The screen in the gaming slot as the panel manager holds it, open or not; null with the slot
    // empty or the panel not registered.
    static std::shared_ptr<MGamingScreen> Current();

    // The level is over: the next one may offer its videos again (the one at the level's end and
    // the three cards when the hand runs out).
    virtual void ResetVideoOffers() = 0;

  protected:
    MGamingScreen() = default;
    MGamingScreen(const MGamingScreen&) = default;
    MGamingScreen& operator=(const MGamingScreen&) = default;
    ~MGamingScreen() = default;
};

}  // namespace Lurix
