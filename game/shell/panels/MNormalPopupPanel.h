// The game's message box: features describe a message (title, text, up to two buttons, a close
// callback, whether it may be dismissed, reward icons) and queue it; the panel shows the queued
// messages one per opening, the next one a frame after the previous one has closed.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/object/Handle.h"
#include "engine/routine/Routine.h"
#include "game/base/EItem.h"
#include "game/base/MPanel.h"

namespace Lurix {

class DisplayItem;
class NormalPopupView;

// One message. Empty texts hide their part; no icon list hides the icon row.
struct NormalPopupParm {
    using Callback = std::function<void()>;

    NormalPopupParm() = default;
    NormalPopupParm(std::string title, std::string msg, std::string right, Callback onRight,
                    std::string left = {}, Callback onLeft = nullptr, bool closeButton = true,
                    Callback onClose = nullptr)
        : titleText(std::move(title)),
          msgText(std::move(msg)),
          leftText(std::move(left)),
          rightText(std::move(right)),
          leftCallback(std::move(onLeft)),
          rightCallback(std::move(onRight)),
          closeCallback(std::move(onClose)),
          haveCloseBtn(closeButton) {}

    std::string titleText;
    std::string msgText;
    std::string leftText;
    std::string rightText;
    Callback leftCallback;
    Callback rightCallback;
    // Runs once the panel has closed, whichever way.
    Callback closeCallback;
    // False: the close button does nothing and a shelter covers the dialog's surroundings.
    bool haveCloseBtn = true;
    // Item and count in the order shown; counts of 0 get no icon.
    std::optional<std::vector<std::pair<EItem, int32_t>>> itemKey2NumDic;
};

class MNormalPopupPanel : public MPanel {
    ENGINE_TYPE(MNormalPopupPanel, MPanel)
    MNormalPopupPanel() : MPanel("normal_popup_panel", 2000) {}

    // Queues the message; when the panel is closed the next one opens a frame later.
    void ShowMsg(NormalPopupParm parm);

    std::vector<std::string> PreLoadComponents(const VArgs& args) override;

    void DoStart() override;
    void Open(bool direct = false, const VArgs& args = {}) override;
    void Closed() override;

    void OnClickLeftButton();
    void OnClickRightButton();
    void OnClickCloseButton();

    const std::deque<NormalPopupParm>& msgQueue() const { return _msgQueue; }
    const NormalPopupParm& currentParm() const { return _parm; }
    const std::vector<std::shared_ptr<DisplayItem>>& itemList() const { return _itemList; }

  private:
    // On the entry object, so it outlives the panel's own steps: waits a frame, then opens the
    // panel when a message waits.
    static engine::Routine CheckNextMsg(std::weak_ptr<MNormalPopupPanel> panel);
    void BeginCheckNextMsg();
    void ClickAndClose(const NormalPopupParm::Callback& callback);
    void FitIconRow();

    // A handle: the view goes with the panel's instance, and a rebuilt instance is wired anew.
    engine::Handle<NormalPopupView> _view;
    NormalPopupParm _parm;
    std::deque<NormalPopupParm> _msgQueue;
    std::vector<std::shared_ptr<DisplayItem>> _itemList;
    // The icon row's width in the template.
    float _iconRowWidth = 0;
};

}  // namespace Lurix
