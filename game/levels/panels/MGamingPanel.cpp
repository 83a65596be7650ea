// The in-play screen.
#include "game/levels/panels/MGamingPanel.h"

#include <algorithm>
#include <string>

#include "engine/anim/Tweens.h"
#include "engine/assets/AssetTypes.h"
#include "engine/device/Analytics.h"
#include "engine/time/Time.h"
#include "engine/ui/Input.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/V.h"
#include "framework/core/VTools.h"
#include "framework/data/VSheetDataPool.h"
#include "framework/resources/VAudioModule.h"
#include "framework/ui/VEventTriggerListener.h"
#include "framework/ui/VUIModule.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MDefine.h"
#include "game/base/MGuideDesign.h"
#include "game/base/MGuideOverlay.h"
#include "game/base/MHomeScreen.h"
#include "game/base/MLevelModule.h"
#include "game/base/MOpenModule.h"
#include "game/base/MStatisticsModule.h"
#include "game/base/MTools.h"
#include "game/base/SoundKey.h"
#include "game/base/tables/ComboSheetData.h"
#include "game/base/tables/ItemSheetData.h"
#include "game/base/tables/LevelSheetData.h"
#include "game/events/panels/MActivityWinFailPanel.h"
#include "game/levels/panels/MBalanceLossPanel.h"
#include "game/levels/panels/MChangeLayoutPanel.h"
#include "game/levels/panels/MGameExitPanel.h"
#include "game/levels/panels/MPlayPanel.h"
#include "game/monetisation/MIncentiveVideoModule.h"
#include "game/play/MGamingScene.h"
#include "game/play/MPlayGame.h"
#include "game/play/effects/ComboItem.h"
#include "game/rewards/MLotteryModule.h"
#include "game/rewards/MToolBasketModule.h"
#include "game/rewards/panels/MSevenDayLoginPanel.h"
#include "game/shell/panels/PanelTools.h"

namespace Lurix {

// Shows the state of the running play around the board and passes the player's taps on. Open
// slides the widgets in, sets each one from the play and the archive, and then subscribes to their
// events; from there the On...Change handlers keep coins, combo bar and buttons up to date until
// Close unsubscribes. The combo bar belongs to the board screen and is reached through _playView,
// which Open fetches. The play is looked up through MPlayGame::current() wherever it is needed,
// and most steps are skipped when there is none.
ENGINE_TYPE_DEFINE(MGamingPanel, "Lurix.MGamingPanel")

namespace {

// The rules and the level scene know this screen and the board screen under it only through
// these: the loaded in-play screen, and the closing of both with the scene.
[[maybe_unused]] const bool kPlayScreen = [] {
    // This runs during static initialisation, when the modules may not exist yet, so the hooks
    // look up the UI module when called and not here.
    MPlayScreen::find = []() -> MPlayScreen* {
        const auto ui = V::UIModule();
        return ui ? ui->GetPanel<MGamingPanel>().get() : nullptr;
    };
    MGamingScene::closeScreens = [] {
        if (const auto ui = V::UIModule()) {
            ui->ClosePanel<MGamingPanel>(true);
            ui->ClosePanel<MPlayPanel>(true);
        }
    };
    return true;
}();

constexpr int32_t kTitleText = 100601;
constexpr int32_t kEndGameText = 100602;
constexpr int32_t kAddThreeText = 100608;
constexpr int32_t kProgressText = 103061;
constexpr int32_t kFirstComboKey = 10001;
constexpr int32_t kAddThreeVideo = 1010;
constexpr engine::Vector2 kCoinTextSize{240, 66.5f};
// The board progress of a Monthly level rests under the combo bar, clear of its title and lamps.
constexpr float kProgressInY = -215;
constexpr engine::Vector2 kLampCell{40, 40};
constexpr engine::Vector2 kLampSpacing{5, 0};

using PanelTools::Play;

// Gives null for a missing widget, so callers have to test the result before using it.
engine::TweenPtr MoveY(const engine::Handle<engine::RectTransform>& rect, float y, float seconds,
                       float delay = 0) {
    if (!rect) return nullptr;
    auto tween = engine::Tweens::AnchorPosY(rect.get(), y, seconds);
    tween->SetDelay(delay);
    return tween;
}

// Changes the height and keeps the width. Zero seconds sets it at once, as Open does to fold the
// menu without a visible movement.
void Height(const engine::Handle<engine::RectTransform>& rect, float height, float seconds) {
    if (!rect) return;
    const engine::Vector2 size(rect->sizeDelta().x, height);
    if (seconds <= 0) {
        rect->setSizeDelta(size);
        return;
    }
    engine::Tweens::SizeDelta(rect.get(), size, seconds);
}

// The sprite is looked up through the panel passed in, which need not own the image's view. An
// empty name clears the picture.
void SetSprite(engine::Image* image, VPanel* panel, const std::string& name) {
    if (image == nullptr || panel == nullptr) return;
    engine::Sprite* sprite = name.empty() ? nullptr : panel->GetSprite(name);
    image->setSprite(sprite != nullptr ? sprite->uiSprite() : nullptr);
    // No picture rather than a white box.
    image->setEnabled(sprite != nullptr);
}

ELevel Ladder() {
    const auto levels = V::Module<MLevelModule>();
    return levels ? levels->e_level : ELevel::AllLevels;
}

// The tutorial event of the k-th hand change on the first three levels; 0 for none.
int32_t HandChangeDesign(int32_t nextLevel, int32_t k) {
    // Changes 1 to 12 give events 6 to 17.
    if (nextLevel == 1) return k >= 1 && k <= 12 ? 5 + k : 0;
    if (nextLevel == 2) {
        // Indexed by k, so entry 0 is a filler. 31 is absent because SendHandChangeDesign sends it
        // itself, right after the 30 of the third change.
        static const int32_t kLevel2[] = {0, 28, 29, 30, 32, 33, 34, 35, 36};
        return k >= 1 && k <= 8 ? kLevel2[k] : 0;
    }
    if (nextLevel == 3) {
        // Changes 1 to 4 give 47 to 50 and changes 6 to 18 give 52 to 64. The fifth falls through
        // to 0, so 51 is not sent from here.
        if (k >= 1 && k <= 4) return 46 + k;
        if (k >= 6 && k <= 18) return 46 + k;
    }
    return 0;
}

}  // namespace

bool MGamingPanel::Unlocked(EOpenFunc func) {
    // Without the unlock module (a bare play with no boot) every button is there.
    const auto open = V::Module<MOpenModule>();
    return !open || open->IsOpen(func);
}

// Sets which widgets exist for the player at this point of progress. The wild progress picture
// differs from the rest: without the lottery module it is hidden, while Unlocked answers yes
// without its module. Keys show from level 4.
void MGamingPanel::ShowByUnlocks() {
    const bool combo = Unlocked(EOpenFunc::ComboSystem);
    if (_playView && _playView->top_bar) _playView->top_bar->sceneObject()->SetActive(combo);
    if (view->wild_area) view->wild_area->sceneObject()->SetActive(Unlocked(EOpenFunc::WildBtn));
    if (view->menu_area) view->menu_area->sceneObject()->SetActive(Unlocked(EOpenFunc::InGameMenuBtn));
    if (view->more_coin_button)
        view->more_coin_button->sceneObject()->SetActive(Unlocked(EOpenFunc::InGameShopBtn));
    const auto lottery = V::Module<MLotteryModule>();
    if (view->wild_progress_image)
        view->wild_progress_image->sceneObject()->SetActive(lottery && lottery->LotteryIsOpen());
    if (view->key_area) view->key_area->sceneObject()->SetActive(NextLevel() > 3);
}

// The add-three button needs the video module's consent and is refused for as long as the flag is
// set.
bool MGamingPanel::AddThreeMayShow() const {
    if (nohandAddThreePokerIncentiveVideoHasOpen) return false;
    const auto videos = V::Module<MIncentiveVideoModule>();
    return videos && videos->CheckIncentiveVideoIsTriggle(kAddThreeVideo);
}

// Counts as one showing of the video in the statistics, so call it when the button really comes in
// and after AddThreeMayShow has agreed.
void MGamingPanel::BringInAddThree() {
    AppearButton(view->add_three_area, true);
    if (const auto stats = V::Module<MStatisticsModule>())
        stats->SendAdEvent("video", kAddThreeVideo, "show");
}

int32_t MGamingPanel::NextLevel() {
    const auto archive = V::ArchiveModule<MArchiveModule>();
    return archive ? archive->nextLevel() : MDefine::origin_next_level;
}

void MGamingPanel::DoStart() {
    MPanel::DoStart();
    _archiveModule = V::ArchiveModule<MArchiveModule>();
    GamingView* built = GetView<GamingView>();
    // A view that is already bound is left alone, since every += below would otherwise add a
    // second handler for the same tap.
    if (built == nullptr || built == view.get()) return;
    view = built;
    using Click = engine::Delegate<void()>;
    if (view->menu_button) view->menu_button->onClick += Click::Bind(this, &MGamingPanel::OnClickMenuButton);
    if (view->exit_button) view->exit_button->onClick += Click::Bind(this, &MGamingPanel::OnClickExitButton);
    if (view->music_button)
        view->music_button->onClick += Click::Bind(this, &MGamingPanel::OnClickMusicButton);
    if (view->sound_button)
        view->sound_button->onClick += Click::Bind(this, &MGamingPanel::OnClickSoundButton);
    using Touch = engine::Delegate<void(engine::SceneObject*)>;
    // A tap on these bars folds the menu. The board's top bar gets the same handler in Open, once
    // its view is there.
    const auto closeMenu = [this](engine::SceneObject* object) {
        if (object != nullptr)
            VEventTriggerListener::Get(object)->onClick += Touch::Bind(this, &MGamingPanel::OnTapOutsideMenu);
    };
    if (view->bottom_bar) closeMenu(view->bottom_bar->sceneObject());
    if (view->coin_bg_image) closeMenu(view->coin_bg_image->sceneObject());
    if (view->more_coin_button) {
        // These two handlers just shrink the button while it is held and restore it on release.
        auto* listener = VEventTriggerListener::Get(view->more_coin_button->sceneObject());
        listener->onDown += Touch::Bind(this, &MGamingPanel::OnClickDownPerformance);
        listener->onUp += Touch::Bind(this, &MGamingPanel::OnClickUpPerformance);
    }
    if (view->end_game_text) view->end_game_text->setText(VTools::GetLanguageText(kEndGameText));
    if (view->add_three_text) view->add_three_text->setText(VTools::GetLanguageText(kAddThreeText));
    BindBoosters();
}

void MGamingPanel::Open(bool direct, const VArgs& args) {
    MPanel::Open(direct, args);
    if (!view) DoStart();
    const auto play = V::Panel<MPlayPanel>();
    // _firstOpen stays set until the board screen has a view, so a too early opening tries again
    // next time. After that the block is skipped, which keeps the top bar at one tap handler.
    if (_firstOpen && play && play->playView()) {
        _firstOpen = false;
        _playView = play->playView();
        if (_playView->top_bar_image) {
            using Touch = engine::Delegate<void(engine::SceneObject*)>;
            VEventTriggerListener::Get(_playView->top_bar_image->sceneObject())->onClick +=
                Touch::Bind(this, &MGamingPanel::OnTapOutsideMenu);
        }
        if (_playView->title_text) _playView->title_text->setText(VTools::GetLanguageText(kTitleText));
    }
    // Comes after the block above because the slide also moves the board's top bar, which is found
    // through _playView.
    InStageAnim(nullptr);
    // The rewarded-video caps may have run out since the last launch.
    if (const auto videos = V::Module<MIncentiveVideoModule>()) videos->CheckIncentiveVideoCountDown();
    // Counts the hand changes since this opening, so returning from the leave dialog starts the
    // tutorial events from the first change again.
    _handPokerChangeNum = 0;
    if (const auto ui = V::UIModule()) {
        // Nothing of the home screen stays over a level.
        ui->ClosePanel(MHomeScreen::ProductUnlockedPanelType());
        ui->ClosePanel<MSevenDayLoginPanel>();
    }
    if (!view) return;
    SetCoinText();
    if (view->key_text) {
        const auto archive = _archiveModule.lock();
        view->key_text->setText(std::to_string(archive ? archive->GetItemNum(EItem::LEVEL_REWARD_KEY) : 0));
    }
    ShowByUnlocks();
    const auto game = MPlayGame::current();
    // These buttons start hidden; the play's events, or the check for an empty stock further down,
    // bring them in.
    if (view->undo_area) view->undo_area->sceneObject()->SetActive(false);
    for (const auto& area : {view->add_five_area, view->add_three_area, view->end_game_area}) {
        if (area) area->sceneObject()->SetActive(false);
    }
    SetBoosterImages();
    // The combo bar starts from the saved row, else the first row of the level's combo table.
    std::shared_ptr<ComboRowData> start = _saved_combo_data ? _saved_combo_data : ComboRow(kFirstComboKey);
    // The handler is called directly to draw the bar, as no event has arrived yet. When a play is
    // resumed, its current count lights the lamps again.
    if (start && Unlocked(EOpenFunc::ComboSystem))
        OnComboAwardChange(start.get(), game ? game->comboAwardTimes() : 0);
    _menu_is_open = false;
    Height(view->menu_area, kMenuFoldedHeight, 0);
    if (const auto audio = V::AudioModule()) {
        _isMusicOpen = audio->music_volume() != 0;
        _isSoundOpen = audio->effect_volume() != 0;
    }
    SetToggle(true);
    SetToggle(false);
    // A stock that was empty before this opening sends no change event, so its buttons are brought
    // in here. This is the case when the player comes back from the leave dialog with no cards
    // left to draw.
    if (game && game->currentRepertoryCount() == 0 && NextLevel() >= 3) {
        AppearButton(view->end_game_area, true);
        AppearButton(view->add_five_area, true);
        if (AddThreeMayShow()) BringInAddThree();
    }
    // Subscribed after the first drawing, so the handlers find the widgets already in their
    // starting state.
    Subscribe(true);
    GuideWild(false);
    GuideUndo(false);
    GuideFivePoker(false);
    DrawerForPlay(game);
    OpenBoosters();
    if (auto* const design = MGuideDesign::Current()) {
        // Opening levels 1, 2 and 3 sends 2, 26 and 44. OnGamePhaseChange follows with 3, 27 and
        // 45, and the hand changes continue from 6, 28 and 47.
        const int32_t level = NextLevel();
        if (level == 1) design->NewDesign(2);
        if (level == 2) design->NewDesign(26);
        if (level == 3) design->NewDesign(44);
    }
    if (const auto basket = V::Module<MToolBasketModule>(); basket && basket->ToolBasketIsOpen()) {
        const auto stats = V::Module<MStatisticsModule>();
        const auto game = MPlayGame::current();
        if (stats && game && game->levelRowData()) stats->SendToolBasketEvent(game->levelRowData()->index);
    }
    SetProgressText();
}

void MGamingPanel::Close(bool direct, bool gcAssetsMemoryWhenClosed) {
    OutStageAnim(nullptr);
    Subscribe(false);
    GuideWild(false);
    GuideUndo(false);
    GuideFivePoker(false);
    CloseBoosters();
    if (view && view->coin_flash_effect) view->coin_flash_effect->SetActive(false);
    for (const auto& lamp : _combo_item_list) {
        if (lamp && !lamp->isDestroyed()) lamp->DoDestroy();
    }
    // With the list empty, the next opening sees a lamp count that differs from the row's and
    // builds the lamps anew.
    _combo_item_list.clear();
    MPanel::Close(direct, gcAssetsMemoryWhenClosed);
}

void MGamingPanel::Subscribe(bool on) {
    // Off before on: a second opening keeps one handler per event, and the last play's go.
    _subscriptions.clear();
    if (!on) return;
    if (const auto archive = _archiveModule.lock()) {
        _subscriptions.emplace_back(
            archive, archive->onItemChange,
            engine::Delegate<void(EItem, int32_t, int32_t)>::Bind(this, &MGamingPanel::OnGoldChange));
    }
    // The handlers hang on the play that is current now. A new play is not followed until
    // Subscribe(true) runs again, which Open does.
    const auto game = MPlayGame::current();
    if (!game) return;
    _subscriptions.emplace_back(
        game, game->onComboAwardChange,
        engine::Delegate<void(ComboRowData*, int32_t)>::Bind(this, &MGamingPanel::OnComboAwardChange));
    _subscriptions.emplace_back(
        game, game->onRepertoryPokerChange,
        engine::Delegate<void(int32_t)>::Bind(this, &MGamingPanel::OnIdlePokerChange));
    _subscriptions.emplace_back(game, game->onUndoAbleChange,
                                engine::Delegate<void(bool)>::Bind(this, &MGamingPanel::OnUndoAbleChange));
    _subscriptions.emplace_back(
        game, game->onGamePhaseChange,
        engine::Delegate<void(MPlayGame*, EPlayPhase)>::Bind(this, &MGamingPanel::OnGamePhaseChange));
    _subscriptions.emplace_back(
        game, game->onHandPockerChange,
        engine::Delegate<void(MUIPoker*, MUIPoker*)>::Bind(this, &MGamingPanel::OnHandPockerChange));
    _subscriptions.emplace_back(
        game, game->onGuideButton,
        engine::Delegate<void(EGuideButton, bool)>::Bind(this, &MGamingPanel::OnGuideButton));
}

// Brings the widgets to their resting places. The step listed last decides when the callback runs,
// so it must be one of those that end latest: here the bottom bar, at 0.2 + 0.5 = 0.7 s.
void MGamingPanel::InStageAnim(std::function<void()> callback) {
    if (!view) {
        Slide(outTweenerList, inTweenerList, {}, std::move(callback));
        return;
    }
    Slide(outTweenerList, inTweenerList,
          {{view->menu_area, -50, 0.5f, 0},
           {view->coin_area, -75, 0.5f, 0},
           {view->progress_area, kProgressInY, 0.5f, 0},
           {_playView ? _playView->top_bar : engine::Handle<engine::RectTransform>(), MPlayView::kTopBarInY,
            0.5f, 0.2f},
           {view->undo_area, 0, 0.5f, 0},
           {view->wild_area, 0, 0.5f, 0},
           {view->key_area, -190, 0.5f, 0},
           {view->bottom_bar, 0, 0.5f, 0.2f}},
          std::move(callback));
}

// The reverse of InStageAnim, with the two tween lists swapped. The coin area stands last because
// it ends at 0.7 s, when the others are done too.
void MGamingPanel::OutStageAnim(std::function<void()> callback) {
    if (!view) {
        Slide(inTweenerList, outTweenerList, {}, std::move(callback));
        return;
    }
    Slide(inTweenerList, outTweenerList,
          {{_playView ? _playView->top_bar : engine::Handle<engine::RectTransform>(), 117.5f, 0.25f, 0},
           {view->bottom_bar, -250, 0.25f, 0},
           {view->menu_area, 167.5f, 0.5f, 0.2f},
           {view->undo_area, -250, 0.5f, 0},
           {view->wild_area, -400, 0.5f, 0},
           {view->progress_area, 125, 0.5f, 0},
           {view->key_area, 220, 0.5f, 0},
           {view->coin_area, 125, 0.5f, 0.2f}},
          std::move(callback));
}

// Shared by both directions: stop holds the tweens of the opposite slide, running collects those
// of this one. Steps whose widget is missing are left out.
void MGamingPanel::Slide(std::vector<engine::TweenPtr>& stop, std::vector<engine::TweenPtr>& running,
                         const std::vector<SlideStep>& steps, std::function<void()> callback) {
    // The other direction's slides jump to their end first.
    for (const auto& tween : stop) {
        if (tween) tween->Kill(true);
    }
    stop.clear();
    engine::TweenPtr last;
    for (const SlideStep& step : steps) {
        last = MoveY(step.rect, step.y, step.seconds, step.delay);
        if (last) running.push_back(last);
    }
    // With no steps, or no widget for the last one, there is no tween to wait for, so the callback
    // runs at once.
    if (!last || steps.empty() || !steps.back().rect) {
        if (callback) callback();
        return;
    }
    // The last step's end ends the slide.
    std::weak_ptr<VLogic> weak = weak_from_this();
    // running is a member list of this panel, captured by reference; the weak pointer keeps the
    // callback from touching it after the panel is gone.
    last->OnComplete([weak, &running, callback] {
        if (weak.expired()) return;
        if (callback) callback();
        running.clear();
    });
}

// Finds a row in the combo table named by the current level. Null means no play, no table or no
// such key, and the caller takes a missing next key as the end of the ladder.
std::shared_ptr<ComboRowData> MGamingPanel::ComboRow(int32_t key) const {
    const auto game = MPlayGame::current();
    const auto row = game ? game->levelRowData() : nullptr;
    const auto pool = V::Pool<VSheetDataPool>();
    const auto combos = row && pool ? pool->GetSheet<ComboSheetData>(std::to_string(row->comboID)) : nullptr;
    return combos ? combos->GetRowData(key, true) : nullptr;
}

void MGamingPanel::OnComboAwardChange(ComboRowData* curData, int32_t curIndex) {
    if (curData == nullptr) return;
    // Counts above kComboSteps repeat the highest sound, and a count of 0 is silent. The sound
    // does not wait for the full-bar pause below.
    if (curIndex != 0)
        Play(SoundKey::kComboBase + (curIndex <= SoundKey::kComboSteps ? curIndex : SoundKey::kComboSteps));
    if (_is_playing_full_line_anim) {
        // While the full bar is held, only the newest state is kept. The row is looked up again by
        // key to get a shared pointer, since curData is a bare one that may not last until the
        // delay ends.
        _saved_combo_data = ComboRow(curData->key);
        _saved_combo_index = curIndex;
        return;
    }
    // The bar is full, for instance count 5 in a row of 5 times. It stays lit for kFullBarSeconds;
    // then the state saved in the meantime is drawn by calling this method again.
    if (curIndex == curData->times) {
        _is_playing_full_line_anim = true;
        std::weak_ptr<VLogic> weak = weak_from_this();
        engine::Tweens::DelayedCall(
            kFullBarSeconds,
            [this, weak] {
                if (weak.expired()) return;
                _is_playing_full_line_anim = false;
                if (_saved_combo_data) OnComboAwardChange(_saved_combo_data.get(), _saved_combo_index);
            },
            true);
        if (_playView && _playView->current_award_image) {
            engine::Transform* award = _playView->current_award_image->transform();
            // The award swells to 1.15, dips to 0.95 and settles at 1, a quarter of a second in
            // all.
            auto pulse = engine::Tweens::NewSequence();
            pulse->Append(engine::Tweens::Scale(award, 1.15f, 1.0f / 12));
            pulse->Append(engine::Tweens::Scale(award, 0.95f, 1.0f / 12));
            pulse->Append(engine::Tweens::Scale(award, 1.0f, 1.0f / 12));
        }
    }
    // Lamps are rebuilt when the number needed changes; otherwise the existing ones just switch
    // state.
    if (static_cast<int32_t>(_combo_item_list.size()) != curData->times) {
        for (const auto& lamp : _combo_item_list) {
            if (lamp && !lamp->isDestroyed()) lamp->DoDestroy();
        }
        _combo_item_list.clear();
        if (_playView && _playView->combo_progress) {
            if (_playView->combo_progress_grid) {
                _playView->combo_progress_grid->setCellSize(kLampCell);
                _playView->combo_progress_grid->setSpacing(kLampSpacing);
            }
            const engine::Vector2 cell =
                _playView->combo_progress_grid ? _playView->combo_progress_grid->cellSize() : kLampCell;
            const engine::Vector2 gap =
                _playView->combo_progress_grid ? _playView->combo_progress_grid->spacing() : kLampSpacing;
            // Each lamp takes its cell and one gap: with 40 and 5, five lamps make the bar 225
            // wide.
            _playView->combo_progress->setSizeDelta(
                engine::Vector2((cell.x + gap.x) * static_cast<float>(curData->times),
                                _playView->combo_progress->sizeDelta().y));
            for (int32_t i = 0; i < curData->times; ++i) {
                // The first test wins, so a row with a single lamp gets the Left shape.
                const ComboItemType type = i == 0                    ? ComboItemType::Left
                                           : i == curData->times - 1 ? ComboItemType::Right
                                                                     : ComboItemType::Middle;
                _combo_item_list.push_back(
                    std::make_shared<ComboItem>(_playView->combo_progress->sceneObject(), type));
            }
        }
    }
    // A count of 2 lights lamps 0 and 1, and lamp 1, the newest, plays its animation. The range
    // check below covers a count of 0 and one beyond the bar.
    for (int32_t i = 0; i < static_cast<int32_t>(_combo_item_list.size()); ++i)
        _combo_item_list[static_cast<size_t>(i)]->ChangeState(i < curIndex);
    if (curIndex >= 1 && curIndex <= static_cast<int32_t>(_combo_item_list.size()))
        _combo_item_list[static_cast<size_t>(curIndex - 1)]->LightAnim();
    // The awards: this row's and the next one's (the ladder wraps to its start).
    const auto play = V::Panel<MPlayPanel>();
    const auto items = V::SheetData<ItemSheetData>();
    const auto itemSprite = [&](int32_t itemID) -> std::string {
        const auto row = items ? items->GetRowData(itemID, true) : nullptr;
        return row ? row->spriteName : std::string();
    };
    if (_playView && play) {
        // The images belong to the board screen, so that panel, not this one, supplies the
        // sprites.
        SetSprite(_playView->current_award_image.get(), play.get(), itemSprite(curData->itemID));
        auto next = ComboRow(curData->key + 1);
        if (!next) next = ComboRow(kFirstComboKey);
        SetSprite(_playView->next_award_image.get(), play.get(),
                  next ? itemSprite(next->itemID) : std::string());
    }
}

// Bringing in activates the area before it is animated. Taking out starts the animation and does
// not deactivate the area here.
void MGamingPanel::AppearButton(const engine::Handle<engine::RectTransform>& area, bool show) {
    if (!area) return;
    if (show) {
        area->sceneObject()->SetActive(true);
        MTools::ButtonAppear(area.get(), kButtonSeconds);
    } else {
        MTools::ButtonDisappear(area.get(), kButtonSeconds);
    }
}

void MGamingPanel::OnIdlePokerChange(int32_t num) {
    if (!view) return;
    // Being active is not enough: a button that has been sent away can still be active at scale 0,
    // so the scale is tested as well.
    const auto shown = [](const engine::Handle<engine::RectTransform>& area) {
        return area && area->sceneObject()->activeSelf() && area->localScale().x > 0;
    };
    if (num <= 0) {
        if (!shown(view->end_game_area) && Unlocked(EOpenFunc::EndGameBtn))
            AppearButton(view->end_game_area, true);
        // Testing shown first means a repeated report of an empty stock neither replays the
        // animation nor counts the video as shown again. The add-three offer depends on this
        // button's unlock too.
        if (!shown(view->add_five_area) && Unlocked(EOpenFunc::FiveBtn)) {
            SetBoosterLabel(EBooster::AddFive);
            AppearButton(view->add_five_area, true);
            if (AddThreeMayShow()) {
                BringInAddThree();
                engine::Analytics::DesignEvent("Incentive_Ads_Show:IA_Battle:Add_Poker_3");
            }
        }
    } else {
        if (shown(view->add_five_area)) {
            AppearButton(view->add_five_area, false);
            // Add-three comes in together with add-five, so it also leaves with it.
            AppearButton(view->add_three_area, false);
        }
        if (shown(view->end_game_area)) AppearButton(view->end_game_area, false);
    }
}

void MGamingPanel::OnUndoAbleChange(bool b) {
    // While undo is locked the event is dropped, and the button stays hidden as Open left it.
    if (!view || !view->undo_area || !Unlocked(EOpenFunc::UndoBtn)) return;
    if (b) SetBoosterLabel(EBooster::Undo);
    AppearButton(view->undo_area, b);
}

void MGamingPanel::OnGuideButton(EGuideButton button, bool show) {
    switch (button) {
        case EGuideButton::Wild:
            GuideWild(show);
            break;
        case EGuideButton::Undo:
            GuideUndo(show);
            break;
        case EGuideButton::FivePoker:
            GuideFivePoker(show);
            break;
    }
}

namespace {

// Index into _guideTweens: 0 for wild, 1 for undo and 2 for whatever remains, which is the
// five-card button.
size_t GuideSlot(EGuideButton button) {
    return button == EGuideButton::Wild ? 0 : button == EGuideButton::Undo ? 1 : 2;
}

}  // namespace

bool MGamingPanel::guiding(EGuideButton button) const {
    return _guideTweens[GuideSlot(button)] != nullptr;
}

// Starts or stops the pulsing hint on one button. The old tween is ended in either case, so
// repeated calls do not stack, and a non-null entry is what guiding() reports.
void MGamingPanel::Guide(EGuideButton which, engine::Button* button, bool show) {
    engine::TweenPtr& hint = _guideTweens[GuideSlot(which)];
    if (hint) hint->Kill();
    hint.reset();
    if (button == nullptr) return;
    engine::Transform* t = button->transform();
    // The button's own scale, not its area's: the area's scale is what brings the button in and out.
    t->setLocalScale(engine::Vector3::one());
    if (!show) return;
    hint = engine::Tweens::Scale(t, kGuideScale, kGuideSeconds);
    // -1 loops without end, so the pulse lasts until Guide is called for this button again; Open
    // and Close both do so with show false.
    hint->SetLoops(-1, engine::LoopType::Yoyo).SetEase(engine::Ease::InOutQuad);
}

void MGamingPanel::GuideWild(bool show) {
    Guide(EGuideButton::Wild, view ? view->wild_button.get() : nullptr, show);
}

void MGamingPanel::GuideUndo(bool show) {
    Guide(EGuideButton::Undo, view ? view->undo_button.get() : nullptr, show);
}

void MGamingPanel::GuideFivePoker(bool show) {
    Guide(EGuideButton::FivePoker, view ? view->add_five_button.get() : nullptr, show);
}

void MGamingPanel::OnGamePhaseChange(MPlayGame* game, EPlayPhase phase) {
    if (phase != EPlayPhase::Gaming) return;
    // The level-start video, when the play is ready at once; with tool-basket cards to come the
    // play panel offers it once they have landed.
    if (game != nullptr && game->isToolBasketSendReward() && game->levelLayoutIndex() == 0) CheckVideo();
    auto* const design = MGuideDesign::Current();
    if (!design) return;
    const int32_t level = NextLevel();
    if (level == 1) design->NewDesign(3);
    if (level == 2) design->NewDesign(27);
    if (level == 3) design->NewDesign(45);
}

void MGamingPanel::OnHandPockerChange(MUIPoker*, MUIPoker*) {
    // Raised before sending, so the first change is looked up as 1 and not 0.
    ++_handPokerChangeNum;
    SendHandChangeDesign();
}

void MGamingPanel::SendHandChangeDesign() {
    auto* const design = MGuideDesign::Current();
    if (!design) return;
    const int32_t level = NextLevel();
    const int32_t index = HandChangeDesign(level, _handPokerChangeNum);
    if (index == 0) return;
    design->NewDesign(index);
    // The third change of level 2 also opens the stock's tutorial step.
    if (level == 2 && _handPokerChangeNum == 3) design->NewDesign(31);
}

void MGamingPanel::SetCoinText() {
    if (!view || !view->coin_text) return;
    if (view->coin_text_area) view->coin_text_area->setSizeDelta(kCoinTextSize);
    const auto archive = _archiveModule.lock();
    const bool shop = view->more_coin_button && view->more_coin_button->sceneObject()->activeSelf();
    // Three spaces follow the amount when the shop button is hidden.
    view->coin_text->setText(MTools::CoinTextConversion(archive ? archive->GetItemNum(EItem::GOLD) : 0) +
                             (shop ? "" : "   "));
}

void MGamingPanel::OnGoldChange(EItem key, int32_t old, int32_t current) {
    // The archive reports changes of other items through the same event, so everything but gold is
    // turned away here.
    if (key != EItem::GOLD || !view || !view->coin_text) return;
    if (view->coin_text_area) view->coin_text_area->setSizeDelta(kCoinTextSize);
    MTools::CoinTextRollAnim(view->coin_text.get(), old, current, 0.5f, 25);
}

void MGamingPanel::SetProgressText() {
    if (!view || !view->progress_area) return;
    const auto game = MPlayGame::current();
    const auto row = game ? game->levelRowData() : nullptr;
    // monthly implies a row, and so a play; the lines after the check use both without testing
    // again.
    const bool monthly = Ladder() == ELevel::MonthlyLevels && row;
    view->progress_area->sceneObject()->SetActive(monthly);
    if (!monthly || !view->progress_text) return;
    // The index counts from 0, so the second of three layouts reads 2/3.
    view->progress_text->setText(VTools::GetLanguageText(kProgressText) +
                                 std::to_string(game->levelLayoutIndex() + 1) + "/" +
                                 std::to_string(row->layout.size()));
}

void MGamingPanel::DoUpdate() {
    MPanel::DoUpdate();
    if (!isOpened()) return;
    CountPlayTime();
    // Catches a release over empty space, where no widget is hit and no listener would fold the
    // menu. Taps on the bars reach OnTapOutsideMenu instead.
    if (_menu_is_open && engine::Input::pointerUpThisFrame() &&
        engine::UiEventSystem::Current().RaycastAll(engine::Input::pointerPosition()).empty()) {
        CheckMenuButtonClose();
    }
}

// music picks the music button, false the sound button. The off state uses the name with _off
// added, as in btn_music_off, and a grey tint.
void MGamingPanel::SetToggle(bool music) {
    if (!view) return;
    const bool on = music ? _isMusicOpen : _isSoundOpen;
    engine::Image* image = music ? view->music_image.get() : view->sound_image.get();
    const std::string base = music ? "btn_music" : "btn_sound";
    SetSprite(image, this, on ? base : base + "_off");
    if (image != nullptr) image->setColor(on ? engine::Color::white() : engine::Color(0.55f, 0.55f, 0.55f));
}

void MGamingPanel::OnClickMenuButton() {
    Play(SoundKey::kButtonClick);
    _menu_is_open = !_menu_is_open;
    if (view) Height(view->menu_area, _menu_is_open ? kMenuOpenHeight : kMenuFoldedHeight, kMenuSeconds);
}

void MGamingPanel::OnTapOutsideMenu(engine::SceneObject*) {
    CheckMenuButtonClose();
}

void MGamingPanel::CheckMenuButtonClose() {
    if (!_menu_is_open) return;
    _menu_is_open = false;
    if (view) Height(view->menu_area, kMenuFoldedHeight, kMenuSeconds);
}

void MGamingPanel::OnClickMusicButton() {
    Play(SoundKey::kButtonClick);
    _isMusicOpen = !_isMusicOpen;
    SetToggle(true);
    // The switch writes full volume or none. Open reads anything but 0 as on, so a volume in
    // between is shown as on and becomes 1 after being switched off and on.
    if (const auto audio = V::AudioModule()) audio->setMusic_volume(_isMusicOpen ? 1.0f : 0.0f);
}

void MGamingPanel::OnClickSoundButton() {
    Play(SoundKey::kButtonClick);
    _isSoundOpen = !_isSoundOpen;
    SetToggle(false);
    if (const auto audio = V::AudioModule()) audio->setEffect_volume(_isSoundOpen ? 1.0f : 0.0f);
}

void MGamingPanel::OnClickExitButton() {
    Play(SoundKey::kButtonClick);
    CheckMenuButtonClose();
    const auto ui = V::UIModule();
    if (!ui) return;
    // The activity ladder has its own dialog; the other ladders share the leave dialog, whose quit
    // button acts on the flag passed here.
    if (Ladder() == ELevel::ActivityLevels) {
        ui->OpenPanel<MActivityWinFailPanel>(false, nullptr, VArgs{false});
    } else {
        // From the end-game button while the tool basket runs, the leave dialog says so.
        ui->OpenPanel<MGameExitPanel>(false, nullptr, VArgs{_isToolBasketEndGame});
    }
}

void MGamingPanel::OnKeydownBackspace() {
    // The back key is ignored on the very first level, on levels 1 to 3 of the main ladder and
    // while a tutorial step is shown; otherwise it acts like the exit button.
    if (NextLevel() == MDefine::origin_next_level) return;
    if (Ladder() == ELevel::AllLevels && NextLevel() <= 3) return;
    if (MGuideOverlay::StepShown()) return;
    OnClickExitButton();
}

void MGamingPanel::OnClickDownPerformance(engine::SceneObject* obj) {
    if (obj != nullptr) obj->transform()->setLocalScale(engine::Vector3(0.9f, 0.9f, 1));
}

void MGamingPanel::OnClickUpPerformance(engine::SceneObject* obj) {
    if (obj != nullptr) obj->transform()->setLocalScale(engine::Vector3::one());
}

// The leave dialog also calls this when a tool-basket level is quit, after it has closed this
// screen.
void MGamingPanel::showLossPanel() {
    CheckMenuButtonClose();
    const auto ui = V::UIModule();
    if (!ui) return;
    // The level is settled as lost before its result shows.
    if (const auto game = MPlayGame::current()) game->Balance();
    ui->OpenPanel<MBalanceLossPanel>();
    ui->ClosePanel<MGamingPanel>();
}

void MGamingPanel::showChangeLayoutPanel() {
    if (const auto ui = V::UIModule()) ui->OpenPanel<MChangeLayoutPanel>();
}

// Returns false without a UI module or when the panel does not open. entered must hold a function,
// since calling an empty std::function throws.
bool MGamingPanel::OpenOverPlay(std::function<void()> entered) {
    const auto ui = V::UIModule();
    return ui && ui->OpenPanel<MGamingPanel>(false, [entered = std::move(entered)](VPanel*) { entered(); });
}

void MGamingPanel::CloseForWin() {
    if (const auto ui = V::UIModule()) ui->ClosePanel<MGamingPanel>();
}

}  // namespace Lurix
