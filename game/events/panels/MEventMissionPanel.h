// The screen both mission events share, over the level background: the level tab (the chapter,
// the event level and Play), the missions tab and the shop tab over one row list, the chapter
// countdown, the claim animation, the way home and the close when the event ends. Play pays the
// event's price and loads the level's boards itself before the board panel opens. The Festival
// and the Monthly panel are its two configurations.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/Handle.h"
#include "game/base/EItem.h"
#include "game/base/LevelPreload.h"
#include "game/base/MPanel.h"
#include "game/events/panels/ActivityViews.h"
#include "game/shell/panels/PanelTools.h"

namespace Lurix {

class LevelRowData;
class MArchiveModule;
class MPoolUIComponent;
enum class ELevel : int32_t;

// The widgets of the tabs, the pages, the list and the boxes both panels have.
#define EVENT_MISSION_PANEL_FIELDS(X)                         \
    X(engine::Button, reborn_quest_button)                    \
    X(engine::Image, reborn_quest_image)                      \
    X(engine::Text, reborn_quest_text_label)                  \
    X(engine::Button, easter_note_button)                     \
    X(engine::Image, easter_note_image)                       \
    X(engine::Text, easter_note_text_label)                   \
    X(engine::Button, egg_shop_button)                        \
    X(engine::Image, egg_shop_image)                          \
    X(engine::Text, egg_shop_text_label)                      \
    X(engine::Image, easter_note_warn_image)                  \
    X(engine::Image, egg_shop_warn_image)                     \
    X(engine::RectTransform, reborn_quest_layout_rect)        \
    X(engine::RectTransform, easter_note_layout_rect)         \
    X(engine::RectTransform, egg_shop_layout_rect)            \
    X(engine::RectTransform, scroll_layout_rect)              \
    X(engine::ScrollView, scroll_layout_scroll)               \
    X(engine::RectTransform, content_rect)                    \
    X(engine::Text, stage_text_label)                         \
    X(engine::Text, level_text_label)                         \
    X(engine::Text, phase_text_label)                         \
    X(engine::Button, play_button)                            \
    X(engine::Text, play_text_label)                          \
    X(engine::Image, retry_cost_img_image)                    \
    X(engine::Text, retry_cost_coin_label)                    \
    X(engine::RectTransform, reborn_quest_coin_bg_rect)       \
    X(engine::Button, reborn_quest_coin_bg_button)            \
    X(engine::Text, reborn_quest_coin_label)                  \
    X(engine::Text, easter_note_title_text_label)             \
    X(engine::RectTransform, easter_note_middle_rect)         \
    X(engine::Text, comming_soon_text_label)                  \
    X(engine::Button, easter_note_right_top_bg_button)        \
    X(engine::RectTransform, easter_note_right_top_icon_rect) \
    X(engine::Text, easter_note_egg_num_label)                \
    X(engine::Slider, time_progress_slider)                   \
    X(engine::RectTransform, progress_img_time_rect)          \
    X(engine::Text, time_label)                               \
    X(engine::Button, egg_shop_right_top_bg_button)           \
    X(engine::Text, egg_shop_egg_num_label)                   \
    X(engine::Button, eggs_help_bg_button)                    \
    X(engine::RectTransform, eggs_help_bg_rect)               \
    X(engine::Text, eggs_help_text_label)                     \
    X(engine::Button, exit_button)
LURIX_VIEW(EventMissionPanelView, EVENT_MISSION_PANEL_FIELDS)

// The Festival's level page adds the coin price box.
#define FESTIVAL_PANEL_FIELDS(X)              \
    X(engine::RectTransform, retry_cost_rect) \
    X(engine::Image, more_coin_image)
LURIX_VIEW_DERIVED(FestivalPanelView, EventMissionPanelView, FESTIVAL_PANEL_FIELDS)

// The Monthly pages add the energy refill countdown and the time to the next task chapter.
#define MONTHLY_PANEL_FIELDS(X)                                \
    X(engine::RectTransform, restore_energy_bg_rect)           \
    X(engine::Text, restore_energy_text_label)                 \
    X(engine::RectTransform, easter_note_refresh_time_bg_rect) \
    X(engine::Text, easter_note_refresh_time_label)
LURIX_VIEW_DERIVED(MonthlyPanelView, EventMissionPanelView, MONTHLY_PANEL_FIELDS)

class MEventMissionPanel : public MPanel, public LevelPreload {
    ENGINE_TYPE(MEventMissionPanel, MPanel)

  public:
    static constexpr int32_t kStageText = 102906;
    static constexpr int32_t kComingSoonText = 102937;
    static constexpr int32_t kFailTitleText = 100904;
    static constexpr int32_t kFailMsgText = 100905;
    static constexpr int32_t kFailButtonText = 100906;
    static constexpr float kPressScale = 0.9f;
    static constexpr float kRowStagger = 0.07f;
    static constexpr float kClaimSeconds = 0.5f;

    // Which tab shows.
    enum class ETab { Level, Missions, Shop };

    void DoStart() override;
    void DoUpdate() override;
    std::vector<std::string> PreLoadComponents(const VArgs& args) override;
    // The events' sheet: the tabs, the prices and the rows' pictures.
    std::vector<std::string> PreLoadSpriteAtlas(const VArgs& args) override;
    void Open(bool direct = false, const VArgs& args = {}) override;
    void Close(bool direct = false, bool releaseAtlasWhenClosed = false) override;
    void Closed() override;
    void DoDestroy() override;
    // The back key does nothing while an event panel is open: the home screen is closed behind it.
    void OnKeydownBackspace() override {}

    // The three tabs.
    void ShowLevelTab();
    void OnClickTask();
    void OnClickEggShop();
    // Pays and starts the level; ignored while a Play is under way.
    void OnClickPlay();
    // Home through the loading panel (also the end of the event).
    void OnClickCloseButton();
    // The currency boxes open the shop over this panel.
    void OnClickShopButton();
    void OnClickHelpButton();
    // A failed purchase shows its box (unless the shop above shows its own) and is reported.
    void OnPurchaseResult(const std::string& result, int32_t key);

    // The countdown text of that many seconds: 05h07m09s, or 02d05h07m09s with days.
    static std::string CountdownText(int32_t seconds);

    EventMissionPanelView* missionView() const { return _view.get(); }
    ETab tab() const { return _tab; }
    bool isPlay() const { return _isPlay; }
    const std::shared_ptr<LevelRowData>& curLevelData() const { return _curLevelData; }
    // The rows listed now, top first.
    const std::vector<std::shared_ptr<MPoolUIComponent>>& rows() const { return _rows; }

  protected:
    MEventMissionPanel(const std::string& templateName, engine::Color labelColour);

    // --- the configuration ---
    // Takes the event's module (again at every opening: a module may have been replaced).
    virtual void TakeModules() = 0;
    virtual bool EventIsOpen() = 0;
    // The module's chapter check: true only when a new chapter began here.
    virtual bool InitEventChapter() = 0;
    virtual bool HasChapter() const = 0;
    // Seconds after the period start at which the countdown ends (0: none).
    virtual int32_t NextMissionTime() = 0;
    virtual int64_t PeriodStartTicks() const = 0;
    virtual bool MissionsAllFinished() const = 0;
    virtual bool ShopCanExchange() const = 0;
    virtual int32_t& PlayTime() = 0;
    virtual bool& IsLoadAssets() = 0;
    virtual ELevel Ladder() const = 0;
    // The event currency of the missions and shop pages.
    virtual EItem Currency() const = 0;
    virtual std::vector<std::string> RowComponents() const = 0;
    virtual void OpenHelp() = 0;
    virtual void CloseSelf() = 0;
    // Pays Play; false ends Play with nothing taken.
    virtual bool PayForPlay() = 0;
    // Gives back what the last Play took.
    virtual void RefundPlay() = 0;
    virtual void AfterPlayPaid() {}
    virtual void UpdateLanguage() = 0;
    virtual void ShowLevelPage() = 0;
    virtual void BuildMissionRows() = 0;
    virtual void BuildShopRows() = 0;
    virtual void AfterPlayStarted() {}
    virtual void OnItemChange(EItem key, int32_t old, int32_t now);
    virtual void OnOpening() {}
    virtual void UpdateWarns() = 0;
    // Whether the missions tab's red dot moves with its tab as the shop's does.
    virtual bool MovesMissionsDot() const { return false; }
    // The row's own entrance, at its turn of the list's.
    virtual void RowEntrance(MPoolUIComponent* row) = 0;
    virtual void OnSixtiethFrame() {}
    virtual void AfterCountdown() {}
    // Whether the tab buttons play their sound on release (else the handlers play it).
    virtual bool SoundOnRelease() const { return false; }
    virtual void OnTabShown(ETab /*tab*/) {}

    // --- shared steps ---
    void InitEvent();
    void ShowPages(ETab tab);
    void ClearRows();
    void AddRow(std::shared_ptr<MPoolUIComponent> row);
    void OpenAnim();
    void SetCurrencyText(const engine::Handle<engine::Text>& label);
    void UpdateCountdown();
    // The claimed row rises and fades, then hides; the all-done block shows after the last.
    void ClaimAnim(MPoolUIComponent* row);
    // The count rolls from the count before the last change to the count owned.
    void RollCurrency(engine::Text* label);
    // Play short of the price: the shop opens over this panel.
    void OpenShopForPlay();
    // The flying currency's end: the missions page's currency icon, in the panel's local space.
    bool ClaimPoints(const engine::Vector3& startPos, engine::Vector2& start, engine::Vector2& end) const;
    void CheckTaskIsAllComplete();
    void SetWarnAt(const engine::Handle<engine::Image>& warn, bool own);
    void OnPreloadDone() override;
    void OnPreloadFailed(const std::string& path) override;
    void PlayClick() const;

    template <class V>
    V* ViewAs() const {
        return dynamic_cast<V*>(_view.get());
    }
    // The listed rows of that row class, top first.
    template <class Item>
    std::vector<Item*> RowsAs() const {
        std::vector<Item*> out;
        for (const auto& row : _rows) {
            if (auto* item = dynamic_cast<Item*>(row.get())) out.push_back(item);
        }
        return out;
    }
    // Shop rows whose price the currency owned no longer reaches stop taking presses.
    template <class Item>
    void DisableUnaffordableRows() {
        const int32_t owned = CurrencyOwned();
        for (Item* item : RowsAs<Item>()) {
            const auto& shop = item->shopData();
            if (shop && shop->needItem.size() > 1 && shop->needItem[1] > owned) item->SetButtonUnEnable();
        }
    }
    // The claim: the currency flies from startPos (world) to the missions page's count, the row
    // rises and fades out.
    template <class Flyer>
    void FlyCurrency(MPoolUIComponent* row, const engine::Vector3& startPos) {
        engine::Vector2 start;
        engine::Vector2 end;
        if (rectTransform() && ClaimPoints(startPos, start, end)) {
            AddToDirveList(
                std::make_shared<Flyer>(rectTransform()->sceneObject(), start, end, kClaimSeconds));
        } else {
            RollCurrency(_view ? _view->easter_note_egg_num_label.get() : nullptr);
        }
        ClaimAnim(row);
    }
    int32_t CurrencyOwned() const;
    // The shop dot while something can be bought; the shop page's count.
    void ShowShopWarn();
    void ShowShopCount();
    // Two digits, "0" in front of one.
    static std::string Two(int32_t n);
    template <class T>
    static void Show(const engine::Handle<T>& widget, bool shown) {
        PanelTools::Show(widget, shown);
    }
    static void SetText(const engine::Handle<engine::Text>& label, const std::string& text);
    static void Rebuild(engine::RectTransform* rect);

    engine::Handle<EventMissionPanelView> _view;
    std::shared_ptr<MArchiveModule> _archiveModule;
    std::shared_ptr<LevelRowData> _curLevelData;
    std::vector<std::shared_ptr<MPoolUIComponent>> _rows;
    bool _isPlay = false;
    bool isTimeOut = true;
    int32_t _item_old_num = 0;
    ETab _tab = ETab::Level;
    // On the store's purchase results and the archive's items while open.
    std::vector<engine::Subscription> _subscriptions;

  private:
    void OnArchiveItemChange(EItem key, int32_t old, int32_t now);
    void StyleTabs(ETab tab);
    void BindButtons();

    engine::Color _labelColour;
};

}  // namespace Lurix
