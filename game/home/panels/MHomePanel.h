// The home screen, with its queue of pop-ups shown one after another.
#pragma once

#include <functional>
#include <vector>

#include "game/shell/MPanel.h"

namespace Lurix {

// One entry of the home pop-up queue; smaller indexes come first.
struct CachePanel {
    int32_t index = 0;
    std::function<void()> callback;
    bool isInvoke = false;

    // Runs the action once; the entry comes back marked as run.
    CachePanel Invoke() {
        if (!isInvoke && callback) callback();
        isInvoke = true;
        return *this;
    }
};

class MHomePanel : public MPanel {
    ENGINE_TYPE(MHomePanel, MPanel)

    MHomePanel() : MPanel("home_panel") {}

    // Puts a pop-up into the queue, kept in index order; true when it was added. Without multi an
    // entry of the same index already queued (a started head included) refuses the new one, unless
    // replace removes those first.
    static bool AddCachePanel(CachePanel entry, bool multi, bool replace);
    static bool IsCachePanelListHasData() { return !_cachePanels.empty(); }
    static const std::vector<CachePanel>& cachePanels() { return _cachePanels; }
    static void ClearCachePanels() { _cachePanels.clear(); }

    // When set and the queue is not empty, the home screen shows the head entry on its next frame.
    static inline bool checkPanelOpen = false;

    // The home checks after a level returns.
    void CheckGameToHome();

    void DoUpdate() override;
    // The back key on the home screen asks whether to quit.
    void OnKeydownBackspace() override;

  private:
    static inline std::vector<CachePanel> _cachePanels;
};

}  // namespace Lurix
