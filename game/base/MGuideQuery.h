// What the general panels and the level's loading ask of the tutorial, without knowing its
// module: whether a step is still open, whether the settings dialog's card-back step is due, and
// the tutorial's overlay loaded with the level. The tutorial's module answers and says where it
// is found; with none found there is no tutorial: nothing is open and nothing is loaded.
#pragma once

#include <functional>

namespace Lurix {

class VPanel;

class MGuideQuery {
  public:
    // The tutorial's answers now; null when no tutorial module is running.
    static MGuideQuery* Current() { return find ? find() : nullptr; }
    // Set once by the tutorial's module: a plain pointer, so it is set before any panel asks
    // whatever order the program's parts start in.
    static inline MGuideQuery* (*find)() = nullptr;

    // Some step is not archived yet.
    virtual bool inGuide() const = 0;
    // An unarchived card-back step's count is reached.
    virtual bool IsGetSpecialItemTriggered() const = 0;
    // Preloads the tutorial's overlay panel, when it is registered; loaded runs once it is.
    virtual void PreLoadGuidePanel(std::function<void(VPanel*)> loaded) = 0;

    // Some step is open in the running tutorial (false without one).
    static bool InGuide() {
        const auto* guide = Current();
        return guide != nullptr && guide->inGuide();
    }

  protected:
    MGuideQuery() = default;
    MGuideQuery(const MGuideQuery&) = default;
    MGuideQuery& operator=(const MGuideQuery&) = default;
    ~MGuideQuery() = default;
};

}  // namespace Lurix
