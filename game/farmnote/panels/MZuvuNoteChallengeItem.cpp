// One challenge of the pass screen's lists.
#include "game/farmnote/panels/MZuvuNoteChallengeItem.h"

#include "engine/anim/Tweens.h"
#include "engine/assets/AssetTypes.h"
#include "engine/object/SceneObject.h"
#include "framework/core/V.h"
#include "framework/core/VTools.h"
#include "framework/ui/VUIModule.h"
#include "game/base/EItem.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MHomeScreen.h"
#include "game/base/MLevelModule.h"
#include "game/base/MPanelSlots.h"
#include "game/base/MStatisticsModule.h"
#include "game/events/panels/MEventItem.h"
#include "game/farmnote/panels/MZuvuNotePanel.h"
#include "game/farmnote/tables/FarmnoteSheetData.h"
#include "game/shell/panels/MDialogTools.h"
#include "game/shell/panels/MLoadingPanel.h"

namespace Lurix {

// Fills one row of the challenge lists, taking the mission row and the saved record to a bar, a
// text and a button on a pooled view. The constructor does the whole fill: it maps the challenge
// type to a counter, sets the bar, lets a full bar complete the record and then picks the button
// by the record's status. The mapping and wording helpers work from their arguments alone, and the
// Init methods apply their results. A click either leaves for another panel or claims the reward,
// which needs a completed record and finishes it.
ENGINE_TYPE_DEFINE(MZuvuNoteChallengeItem, "Lurix.MZuvuNoteChallengeItem")

namespace {

using T = EZuvuNoteTaskType;
using Click = engine::Delegate<void()>;

// A missing entry reads as 0, so a short parameter or counter list gives a zero count instead of
// an access past its end.
int32_t At(const std::vector<int32_t>& list, size_t i) {
    return i < list.size() ? list[i] : 0;
}

}  // namespace

// Has three outcomes: an index into the counter list; nullopt for a type without a counter, which
// ProgressLook shows as 0/1 or 1/1; and -1 for a type or parameter not listed here, for which
// InitProgress leaves the bar and its text untouched.
std::optional<int32_t> MZuvuNoteChallengeItem::BarCounter(const Farmnote_missionRowData& row) {
    const auto type = static_cast<T>(row.type);
    if (row.type >= 1 && row.type <= 5) return row.type - 1;
    if (type == T::ComboReward) return 5;
    // Types 12 to 17 take slots 6 to 11, right after ComboReward's 5, so type 14 reads slot 8.
    if (row.type >= 12 && row.type <= 17) return row.type - 6;
    if (type == T::RemainingCardNum || type == T::PokerCombo || type == T::LevelBuyItemNum)
        return std::nullopt;
    const int32_t p0 = At(row.param, 0);
    if (type == T::CollectPoker) {
        switch (p0) {
            case 1:
                return 12;
            case 3:
                return 13;
            case 4:
                return 14;
            case 6:
                return 15;
            default:
                return -1;
        }
    }
    // Item ids from WILD_POKER to UNDO_PROP run on from slot 16, so WILD_POKER reads 16 and the id
    // after it 17. The range check keeps any other id from landing on a slot that belongs to
    // something else.
    if (type == T::UseItemNum && p0 >= static_cast<int32_t>(EItem::WILD_POKER) &&
        p0 <= static_cast<int32_t>(EItem::UNDO_PROP))
        return 16 + p0 - static_cast<int32_t>(EItem::WILD_POKER);
    return -1;
}

std::optional<MZuvuNoteChallengeItem::Look> MZuvuNoteChallengeItem::ProgressLook(
    const Farmnote_missionRowData& row, const std::vector<int32_t>& counters, int32_t goal, bool completed) {
    const std::optional<int32_t> index = BarCounter(row);
    if (!index) return completed ? Look{1, "1/1"} : Look{0, "0/1"};
    // Must come before the lookup: cast to size_t, -1 becomes a huge index, At answers 0, and the
    // row would show a count of 0 that nobody measured.
    if (*index < 0) return std::nullopt;
    const int32_t now = At(counters, static_cast<size_t>(*index));
    // Shown as counted: a counter past its goal reads past it (the bar stands full).
    const float bar = goal > 0 ? static_cast<float>(now) / static_cast<float>(goal) : 0;
    // A count of 7 for a goal of 5 gives a bar value of 1.4 and the text 7/5. A goal of 0 gives a
    // bar of 0 whatever the count, so it does not pass for a full one.
    return Look{bar, std::to_string(now) + "/" + std::to_string(goal)};
}

// Picks the number for the sentence. In a daily row, the types whose first parameter names a card
// or an item keep the count in the second, so CollectPoker with {3, 20} gives 20. A season row
// uses the record's target, except for the two types whose count is read from the row.
int32_t MZuvuNoteChallengeItem::DescriptionCount(const Farmnote_missionRowData& row, bool isDaily,
                                                 int32_t target) {
    const auto type = static_cast<T>(row.type);
    if (isDaily)
        return type == T::CollectPoker || type == T::UseItemNum || type == T::LevelBuyItemNum
                   ? At(row.param, 1)
                   : At(row.param, 0);
    if (type == T::LevelBuyItemNum) return At(row.param, 1);
    if (type == T::RemainingCardNum) return At(row.param, 0);
    return target;
}

// Gives nullopt when the card or item has no name text; InitDescription then leaves the label as
// it is.
std::optional<std::string> MZuvuNoteChallengeItem::Description(const Farmnote_missionRowData& row,
                                                               int32_t count) {
    const auto type = static_cast<T>(row.type);
    if (type == T::PokerCombo) {
        std::string ranks;
        for (const int32_t rank : row.param) ranks += MEventItem::ChangePokerValue(rank) + ",";
        return VTools::GetLanguageText(row.desc, ranks);
    }
    if (type == T::CollectPoker || type == T::UseItemNum || type == T::LevelBuyItemNum) {
        const int32_t p0 = At(row.param, 0);
        const int32_t name =
            type == T::CollectPoker ? MEventItem::CardNameText(p0) : MEventItem::BoosterNameText(p0);
        if (name == 0) return std::nullopt;
        return VTools::GetLanguageText(row.desc, count, VTools::GetLanguageText(name));
    }
    return VTools::GetLanguageText(row.desc, count);
}

MZuvuNoteChallengeItem::MZuvuNoteChallengeItem(engine::SceneObject* parent,
                                               std::shared_ptr<Farmnote_missionRowData> data, bool isDaily,
                                               std::shared_ptr<MZuvuNoteMissionDynamicData> record)
    : MPoolUIComponent(kTemplateName, parent),
      _missionData(std::move(data)),
      _archiveModule(V::ArchiveModule<MArchiveModule>()),
      _zuvuNotePanel(V::Panel<MZuvuNotePanel>()),
      _record(std::move(record)),
      _isDaily(isDaily) {
    _view = GetView<ZuvuNoteChallengeItemView>();
    if (!_view || !_missionData || !_record) return;
    InitProgress();
    // Needs the bar from InitProgress and must precede InitButtonStatus, which is handed the
    // status read after this step. A counter at 5 of 5 gives a bar of 1, so the challenge is
    // completed during the same fill that chooses its button.
    if (_view->progress_slider && _view->progress_slider->value() >= 1) _record->Complete();
    InitButtonStatus(static_cast<int32_t>(_record->GetTaskStatus()), _isDaily);
    InitDescription();
    MDialogTools::SetText(_view->water_num_label, std::to_string(At(_missionData->reward, 1)));
    // The view is pooled and DoDestroy may have stopped a fade halfway, so the opacity is set
    // afresh for each item.
    if (_view->canvas_group) _view->canvas_group->setAlpha(1);
}

void MZuvuNoteChallengeItem::SetBar(float value) {
    if (_view && _view->progress_slider) _view->progress_slider->setValue(value);
}

void MZuvuNoteChallengeItem::InitProgress() {
    if (!_archiveModule) return;
    const auto& counters = _isDaily ? _archiveModule->_currentZuvuNoteDailyTaskStruct._task_data_list
                                    : _archiveModule->_currentZuvuNoteActiveTaskStruct._task_data_list;
    const auto type = static_cast<T>(_missionData->type);
    int32_t goal = 0;
    // A daily goal comes from the mission row, a season goal from the record. Types without a
    // counter also get a number here, but ProgressLook does not use it for them.
    if (_isDaily) {
        goal = type == T::CollectPoker || type == T::UseItemNum ? At(_missionData->param, 1)
                                                                : At(_missionData->param, 0);
    } else if (const auto* season = dynamic_cast<MZuvuNoteActiveMissionDynamicData*>(_record.get())) {
        goal = season->paramNew();
    }
    // The flag matters only for types without a counter, where no number can tell whether the
    // challenge was met.
    const auto look =
        ProgressLook(*_missionData, counters, goal, _record->isCompleted() || _record->isFinished());
    if (!look) return;
    SetBar(look->bar);
    MDialogTools::SetText(_view->progress_text_label, look->text);
}

void MZuvuNoteChallengeItem::InitDescription() {
    int32_t target = 0;
    // For a daily record the target stays 0, which does no harm because DescriptionCount then
    // reads the row instead.
    if (const auto* season = dynamic_cast<MZuvuNoteActiveMissionDynamicData*>(_record.get()))
        target = season->paramNew();
    if (const auto text = Description(*_missionData, DescriptionCount(*_missionData, _isDaily, target)))
        MDialogTools::SetText(_view->msg_label, *text);
}

// Null without the panel or the named sprite; callers that set the button image then keep the one
// it has.
engine::UiSpritePtr MZuvuNoteChallengeItem::Sprite(const char* name) const {
    engine::Sprite* sprite = _zuvuNotePanel ? _zuvuNotePanel->GetSprite(name) : nullptr;
    return sprite ? sprite->uiSprite() : nullptr;
}

// Adds a click subscription without clearing earlier ones, so it relies on running once per item,
// as the constructor does; a second call would leave two handlers on the button.
void MZuvuNoteChallengeItem::InitButtonStatus(int32_t task_status, bool isDaily) {
    if (!_view || !_view->to_do_button) return;
    engine::Button* button = _view->to_do_button.get();
    const auto look = [&](const char* normal, const char* pressed) {
        if (auto sprite = Sprite(normal); sprite && _view->to_do_image) _view->to_do_image->setSprite(sprite);
        if (pressed != nullptr) {
            button->setTransition(engine::Transition::SpriteSwap);
            button->setPressedSprite(Sprite(pressed));
        }
    };
    switch (static_cast<EZuvuNoteTaskStatus>(task_status)) {
        case EZuvuNoteTaskStatus::Doing:
            look("btn_green_list", "btn_green_list_press");
            button->setInteractable(true);
            MDialogTools::SetLabel(_view->to_do_label, kGoText);
            _clickSubscriptions.emplace_back(button->weak_from_this().lock(), button->onClick,
                                             Click::Bind(this, &MZuvuNoteChallengeItem::OnClickToDo));
            break;
        case EZuvuNoteTaskStatus::Complete:
            look("btn_orange_complete", "btn_orange_complete_press");
            button->setInteractable(true);
            MDialogTools::SetLabel(_view->to_do_label, kClaimText);
            // The daily and the season handler both end in Claim, which works on the record
            // whichever kind it is.
            _clickSubscriptions.emplace_back(
                button->weak_from_this().lock(), button->onClick,
                Click::Bind(this, isDaily ? &MZuvuNoteChallengeItem::OnClickObtainDaily
                                          : &MZuvuNoteChallengeItem::OnClickObtainActive));
            SetBar(1);
            break;
        case EZuvuNoteTaskStatus::Finish:
            look("btn_green_list", nullptr);
            button->setInteractable(false);
            SetBar(1);
            break;
        case EZuvuNoteTaskStatus::None:
            break;
    }
}

void MZuvuNoteChallengeItem::OnClickToDo() {
    MDialogTools::PlayClick();
    const auto ui = V::UIModule();
    if (!ui || !_missionData) return;
    if (_zuvuNotePanel) ui->ClosePanel(_zuvuNotePanel.get());
    const auto type = static_cast<T>(_missionData->type);
    const auto levels = V::Module<MLevelModule>();
    if (type == T::CollectPoker || type == T::GetHalcySeedNum || type == T::Energy) {
        // These count in the Monthly challenge's levels.
        if (levels) {
            // Set before the panels open, so that whatever opening them runs already finds the
            // monthly mode chosen.
            levels->isGoToGame = true;
            levels->e_level = ELevel::MonthlyLevels;
        }
        if (MPanelSlots::gameBackground) ui->OpenPanel(*MPanelSlots::gameBackground);
        ui->OpenPanel<MLoadingPanel>();
    } else if (type == T::WatchAd) {
        ui->OpenPanel(MHomeScreen::TaskPanelType());
    } else {
        if (levels) levels->JudgeLevelMode();
        MDialogTools::PlayClick();
        if (MPanelSlots::gameEntry) ui->OpenPanel(*MPanelSlots::gameEntry);
    }
}

void MZuvuNoteChallengeItem::OnClickObtainDaily() {
    Claim();
}

void MZuvuNoteChallengeItem::OnClickObtainActive() {
    Claim();
}

void MZuvuNoteChallengeItem::Claim() {
    // Entry 0 is the item and entry 1 the amount. A shorter list grants nothing and leaves the
    // record unfinished.
    if (!_archiveModule || !_missionData || !_record || _missionData->reward.size() < 2) return;
    // The record decides, not the button: a click that arrives in any other state grants nothing.
    if (!_record->isCompleted()) return;
    _archiveModule->ModifyItemNum(_missionData->reward[0], _missionData->reward[1], false);
    if (const auto statistics = V::Module<MStatisticsModule>())
        statistics->SendResourceEvent("farmnote_mission", std::to_string(_missionData->key),
                                      static_cast<int32_t>(EItem::WATER_DROPS), _missionData->reward[1], {});
    _record->Finish();
    if (_view && _view->to_do_button) {
        if (auto sprite = Sprite("btn_green_list"); sprite && _view->to_do_image)
            _view->to_do_image->setSprite(sprite);
        _view->to_do_button->setInteractable(false);
    }
    SetBar(0);
    if (_zuvuNotePanel) {
        // The water animation starts at the row's icon, or at the zero vector when the view has
        // none.
        const engine::Vector3 from =
            _view && _view->icon_rect ? _view->icon_rect->position() : engine::Vector3();
        _zuvuNotePanel->ObtainWaterAnim(this, from);
        _zuvuNotePanel->SetChallengeButtonWarn();
    }
}

void MZuvuNoteChallengeItem::OnClickDownPerformance(engine::SceneObject* obj) {
    if (obj != nullptr) obj->transform()->setLocalScale(engine::Vector3::one() * 0.9f);
}

// Goes back to a scale of exactly 1, not to the scale before the press, so it suits objects that
// normally stand at 1.
void MZuvuNoteChallengeItem::OnClickUpPerformance(engine::SceneObject* obj) {
    if (obj != nullptr) obj->transform()->setLocalScale(engine::Vector3::one());
}

void MZuvuNoteChallengeItem::DoDestroy() {
    // The pooled view goes on to another item: its button must not call this one.
    _clickSubscriptions.clear();
    // Tweens are killed while the view's pointers still hold, before _view is cleared and the base
    // class runs; one left running would go on animating the view under its next item.
    if (engine::RectTransform* rect = recttransform()) engine::Tweens::Kill(rect);
    if (_view && _view->canvas_group) engine::Tweens::Kill(_view->canvas_group.get());
    _view = nullptr;
    _zuvuNotePanel = nullptr;
    MPoolUIComponent::DoDestroy();
}

}  // namespace Lurix
