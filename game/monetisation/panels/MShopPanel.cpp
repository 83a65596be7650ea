// The shop.
#include "game/monetisation/panels/MShopPanel.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/anim/Tweens.h"
#include "engine/core/Random.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/V.h"
#include "framework/core/VGameMachine.h"
#include "framework/core/VTools.h"
#include "framework/resources/VAudioModule.h"
#include "framework/resources/VLoadingState.h"
#include "framework/ui/VUIModule.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MHomeScreen.h"
#include "game/base/MPanelSlots.h"
#include "game/base/MTools.h"
#include "game/base/MUIModule.h"
#include "game/base/SoundKey.h"
#include "game/monetisation/AndroidPaySDk.h"
#include "game/monetisation/HalcyAndroidSDK.h"
#include "game/monetisation/panels/MShopHighItem.h"
#include "game/monetisation/panels/MShopLowItem.h"
#include "game/monetisation/panels/MShopMoreItem.h"
#include "game/monetisation/panels/ShopView.h"
#include "game/shell/panels/MNormalPopupPanel.h"

namespace Lurix {

// Fills the shop from the product table, one of two pages at a time. Open reads the table,
// subscribes to gold changes and purchase results, closes the screen it came from and has
// LoadProductItem build page 1 a moment later. BuildPage decides order and flash rows, LayOut
// places the items, OpenAnim brings them in, and OnShopItemLoadOver starts their flash wave. The
// more tile leads to page 2 through OnClickMoreProductButton. Close drops the subscriptions,
// destroys the items and, unless the game is loading, reopens the caller.
ENGINE_TYPE_DEFINE(MShopPanel, "Lurix.MShopPanel")

ShopView* MShopPanel::view() const {
    return _view.get();
}

namespace {

constexpr float kCoinRectWidth = 240;
constexpr float kCoinRectHeight = 66.5f;
constexpr float kHighHeight = 250;
constexpr float kLowHeight = 300;
constexpr float kGap = 20;

void PlaySound(int32_t key) {
    if (const auto audio = V::AudioModule()) audio->Play(key);
}

HalcyAndroidSDK& Receiver() {
    return HalcySingleton<HalcyAndroidSDK>::Instance();
}

// any_cast matches the exact stored type, so a shared_ptr to MPanel is not found as a shared_ptr
// to VPanel and each form is tried in turn. An empty pointer or another type gives null, which
// means no known caller.
const engine::TypeInfo* PanelType(const std::any& arg) {
    if (const auto* panel = std::any_cast<VPanel*>(&arg); panel && *panel) return &(*panel)->GetType();
    if (const auto* panel = std::any_cast<std::shared_ptr<VPanel>>(&arg); panel && *panel) {
        return &(*panel)->GetType();
    }
    if (const auto* panel = std::any_cast<std::shared_ptr<MPanel>>(&arg); panel && *panel)
        return &(*panel)->GetType();
    return nullptr;
}

// Adds the group when the object has none, so callers with a real object can use the result
// unchecked.
engine::CanvasGroup* GroupOf(engine::SceneObject* object) {
    if (object == nullptr) return nullptr;
    auto* group = object->GetComponent<engine::CanvasGroup>();
    return group ? group : object->AddComponent<engine::CanvasGroup>();
}

}  // namespace

// One tool count other than zero makes a pack wide; coins and festival items play no part.
bool MShopPanel::IsHigh(const ProductRowData& row) {
    return row.wildPokerNum != 0 || row.backStepNum != 0 || row.addFivePokerNum != 0 || row.ticketNum != 0;
}

MShopPanel::Page MShopPanel::BuildPage(const std::vector<std::shared_ptr<ProductRowData>>& products,
                                       int32_t page) {
    std::vector<std::shared_ptr<const ProductRowData>> rows;
    for (const auto& row : products) {
        // Page 1 takes the rows marked for it, while page 2 takes all rows up to the key limit,
        // those of page 1 included.
        if (row && row->key <= AndroidPaySDk::kShopPackMaxKey && (page != 1 || row->firstPage))
            rows.push_back(row);
    }
    // Page 1 runs by rising index and page 2 by falling index; rows with the same index keep the
    // order they came in.
    std::stable_sort(rows.begin(), rows.end(), [page](const auto& a, const auto& b) {
        return page == 1 ? a->index < b->index : a->index > b->index;
    });
    // Counts screen rows: a wide pack fills one and a half-width pack half of one, with the extra
    // half on page 1 kept for the more tile. 2 wide and 3 half-width packs on page 1 give 0.5 + 2
    // + 1.5 = 4 rows, with n = 2.
    int32_t n = 0;
    double count = page == 1 ? 0.5 : 0;
    for (const auto& row : rows) {
        const bool high = IsHigh(*row);
        if (high) ++n;
        count += high ? 1 : 0.5;
    }
    Page out;
    out.rows = static_cast<int32_t>(std::ceil(count));
    const int32_t f = out.rows;
    // Spreads half-width packs over the rows below the n wide ones, by their 1-based place p in
    // the sorted list. With f = 4 and n = 2, places 3, 4 and 5 get rows 3, 4 and 3. The first test
    // avoids a remainder by zero when no such rows exist.
    const auto lowColumn = [&](int32_t p) {
        if (f == n) return f;
        const int32_t c = (p - n) % (f - n);
        return c == 0 ? f : c + n;
    };
    int32_t p = 0;
    for (const auto& row : rows) {
        ++p;
        const bool high = IsHigh(*row);
        out.items.push_back({row, high, high ? p : lowColumn(p)});
    }
    // A null row marks the more tile; LoadProductItem tests for it before anything else.
    if (page == 1) out.items.push_back({nullptr, false, f});
    return out;
}

std::string MShopPanel::PriceNumber(float price) {
    char buffer[32];
    // to_chars writes the shortest digits that read back as the same float, so 4.99f gives 4.99
    // and 5.0f gives 5, with a point in any locale.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, price);
    return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

// With blank the result reads $ 4.99, without it $4.99, inside the font markup.
std::string MShopPanel::PriceText(float price, bool blank) {
    return std::string("<font=\"english\" material=\"english-white\">$") + (blank ? " " : "") +
           PriceNumber(price) + "</font>";
}

engine::Sprite* MShopPanel::ShopSprite(const std::string& name) {
    const auto ui = V::UIModule();
    const auto shop = ui ? ui->GetPanel<MShopPanel>() : nullptr;
    // Null when the panel is not there, which SetShopSprite takes as leave the image alone.
    return shop ? shop->GetSprite(name) : nullptr;
}

std::vector<std::string> MShopPanel::PreLoadComponents(const VArgs& args) {
    std::vector<std::string> list = MPanel::PreLoadComponents(args);
    // The templates of the three item kinds join the base's list, so they are requested ahead of
    // the page that builds items from them.
    for (const char* name :
         {MShopHighItem::kTemplateName, MShopLowItem::kTemplateName, MShopMoreItem::kTemplateName}) {
        list.push_back(MUIModule::GetUIAssetShortPath(name, EUIAsset::Component));
    }
    return list;
}

void MShopPanel::DoStart() {
    MPanel::DoStart();
    ShopView* built = GetView<ShopView>();
    _archiveModule = V::ArchiveModule<MArchiveModule>();
    // A second start with the same view stops here; going on would add the close handler again and
    // run it twice per tap.
    if (built == nullptr || built == _view.get()) return;
    _view = built;
    if (_view->close_button) {
        _view->close_button->onClick += engine::Delegate<void()>::Bind(this, &MShopPanel::OnClickCloseButton);
    }
    if (_view->title_text) _view->title_text->setText(VTools::GetLanguageText(kTitleText));
}

void MShopPanel::Open(bool direct, const VArgs& args) {
    // The base is opened with true whatever the caller passed; the entrance is made here, by the
    // background fade and the item animations.
    MPanel::Open(true, args);
    (void)direct;
    // The first argument is the panel the shop was opened from. Its type is remembered, not the
    // panel, and Close uses it to reopen the same screen.
    _curButtomPanel = args.empty() ? nullptr : PanelType(args[0]);
    // The table as it reads now: a Monthly change since the last visit shows its packs.
    _product_data.clear();
    for (const auto& row : V::SheetData<ProductSheetData>()->rows()) _product_data[row->key] = row;
    if (!_archiveModule) _archiveModule = V::ArchiveModule<MArchiveModule>();
    if (_view && _view->coin_rect) _view->coin_rect->setSizeDelta({kCoinRectWidth, kCoinRectHeight});
    if (_view && _view->coin_text && _archiveModule) {
        _view->coin_text->setText(MTools::CoinTextConversion(_archiveModule->GetItemNum(EItem::GOLD)));
    }
    // Guards against an Open without a Close in between, which would roll the coins and show the
    // failure popup twice. Close clears the list and the flag together.
    if (!_subscribed) {
        if (_archiveModule) {
            _subscriptions.emplace_back(
                _archiveModule, _archiveModule->onItemChange,
                engine::Delegate<void(EItem, int32_t, int32_t)>::Bind(this, &MShopPanel::OnGoldChange));
        }
        // The store bridge lives as long as the process.
        _subscriptions.emplace_back(
            Receiver().CallBack,
            engine::Delegate<void(const std::string&, int32_t)>::Bind(this, &MShopPanel::OnPurchaseResult));
        _subscribed = true;
    }
    if (const auto ui = V::UIModule()) {
        if (CallerIs(MHomeScreen::PanelType())) ui->ClosePanel(MHomeScreen::PanelType());
        if (CallerIsGaming()) ui->ClosePanel(*MPanelSlots::gaming);
    }
    if (_view && _view->bg_image) {
        engine::Image* bg = _view->bg_image.get();
        bg->sceneObject()->SetActive(true);
        bg->setAlpha(0.2f);
        engine::UiTweens::Fade(bg, 0.7f, 0.3f)->SetUnscaled();
        MTools::NotFrameAppearBG(bg);
    }
    PlaySound(SoundKey::kShopOpen);
    // Puts the wide packs back on top, as the last visit may have ended on page 2. _lowFirst has
    // to change along with the sibling order, because LayOut reads the flag and not the siblings.
    if (_view && _view->parent_high_rect) _view->parent_high_rect->sceneObject()->SetSiblingIndex(0);
    if (_view && _view->parent_low_rect) _view->parent_low_rect->sceneObject()->SetSiblingIndex(1);
    _lowFirst = false;
    std::weak_ptr<VLogic> alive = weak_from_this();
    engine::Tweens::DelayedCall(
        0.25f,
        [this, alive] {
            // The weak pointer is tested first, so no member is touched once the panel is gone;
            // the other tests cover a panel closed during the wait.
            if (!alive.expired() && !isDestroyed() && isOpened()) LoadProductItem(1);
        },
        true);
    _timer = 0;
}

bool MShopPanel::CallerIs(const engine::TypeInfo& type) const {
    return _curButtomPanel != nullptr && _curButtomPanel->Is(type);
}

bool MShopPanel::CallerIsGaming() const {
    // The gaming slot may be unset, so it is tested before it is dereferenced.
    return MPanelSlots::gaming != nullptr && CallerIs(*MPanelSlots::gaming);
}

void MShopPanel::DoUpdate() {
    MPanel::DoUpdate();
    // The flag in the archive makes the report below a one-time matter. Open resets _timer, so
    // short visits do not add up to a long one.
    if (!isOpened() || !_archiveModule || _archiveModule->HasStayInTheShopOverFiveSec()) return;
    _timer += engine::Time::deltaTime();
    if (_timer < kStaySeconds) return;
    MTools::AdjustStayShop(static_cast<int32_t>(kStaySeconds));
    _archiveModule->setHasStayInTheShopOverFiveSec(true);
}

void MShopPanel::ClearItems() {
    for (const auto& item : _shop_item_list) {
        // Each item leaves the drive list before it is destroyed, and the test below keeps
        // DoDestroy from running twice on it. The effect lists go as well, since their objects
        // belong to the views of these items.
        RemoveFromDirveList({item}, false, true);
        if (!item->isDestroyed()) item->DoDestroy();
    }
    _shop_item_list.clear();
    _effect_shop_list.clear();
    _effect_flash_list.clear();
}

void MShopPanel::LoadProductItem(int32_t page) {
    // Old items go first, so loading a page again never doubles it.
    ClearItems();
    _page = page;
    if (!_view || !_view->parent_high_rect || !_view->parent_low_rect) return;
    std::vector<std::shared_ptr<ProductRowData>> rows;
    for (const auto& [key, row] : _product_data) rows.push_back(row);
    const Page built = BuildPage(rows, page);
    engine::SceneObject* high = _view->parent_high_rect->sceneObject();
    engine::SceneObject* low = _view->parent_low_rect->sceneObject();
    for (const PageItem& entry : built.items) {
        std::shared_ptr<MShopFlashItem> item;
        // Wide packs are built under the high parent; half-width packs and the more tile share the
        // low one, and LayOut tells them apart by that parent.
        if (!entry.row) {
            item = std::make_shared<MShopMoreItem>(low, built.rows);
        } else if (entry.high) {
            item = std::make_shared<MShopHighItem>(high, entry.row, built.rows, entry.currentColNum);
        } else {
            item = std::make_shared<MShopLowItem>(low, entry.row, built.rows, entry.currentColNum);
        }
        if (item->shopEffect()) _effect_shop_list.push_back(item->shopEffect());
        if (item->flashEffect()) _effect_flash_list.push_back(item->flashEffect());
        AddToDirveList(item);
        _shop_item_list.push_back(item);
    }
    LayOut();
    for (size_t k = 0; k < _shop_item_list.size(); ++k)
        OpenAnim(_shop_item_list[k].get(), static_cast<int32_t>(k));
    std::weak_ptr<VLogic> alive = weak_from_this();
    engine::Tweens::DelayedCall(
        0.5f,
        [this, alive, page] {
            // Skipped when another page was loaded meanwhile or the shop was closed, as Close sets
            // _page to 0 and empties the list.
            if (alive.expired() || isDestroyed() || _page != page || _shop_item_list.empty()) return;
            for (const auto& effect : _effect_shop_list) {
                if (effect) effect->SetActive(true);
            }
            // The items subscribed while being constructed, so the wave must start after the whole
            // page is built.
            OnShopItemLoadOver.Invoke();
        },
        true);
}

void MShopPanel::LayOut() {
    // _view and both parents are used unchecked here; LoadProductItem returns early when one is
    // missing.
    engine::RectTransform* content = _view->content_rect.get();
    const float width = content ? content->sizeDelta().x : 960;
    float top = 0;
    // The two parents in their sibling order.
    std::vector<engine::RectTransform*> parents{_view->parent_high_rect.get(), _view->parent_low_rect.get()};
    if (_lowFirst) std::swap(parents[0], parents[1]);
    for (engine::RectTransform* parent : parents) {
        const bool isHigh = parent == _view->parent_high_rect.get();
        int32_t index = 0;
        float height = 0;
        for (const auto& item : _shop_item_list) {
            engine::RectTransform* rect = item->recttransform();
            // Items of the other parent are passed over without raising index, so each parent
            // numbers its own from 0.
            if (rect == nullptr || rect->sceneObject()->parent() != parent->sceneObject()) continue;
            // Placed from the parent's top edge.
            rect->setAnchorMin({0.5f, 1});
            rect->setAnchorMax({0.5f, 1});
            if (isHigh) {
                // Steps are 270 apart: the first two wide packs sit at y -125 and -395, and two of
                // them make the parent 540 high, closing gap included.
                rect->setAnchoredPosition({0, -(index * (kHighHeight + kGap)) - kHighHeight / 2});
                height = (index + 1) * (kHighHeight + kGap);
            } else {
                // Two items share a row, left and right of the middle by a quarter of the width,
                // so 240 each way at a width of 960. The third item has index 2, goes to row 1 on
                // the left at y -470, and makes the parent 640 high.
                const int32_t row = index / 2;
                const float x = (index % 2 == 0 ? -1.0f : 1.0f) * (width / 4);
                rect->setAnchoredPosition({x, -(row * (kLowHeight + kGap)) - kLowHeight / 2});
                height = (row + 1) * (kLowHeight + kGap);
            }
            ++index;
        }
        // Each parent starts where the one before it ended; top then holds the height of the whole
        // page.
        parent->setAnchoredPosition({0, -top});
        parent->setSizeDelta({width, height});
        top += height;
    }
    if (content == nullptr) return;
    // Without scrolling, a page taller than the content area is shown smaller.
    const float room = content->sizeDelta().y;
    // A page 1180 high in a room of 1000 is scaled to about 0.85; a page that fits stays at 1 and
    // is not enlarged.
    const float scale = top > room && top > 0 ? room / top : 1.0f;
    content->setLocalScale({scale, scale, 1});
}

void MShopPanel::OpenAnim(MShopFlashItem* item, int32_t order) {
    engine::RectTransform* rect = item ? item->recttransform() : nullptr;
    if (rect == nullptr) return;
    // The small scale and zero alpha are set at once, so an item stays unseen through its delay.
    // It then grows slightly past full size, dips below it and settles at 1, with items 0.07 s
    // apart: order 3 starts after 0.21 s.
    rect->setLocalScale({0.7f, 0.7f, 1});
    engine::CanvasGroup* group = GroupOf(rect->sceneObject());
    group->setAlpha(0);
    const float delay = static_cast<float>(order) * 0.07f;
    auto sequence = engine::Tweens::NewSequence();
    sequence->Append(engine::Tweens::Scale(rect, 1.03f, 0.2f));
    sequence->Append(engine::Tweens::Scale(rect, 0.97f, 0.2f));
    sequence->Append(engine::Tweens::Scale(rect, 1.0f, 0.2f));
    sequence->SetDelay(delay).SetUnscaled().SetTarget(rect);
    engine::UiTweens::Fade(group, 1.0f, 0.4f)->SetDelay(delay).SetUnscaled();
}

void MShopPanel::OnClickMoreProductButton() {
    PlaySound(SoundKey::kButtonClick);
    if (!_view || !_view->parent_low_rect || !_view->parent_high_rect) return;
    // Page 2 has the half-width packs on top; the new order is laid out when LoadProductItem runs.
    _view->parent_low_rect->sceneObject()->SetSiblingIndex(0);
    _view->parent_high_rect->sceneObject()->SetSiblingIndex(1);
    _lowFirst = true;
    for (const auto& effect : _effect_shop_list) {
        if (effect) effect->SetActive(false);
    }
    for (const auto& effect : _effect_flash_list) {
        if (effect) effect->SetActive(false);
    }
    // Stops the flash timers of the old items, which could otherwise switch a flash back on while
    // the page fades out.
    OnLoadMoreShopItem.Invoke();
    for (const auto& item : _shop_item_list) {
        engine::RectTransform* rect = item->recttransform();
        if (rect == nullptr) continue;
        engine::Tweens::Scale(rect, engine::Random::Range(0.5f, 0.7f), 0.25f)->SetUnscaled();
        engine::UiTweens::Fade(GroupOf(rect->sceneObject()), 0.0f, 0.25f)->SetUnscaled();
    }
    std::weak_ptr<VLogic> alive = weak_from_this();
    // The rebuild has to wait: LoadProductItem destroys the more tile, and this call can still be
    // inside that tile's click handler.
    engine::Tweens::DelayedCall(
        0.2f,
        [this, alive] {
            if (!alive.expired() && !isDestroyed() && isOpened()) LoadProductItem(2);
        },
        true);
}

void MShopPanel::OnGoldChange(EItem key, int32_t old, int32_t current) {
    if (key != EItem::GOLD || !_view) return;
    if (_view->coin_rect) _view->coin_rect->setSizeDelta({kCoinRectWidth, kCoinRectHeight});
    // Rolls the label from the old amount to the new one, where Open writes it in one go.
    if (_view->coin_text) MTools::CoinTextRollAnim(_view->coin_text.get(), old, current, 0.5f, 25);
}

void MShopPanel::OnPurchaseResult(const std::string& result, int32_t key) {
    // A success was granted before this runs.
    if (result == "true") return;
    const auto ui = V::UIModule();
    const auto popup = ui ? ui->GetPanel<MNormalPopupPanel>() : nullptr;
    if (popup) {
        popup->ShowMsg(NormalPopupParm(VTools::GetLanguageText(kFailTitleText),
                                       VTools::GetLanguageText(kFailMsgText),
                                       VTools::GetLanguageText(kFailButtonText), nullptr));
    }
    // Reported even when there is no popup to show.
    AndroidPaySDk::ReportFailedPurchase(key);
}

void MShopPanel::Close(bool direct, bool gcAssetsMemoryWhenClosed) {
    // Dropped first, so gold changes and purchase results during the rest of the closing no longer
    // reach this panel.
    _subscriptions.clear();
    _subscribed = false;
    ClearItems();
    _page = 0;
    const auto machine = V::GameMachine();
    const bool loading =
        machine && std::dynamic_pointer_cast<VLoadingState>(machine->trunkState()) != nullptr;
    // While the game is in its loading state the caller is not brought back over it.
    if (!loading) {
        if (const auto ui = V::UIModule()) {
            if (CallerIs(MHomeScreen::PanelType())) ui->OpenPanel(MHomeScreen::PanelType());
            if (CallerIsGaming()) ui->OpenPanel(*MPanelSlots::gaming);
        }
    }
    MPanel::Close(direct, gcAssetsMemoryWhenClosed);
}

void MShopPanel::DoDestroy() {
    // Covers a panel destroyed without being closed; after Close the list is empty and this does
    // nothing.
    ClearItems();
    MPanel::DoDestroy();
}

void MShopPanel::OnClickCloseButton() {
    PlaySound(SoundKey::kButtonClick);
    if (const auto ui = V::UIModule()) ui->ClosePanel<MShopPanel>();
}

}  // namespace Lurix
