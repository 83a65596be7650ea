// What the home and the level's screens tell the tutorial's design events without knowing their
// module: that a numbered moment on a new player's path was reached. The design events' module
// receives them and says where it is found; with none found nothing is sent.
#pragma once

#include <cstdint>

namespace Lurix {

class MGuideDesign {
  public:
    // The design events' receiver now; null when their module is not running.
    static MGuideDesign* Current() { return find ? find() : nullptr; }
    // Set once by the design events' module: a plain pointer, so it is set before any screen
    // sends whatever order the program's parts start in.
    static inline MGuideDesign* (*find)() = nullptr;

    // Sends the design event of that 1-based number; any other number sends nothing.
    virtual void NewDesign(int32_t index) = 0;

  protected:
    MGuideDesign() = default;
    MGuideDesign(const MGuideDesign&) = default;
    MGuideDesign& operator=(const MGuideDesign&) = default;
    ~MGuideDesign() = default;
};

}  // namespace Lurix
