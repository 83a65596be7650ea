// The pass screen.
#include "game/farmnote/panels/MZuvuNotePanel.h"

#include <algorithm>
#include <charconv>

#include "engine/anim/Tweens.h"
#include "engine/assets/AssetTypes.h"
#include "engine/time/Time.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/V.h"
#include "framework/core/VTools.h"
#include "framework/ui/VEventTriggerListener.h"
#include "framework/ui/VUIModule.h"
#include "game/base/EItem.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MTools.h"
#include "game/base/MUIModule.h"
#include "game/farmnote/MZuvuNoteModule.h"
#include "game/farmnote/ZuvuNoteTime.h"
#include "game/farmnote/panels/MZuvuNoteChallengeItem.h"
#include "game/farmnote/panels/MZuvuNoteExpertSalePanel.h"
#include "game/farmnote/panels/MZuvuNoteRewardItem.h"
#include "game/farmnote/panels/MZuvuNoteRewardProgress.h"
#include "game/farmnote/panels/MZuvuNoteWaterItem.h"
#include "game/farmnote/tables/FarmnoteSheetData.h"
#include "game/monetisation/AndroidPaySDk.h"
#include "game/monetisation/HalcyAndroidSDK.h"
#include "game/monetisation/HalcySingleton.h"
#include "game/monetisation/MIntestitialAdModule.h"
#include "game/shell/panels/MDialogTools.h"

namespace Lurix {

// Runs the pass screen: three tabs over one view, two countdown sets and the claim animation. Open
// refreshes the modules, starts on the rewards tab and subscribes to purchase results; DoUpdate
// then polls the clock, rebuilds the challenges for a new day and leaves when the pass has ended.
// Reward pieces are thrown away at each tab change and built again on the rewards tab, whereas
// challenge items stay until the day changes or the panel closes. The water count on screen lives
// in _item_old_num, which may lag behind the archive until RollItemNum catches up.
ENGINE_TYPE_DEFINE(MZuvuNotePanel, "Lurix.MZuvuNotePanel")

namespace {

using Result = engine::Delegate<void(const std::string&, int32_t)>;

HalcyAndroidSDK& Receiver() {
    return HalcySingleton<HalcyAndroidSDK>::Instance();
}

// The pass's texts.
constexpr int32_t kBuyText = 104011;
constexpr int32_t kUnlockRewardText = 104012;
constexpr int32_t kDailyTitleText = 104013;
constexpr int32_t kActiveTitleText = 104014;
constexpr int32_t kDailyRefreshText = 104017;
constexpr int32_t kWindowText = 104018;
constexpr int32_t kActiveRefreshText = 104019;
constexpr int32_t kChallengesText = 104003;
constexpr int32_t kRewardsText = 104004;
constexpr int32_t kPerksText = 104005;
constexpr int32_t kUnlockDescriptionText = 104027;
// The track's content: a lead before the first step and a margin after the last.
constexpr float kTrackLead = 510;
constexpr float kTrackTail = 60;
// The gap between two rows that FitList counts into the height of a challenge list.
constexpr float kListSpacing = 8;

// Adds handlers to the button's listener without removing earlier ones, so it must run once per
// button; DoStart's _started flag sees to that. The second scale is where the button stays after
// release: the close button goes to 0.75 while pressed and rests at 0.8, the tabs go to 0.95 and
// rest at 1.
void PressFeedback(const engine::Handle<engine::Button>& button, float down, float up) {
    if (!button) return;
    auto* listener = VEventTriggerListener::Get(button->sceneObject());
    listener->onDown += [down](engine::SceneObject* pressed) {
        if (pressed != nullptr) pressed->transform()->setLocalScale({down, down, 1});
    };
    listener->onUp += [up](engine::SceneObject* pressed) {
        if (pressed != nullptr) pressed->transform()->setLocalScale({up, up, 1});
    };
}

void Rebuild(engine::RectTransform* rect) {
    if (rect != nullptr) engine::LayoutGroup::RebuildNow(rect);
}

// A vertical list's content as tall as its rows, so that its scroll view stops at the last one.
void FitList(engine::RectTransform* content, size_t rows) {
    if (content == nullptr || rows == 0) return;
    // Gaps lie between rows, one fewer than the rows: three rows need 3 * 150 + 2 * 8 = 466. Zero
    // rows return above, which also keeps the unsigned rows - 1 from wrapping round; the content
    // then keeps its former height.
    const float height = 150.0f * static_cast<float>(rows) + kListSpacing * static_cast<float>(rows - 1);
    content->setSizeDelta({content->sizeDelta().x, height});
    Rebuild(content);
}

}  // namespace

MZuvuNotePanel::MZuvuNotePanel() : MPanel("zuvu_note_panel") {}

std::string MZuvuNotePanel::PerkText(float share) {
    char text[32];
    // Seven significant digits cut off the noise of widening a float to double, and the general
    // format drops trailing zeros: 0.15f becomes roughly 15.0000006 and prints as 15, while 0.125f
    // prints as 12.5.
    const auto result = std::to_chars(text, text + sizeof text, static_cast<double>(share) * 100.0,
                                      std::chars_format::general, 7);
    return std::string(text, result.ptr) + "<b>%</b>";
}

void MZuvuNotePanel::DoStart() {
    MPanel::DoStart();
    _archiveModule = V::ArchiveModule<MArchiveModule>();
    _zuvuNoteModule = V::Module<MZuvuNoteModule>();
    _intestitialAdModule = V::Module<MIntestitialAdModule>();
    ZuvuNoteView* built = GetView<ZuvuNoteView>();
    // The modules above are fetched at each call, but the binding below happens once. Without a
    // view the flag stays false, so that a later call can still bind.
    if (built == nullptr || _started) return;
    _started = true;
    _view = built;
    ZuvuNoteView& v = *_view;
    MDialogTools::OnClick(v.close_button, this, &MZuvuNotePanel::OnClickCloseButton);
    MDialogTools::OnClick(v.buy_expert_button, this, &MZuvuNotePanel::OnClickBuyButton);
    MDialogTools::OnClick(v.challenge_btn_button, this, &MZuvuNotePanel::OnClickTaskButton);
    MDialogTools::OnClick(v.reward_btn_button, this, &MZuvuNotePanel::OnClickRewardButton);
    MDialogTools::OnClick(v.perks_btn_button, this, &MZuvuNotePanel::OnClickPerksButton);
    PressFeedback(v.close_button, 0.75f, 0.8f);
    for (const auto* tab : {&v.challenge_btn_button, &v.reward_btn_button, &v.perks_btn_button})
        PressFeedback(*tab, 0.95f, 1.0f);
    // The reward track scrolls sideways and the two challenge lists, set up below, scroll up and
    // down; each scroller has its other axis switched off.
    if (v.scroll_gift_rect_scroller) {
        v.scroll_gift_rect_scroller->setContent(v.content_gift_rect.get());
        v.scroll_gift_rect_scroller->setVertical(false);
    }
    const auto vertical = [](engine::ScrollView* scroller, engine::RectTransform* content) {
        if (scroller == nullptr) return;
        scroller->setContent(content);
        scroller->setHorizontal(false);
    };
    vertical(v.scroll_daily_scroller.get(), v.content_daily_rect.get());
    vertical(v.scroll_active_scroller.get(), v.content_active_rect.get());
}

// Adds the components that the tabs and the claim create later to the base class's list, so that
// they are requested together with the panel. Template names come from the item classes themselves
// and follow a change made there.
std::vector<std::string> MZuvuNotePanel::PreLoadComponents(const VArgs& args) {
    std::vector<std::string> list = MPanel::PreLoadComponents(args);
    for (const char* name :
         {"effect_fly_ticket", MZuvuNoteChallengeItem::kTemplateName, MZuvuNoteRewardItem::kTemplateName,
          MZuvuNoteWaterItem::kTemplateName, MZuvuNoteRewardProgressLeft::kTemplateName,
          MZuvuNoteRewardProgressMiddle::kTemplateName, MZuvuNoteRewardProgressRight::kTemplateName,
          "item_component"})
        list.push_back(MUIModule::GetUIAssetShortPath(name, EUIAsset::Component));
    return list;
}

void MZuvuNotePanel::Open(bool direct, const VArgs& args) {
    MPanel::Open(direct, args);
    MDialogTools::CloseHome();
    _archiveModule = V::ArchiveModule<MArchiveModule>();
    _zuvuNoteModule = V::Module<MZuvuNoteModule>();
    // A time-out noted during an earlier showing must not close the panel at the first check of
    // this one.
    isTimeOut = false;
    if (!_archiveModule || !_view) return;
    // Taken before a tab is built, because InitPanel writes this number to the label and the
    // slider, and RollItemNum later starts rolling from it.
    _item_old_num = _archiveModule->GetItemNum(EItem::WATER_DROPS);
    const bool paid = _archiveModule->isBumperDoredoz();
    MDialogTools::Show(_view->top_frame_common_rect, !paid);
    MDialogTools::Show(_view->top_frame_expert_rect, paid);
    if (engine::Sprite* book = GetSprite(paid ? "img_expert_book" : "img_novice_book");
        book && _view->frame_bg_image)
        _view->frame_bg_image->setSprite(book->uiSprite());
    // Goes through the click handler, so opening the panel takes the same path as pressing the
    // rewards tab, click sound included.
    OnClickRewardButton();
    UpdateLanguage();
    SetChallengeButtonWarn();
    SetRewardButtonWarn();
    UpdateCountdowns();
    // Seeing the pass answers the badge's new-challenge mark (not the claim marks), also for a
    // chapter the countdowns above have just unlocked.
    _archiveModule->setIsZuvuNoteNewTask(false);
    // The store bridge lives as long as the process; held here, the handler goes with the panel.
    if (!_purchaseSubscription.active())
        _purchaseSubscription =
            engine::Subscription(Receiver().CallBack, Result::Bind(this, &MZuvuNotePanel::OnPurchaseResult));
}

void MZuvuNotePanel::Opened() {
    MPanel::Opened();
    if (!_view) return;
    for (MPatricleMask* mask :
         {_view->scroll_daily_mpatriclemask.get(), _view->scroll_active_mpatriclemask.get(),
          _view->scroll_gift_rect_mpatriclemask.get()}) {
        // Covers all three scroll areas, also the two challenge lists, whose tab is not the one
        // showing when the panel opens.
        if (mask != nullptr) mask->UpdateClipRect();
    }
}

void MZuvuNotePanel::UpdateLanguage() {
    if (!_view) return;
    ZuvuNoteView& v = *_view;
    MDialogTools::SetLabel(v.buy_expert_text_label, kBuyText);
    MDialogTools::SetLabel(v.unlock_reward_label, kUnlockRewardText);
    MDialogTools::SetLabel(v.daily_challenge_text_label, kDailyTitleText);
    MDialogTools::SetLabel(v.daily_refresh_in_label, kDailyRefreshText);
    MDialogTools::SetLabel(v.active_challenge_text_label, kActiveTitleText);
    MDialogTools::SetLabel(v.active_refresh_in_label, kActiveRefreshText);
    MDialogTools::SetLabel(v.zuvu_note_timing_label, kWindowText);
    MDialogTools::SetLabel(v.challenge_text_label, kChallengesText);
    MDialogTools::SetLabel(v.reward_text_label, kRewardsText);
    MDialogTools::SetLabel(v.perks_text_label, kPerksText);
    MDialogTools::SetLabel(v.perk_expert_label, 104021);
    MDialogTools::SetLabel(v.perk_expert_des_label, 104022);
    MDialogTools::SetLabel(v.perk_energetic_label, 104023);
    MDialogTools::SetLabel(v.perk_energetic_des_label, 104024);
    MDialogTools::SetLabel(v.perk_offers_label, 104025);
    MDialogTools::SetLabel(v.perk_offers_des_label, 104026);
    MDialogTools::SetLabel(v.unlock_des_label, kUnlockDescriptionText);
    // Depends on the paid state and not just on the language; without an archive the novice text
    // is used.
    MDialogTools::SetLabel(v.novice_expert_text_label,
                           _archiveModule && _archiveModule->isBumperDoredoz() ? kExpertText : kNoviceText);
}

// --- tabs ---

void MZuvuNotePanel::ShowTab(ETab tab) {
    MDialogTools::PlayClick();
    // Must come before InitRewardPanel, which appends to its lists: leftovers would double the
    // track and upset the count by which it finds the last row. Challenge items are left alone,
    // because InitPanel reuses them.
    DestroyRewardItem();
    _tab = tab;
    ZuvuNoteView& v = *_view;
    MDialogTools::Show(v.reward_layout_rect, tab == ETab::Rewards);
    MDialogTools::Show(v.tasks_layout_rect, tab == ETab::Challenges);
    MDialogTools::Show(v.perk_layout_rect, tab == ETab::Perks);
    const std::pair<engine::Image*, ETab> tabs[] = {{v.reward_btn_image.get(), ETab::Rewards},
                                                    {v.challenge_btn_image.get(), ETab::Challenges},
                                                    {v.perks_btn_image.get(), ETab::Perks}};
    // The chosen tab gets the first bookmark sprite and the other two the second. A missing image
    // or sprite leaves that tab's picture as it was.
    for (const auto& [image, which] : tabs) {
        engine::Sprite* sprite = GetSprite(which == tab ? "btn_bookmark_1" : "btn_bookmark_2");
        if (image != nullptr && sprite != nullptr) image->setSprite(sprite->uiSprite());
    }
}

void MZuvuNotePanel::OnClickRewardButton() {
    if (!_view) return;
    // The order matters: ShowTab clears the old pieces, InitRewardPanel zeroes the count of
    // reached steps and builds the new ones, and UpdateRewardScroll reads that count afterwards.
    ShowTab(ETab::Rewards);
    InitRewardPanel();
    UpdateRewardScroll();
}

void MZuvuNotePanel::OnClickTaskButton() {
    if (!_view) return;
    // DoUpdate calls this handler too, so a new day's set brings the player to the challenges from
    // whichever tab was open.
    ShowTab(ETab::Challenges);
    // After the last chapter there is nothing to count down to.
    if (_zuvuNoteModule && _zuvuNoteModule->CountDownActiveRefreshTime() < 0) {
        MDialogTools::Show(_view->active_refresh_time_label, false);
        MDialogTools::Show(_view->active_refresh_in_label, false);
    }
    InitPanel();
}

void MZuvuNotePanel::OnClickPerksButton() {
    if (!_view) return;
    ShowTab(ETab::Perks);
    InitPerkText();
    UpdateLanguage();
}

// --- the challenge lists ---

void MZuvuNotePanel::Track(const std::shared_ptr<MPoolUIComponent>& item) {
    // An item put on this list has to be taken off before it is destroyed, as
    // DestroyChallengeItems does for the challenges and Close for the water drops.
    AddToDirveList(item);
}

void MZuvuNotePanel::InitPanel() {
    // A filled list means that the tab has been built already, and returning to it keeps the
    // items. To show new records, call DestroyChallengeItems first.
    if (!_view || !_archiveModule || !_zuvuNoteModule || !_zuvuNoteChallengeItemList.empty()) return;
    // One empty set is enough to have the module set up the pass before the records are read.
    if (_archiveModule->zuvuNoteDailyTaskData.dynamicDataList.empty() ||
        _archiveModule->zuvuNoteActiveTaskData.dynamicDataList.empty())
        _zuvuNoteModule->InitZuvuNote();
    const auto build = [this](auto& records, engine::RectTransform* parent, bool isDaily) {
        std::vector<std::shared_ptr<MZuvuNoteMissionDynamicData>> shown;
        for (const auto& record : records) {
            // Finished records and those without a table row get no item, so the list can be
            // shorter than the records. The records themselves stay untouched, as sorting works on
            // this copy.
            if (record && !record->isFinished() && record->row()) shown.push_back(record);
        }
        // Completed first, then those in progress.
        std::stable_sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) {
            // Sorts by falling status value, which relies on completed being the higher number.
            // Being stable, it keeps the archive's order among equals: A, B, C, D with statuses 0,
            // 1, 0, 1 come out as B, D, A, C.
            return static_cast<int32_t>(a->GetTaskStatus()) > static_cast<int32_t>(b->GetTaskStatus());
        });
        for (const auto& record : shown) {
            auto item = std::make_shared<MZuvuNoteChallengeItem>(parent ? parent->sceneObject() : nullptr,
                                                                 record->row(), isDaily, record);
            _zuvuNoteChallengeItemList.push_back(item);
            Track(item);
        }
        FitList(parent, shown.size());
    };
    build(_archiveModule->zuvuNoteDailyTaskData.dynamicDataList, _view->content_daily_rect.get(), true);
    build(_archiveModule->zuvuNoteActiveTaskData.dynamicDataList, _view->content_active_rect.get(), false);
    // Shows the remembered count and not the archive's current one, so that label, slider and the
    // next roll all start from the same number.
    MDialogTools::SetText(_view->water_progress_cur_num_label, std::to_string(_item_old_num));
    SetWaterSlider();
}

void MZuvuNotePanel::SetWaterSlider() {
    // The caller must have checked _view. The last row's progress stands for a full bar: 150 drops
    // against 600 give 0.25. An empty table, a null last row or a goal of zero or less leaves the
    // slider as it is, which also rules out dividing by zero.
    const auto& rows = V::SheetData<Farmnote_rewardsSheetData>()->rows();
    if (!_view->water_progress_slider || rows.empty() || !rows.back() || rows.back()->progress <= 0) return;
    _view->water_progress_slider->setValue(static_cast<float>(_item_old_num) /
                                           static_cast<float>(rows.back()->progress));
}

void MZuvuNotePanel::DestroyChallengeItems() {
    std::vector<std::shared_ptr<VLogic>> listed(_zuvuNoteChallengeItemList.begin(),
                                                _zuvuNoteChallengeItemList.end());
    // Off the drive list first, so that the panel no longer drives an item once it is destroyed.
    // Clearing the list at the end is what lets InitPanel build again.
    RemoveFromDirveList(listed, false, false);
    for (const auto& item : _zuvuNoteChallengeItemList) {
        if (item && !item->isDestroyed()) item->DoDestroy();
    }
    _zuvuNoteChallengeItemList.clear();
}

// --- the reward track ---

void MZuvuNotePanel::InitRewardPanel() {
    if (!_view || !_zuvuNoteModule) return;
    // Starts from zero at each build; otherwise steps counted for an earlier track would push the
    // scroll position too far.
    _zuvuNoteModule->reload_complete_progress_num = 0;
    const auto& rows = V::SheetData<Farmnote_rewardsSheetData>()->rows();
    engine::SceneObject* bar =
        _view->progress_content_rect ? _view->progress_content_rect->sceneObject() : nullptr;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i]) continue;
        // The first row makes the left end, the last the right end and the others the middle. The
        // last row is known by the middles already made: with five rows, indexes 1 to 3 fill the
        // middle list and index 4 finds 5 == 3 + 2. Two rows make both ends and no middle, a
        // single row just the left end.
        if (i == 0) {
            _zuvuNoteRewardProgressLeft = std::make_shared<MZuvuNoteRewardProgressLeft>(bar, rows[i]);
        } else if (rows.size() == _zuvuNoteProgressMiddleList.size() + 2) {
            _zuvuNoteRewardProgressRight = std::make_shared<MZuvuNoteRewardProgressRight>(bar, rows[i]);
        } else {
            _zuvuNoteProgressMiddleList.push_back(
                std::make_shared<MZuvuNoteRewardProgressMiddle>(bar, rows[i]));
        }
    }
    engine::SceneObject* low =
        _view->content_gift_low_rect ? _view->content_gift_low_rect->sceneObject() : nullptr;
    engine::SceneObject* high =
        _view->content_gift_high_rect ? _view->content_gift_high_rect->sceneObject() : nullptr;
    for (const auto& row : rows) {
        if (!row) continue;
        // Each row yields two items, one per line, so the list alternates between low and high.
        _zuvuNoteRewardItemList.push_back(std::make_shared<MZuvuNoteRewardItem>(low, row, false));
        _zuvuNoteRewardItemList.push_back(std::make_shared<MZuvuNoteRewardItem>(high, row, true));
    }
    const float width = kStepWidth * static_cast<float>(rows.size());
    for (engine::RectTransform* line :
         {_view->progress_content_rect.get(), _view->content_gift_low_rect.get(),
          _view->content_gift_high_rect.get()}) {
        if (line == nullptr) continue;
        // Bar and both reward lines get the same width, one step per row, which keeps a reward in
        // line with its step. The layout is rebuilt after the resize so that it uses the new
        // width.
        line->setSizeDelta({width, line->sizeDelta().y});
        Rebuild(line);
    }
    if (engine::RectTransform* content = _view->content_gift_rect.get())
        content->setSizeDelta({kTrackLead + width + kTrackTail, content->sizeDelta().y});
}

void MZuvuNotePanel::UpdateRewardScroll() {
    if (!_view || !_zuvuNoteModule || !_view->content_gift_rect) return;
    const int32_t reached = _zuvuNoteModule->reload_complete_progress_num;
    // With few steps reached the track keeps its position and its dragging is not interrupted.
    if (reached < kScrollFromSteps) return;
    engine::RectTransform* content = _view->content_gift_rect.get();
    content->setAnchoredPosition({ScrollX(reached), content->anchoredPosition().y});
    engine::ScrollView* scroller = _view->scroll_gift_rect_scroller.get();
    if (scroller == nullptr) return;
    // The jump first; dragging comes back once it has been drawn.
    scroller->setHorizontal(false);
    // The call fires half a second later, when the view may be gone; the handle lets it notice
    // that, where a raw pointer would dangle.
    engine::Handle<engine::ScrollView> held(scroller);
    auto call = engine::Tweens::DelayedCall(
        0.5f,
        [held] {
            if (held) held->setHorizontal(true);
        },
        true);
    // Tied to the scene object that DoDestroy passes to Kill.
    if (sceneobject()) call->SetTarget(sceneobject());
}

void MZuvuNotePanel::DestroyRewardItem() {
    std::vector<std::shared_ptr<MPoolUIComponent>> pieces(_zuvuNoteProgressMiddleList.begin(),
                                                          _zuvuNoteProgressMiddleList.end());
    // Either end may be null, before the first build or with a short table, hence the check in the
    // loop. These pieces were never given to Track, so no drive list has to be cleaned here.
    pieces.push_back(_zuvuNoteRewardProgressLeft);
    pieces.push_back(_zuvuNoteRewardProgressRight);
    pieces.insert(pieces.end(), _zuvuNoteRewardItemList.begin(), _zuvuNoteRewardItemList.end());
    for (const auto& piece : pieces) {
        if (piece && !piece->isDestroyed()) piece->DoDestroy();
    }
    _zuvuNoteProgressMiddleList.clear();
    _zuvuNoteRewardItemList.clear();
    _zuvuNoteRewardProgressLeft = nullptr;
    _zuvuNoteRewardProgressRight = nullptr;
}

// --- the perks ---

void MZuvuNotePanel::InitPerkText() {
    if (!_view || !_archiveModule) return;
    ZuvuNoteView& v = *_view;
    // Runs parallel to the items table below: the label at index i reads the items at index i, so
    // both must change together.
    const std::vector<engine::Text*> labels = {
        v.perk_expert_is_unlock_label.get(), v.perk_energetic_is_unlock_label.get(),
        v.perk_offers_back_is_unlock_label.get(), v.perk_offers_add_five_is_unlock_label.get(),
        v.perk_offers_wild_is_unlock_label.get()};
    for (engine::Text* label : labels) {
        if (label != nullptr) label->sceneObject()->SetActive(true);
    }
    const bool paid = _archiveModule->isBumperDoredoz();
    MDialogTools::SetLabel(v.novice_expert_text_label, paid ? kExpertText : kNoviceText);
    // Per label the perk items it reads; a later item owned wins over an earlier one.
    const std::vector<std::vector<int32_t>> items = {
        {static_cast<int32_t>(EItem::DOREDOZ_MASTER1), static_cast<int32_t>(EItem::DOREDOZ_MASTER2)},
        {static_cast<int32_t>(EItem::ENERGETIC1), static_cast<int32_t>(EItem::ENERGETIC2)},
        {static_cast<int32_t>(EItem::UNDO_REDUCE)},
        {static_cast<int32_t>(EItem::FIVE_REDUCE)},
        {static_cast<int32_t>(EItem::WILD_REDUCE)}};
    for (size_t i = 0; i < labels.size(); ++i) {
        if (labels[i] == nullptr) continue;
        // Without the paid tier the locked text wins, even if the archive holds perk items.
        if (!paid) {
            labels[i]->setText(VTools::GetLanguageText(kLockedText));
            continue;
        }
        std::string text = VTools::GetLanguageText(kNotOwnedText);
        // Values replace one another and are not added up: owning both items of a label with
        // shares 0.1 and 0.2 shows 20, not 30. With none owned the text set above remains.
        for (const int32_t item : items[i]) {
            if (_archiveModule->GetItemNum(item) > 0 && _zuvuNoteModule)
                text = PerkText(_zuvuNoteModule->GetPerkNum(item));
        }
        labels[i]->setText(text);
    }
}

// --- the claim ---

void MZuvuNotePanel::ObtainWaterAnim(MZuvuNoteChallengeItem* item, const engine::Vector3& start) {
    engine::RectTransform* panelRect = rectTransform();
    if (_view && panelRect && _view->water_progress_icon_rect) {
        engine::Camera* cam = camera();
        engine::Vector2 from;
        engine::Vector2 to;
        // Both ends go from world to screen to the panel's local space, because the drop becomes a
        // child of the panel. If either conversion fails there is no drop, but the item below
        // still leaves.
        const engine::Vector2 startScreen = engine::RectUtility::WorldToScreen(cam, start);
        const engine::Vector2 endScreen =
            engine::RectUtility::WorldToScreen(cam, _view->water_progress_icon_rect->position());
        if (engine::RectUtility::ScreenToLocal(*panelRect, startScreen, cam, from) &&
            engine::RectUtility::ScreenToLocal(*panelRect, endScreen, cam, to)) {
            auto drop =
                std::make_shared<MZuvuNoteWaterItem>(panelRect->sceneObject(), from, to, kFlightSeconds);
            // Kept so that Close can destroy a drop that is still in flight.
            _waterItems.push_back(drop);
            Track(drop);
        }
    }
    if (item == nullptr || item->recttransform() == nullptr) return;
    engine::RectTransform* rect = item->recttransform();
    // The item slides 200 units to the left while it fades. It is merely hidden afterwards and
    // stays in the challenge list until DestroyChallengeItems.
    engine::Tweens::LocalMoveX(rect, rect->localPosition().x - 200.0f, kClaimSeconds);
    // The tween's end can come after the item was destroyed, so the callback holds a handle to the
    // object and tests it.
    engine::Handle<engine::SceneObject> object(item->sceneobject());
    const auto hide = [object] {
        if (object) object->SetActive(false);
    };
    if (item->view() && item->view()->canvas_group) {
        engine::UiTweens::Fade(item->view()->canvas_group.get(), 0.0f, kClaimSeconds)->OnComplete(hide);
    } else {
        // Without a canvas group there is nothing to fade; the item disappears after the same
        // time.
        engine::Tweens::DelayedCall(kClaimSeconds, hide);
    }
}

void MZuvuNotePanel::RollItemNum() {
    if (!_view || !_archiveModule) return;
    const int32_t now = _archiveModule->GetItemNum(EItem::WATER_DROPS);
    // From 120 to 150 the label rolls over a difference of 30 in half a second. An unchanged count
    // starts no roll, so repeated calls do no harm.
    if (now != _item_old_num && _view->water_progress_cur_num_label)
        MTools::CoinTextRollAnim(_view->water_progress_cur_num_label.get(), _item_old_num, now, 0.5f,
                                 std::abs(now - _item_old_num));
    _item_old_num = now;
}

void MZuvuNotePanel::SetChallengeButtonWarn() {
    // Without the module the mark is hidden, not left in its last state.
    if (_view)
        MDialogTools::Show(_view->challenge_warn_image,
                           _zuvuNoteModule && _zuvuNoteModule->IsMissionComplete());
}

void MZuvuNotePanel::SetRewardButtonWarn() {
    if (_view)
        MDialogTools::Show(_view->reward_warn_image, _zuvuNoteModule && _zuvuNoteModule->IsRewardAvailable());
}

// --- the clock ---

void MZuvuNotePanel::DoUpdate() {
    MPanel::DoUpdate();
    if (!isOpened() || !_view || engine::Time::frameCount() % kCheckFrames != 0) return;
    const auto note = V::Module<MZuvuNoteModule>();
    if (!note) return;
    // The end of the pass is noted first, as it stops the daily set from being renewed below for a
    // screen that is about to close.
    if (!note->zuvuNoteIsOpen()) isTimeOut = true;
    UpdateCountdowns();
    if (!isTimeOut && note->InitDailyTask()) {
        // A new day's set: the challenges tab shows it.
        DestroyChallengeItems();
        // Works only after the items are destroyed, since InitPanel returns early on a filled
        // list.
        OnClickTaskButton();
    }
    if (isTimeOut) {
        // Cleared before leaving, so that one time-out closes the panel once.
        isTimeOut = false;
        LeaveToHome();
    }
}

void MZuvuNotePanel::UpdateCountdowns() {
    const auto note = V::Module<MZuvuNoteModule>();
    if (!note || !_view) return;
    // Once the pass is closed its own label keeps the last text, while the other two are still
    // written.
    if (note->zuvuNoteIsOpen())
        MDialogTools::SetText(_view->zuvu_note_refresh_time_label,
                              ZuvuNoteCountdownText(std::max(note->RemainingTime(), 0)));
    // The time is negative after the last chapter, as OnClickTaskButton tests; it is raised to
    // zero before it becomes text.
    MDialogTools::SetText(_view->active_refresh_time_label,
                          ZuvuNoteCountdownText(std::max(note->CountDownActiveRefreshTime(), 0)));
    MDialogTools::SetText(_view->daily_refresh_time_label,
                          ZuvuNoteCountdownText(note->GetDailyTaskRefreshTime()));
}

// --- the way out ---

void MZuvuNotePanel::OnClickCloseButton() {
    MDialogTools::PlayClick();
    LeaveToHome();
}

void MZuvuNotePanel::LeaveToHome() {
    // Brings back the home screen that Open closed. The button handler and the time-out share this
    // path.
    if (const auto ui = V::UIModule()) ui->ClosePanel(this);
    MDialogTools::OpenHome(false);
}

void MZuvuNotePanel::OnClickBuyButton() {
    const auto ui = V::UIModule();
    if (!ui) return;
    // Home stays closed here, because the offer opens this screen again when it closes.
    ui->OpenPanel<MZuvuNoteExpertSalePanel>();
    ui->ClosePanel(this);
}

void MZuvuNotePanel::OnPurchaseResult(const std::string& result, int32_t key) {
    // A success needs no action from this screen; any other text is reported as a failed purchase.
    if (result != "true") AndroidPaySDk::ReportFailedPurchase(key);
}

void MZuvuNotePanel::StopListening() {
    _purchaseSubscription.Reset();
}

void MZuvuNotePanel::Close(bool direct, bool releaseAtlasWhenClosed) {
    // The panel's children and its subscription go before the base class closes the panel. The
    // cleanup empties its lists, so DoDestroy can run it again without destroying an item twice.
    DestroyChallengeItems();
    DestroyRewardItem();
    std::vector<std::shared_ptr<VLogic>> drops(_waterItems.begin(), _waterItems.end());
    RemoveFromDirveList(drops, false, false);
    for (const auto& drop : _waterItems) {
        if (drop && !drop->isDestroyed()) drop->DoDestroy();
    }
    _waterItems.clear();
    StopListening();
    if (const auto note = V::Module<MZuvuNoteModule>()) note->SendProgressEvent();
    MPanel::Close(direct, releaseAtlasWhenClosed);
}

void MZuvuNotePanel::DoDestroy() {
    StopListening();
    DestroyChallengeItems();
    DestroyRewardItem();
    // Stops the delayed call of UpdateRewardScroll if it is still pending. It comes before the
    // base class's DoDestroy, while the scene object that serves as target can still be asked for.
    if (sceneobject()) engine::Tweens::Kill(sceneobject());
    MPanel::DoDestroy();
}

}  // namespace Lurix
