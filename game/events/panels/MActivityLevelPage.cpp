// One page of the event ladder.
#include "game/events/panels/MActivityLevelPage.h"

#include "engine/anim/Tweens.h"
#include "engine/assets/AssetTypes.h"
#include "engine/time/Time.h"
#include "framework/core/V.h"
#include "framework/ui/VEventTriggerListener.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MPanel.h"
#include "game/events/MActivityModule.h"
#include "game/events/panels/ActivityViews.h"
#include "game/events/panels/MItemComponent.h"
#include "game/events/tables/ChristmasSheetData.h"
#include "game/shell/panels/MDialogTools.h"

namespace Lurix {

// Draws one page of the ladder from the saved progress and replays the last result on it. A skin's
// constructor calls Build, which fills the slots, starts the replay if the open state asks for
// one, and fills the gift dialog. A replay that leaves the arrow on this page ends by raising
// onPageViewMove, on which the panel unlocks dragging. Tweens are tied to the page's scene object
// through Own, so DoDestroy can stop them together. The skins vary the template and the hooks for
// the arrow, the passed slots and the gift button.
ENGINE_TYPE_DEFINE(MActivityLevelPage, "Lurix.MActivityLevelPage")
ENGINE_TYPE_DEFINE(MActiValentineLevelPage, "Lurix.MActiValentineLevelPage")
ENGINE_TYPE_DEFINE(MActiChristmasLevelPage, "Lurix.MActiChristmasLevelPage")

namespace {

using Click = engine::Delegate<void()>;
constexpr int32_t kSlots = MActivityModule::oneItemLevelNum;
constexpr float kGiftPressScale = 0.95f;
constexpr float kCellScale = 0.6f;

}  // namespace

MActivityLevelPage::MActivityLevelPage(const std::string& templateName, MPanel* panel,
                                       engine::SceneObject* parent, int32_t item_index)
    : MPoolUIComponent(templateName, parent), _mPanel(panel), _itemIndex(item_index) {}

// The callbacks of this page capture a raw this. Making the scene object the target lets DoDestroy
// kill the tween before the page goes; one started without Own could fire later.
template <class T>
T MActivityLevelPage::Own(T tween) {
    if (tween && sceneobject()) tween->SetTarget(sceneobject());
    return tween;
}

void MActivityLevelPage::Build() {
    _view = GetView<ActivityLevelPageView>();
    _mActivityModule = V::Module<MActivityModule>();
    _archive = V::ArchiveModule<MArchiveModule>();
    _isNeedToPlayArrowAnim = true;
    _timeCount = 0;
    if (!_view || !_archive) return;
    // Levels count from 1 and pages from 0, hence the -1. With five slots a page, level 5 gives 4
    // / 5 = 0 and level 6 gives 5 / 5 = 1.
    _isCurrentIndex = _itemIndex == (_archive->activityCurLevel() - 1) / kSlots;
    // Only the last page swaps its gift picture; if the panel has no such sprite, the template's
    // picture stays.
    if (_itemIndex == MActivityModule::activityLevelLoadPage - 1 && _view->gift_image && _mPanel) {
        if (engine::Sprite* sprite = _mPanel->GetSprite("btn_final_reward"))
            _view->gift_image->setSprite(sprite->uiSprite());
    }
    if (_view->gift_button) {
        engine::SceneObject* button = _view->gift_button->sceneObject();
        // A pooled page keeps its press feedback from the first build.
        if (button->GetComponent<VEventTriggerListener>() == nullptr)
            VEventTriggerListener::AddPressScale(button, kGiftPressScale);
        _clickSubscription =
            MDialogTools::HeldClick(_view->gift_button, this, &MActivityLevelPage::OnClickGiftButton);
    }
    Show(_view->gift_dialog_rect ? _view->gift_dialog_rect->sceneObject() : nullptr, false);
    InitItem(_itemIndex);
    InitGiftDialogReward(_itemIndex);
}

// Slots are found by child name, counted from 1. A missing slot or child gives null, which Show
// and SetScale ignore, so a template may leave parts out.
engine::SceneObject* MActivityLevelPage::Slot(int32_t slot) const {
    if (!_view || !_view->frame_rect) return nullptr;
    return _view->frame_rect->sceneObject()->FindChild("level_" + std::to_string(slot));
}

engine::SceneObject* MActivityLevelPage::SlotChild(int32_t slot, const char* name) const {
    engine::SceneObject* s = Slot(slot);
    return s ? s->FindChild(name) : nullptr;
}

void MActivityLevelPage::Show(engine::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void MActivityLevelPage::SetScale(engine::SceneObject* object, float scale) {
    if (object) object->transform()->setLocalScale({scale, scale, scale});
}

void MActivityLevelPage::ShowArrow(int32_t slot, bool shown) {
    Show(SlotChild(slot, "arrow"), shown);
}

// In the Common state the slots are drawn straight from the current level. In a replay they are
// first drawn as they stood before the result, around originalLevel, and the animations started at
// the end carry them to the new state. The panel therefore may reset activityLevelOpenState only
// after its pages are built.
void MActivityLevelPage::InitItem(int32_t item_index) {
    if (!_archive || !_mActivityModule) return;
    const EActivityOpenState state = _mActivityModule->activityLevelOpenState;
    const int32_t cur = _archive->activityCurLevel();
    const int32_t original = _mActivityModule->originalLevel;
    for (int32_t i = 1; i <= kSlots; ++i) {
        const int32_t n = kSlots * item_index + i;
        engine::SceneObject* label = SlotChild(i, "level_text");
        engine::SceneObject* mark = SlotChild(i, "complete_img");
        Show(label, true);
        if (auto* text = label ? label->GetComponent<engine::Text>() : nullptr)
            text->setText(std::to_string(n));
        Show(mark, false);
        Show(SlotChild(i, "arrow"), false);
        if (state != EActivityOpenState::Common) {
            // Covers a win that moved on to a new page: with original 5 and current level 6, slot
            // 1 of the second page gets its arrow at once, because the animation on the first page
            // cannot reach it.
            if (i == 1 && n == cur && state == EActivityOpenState::Win) ShowArrow(i, true);
            if (n == original) {
                ShowArrow(i, true);
                // After the last slot there is no next slot here for the arrow to move to, so it
                // is hidden and the win animation skips both the arrow step and the event that
                // unlocks dragging.
                if (i == kSlots) {
                    _isNeedToPlayArrowAnim = false;
                    ShowArrow(i, false);
                }
            } else if (n < original) {
                Show(label, false);
                Show(mark, true);
            }
        } else if (n == cur) {
            ShowArrow(i, true);
        } else if (n < cur) {
            Show(label, false);
            Show(mark, true);
            PassedSlot(i);
        }
    }
    if (state == EActivityOpenState::Loss && _isCurrentIndex) {
        // Slot of the level just played: original 8 gives (8 - 1) % 5 + 1 = 3. Slots 3, 2 and 1
        // then start after 0.5, 1.0 and 1.5 seconds, so the arrow walks back one slot at a time.
        const int32_t played = (original - 1) % kSlots + 1;
        int32_t step = 1;
        for (int32_t k = played; k >= 1; --k, ++step) ResetItemStateAnim(k, 0.5f * static_cast<float>(step));
    } else if (state == EActivityOpenState::Win) {
        const int32_t gift = _archive->activityGiftLevel();
        // A gift is due when the finished groups reach the gift number. Original 5, current 6 and
        // gift 1 give 5 / 5 = 1, so the page of gift 1, page 0, marks slot 5. Original 7, current
        // 8 and gift 2 give 1, not 2, so the current page, page 1, marks slot 7 - 5 = 2.
        const bool claimable = gift == (cur - 1) / kSlots;
        if (claimable ? gift == item_index + 1 : _isCurrentIndex)
            PlayCompleteLevelAnim(original - kSlots * item_index);
    }
    UpdateGiftActive(item_index);
}

void MActivityLevelPage::InitGiftDialogReward(int32_t item_index) {
    if (!_view) return;
    engine::RectTransform* layout =
        _view->gift_dialog_layout_rect ? _view->gift_dialog_layout_rect.get() : _view->gift_dialog_rect.get();
    const auto table = V::SheetData<ChristmasSheetData>();
    // The panel's claim uses the 1-based gift number minus 1 with the same base, so page 0 shows
    // the row that gift 1 pays out.
    const auto row =
        table ? table->GetRowData(item_index + MActivityModule::rewardSheetDataBeginIndex) : nullptr;
    if (!row || !layout) return;
    // The two lists are read in pairs, so the shorter one sets the end. Cells are appended without
    // clearing, so a second call would double them.
    for (size_t i = 0; i < row->itemID.size() && i < row->awardNum.size(); ++i) {
        const std::string sprite = MActivityModule::ItemSprite(row->itemID[i]);
        if (sprite.empty()) continue;
        auto cell = std::make_shared<MItemComponent>(layout->sceneObject(), sprite, row->awardNum[i]);
        if (cell->transform()) cell->transform()->setLocalScale({kCellScale, kCellScale, kCellScale});
        _itemComponent.push_back(cell);
    }
}

void MActivityLevelPage::UpdateGiftActive(int32_t item_index) {
    if (!_view || !_archive || !_view->gift_button) return;
    // With gift 2 next to claim, page 0 gives 1 >= 2 and hides its button, while page 1 gives 2 >=
    // 2 and shows it.
    Show(_view->gift_button->sceneObject(), item_index + 1 >= _archive->activityGiftLevel());
}

void MActivityLevelPage::ResetItemStateAnim(int32_t index, float delay) {
    engine::SceneObject* label = SlotChild(index, "level_text");
    engine::SceneObject* mark = SlotChild(index, "complete_img");
    Show(label, true);
    SetScale(label, 0);
    auto sequence = Own(engine::Tweens::NewSequence());
    sequence->AppendInterval(delay);
    if (mark) sequence->Append(engine::Tweens::Scale(mark->transform(), 0.0f, 0.2f));
    if (label) sequence->Append(engine::Tweens::Scale(label->transform(), 1.0f, 0.2f));
    sequence->AppendCallback([this, index, mark] {
        // The walk ends on slot 1, which keeps its arrow and reports the end of the replay. Other
        // slots hand the arrow to the slot before them.
        if (index == 1) {
            onPageViewMove.Invoke(true);
        } else {
            ShowArrow(index, false);
        }
        Show(mark, false);
        // The mark was shrunk to 0. It gets its scale back while hidden, so a later Show makes it
        // visible again.
        SetScale(mark, 1);
        if (index > 1) ShowArrow(index - 1, true);
    });
}

void MActivityLevelPage::PlayCompleteLevelAnim(int32_t index) {
    engine::SceneObject* label = SlotChild(index, "level_text");
    engine::SceneObject* mark = SlotChild(index, "complete_img");
    Show(mark, true);
    SetScale(mark, 0);
    auto sequence = Own(engine::Tweens::NewSequence());
    sequence->AppendInterval(0.5f);
    if (label) sequence->Append(engine::Tweens::Scale(label->transform(), 0.0f, 0.2f));
    if (mark) sequence->Append(engine::Tweens::Scale(mark->transform(), 1.0f, 0.2f));
    sequence->AppendCallback([this, index, label] {
        ShowArrow(index, false);
        Show(label, false);
        SetScale(label, 1);
    });
    if (_isNeedToPlayArrowAnim) {
        // The wait equals the sequence above, 0.5 + 0.2 + 0.2 seconds, so the arrow appears on the
        // next slot as it leaves this one. Change both together.
        Own(engine::Tweens::DelayedCall(0.9f, [this, index] {
            if (index < kSlots) ShowArrow(index + 1, true);
            onPageViewMove.Invoke(true);
        }));
    }
}

void MActivityLevelPage::OnClickGiftButton() {
    if (!_view || !_view->gift_dialog_rect) return;
    engine::SceneObject* dialog = _view->gift_dialog_rect->sceneObject();
    if (dialog->activeSelf()) return;
    Show(dialog, true);
    SetScale(dialog, 0);
    Own(engine::Tweens::Scale(dialog->transform(), 1.0f, 0.1f));
}

void MActivityLevelPage::DoUpdate() {
    MPoolUIComponent::DoUpdate();
    if (!_view || !_view->gift_dialog_rect || engine::Time::frameCount() % kCheckFrames != 0) return;
    engine::SceneObject* dialog = _view->gift_dialog_rect->sceneObject();
    if (!dialog->activeSelf()) return;
    // Counts only while the dialog is up, once in 30 frames. The fifth check closes it, 121 to 150
    // frames after a tap when counting starts from 0.
    if (++_timeCount < kDialogChecks) return;
    _timeCount = 0;
    // The end callback holds a handle and tests it, so it does not touch a dialog object that has
    // gone in the meantime.
    Own(engine::Tweens::Scale(dialog->transform(), 0.0f, 0.1f))
        ->OnComplete([dialog = engine::Handle<engine::SceneObject>(dialog)] {
            if (dialog) dialog->SetActive(false);
        });
}

void MActivityLevelPage::DoDestroy() {
    // The kill needs the scene object as its key, so it comes before the base tears the component
    // down. It also comes before the cells and listeners go, so no callback runs on a half-cleared
    // page.
    if (sceneobject()) engine::Tweens::Kill(sceneobject());
    _clickSubscription.Reset();
    for (const auto& cell : _itemComponent) {
        if (cell && !cell->isDestroyed()) cell->DoDestroy();
    }
    _itemComponent.clear();
    onPageViewMove.Clear();
    MPoolUIComponent::DoDestroy();
}

MActiValentineLevelPage::MActiValentineLevelPage(MPanel* panel, engine::SceneObject* parent,
                                                 int32_t item_index)
    : MActivityLevelPage(kTemplateName, panel, parent, item_index) {
    Build();
}

MActiChristmasLevelPage::MActiChristmasLevelPage(MPanel* panel, engine::SceneObject* parent,
                                                 int32_t item_index)
    : MActivityLevelPage(kTemplateName, panel, parent, item_index) {
    // Build calls ShowArrow, PassedSlot and UpdateGiftActive. From the base constructor these
    // virtual calls would reach the base versions; from here they reach this skin's overrides.
    Build();
}

void MActiChristmasLevelPage::ShowArrow(int32_t slot, bool shown) {
    MActivityLevelPage::ShowArrow(slot, shown);
    if (engine::SceneObject* lizi = SlotChild(slot, "lizi")) lizi->SetActive(shown);
}

void MActiChristmasLevelPage::PassedSlot(int32_t slot) {
    if (engine::SceneObject* lizi = SlotChild(slot, "lizi")) lizi->SetActive(false);
}

void MActiChristmasLevelPage::UpdateGiftActive(int32_t item_index) {
    if (!_view || !_archive || !_view->gift_button) return;
    if (item_index + 1 < _archive->activityGiftLevel()) _view->gift_button->sceneObject()->SetActive(false);
}

}  // namespace Lurix
