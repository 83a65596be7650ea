// The home screen.
#include "game/home/panels/MHomePanel.h"

#include <algorithm>

#include "framework/core/V.h"
#include "framework/ui/VUIModule.h"
#include "game/shell/panels/MExitPanel.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MHomePanel, "Lurix.MHomePanel")

bool MHomePanel::AddCachePanel(CachePanel entry, bool multi, bool replace) {
    if (!multi) {
        bool found = false;
        for (auto it = _cachePanels.begin(); it != _cachePanels.end();) {
            if (it->index != entry.index) {
                ++it;
                continue;
            }
            found = true;
            if (replace) {
                it = _cachePanels.erase(it);
            } else {
                ++it;
            }
        }
        if (found && !replace) return false;
    }
    _cachePanels.push_back(std::move(entry));
    std::stable_sort(_cachePanels.begin(), _cachePanels.end(),
                     [](const CachePanel& a, const CachePanel& b) { return a.index < b.index; });
    return true;
}

void MHomePanel::CheckGameToHome() {}

void MHomePanel::OnKeydownBackspace() {
    if (const auto ui = V::UIModule()) ui->OpenPanel<MExitPanel>();
}

void MHomePanel::DoUpdate() {
    MPanel::DoUpdate();
    // At most one pop-up starts per wake-up; a started head is dropped on the next frame.
    if (!checkPanelOpen || _cachePanels.empty()) return;
    if (_cachePanels.front().isInvoke) {
        _cachePanels.erase(_cachePanels.begin());
        return;
    }
    // Marked before it runs: the action may queue further pop-ups and move the list.
    CachePanel head = _cachePanels.front();
    _cachePanels.front().isInvoke = true;
    checkPanelOpen = false;
    head.Invoke();
}

}  // namespace Lurix
