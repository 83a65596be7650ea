// One reward of a track step.
#include "game/farmnote/panels/MZuvuNoteRewardItem.h"

#include "engine/assets/AssetTypes.h"
#include "engine/object/SceneObject.h"
#include "framework/core/V.h"
#include "framework/core/VRequiredModule.h"
#include "framework/core/VTools.h"
#include "framework/ui/VUIModule.h"
#include "game/base/EItem.h"
#include "game/base/MArchiveModule.h"
#include "game/base/tables/ItemSheetData.h"
#include "game/farmnote/MZuvuNoteModule.h"
#include "game/farmnote/panels/MZuvuNotePanel.h"
#include "game/farmnote/tables/FarmnoteSheetData.h"
#include "game/shell/panels/MDialogTools.h"
#include "game/shell/panels/MNormalPopupPanel.h"

namespace Lurix {

// Shows one reward of a track step and takes the player's claim on it. The constructor fetches the
// pooled view and runs InitItem, which reads the player's drops, claim record and paid tier once
// and from them sets the box, picture, lock and button. A press goes to the note module for a
// claim or to the panel for the offer, depending on the handler InitItem bound. After a successful
// claim AfterClaim changes the button directly and does not run InitItem again. DoDestroy ends the
// click subscriptions and lets go of the view and the panel.
ENGINE_TYPE_DEFINE(MZuvuNoteRewardItem, "Lurix.MZuvuNoteRewardItem")

namespace {

using Click = engine::Delegate<void()>;

// Reads a reward list as item id at index 0 and count at index 1, with 0 for a missing entry. An
// empty list therefore means "no reward", and a list holding only an id gives a count of 0.
int32_t At(const std::vector<int32_t>& list, size_t i) {
    return i < list.size() ? list[i] : 0;
}

}  // namespace

// Items listed in the switch have a fixed sprite and never reach the Item sheet; the rest use
// their row's small sprite. A missing sheet or row gives an empty name, which SetItemImage takes
// as "no picture".
MZuvuNoteRewardItem::Picture MZuvuNoteRewardItem::PictureOf(int32_t item_id) {
    switch (item_id) {
        case static_cast<int32_t>(EItem::ENERGY):
            return {"img_energy", 1.2f};
        case static_cast<int32_t>(EItem::DOREDOZ_MASTER1):
        case static_cast<int32_t>(EItem::DOREDOZ_MASTER2):
            return {"icon_doredoz", 1};
        case static_cast<int32_t>(EItem::ENERGETIC1):
        case static_cast<int32_t>(EItem::ENERGETIC2):
            return {"icon_energy", 1};
        case static_cast<int32_t>(EItem::UNDO_REDUCE):
            return {"icon_back", 1};
        case static_cast<int32_t>(EItem::FIVE_REDUCE):
            return {"icon_5plus", 1};
        case static_cast<int32_t>(EItem::WILD_REDUCE):
            return {"icon_wild", 1};
        default:
            break;
    }
    const auto items = V::SheetData<ItemSheetData>();
    const auto row = items ? items->GetRowData(item_id, true) : nullptr;
    // These two are drawn at 0.9 of their size, other items from the sheet at full size.
    const bool smaller = item_id == static_cast<int32_t>(EItem::TICKET) ||
                         item_id == static_cast<int32_t>(EItem::ADD_FIVE_POKER);
    return {row ? row->spriteNameSmall : std::string(), smaller ? 0.9f : 1.0f};
}

MZuvuNoteRewardItem::MZuvuNoteRewardItem(engine::SceneObject* parent,
                                         std::shared_ptr<Farmnote_rewardsRowData> data, bool isHigh)
    : MPoolUIComponent(kTemplateName, parent),
      _archiveModule(V::ArchiveModule<MArchiveModule>()),
      _zuvuNotePanel(V::Panel<MZuvuNotePanel>()),
      _reward_data(std::move(data)),
      _isHigh(isHigh) {
    // The view has to be fetched before InitItem, which returns without doing anything when there
    // is none.
    _view = GetView<ZuvuNoteRewardItemView>();
    InitItem(isHigh);
}

// Looks the sprite up through the panel, so it does nothing once DoDestroy has dropped the panel.
// A name the panel can't resolve leaves the image as it was.
void MZuvuNoteRewardItem::SetSprite(const engine::Handle<engine::Image>& image,
                                    const std::string& name) const {
    if (!image || name.empty() || !_zuvuNotePanel) return;
    if (engine::Sprite* sprite = _zuvuNotePanel->GetSprite(name)) image->setSprite(sprite->uiSprite());
}

// Sets the whole look from the current state and binds the button to one handler at most. A paid
// reward has three cases: claimed or not reached hides the button, reached with the paid tier
// offers the claim, and reached without the tier leads to the offer.
void MZuvuNoteRewardItem::InitItem(bool isHigh) {
    if (!_view || !_reward_data || !_archiveModule) return;
    ZuvuNoteRewardItemView& v = *_view;
    const ZuvuNoteRewardStruct claim =
        _archiveModule->_currentZuvuNoteRewardList.GetDataByKey(_reward_data->key);
    // Reaching the exact amount is enough: a step with progress 50 is reached at 50 drops, not at
    // 49.
    const bool reached = _archiveModule->GetItemNum(EItem::WATER_DROPS) >= _reward_data->progress;
    const bool paidTier = _archiveModule->isBumperDoredoz();
    MDialogTools::SetLabel(v.claim_text_label, kClaimText);
    // The view comes from a pool and may still carry the disabled button that AfterClaim left on
    // it.
    if (v.claim_button) v.claim_button->setInteractable(true);
    const auto& reward = isHigh ? _reward_data->paidreward : _reward_data->freereward;
    const bool hasReward = At(reward, 0) != 0;
    MDialogTools::Show(v.bottom_image, hasReward);
    if (isHigh) {
        if (hasReward) {
            // Tested before the tier, so a step not yet reached shows no way to the offer either,
            // only the lock.
            if (claim.is_get_high_reward || !reached) {
                MDialogTools::Show(v.claim_button, false);
            } else if (paidTier) {
                MDialogTools::Show(v.claim_button, true);
                SetSprite(v.claim_image, "btn_orange_complete");
                if (v.claim_button)
                    _clickSubscriptions.emplace_back(
                        v.claim_button->weak_from_this().lock(), v.claim_button->onClick,
                        Click::Bind(this, &MZuvuNoteRewardItem::OnClickObtainHigh));
            } else {
                // The button stays pressable with the gray sprite, since its press opens the offer
                // instead of claiming.
                MDialogTools::Show(v.claim_button, true);
                SetSprite(v.claim_image, "btn_green_list_gray");
                if (v.claim_button)
                    _clickSubscriptions.emplace_back(
                        v.claim_button->weak_from_this().lock(), v.claim_button->onClick,
                        Click::Bind(this, &MZuvuNoteRewardItem::OnClickExpertSalePanle));
            }
            SetItemImage(reward[0], At(reward, 1));
        } else {
            MDialogTools::Show(v.claim_button, false);
        }
        SetSprite(v.bottom_image, "img_box_red");
        // The lock depends on the tier alone, so it also shows on steps that are unreached or have
        // no paid reward.
        MDialogTools::Show(v.lock_image, !paidTier);
        return;
    }
    MDialogTools::Show(v.lock_image, false);
    if (hasReward) {
        SetSprite(v.claim_image, "btn_orange_complete");
        MDialogTools::Show(v.claim_button, reached && !claim.is_get_low_reward);
        SetItemImage(reward[0], At(reward, 1));
    } else {
        MDialogTools::Show(v.claim_button, false);
    }
    SetSprite(v.bottom_image, "img_box_blue");
    // Bound whatever the state is; for the free reward the button's visibility alone decides
    // whether a claim can be pressed.
    if (v.claim_button)
        _clickSubscriptions.emplace_back(v.claim_button->weak_from_this().lock(), v.claim_button->onClick,
                                         Click::Bind(this, &MZuvuNoteRewardItem::OnClickObtainLow));
}

// Also used for a count of 0, which is shown as it is. A count of 3 reads "×3".
void MZuvuNoteRewardItem::SetItemImage(int32_t item_id, int32_t item_num) {
    if (!_view) return;
    const Picture picture = PictureOf(item_id);
    // An item without a picture keeps the template's and still shows its count.
    if (_view->item_img_image && !picture.sprite.empty()) {
        SetSprite(_view->item_img_image, picture.sprite);
        _view->item_img_image->transform()->setLocalScale(engine::Vector3::one() * picture.scale);
        // Has to follow SetSprite, because the size is taken from the sprite now on the image; the
        // local scale then applies on top of it.
        _view->item_img_image->SetNativeSize();
    }
    MDialogTools::SetText(_view->item_num_label, "\u00d7" + std::to_string(item_num));
}

// The claim is attempted only when both the module and the row exist; its result decides whether
// AfterClaim changes anything.
void MZuvuNoteRewardItem::OnClickObtainLow() {
    const auto note = RequiredModule<MZuvuNoteModule>();
    AfterClaim(note && _reward_data && note->ClaimFree(_reward_data->key));
}

void MZuvuNoteRewardItem::OnClickObtainHigh() {
    const auto note = RequiredModule<MZuvuNoteModule>();
    AfterClaim(note && _reward_data && note->ClaimPaid(_reward_data->key));
}

// A refused claim leaves the button as it was, so it can be pressed again. On success the button
// is disabled and hidden first, then the popup opens, and last the panel refreshes its reward
// warning.
void MZuvuNoteRewardItem::AfterClaim(bool claimed) {
    if (!claimed) return;
    if (_view && _view->claim_button) {
        _view->claim_button->setInteractable(false);
        MDialogTools::Show(_view->claim_button, false);
    }
    const auto ui = V::UIModule();
    if (const auto popup = ui ? ui->GetPanel<MNormalPopupPanel>() : nullptr) {
        popup->ShowMsg(NormalPopupParm(VTools::GetLanguageText(kBoxTitleText),
                                       VTools::GetLanguageText(kBoxText),
                                       VTools::GetLanguageText(kBoxButtonText), nullptr));
    }
    if (_zuvuNotePanel) _zuvuNotePanel->SetRewardButtonWarn();
}

// Leaves the purchase to the panel, so this press follows the same path as the panel's own buy
// button.
void MZuvuNoteRewardItem::OnClickExpertSalePanle() {
    if (_zuvuNotePanel) _zuvuNotePanel->OnClickBuyButton();
}

// Sets an absolute scale, so repeated calls stay at 0.9 and don't shrink the object further.
void MZuvuNoteRewardItem::OnClickDownPerformance(engine::SceneObject* obj) {
    if (obj != nullptr) obj->transform()->setLocalScale(engine::Vector3::one() * 0.9f);
}

void MZuvuNoteRewardItem::OnClickUpPerformance(engine::SceneObject* obj) {
    if (obj != nullptr) obj->transform()->setLocalScale(engine::Vector3::one());
}

void MZuvuNoteRewardItem::DoDestroy() {
    MPoolUIComponent::DoDestroy();
    // The pooled view goes on to another item: its button must not call this one.
    _clickSubscriptions.clear();
    _view = nullptr;
    // The panel keeps its reward items by shared pointer and each item holds the panel the same
    // way; releasing it here breaks that cycle.
    _zuvuNotePanel = nullptr;
}

}  // namespace Lurix
