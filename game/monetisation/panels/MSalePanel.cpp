// The sale panel.
#include "game/monetisation/panels/MSalePanel.h"

#include <any>

#include "engine/device/Analytics.h"
#include "engine/ui/ScrollView.h"
#include "framework/core/V.h"
#include "framework/core/VGameMachine.h"
#include "framework/core/VTools.h"
#include "framework/resources/VLoadingState.h"
#include "framework/ui/VUIModule.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MHomeScreen.h"
#include "game/base/MTools.h"
#include "game/base/MUIModule.h"
#include "game/base/records/MonetisationRecords.h"
#include "game/monetisation/HalcyAndroidSDK.h"
#include "game/monetisation/HalcySingleton.h"
#include "game/monetisation/panels/MSalePageItem.h"
#include "game/monetisation/panels/SalePanelView.h"
#include "game/monetisation/panels/SaleUi.h"
#include "game/monetisation/tables/SaleSheetData.h"

namespace Lurix {

// Opens in place of the home screen with either one offer or the list of running ones, and Close
// brings home back if it was up before. Open reads its arguments by position: the row, the way it
// was opened, and a third whose mere presence asks for the list. A single timed offer is entered
// in the archive's running list, which the list view later reads back. Pages are held in both the
// drive list and _sale_item_list, and ClearPages empties both before new ones are built and at
// Close.
ENGINE_TYPE_DEFINE(MSalePanel, "Lurix.MSalePanel")

SalePanelView* MSalePanel::view() const {
    return _view.get();
}

namespace {

using Result = engine::Delegate<void(const std::string&, int32_t)>;
using ItemChange = engine::Delegate<void(EItem, int32_t, int32_t)>;

}  // namespace

std::vector<std::string> MSalePanel::PreLoadComponents(const VArgs& args) {
    std::vector<std::string> list = MPanel::PreLoadComponents(args);
    // Open builds its pages at once, so their template is asked for along with the panel's own
    // components.
    list.push_back(MUIModule::GetUIAssetShortPath(MSalePageItem::kTemplateName, EUIAsset::Component));
    return list;
}

void MSalePanel::DoStart() {
    MPanel::DoStart();
    _archiveModule = V::ArchiveModule<MArchiveModule>();
    SalePanelView* built = GetView<SalePanelView>();
    // The same view again stops here, or the close button would get a second handler.
    if (built == nullptr || built == _view.get()) return;
    _view = built;
    if (_view->close_button)
        _view->close_button->onClick += engine::Delegate<void()>::Bind(this, &MSalePanel::OnClickClose);
    if (engine::ScrollView* scroll = scrollView()) {
        // The pages stand one below the other: the list scrolls up and down only, within its ends.
        scroll->setContent(_view->content_rect.get());
        scroll->setHorizontal(false);
        scroll->setVertical(true);
        scroll->setMovementType(engine::ScrollMovement::Clamped);
    }
}

engine::ScrollView* MSalePanel::scrollView() const {
    MPatricleMask* mask = _view ? _view->scroll_rect_mpatriclemask.get() : nullptr;
    return mask != nullptr ? mask->GetComponent<engine::ScrollView>() : nullptr;
}

void MSalePanel::Open(bool direct, const VArgs& args) {
    MPanel::Open(direct, args);
    if (_view && _view->bg_image) MTools::NotFrameAppearBG(_view->bg_image.get());
    // Read before home is closed just below; afterwards the answer would be no, and Close would
    // not bring home back.
    _reopenHome = SaleUi::HomeIsUp();
    const auto ui = V::UIModule();
    if (ui) ui->ClosePanel(MHomeScreen::PanelType());
    _current_sale_data = nullptr;
    if (!args.empty()) {
        // The pointer form of any_cast gives null for an argument of another type, where the value
        // form would throw; the current offer then stays empty.
        if (const auto* row = std::any_cast<std::shared_ptr<SaleRowData>>(&args[0]))
            _current_sale_data = *row;
    }
    _open_type = args.size() > 1 && std::any_cast<ESalePanelOpenType>(&args[1])
                     ? std::any_cast<ESalePanelOpenType>(args[1])
                     : ESalePanelOpenType::AutoPopUp;
    const auto sales = V::Module<MSaleModule>();
    if (sales) sales->isSaleIconClicked = true;
    if (!_archiveModule) return;
    MArchiveModule& archive = *_archiveModule;
    const engine::DateTime now = archive.currentLocalDT();
    const SaleRowData* row = _current_sale_data.get();
    if (row) {
        // A first value, counted from now; if the offer is already in the running list, its saved
        // close time replaces this one further down.
        _closeTime = MSaleModule::CloseTime(now, row->CountDownMinutes());
        const bool automatic = _open_type == ESalePanelOpenType::AutoPopUp;
        engine::Analytics::DesignEvent(
            MSaleModule::EventName(row->key, automatic ? "Pack_Show" : "Pack_Click"));
    }
    if (_view) {
        SaleUi::SetText(_view->coin_text, MTools::CoinTextConversion(archive.GetItemNum(EItem::GOLD)));
        SaleUi::SetText(_view->title_text, VTools::GetLanguageText(kTitleText));
    }
    // A second Open without a Close in between finds the list filled and does not subscribe again,
    // which would run each handler twice for one event.
    if (_subscriptions.empty()) {
        _subscriptions.emplace_back(_archiveModule, archive.onItemChange,
                                    ItemChange::Bind(this, &MSalePanel::OnGoldChange));
        // The store bridge lives as long as the process.
        _subscriptions.emplace_back(HalcySingleton<HalcyAndroidSDK>::Instance().CallBack,
                                    Result::Bind(this, &MSalePanel::OnPurchaseResult));
    }
    ClearPages();
    _isList = args.size() == 3;
    if (_view) {
        SaleUi::Show(_view->list_layout_rect, _isList);
        SaleUi::Show(_view->one_content_layout_rect, !_isList);
    }
    if (_isList) {
        engine::SceneObject* parent =
            _view && _view->content_rect ? _view->content_rect->sceneObject() : nullptr;
        for (const SaleCountDownStruct& entry : archive.CurrentCountDownSaleList().list) {
            const auto saved = MSaleModule::RowOf(entry);
            // An entry that gives no row is skipped, and the others are still shown.
            if (!saved || !parent) continue;
            auto page = std::make_shared<MSalePageItem>(parent, saved, entry.closeTimeTicks,
                                                        entry.beginTimeTicks, true);
            AddToDirveList(page);
            _sale_item_list.push_back(page);
        }
        LayOutList();
        return;
    }
    if (!row) return;
    _beginTicks = now.ticks();
    if (row->CountDownMinutes() != 0) {
        // An offer already running keeps its one entry and its own close time.
        SaleCountDownStructList running = archive.CurrentCountDownSaleList();
        bool alreadyRunning = false;
        for (const auto& entry : running.list) {
            if (alreadyRunning || MSaleModule::KeyOf(entry) != row->key) continue;
            // Its single view counts down from the saved times, as the list does; a fresh close
            // time here would show more time than the offer has.
            alreadyRunning = true;
            _closeTime = engine::DateTime(entry.closeTimeTicks);
            _beginTicks = entry.beginTimeTicks;
        }
        // A new offer is saved only below the limit: with a limit of 3 and 3 already running it is
        // still shown, but it does not join the list.
        if (!alreadyRunning && static_cast<int32_t>(running.list.size()) <
                                   MSaleModule::ConfigParam(MSaleModule::kRunningLimitConfig)) {
            running.list.push_back(
                SaleCountDownStruct{engine::ToJson(*row), _closeTime.ticks(), now.ticks()});
            archive.setCurrentCountDownSaleList(running);
        }
    }
    if (_open_type == ESalePanelOpenType::AutoPopUp && sales) sales->RecordAutoOffer(*row);
    engine::SceneObject* parent =
        _view && _view->one_content_rect ? _view->one_content_rect->sceneObject() : nullptr;
    if (!parent) return;
    auto page =
        std::make_shared<MSalePageItem>(parent, _current_sale_data, _closeTime.ticks(), _beginTicks, false);
    if (engine::RectTransform* rect = page->recttransform()) {
        // With the pivot at its centre, the page's lower left corner comes to lie on the anchor: a
        // page of 600 by 800 is put at 300, 400.
        rect->setAnchoredPosition({rect->sizeDelta().x / 2, rect->sizeDelta().y / 2});
    }
    AddToDirveList(page);
    _sale_item_list.push_back(page);
}

void MSalePanel::LayOutList() {
    // Room above the first page for its discount tag, which stands out over the page's edge.
    float top = kListTop;
    for (const auto& page : _sale_item_list) {
        engine::RectTransform* rect = page->recttransform();
        if (!rect) continue;
        rect->setAnchorMin({0.5f, 1});
        rect->setAnchorMax({0.5f, 1});
        // Positions run down from the content's top edge, so they are negative, and they mark the
        // page's centre. With top at 100, a page 400 high sits at -300, and the next one begins at
        // 500 plus the gap.
        rect->setAnchoredPosition({0, -top - rect->sizeDelta().y / 2});
        top += rect->sizeDelta().y + kPageGap;
    }
    engine::RectTransform* content = _view ? _view->content_rect.get() : nullptr;
    if (!content) return;
    // The content is as tall as its pages, and never shorter than the room it scrolls in.
    engine::ScrollView* scroll = scrollView();
    const engine::RectTransform* viewport = scroll ? scroll->viewport() : nullptr;
    const float room = viewport ? viewport->rect().height : content->sizeDelta().y;
    // The loop adds a gap after the last page too, so one is taken off: two pages of 400 need
    // kListTop + 800 + kPageGap. If that is less than the room, the content takes the room's
    // height.
    content->setSizeDelta({content->sizeDelta().x, top - kPageGap > room ? top - kPageGap : room});
    // Set last, as a normalized position depends on the content's height, which has just changed.
    if (scroll) scroll->setVerticalNormalizedPosition(1);
}

void MSalePanel::Opened() {
    MPanel::Opened();
    if (_view && _view->scroll_rect_mpatriclemask) _view->scroll_rect_mpatriclemask->UpdateClipRect();
}

void MSalePanel::ClearPages() {
    for (const auto& page : _sale_item_list) {
        RemoveFromDirveList({page}, false, true);
        // The check keeps a page that is already destroyed from being destroyed twice.
        if (!page->isDestroyed()) page->DoDestroy();
    }
    _sale_item_list.clear();
}

void MSalePanel::Close(bool direct, bool gcAssetsMemoryWhenClosed) {
    // The handlers go first, so that neither a change of gold nor a store result reaches a panel
    // that is being taken down.
    _subscriptions.clear();
    _item_number = 0;
    ClearPages();
    const auto machine = V::GameMachine();
    const bool loading =
        machine && std::dynamic_pointer_cast<VLoadingState>(machine->trunkState()) != nullptr;
    // While the game is in its loading state home stays closed, even if it was up before.
    if (!loading && _reopenHome) {
        if (const auto ui = V::UIModule()) ui->OpenPanel(MHomeScreen::PanelType());
    }
    // Cleared so that a second Close does not open home again.
    _reopenHome = false;
    MPanel::Close(direct, gcAssetsMemoryWhenClosed);
}

void MSalePanel::DoDestroy() {
    // This serves a panel destroyed without a Close; after one the list is empty and nothing is
    // left to do.
    ClearPages();
    MPanel::DoDestroy();
}

void MSalePanel::OnClickClose() {
    SaleUi::PlayClick();
    if (const auto ui = V::UIModule()) ui->ClosePanel<MSalePanel>();
}

void MSalePanel::OnGoldChange(EItem key, int32_t old, int32_t now) {
    if (key != EItem::GOLD || !_view) return;
    if (_view->coin_rect) _view->coin_rect->setSizeDelta({240, 66.5f});
    if (_view->coin_text) MTools::CoinTextRollAnim(_view->coin_text.get(), old, now, 0.5f, 25);
}

void MSalePanel::OnPurchaseResult(const std::string& result, int32_t key) {
    // A success was granted before this runs.
    if (result != "true") SaleUi::ShowPurchaseFailure(key);
}

}  // namespace Lurix
