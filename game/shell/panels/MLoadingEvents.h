// What the loading screen asks of the events whose ladders play under their own panel in place of
// the play panel (the Festival and the Monthly event). The loading screen knows them only through
// this; the events folder installs it. With none installed the loading screen goes on as it does
// without the event modules: nothing is marked, and the play panel opens after every load.
#pragma once

#include <cstdint>

namespace Lurix {

enum class ELevel : int32_t;

class MLoadingEvents {
  public:
    // The installed events; null when none is.
    static MLoadingEvents* Installed() { return _installed; }

    // Installs events for as long as it lives, then puts back what was installed before.
    class Installation {
      public:
        explicit Installation(MLoadingEvents* events) : _previous(_installed) { _installed = events; }
        ~Installation() { _installed = _previous; }
        Installation(const Installation&) = delete;
        Installation& operator=(const Installation&) = delete;

      private:
        MLoadingEvents* _previous;
    };

    // A level starts loading: each event open now marks its panel to open once the level loads.
    virtual void MarkOpenEvents() = 0;
    // The event panels close, on the way to a level and on the way home.
    virtual void CloseEventPanels() = 0;
    // The level has loaded: opens the marked panel of the event whose ladder it is and clears its
    // mark; false when no event panel opens, and the play panel opens instead.
    virtual bool OpenMarkedPanel(ELevel ladder) = 0;
    // Back home: no mark waits for the next level.
    virtual void ClearMarks() = 0;

  protected:
    MLoadingEvents() = default;
    MLoadingEvents(const MLoadingEvents&) = default;
    MLoadingEvents& operator=(const MLoadingEvents&) = default;
    ~MLoadingEvents() = default;

  private:
    // A plain pointer, so it is set before any loading whatever order the program's parts start in.
    static inline MLoadingEvents* _installed = nullptr;
};

}  // namespace Lurix
