// The reward sub-view.
#include "game/shell/DisplayComponent.h"

#include "engine/anim/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/V.h"
#include "framework/ui/VPanel.h"
#include "game/base/MArchiveModule.h"
#include "game/base/tables/ItemSheetData.h"
#include "game/shell/DisplayComponentView.h"
#include "game/shell/DisplayItem.h"
#include "game/shell/panels/MDialogTools.h"

namespace Lurix {

// Runs a reward pop-up inside another panel. Display builds one DisplayItem per pair and opens; a
// tap on yes starts the closing animation, and its end leads to Closed, which calls the owner's
// callback, destroys the entries and switches the object off. Without a frame or a CanvasGroup the
// matching animation is left out.
ENGINE_TYPE_DEFINE(DisplayComponent, "Lurix.DisplayComponent")

DisplayComponent::DisplayComponent(engine::SceneObject* obj, VPanel* panel) : VUIComponent(obj) {
    // The panel must already be owned by a shared_ptr, since shared_from_this throws otherwise.
    // The reference is kept weak, so it does not extend the panel's life.
    if (panel != nullptr) _panel = std::static_pointer_cast<VPanel>(panel->shared_from_this());
    _archive = V::ArchiveModule<MArchiveModule>();
    _view = GetView<DisplayComponentView>();
    if (obj != nullptr) _cg = obj->GetComponent<engine::CanvasGroup>();
    if (!_view) return;
    _clickSubscription = MDialogTools::HeldClick(_view->yes_button, this, &DisplayComponent::OnClickYes);
    MDialogTools::SetLabel(_view->yes_text, kYesText);
}

void DisplayComponent::Display(const std::vector<std::pair<int32_t, int32_t>>& itemKey2Num,
                               std::function<void()> onClose) {
    onCloseAction = std::move(onClose);
    if (_view && _view->items_rect) {
        const auto items = V::SheetData<ItemSheetData>();
        const auto panel = _panel.lock();
        for (const auto& [key, count] : itemKey2Num) {
            auto entry = std::make_shared<DisplayItem>(_view->items_rect->sceneObject());
            const auto row = items->GetRowData(key);
            // A key without a table row, or a panel that is gone, gives a null icon; the entry
            // still appears with its count.
            entry->SetData(row && panel ? panel->GetSprite(row->spriteNameSmall) : nullptr,
                           std::to_string(count));
            _itemList.push_back(std::move(entry));
        }
    }
    DoOpen();
}

void DisplayComponent::DoOpen() {
    if (sceneobject() != nullptr) sceneobject()->SetActive(true);
    if (_view && _view->frame_rect) {
        engine::Transform* frame = _view->frame_rect.get();
        // Ends a closing tween still under way, which would pull the scale back to 0.5 against the
        // new one.
        engine::Tweens::Kill(frame);
        frame->setLocalScale({kSmallScale, kSmallScale, kSmallScale});
        engine::Tweens::Scale(frame, 1.0f, kSeconds)->SetUnscaled();
    }
    if (engine::CanvasGroup* group = _cg.get()) {
        engine::Tweens::Kill(group);
        group->setAlpha(0);
        engine::UiTweens::Fade(group, 1, kSeconds)->SetUnscaled();
    }
}

void DisplayComponent::DoClose() {
    if (_view && _view->frame_rect) {
        engine::Tweens::Kill(_view->frame_rect.get());
        engine::Tweens::Scale(_view->frame_rect.get(), kSmallScale, kSeconds)->SetUnscaled();
    }
    engine::CanvasGroup* group = _cg.get();
    // With nothing to fade there is no completion to wait for, so closing finishes at once.
    if (group == nullptr) {
        Closed();
        return;
    }
    engine::Tweens::Kill(group);
    const std::weak_ptr<DisplayComponent> weak =
        std::static_pointer_cast<DisplayComponent>(shared_from_this());
    engine::UiTweens::Fade(group, 0, kSeconds)->SetUnscaled().OnComplete([weak] {
        // The lock covers a component already freed, isDestroyed one that was destroyed but is
        // still held elsewhere.
        if (const auto self = weak.lock(); self && !self->isDestroyed()) self->Closed();
    });
}

void DisplayComponent::Closed() {
    // A copy: the callback may show the component again with a new one.
    if (auto onClose = std::move(onCloseAction)) {
        // A moved-from function has no guaranteed state, so it is emptied by hand. This comes
        // before the call, so that a callback stored from inside onClose is not wiped.
        onCloseAction = nullptr;
        onClose();
    }
    for (const auto& item : _itemList) item->DoDestroy();
    _itemList.clear();
    if (sceneobject() != nullptr) sceneobject()->SetActive(false);
}

void DisplayComponent::OnClickYes() {
    DoClose();
}

void DisplayComponent::Hide() {
    if (sceneobject() != nullptr) sceneobject()->SetActive(false);
}

void DisplayComponent::DoDestroy() {
    _clickSubscription.Reset();
    for (const auto& item : _itemList) item->DoDestroy();
    _itemList.clear();
    VUIComponent::DoDestroy();
}

}  // namespace Lurix
