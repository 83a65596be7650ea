// The page of the seven-day panel.
#include "game/rewards/panels/MSevenDayLoginPageItem.h"

#include <string>

#include "engine/anim/Tweens.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/core/V.h"
#include "framework/core/VTools.h"
#include "game/monetisation/panels/MAnimatorClips.h"
#include "game/rewards/MSevenDayLoginModule.h"
#include "game/rewards/panels/MSevenDayLoginRewardItem.h"
#include "game/rewards/panels/SevenDayLoginViews.h"

namespace Lurix {

// Builds one page of day boxes and takes it down again. The constructor stretches the page over
// its parent and makes one reward item for each day the module counts; the page keeps them in its
// own vector and in the component's child list. The owner ends a page with DoDestroy, or with
// PlayPageAnim, which fades the days and calls DoDestroy after a delay.
ENGINE_TYPE_DEFINE(MSevenDayLoginPageItem, "Lurix.MSevenDayLoginPageItem")

SevenDayLoginPageItemView* MSevenDayLoginPageItem::view() const {
    return _view.get();
}

namespace {

constexpr int32_t kVideoTipText = 102102;

}  // namespace

MSevenDayLoginPageItem::MSevenDayLoginPageItem(engine::SceneObject* parent)
    : MPoolUIComponent(kTemplateName, parent) {
    _view = GetView<SevenDayLoginPageItemView>();
    if (engine::RectTransform* rect = recttransform()) {
        rect->setAnchorMin({0, 0});
        rect->setAnchorMax({1, 1});
        rect->setOffsetMin({0, 0});
        rect->setOffsetMax({0, 0});
    }
    InitRewardItem();
}

void MSevenDayLoginPageItem::InitRewardItem() {
    const auto module = V::Module<MSevenDayLoginModule>();
    if (!_view || !module) return;
    engine::SceneObject* parent =
        _view->reward_item_parent_rect ? _view->reward_item_parent_rect->sceneObject() : nullptr;
    if (!parent) return;
    // Days count from 1, so a count of 7 makes day_1 to day_7. The item itself deals with a day
    // that has no row.
    for (int32_t n = 1; n <= module->GetDayStatusCount(); ++n) {
        auto item = std::make_shared<MSevenDayLoginRewardItem>(parent, module->GetDayRowData(n));
        // Named by its day, so that a day can be found (and pressed) by its path.
        if (item->sceneobject()) item->sceneobject()->setName("day_" + std::to_string(n));
        _sevenDayRewardItem.push_back(item);
        AddToDirveList(item);
    }
    if (_view->calendar_bottom_rect) _view->calendar_bottom_rect->setLocalPosition({0, 0, 0});
    if (_view->video_tips_label) _view->video_tips_label->setText(VTools::GetLanguageText(kVideoTipText));
    for (engine::RectTransform* rect :
         {_view->calendar_bottom_rect.get(), _view->reward_item_parent_rect.get()}) {
        // The items were added just now, so the layout is rebuilt at once.
        if (rect) engine::LayoutGroup::RebuildNow(rect);
    }
}

void MSevenDayLoginPageItem::SetSortOrder(int32_t order) {
    if (!_view || !_view->page_canvas) return;
    _view->page_canvas->setOverrideSorting(true);
    _view->page_canvas->setSortingOrder(order);
}

void MSevenDayLoginPageItem::PlayPageAnim() {
    if (!_view) return;
    if (_view->calendar_bottom_animator) {
        _view->calendar_bottom_animator->setEnabled(true);
        _view->calendar_bottom_animator->Play(kPageState, -1, 0);
    }
    for (const auto& item : _sevenDayRewardItem) {
        if (!item->isDestroyed()) item->playFadeAnim();
    }
    std::weak_ptr<VLogic> alive = weak_from_this();
    engine::Tweens::DelayedCall(
        kLeaveSeconds,
        [this, alive] {
            // The timer can outlive the page, so the weak pointer is tested first; only then may
            // isDestroyed() read the object.
            if (alive.expired() || isDestroyed()) return;
            DoDestroy();
        },
        true);
}

void MSevenDayLoginPageItem::DoDestroy() {
    // The panel may destroy the page before its leave timer fires, so a second call must do
    // nothing.
    if (isDestroyed()) return;
    for (const auto& item : _sevenDayRewardItem) {
        if (!item->isDestroyed()) item->DoDestroy();
    }
    RemoveFromDirveList({_sevenDayRewardItem.begin(), _sevenDayRewardItem.end()}, false, false);
    _sevenDayRewardItem.clear();
    if (_view && _view->calendar_bottom_animator) {
        // Puts the leave animation back on its first frame and stops it there before the base
        // class takes the component, so that a pooled copy does not start its next use in
        // mid-animation.
        _view->calendar_bottom_animator->setEnabled(true);
        _view->calendar_bottom_animator->Play(kPageState, -1, 0);
        if (auto* clips = _view->calendar_bottom_animator->GetComponent<MAnimatorClips>()) clips->Apply();
        _view->calendar_bottom_animator->setEnabled(false);
    }
    MPoolUIComponent::DoDestroy();
}

}  // namespace Lurix
