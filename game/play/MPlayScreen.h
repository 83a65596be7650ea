// What the rules ask of the in-play screen around them: the rules know the screen only through
// this, so they never reach into a screen's own parts. The in-play screen implements it and says
// where it is found; without one (headless rules, tests of the rules alone) the rules go on alone.
#pragma once

#include <functional>
#include <vector>

#include "engine/object/Handle.h"

namespace engine {
class Image;
}

namespace Lurix {

class MUIDeskPoker;

class MPlayScreen {
  public:
    // The screen the rules talk to now; null when none is loaded.
    static MPlayScreen* Current() { return find ? find() : nullptr; }
    // Set once by the in-play screen: a plain pointer, so it is set before any play begins
    // whatever order the program's parts start in.
    static inline MPlayScreen* (*find)() = nullptr;

    // Opens the screen over the first board; entered runs once it has opened. False when it
    // does not open: play begins at once.
    virtual bool OpenOverPlay(std::function<void()> entered) = 0;
    // The level is won: the screen leaves before the settlement's screens.
    virtual void CloseForWin() = 0;
    // False while a key card's key flies off: the undo waits for it.
    virtual void SetUndoAllowed(bool allowed) = 0;
    // A GetItems or GetSales card collected: its icons fly into the drawer; the new icons.
    virtual std::vector<engine::Handle<engine::Image>> GetItemOrSalesToDrawer(MUIDeskPoker* origin) = 0;
    // Its collection undone: those icons fly back to the card's place and fade out.
    virtual void RemoveItemOrSalesFromDrawer(const std::vector<engine::Handle<engine::Image>>& images,
                                             MUIDeskPoker* origin) = 0;

  protected:
    MPlayScreen() = default;
    MPlayScreen(const MPlayScreen&) = default;
    MPlayScreen& operator=(const MPlayScreen&) = default;
    ~MPlayScreen() = default;
};

}  // namespace Lurix
