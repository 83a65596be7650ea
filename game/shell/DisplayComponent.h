// A reward sub-view a panel can embed: fills its group with reward entries, pops in, and pops out
// when its confirm button is tapped, then tells its owner once.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/object/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/ui/VUIComponent.h"

namespace Lurix {

class DisplayComponentView;
class DisplayItem;
class MArchiveModule;
class VPanel;

class DisplayComponent : public VUIComponent {
    ENGINE_TYPE(DisplayComponent, VUIComponent)

    static constexpr int32_t kYesText = 100226;
    static constexpr float kSeconds = 0.2f;
    static constexpr float kSmallScale = 0.5f;

    // On an object of the owning panel, whose atlas supplies the icons.
    DisplayComponent(engine::SceneObject* obj, VPanel* panel);

    // Adds an entry per item (counts of 0 included), keeps onClose for the next closing, opens.
    // The entries show in the caller's order, counts of 0 included.
    void Display(const std::vector<std::pair<int32_t, int32_t>>& itemKey2Num, std::function<void()> onClose);
    void DoOpen();
    void DoClose();
    void OnClickYes();
    // Deactivates at once, without callbacks or clean-up.
    void Hide();
    void DoDestroy() override;

    const std::vector<std::shared_ptr<DisplayItem>>& itemList() const { return _itemList; }

  private:
    void Closed();

    std::weak_ptr<MArchiveModule> _archive;
    engine::Handle<DisplayComponentView> _view;
    engine::Handle<engine::CanvasGroup> _cg;
    std::weak_ptr<VPanel> _panel;
    std::function<void()> onCloseAction;
    std::vector<std::shared_ptr<DisplayItem>> _itemList;
    engine::Subscription _clickSubscription;
};

}  // namespace Lurix
