// One treasure box of the level-reward panel.
#include "game/rewards/panels/MLevelRewardItem.h"

#include "engine/anim/Tweens.h"
#include "engine/device/Analytics.h"
#include "framework/core/V.h"
#include "framework/core/VRequiredModule.h"
#include "framework/resources/VAudioModule.h"
#include "framework/resources/VSpriteAtlasPool.h"
#include "framework/ui/VUIModule.h"
#include "game/base/EItem.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MStatisticsModule.h"
#include "game/base/SoundKey.h"
#include "game/base/tables/ItemSheetData.h"
#include "game/rewards/MLevelRewardModule.h"
#include "game/rewards/panels/LevelRewardViews.h"
#include "game/rewards/panels/MLevelRewardPanel.h"
#include "game/rewards/tables/Level_rewardSheetData.h"
#include "game/shell/panels/PanelTools.h"

namespace Lurix {

// Takes a treasure box from closed to opened and pays its reward on the click. InitItem subscribes
// the button and sets the closed look; OnGetRewardClick spends a key, finds the reward row, shows
// and pays the reward and reports it. The boxes share the key count kept in the archive, so each
// click reads it anew, and the box that spends the last key schedules the closing of the whole
// panel.
ENGINE_TYPE_DEFINE(MLevelRewardItem, "Lurix.MLevelRewardItem")

LevelRewardItemView* MLevelRewardItem::view() const {
    return _view.get();
}

namespace {

using Click = engine::Delegate<void()>;
constexpr float kCloseSeconds = 1.0f;

using PanelTools::Show;

}  // namespace

MLevelRewardItem::MLevelRewardItem(engine::SceneObject* parent) : MPoolUIComponent(kTemplateName, parent) {
    _view = GetView<LevelRewardItemView>();
    InitItem();
}

void MLevelRewardItem::InitItem() {
    if (!_view) return;
    if (_view->box_button)
        _clickSubscription =
            engine::Subscription(_view->box_button->weak_from_this().lock(), _view->box_button->onClick,
                                 Click::Bind(this, &MLevelRewardItem::OnGetRewardClick));
    Show(_view->box_button, true);
    Show(_view->baoxiang_animator, false);
    Show(_view->light_rect, false);
    Show(_view->cross_light_rect, false);
}

// Names the reward's picture in the panel's atlas. The empty result also decides payment:
// OnGetRewardClick adds only items that have a name here, so a new kind of reward needs its own
// case.
std::string MLevelRewardItem::RewardSprite(int32_t item) {
    switch (static_cast<EItem>(item)) {
        case EItem::GOLD:
            return "img_coins_small";
        case EItem::WILD_POKER:
            return "img_wild_small";
        case EItem::UNDO_PROP:
            return "img_back_small";
        case EItem::TICKET:
            return "img_ticket_small";
        default:
            return {};
    }
}

void MLevelRewardItem::OnGetRewardClick() {
    if (const auto audio = V::AudioModule()) audio->Play(SoundKey::kBox);
    const auto archive = V::ArchiveModule<MArchiveModule>();
    const auto module = RequiredModule<MLevelRewardModule>();
    const auto ui = V::UIModule();
    const auto panel = ui ? ui->GetPanel<MLevelRewardPanel>() : nullptr;
    // The panel is not required: without it the key label is not refreshed and the picture stays
    // as it was, but the reward is still paid.
    if (!archive || !module || !_view) return;
    // With no key left nothing is opened or paid, and the archive's flag is cleared.
    if (archive->GetItemNum(EItem::LEVEL_REWARD_KEY) <= 0) {
        archive->setIsGetLevelReward(false);
        return;
    }
    archive->ModifyItemNum(EItem::LEVEL_REWARD_KEY, -1, false);
    // Follows the spending so that the label can show the lowered count.
    if (panel) panel->setKeyNum();
    const auto rewards = V::SheetData<Level_rewardSheetData>();
    const auto row = rewards ? rewards->GetRowData(module->GetLevelRewardKey()) : nullptr;
    // A missing row gives item 0 and amount 0; the item table is then not asked and no amount is
    // gained.
    const int32_t item = row ? row->itemID : 0;
    const int32_t amount = row ? row->awardNum : 0;
    const auto items = V::SheetData<ItemSheetData>();
    const auto itemRow = items && item != 0 ? items->GetRowData(item) : nullptr;
    if (_view->reward_num_label)
        _view->reward_num_label->setText("<font=\"english\" material=\"english-golden\">×" +
                                         std::to_string(amount) + "</font>");
    const std::string sprite = RewardSprite(item);
    if (!sprite.empty()) {
        const auto atlases = V::Pool<VSpriteAtlasPool>();
        engine::Sprite* picture =
            panel && atlases ? atlases->GetSprite(panel->spriteAtlas(), sprite) : nullptr;
        if (picture && _view->reward_image) _view->reward_image->setSprite(picture->uiSprite());
        // Depends on the sprite's name, not on the picture being found, so a missing atlas does
        // not cost the player the reward.
        archive->ModifyItemNum(item, amount, false);
    }
    if (itemRow && !itemRow->gaTag.empty())
        engine::Analytics::ResourceEvent(engine::ResourceFlow::Source, itemRow->gaTag,
                                         static_cast<float>(amount), "Quest", "LevelQuest");
    // Reports the level before the next one: a nextLevel of 12 is sent as "11".
    if (const auto statistics = V::Module<MStatisticsModule>())
        statistics->SendResourceEvent("level_reward", std::to_string(archive->nextLevel() - 1), item, amount,
                                      {});
    if (_view->reward_image) {
        // Comes after the sprite is set, since the native size is that of the current picture.
        _view->reward_image->SetNativeSize();
        Show(_view->reward_image, true);
    }
    // Hiding the button is what keeps this box from being opened a second time.
    Show(_view->box_button, false);
    Show(_view->baoxiang_animator, true);
    // While keys remain the panel stays open for the other boxes.
    if (archive->GetItemNum(EItem::LEVEL_REWARD_KEY) > 0) return;
    archive->setIsGetLevelReward(false);
    // The callback captures nothing and looks the panel up by type, so it does not matter whether
    // this box still exists a second later.
    engine::Tweens::DelayedCall(
        kCloseSeconds,
        [] {
            if (const auto ui = V::UIModule()) ui->ClosePanel<MLevelRewardPanel>();
        },
        true);
}

// Drops the click bound to this object and returns the template to its closed look for the next
// use; the reward picture and number are left as they are.
void MLevelRewardItem::DoDestroy() {
    _clickSubscription.Reset();
    if (_view) {
        Show(_view->box_button, true);
        Show(_view->baoxiang_animator, false);
    }
    MPoolUIComponent::DoDestroy();
}

}  // namespace Lurix
