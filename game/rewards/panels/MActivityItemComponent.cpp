// The tool basket's strip in the level entry dialog.
#include "game/rewards/panels/MActivityItemComponent.h"

#include <algorithm>
#include <string>

#include "engine/device/Analytics.h"
#include "engine/object/SceneObject.h"
#include "engine/time/Time.h"
#include "framework/core/V.h"
#include "framework/core/VTools.h"
#include "framework/resources/VAudioModule.h"
#include "framework/resources/VSpriteAtlasPool.h"
#include "framework/ui/VUIModule.h"
#include "game/base/MPanelSlots.h"
#include "game/base/MUIModule.h"
#include "game/base/SoundKey.h"
#include "game/rewards/MToolBasketModule.h"
#include "game/rewards/panels/MToolBasketHelpPanel.h"
#include "game/rewards/tables/Tool_basketSheetData.h"

namespace Lurix {

// Fills the strip from the current basket row and keeps its countdown fresh. The constructor sets
// the texts, lets InitItem choose the pictures and subscribes the button; from then on DoUpdate
// polls the basket module for the time. InitItem changes only the widgets its case needs and
// relies on the template's state for the rest, so DoDestroy has to put that state back.
ENGINE_TYPE_DEFINE(ActivityItemComponentView, "Lurix.ActivityItemComponentView")
ENGINE_TYPE_DEFINE(MActivityItemComponent, "Lurix.MActivityItemComponent")

void ActivityItemComponentView::BindFields() {
    VView::BindFields();
    VIEW_FIELDS(tool_basket_btn_button, tool_basket_btn_rect, act_image_image, act_name_label, act_item_image,
                time_progress_slider, progress_img_time_rect, time_label, clock_image, layout_two_item_rect,
                act_item_1_image, act_item_2_image, no_item_text_label);
}

namespace {
using Click = engine::Delegate<void()>;

}  // namespace

MActivityItemComponent::MActivityItemComponent(engine::SceneObject* parent)
    : MPoolUIComponent(kTemplateName, parent) {
    auto* view = GetView<ActivityItemComponentView>();
    if (view == nullptr) return;
    if (view->act_name_label) view->act_name_label->setText(VTools::GetLanguageText(kNameText));
    if (view->no_item_text_label) view->no_item_text_label->setText(VTools::GetLanguageText(kNoItemText));
    InitItem();
    if (view->tool_basket_btn_button) {
        // The delegate is bound to this component, so the subscription must not outlive it;
        // DoDestroy resets it.
        _clickSubscription = engine::Subscription(view->tool_basket_btn_button->weak_from_this().lock(),
                                                  view->tool_basket_btn_button->onClick,
                                                  Click::Bind(this, &MActivityItemComponent::OnItemClick));
    }
}

// Sets one picture from the basket atlas. A null image, an empty name or a missing pool makes it
// do nothing, so callers pass handles unchecked.
void MActivityItemComponent::SetPicture(engine::Image* image, const std::string& name) const {
    const auto atlases = V::Pool<VSpriteAtlasPool>();
    if (image == nullptr || name.empty() || !atlases) return;
    // Names are keys of the dialog's atlas, never paths; a name it lacks leaves the picture as is.
    const std::string path = MUIModule::GetUIAssetShortPath(kBasketAtlas, EUIAsset::Atlas);
    // Every atlas obtained here is handed back with RetrieveAsset, whether or not it had the
    // sprite.
    if (auto* atlas = atlases->GetAsset<engine::SpriteAtlas>(path)) {
        if (engine::Sprite* sprite = atlases->GetSprite(atlas, name)) image->setSprite(sprite->uiSprite());
        atlases->RetrieveAsset(atlas);
    }
}

void MActivityItemComponent::InitItem() {
    auto* view = GetView<ActivityItemComponentView>();
    const auto basket = V::Module<MToolBasketModule>();
    const auto row = basket ? basket->GetToolBasketData() : nullptr;
    // Without a row, or at level 1, the template keeps its own picture and the no-item text stays
    // on.
    if (view == nullptr || !row || row->level <= 1) return;
    const auto show = [](auto& widget, bool on) {
        if (widget) widget->sceneObject()->SetActive(on);
    };
    // One reward picture uses the single slot, two use the pair in layout_two_item_rect. Any other
    // number leaves the slots and the no-item text as they were, and only the basket's own picture
    // below is set.
    if (row->rewardImage.size() == 1) {
        show(view->act_item_image, true);
        show(view->no_item_text_label, false);
        SetPicture(view->act_item_image.get(), row->rewardImage[0]);
    } else if (row->rewardImage.size() == 2) {
        show(view->act_item_image, false);
        show(view->no_item_text_label, false);
        show(view->layout_two_item_rect, true);
        SetPicture(view->act_item_1_image.get(), row->rewardImage[0]);
        SetPicture(view->act_item_2_image.get(), row->rewardImage[1]);
    }
    SetPicture(view->act_image_image.get(), row->image);
}

void MActivityItemComponent::DoUpdate() {
    MPoolUIComponent::DoUpdate();
    // At 60 frames a second this lets two updates a second through. It stands before the module
    // lookup so that the other frames do no schedule reads.
    if (engine::Time::frameCount() % 30 != 0) return;
    auto* view = GetView<ActivityItemComponentView>();
    const auto basket = V::Module<MToolBasketModule>();
    // Asked before the two time reads, because a schedule read may start or restart the period
    // they measure.
    if (view == nullptr || !basket || !basket->ToolBasketIsOpen()) return;
    const int32_t total = basket->GetTotalTime();
    const int32_t remaining = basket->RemainingTime();
    // A total of 0 would divide by zero, so the bar is then left alone. The value is a percentage
    // of time left: 21600 of 86400 seconds sets 25.
    if (view->time_progress_slider && total > 0)
        view->time_progress_slider->setValue(static_cast<float>(remaining) / static_cast<float>(total) *
                                             100.0f);
    if (view->time_label) view->time_label->setText(MToolBasketModule::TimeText(remaining));
}

void MActivityItemComponent::OnItemClick() {
    if (const auto audio = V::AudioModule()) audio->Play(SoundKey::kButtonClick);
    engine::Analytics::DesignEvent("Operation_Event:ToolsKit:LevelEvent_Help");
    const auto ui = V::UIModule();
    if (!ui) return;
    // The help page is opened first and the entry dialog closed after it; an empty gameEntry slot
    // just skips the closing.
    ui->OpenPanel<MToolBasketHelpPanel>(false, nullptr, VArgs{false});
    if (MPanelSlots::gameEntry) ui->ClosePanel(*MPanelSlots::gameEntry);
}

// Undoes the visibility InitItem may have changed: both picture slots off, the no-item text on.
// Without this a template used again at level 1 would still show the earlier rewards, since
// InitItem returns early there.
void MActivityItemComponent::DoDestroy() {
    if (auto* view = GetView<ActivityItemComponentView>()) {
        if (view->act_item_image) view->act_item_image->sceneObject()->SetActive(false);
        if (view->no_item_text_label) view->no_item_text_label->sceneObject()->SetActive(true);
        if (view->layout_two_item_rect) view->layout_two_item_rect->sceneObject()->SetActive(false);
    }
    _clickSubscription.Reset();
    MPoolUIComponent::DoDestroy();
}

}  // namespace Lurix
