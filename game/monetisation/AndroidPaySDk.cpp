// Purchases: product ids to the store, one purchase at a time from the game, the checked grant.
#include "game/monetisation/AndroidPaySDk.h"

#include <algorithm>

#include "engine/device/DeviceBridge.h"
#include "engine/device/PurchaseSignature.h"
#include "framework/core/V.h"
#include "framework/core/VLaunchManager.h"
#include "framework/core/VRequiredModule.h"
#include "framework/core/VTools.h"
#include "framework/ui/VUIModule.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MEventStates.h"
#include "game/base/MPanelSlots.h"
#include "game/base/MStatisticsModule.h"
#include "game/base/MTools.h"
#include "game/monetisation/MPiggyModule.h"
#include "game/monetisation/MSaleModule.h"
#include "game/monetisation/panels/MSalePanel.h"
#include "game/monetisation/tables/SaleSheetData.h"
#include "game/shell/panels/MNormalPopupPanel.h"

namespace Lurix {
namespace {

using ItemList = std::vector<std::pair<EItem, int32_t>>;

// The purchase box: one button with its action, the close button, the items (none: no row).
void ShowPurchasePopup(NormalPopupParm::Callback onButton, std::optional<ItemList> items) {
    // Without the UI module or the popup there is simply no box; the callers have already changed
    // the archive by then, so the grant does not depend on it.
    const auto ui = V::UIModule();
    const auto popup = ui ? ui->GetPanel<MNormalPopupPanel>() : nullptr;
    if (!popup) return;
    NormalPopupParm parm(VTools::GetLanguageText(AndroidPaySDk::kPopupTitleText),
                         VTools::GetLanguageText(AndroidPaySDk::kPopupMsgText),
                         VTools::GetLanguageText(AndroidPaySDk::kPopupButtonText), std::move(onButton));
    parm.itemKey2NumDic = std::move(items);
    popup->ShowMsg(std::move(parm));
}

}  // namespace

// Built on first use and alive for the rest of the run. The open purchase is therefore state of
// this run only, while the started purchases and the granted order ids live in the archive and
// outlast it.
AndroidPaySDk& AndroidPaySDk::instance() {
    static AndroidPaySDk pay;
    return pay;
}

void AndroidPaySDk::Init(bool activity) {
    _sdkjo = activity;
    _data.clear();
    std::string ids;
    for (const auto& row : V::SheetData<ProductSheetData>()->rows()) {
        // Tested before the row is added, so the comma goes in front of every id but the first:
        // ids a and b give "a,b".
        if (!_data.empty()) ids += ",";
        _data.push_back(row);
        ids += row->googleplay;
    }
    // The rows are taken even without a device, so KeyOf can still look them up.
    if (!_sdkjo) return;
    engine::DeviceBridge::CallActivity("init", engine::Json::array({ids}));
}

bool AndroidPaySDk::Pay(int32_t productKey) {
    const auto row = V::SheetData<ProductSheetData>()->GetRowData(productKey, true);
    const auto archive = V::ArchiveModule<MArchiveModule>();
    if (!row || !_sdkjo || !archive) return false;
    // Only this run's purchase blocks a new one. After a restart _open is empty, so a purchase can
    // start although an older one is still kept in the archive.
    if (_open) {
        V::LogWarning("AndroidPaySDk: the purchase of " + *_open + " is still open; " + row->googleplay +
                      " is not started");
        return false;
    }
    PendingPurchase pending;
    pending.productId = row->googleplay;
    // The bank's savings are fixed at the start, since they may change before the store answers.
    // They are held at 0 or above because Grant takes a negative amount to mean the savings of
    // that moment. Other types carry 0, which Grant does not read for them.
    pending.piggyAmount = row->type == 3 ? std::max(archive->PiggyCoinAmount(), 0) : 0;
    pending.row = *row;
    // Every started purchase is kept until its result; one of an earlier run that never got one
    // may still be answered, so it stays, up to kMaxKeptPurchases (the oldest go first).
    std::vector<PendingPurchase> list = archive->pendingPurchases();
    list.push_back(std::move(pending));
    // The newest entries are at the end: a list of 21 loses its first one.
    if (list.size() > kMaxKeptPurchases) list.erase(list.begin(), list.end() - kMaxKeptPurchases);
    archive->setPendingPurchases(list);
    // Saved before the store is asked, so that a result arriving after the game was killed still
    // finds its purchase at the next start.
    archive->SaveAll();
    _open = row->googleplay;
    engine::DeviceBridge::CallActivity("buyItem", engine::Json::array({row->googleplay}));
    return true;
}

void AndroidPaySDk::ReportFailedPurchase(int32_t productKey) {
    const auto statistics = V::Module<MStatisticsModule>();
    if (!statistics) return;
    const auto table = V::SheetData<ProductSheetData>();
    const auto row = table ? table->GetRowData(productKey, true) : nullptr;
    statistics->SendPurchaseEvent(productKey, 0, row ? row->price : 0.0f);
}

// Works without a kept purchase, so Grant gets no amount and a piggy bank pays the savings it
// holds now.
void AndroidPaySDk::PurchaseSuccess(int32_t productKey) {
    if (productKey == 0) return;
    const auto row = V::SheetData<ProductSheetData>()->GetRowData(productKey, true);
    if (row) Grant(*row);
}

namespace {

// Finds the oldest kept purchase of the product, as Pay appends at the end. The pointer must not
// be used once the list is changed, so copy what is needed first.
const PendingPurchase* FindPending(const MArchiveModule* archive, const std::string& productId) {
    if (!archive) return nullptr;
    for (const auto& pending : archive->pendingPurchases()) {
        if (pending.productId == productId) return &pending;
    }
    return nullptr;
}

// Drops the oldest (or, with newest, the latest) kept purchase of the product; true when there
// was one.
bool DropPending(MArchiveModule& archive, const std::string& productId, bool newest = false) {
    // Edits a copy and hands the whole list back. It does not save; both callers call SaveAll
    // afterwards.
    std::vector<PendingPurchase> list = archive.pendingPurchases();
    const auto same = [&](const PendingPurchase& p) { return p.productId == productId; };
    if (newest) {
        const auto it = std::find_if(list.rbegin(), list.rend(), same);
        if (it == list.rend()) return false;
        // The base of a reverse iterator lies one past its element, so stepping on by one first
        // gives the forward iterator of the element itself.
        list.erase(std::next(it).base());
    } else {
        const auto it = std::find_if(list.begin(), list.end(), same);
        if (it == list.end()) return false;
        list.erase(it);
    }
    archive.setPendingPurchases(list);
    return true;
}

}  // namespace

int32_t AndroidPaySDk::KeyOf(const std::string& productId) const {
    // The kept row comes first because it holds the key the purchase started with, even if the
    // table has changed since.
    if (const PendingPurchase* pending = FindPending(V::ArchiveModule<MArchiveModule>().get(), productId)) {
        return pending->row.key;
    }
    for (const auto& row : _data) {
        if (row->googleplay == productId) return row->key;
    }
    // PurchaseSuccess ignores key 0, so an unknown id leads to no grant there.
    return 0;
}

// Asks the archive, so it is also true for a purchase of an earlier run, which isBusy does not
// count.
bool AndroidPaySDk::isWaiting(const std::string& productId) const {
    return FindPending(V::ArchiveModule<MArchiveModule>().get(), productId) != nullptr;
}

void AndroidPaySDk::Forget(const std::string& productId) {
    // A failure or cancel answers this run's purchase, the latest of that product.
    const bool ours = _open == productId;
    if (ours) _open.reset();
    const auto archive = V::ArchiveModule<MArchiveModule>();
    // With the same product kept twice, once from an earlier run and once from this one, a cancel
    // of the open purchase drops the later entry and the earlier one goes on waiting. An id that
    // is not open drops its oldest entry instead. Nothing is saved when nothing was dropped.
    if (archive && DropPending(*archive, productId, ours)) archive->SaveAll();
}

// All checks come before the first change, so a refused result leaves the archive and the open
// purchase as they were. After them the kept purchase is removed, the order id recorded and the
// product paid, and one save at the end covers all three.
bool AndroidPaySDk::GrantVerified(const std::string& productId, const std::string& orderId,
                                  const std::string& signature, std::string* why) {
    const auto fail = [&](const char* reason) {
        if (why) *why = reason;
        return false;
    };
    const auto archive = V::ArchiveModule<MArchiveModule>();
    if (!archive) return fail("no archive");
    const PendingPurchase* found = FindPending(archive.get(), productId);
    if (!found) return fail("no purchase of that product was started");
    // The signature is checked over product id, order id and "true" together, so a record for
    // another product or order does not match. An empty order id is refused because the duplicate
    // check below needs an id to compare.
    if (orderId.empty() || !engine::PurchaseSignature::Verify({productId, orderId, "true"}, signature)) {
        return fail("the store's signature does not check");
    }
    std::vector<std::string> granted = archive->grantedOrderIds();
    // A repeated answer for one order is refused even when a second purchase of the same product
    // is kept; that one stays and waits for its own order.
    if (std::find(granted.begin(), granted.end(), orderId) != granted.end()) {
        return fail("that order was granted before");
    }
    // A copy, because found refers to the list that DropPending is about to replace.
    const PendingPurchase pending = *found;
    // A late answer for another product leaves the open purchase waiting.
    if (_open == productId) _open.reset();
    // Takes the oldest entry, the same one that FindPending returned.
    DropPending(*archive, productId);
    granted.push_back(orderId);
    archive->setGrantedOrderIds(granted);
    Grant(pending.row, pending.piggyAmount);
    // The order and what it granted are kept together.
    archive->SaveAll();
    return true;
}

// Pays by the row's type; an unknown type pays nothing. SaveAll is not called here, GrantVerified
// does that once afterwards.
void AndroidPaySDk::Grant(const ProductRowData& row, int32_t piggyAmount) {
    const auto archive = V::ArchiveModule<MArchiveModule>();
    if (!archive) return;
    switch (row.type) {
        case 1:
            GrantItemPack(row, *archive);
            break;
        case 2:
            GrantSalePack(row, *archive);
            break;
        // An amount of 0 is a real amount and adds nothing; only a negative one falls back to the
        // bank's current savings.
        case 3: {
            // Added to what waits: a second bank bought before the first paid out is paid too.
            const int32_t amount = piggyAmount >= 0 ? piggyAmount : archive->PiggyCoinAmount();
            // With 500 waiting and an amount of 300, 800 waits afterwards. It is written before
            // the event below, so a listener reads the new total.
            archive->setWaitToObtainPiggyCoin(
                MTools::SaturatingAdd(archive->WaitToObtainPiggyCoin(), amount));
            if (const auto piggy = RequiredModule<MPiggyModule>()) piggy->onPurchaseSuccess.Invoke();
            break;
        }
        case 4:
            GrantSpecial(row, *archive);
            break;
        default:
            break;
    }
}

void AndroidPaySDk::GrantItemPack(const ProductRowData& row, MArchiveModule& archive) {
    archive.ModifyItemNum(EItem::GOLD, row.currentCoin, false);
    archive.ModifyItemNum(EItem::WILD_POKER, row.wildPokerNum, false);
    archive.ModifyItemNum(EItem::UNDO_PROP, row.backStepNum, false);
    archive.ModifyItemNum(EItem::ADD_FIVE_POKER, row.addFivePokerNum, false);
    archive.ModifyItemNum(EItem::TICKET, row.ticketNum, false);
    // The row's festival items count only while the festival is open; otherwise they are left out
    // and the rest is still paid.
    if (MFestivalState::IsOpen()) archive.ModifyItemNum(EItem::FESTIVAL_ITEM, row.festivalItem, false);
    archive.ModifyItemNum(EItem::ENERGY, row.energy, false);
    archive.ModifyItemNum(EItem::HALCY_SEED, row.seedNum, false);
    if (const auto monthly = V::Module<MMonthlyState>()) {
        // Has to follow the energy grant, as it reads the new total: with a maximum of 5, holding
        // 3 and buying 2 sets the lock. Below the maximum the flag keeps its value.
        if (archive.GetItemNum(EItem::ENERGY) >= monthly->maxEnergy()) monthly->isCountDownLock = true;
    }
    ShowPurchasePopup(nullptr, ItemList{{EItem::GOLD, row.currentCoin},
                                        {EItem::WILD_POKER, row.wildPokerNum},
                                        {EItem::UNDO_PROP, row.backStepNum},
                                        {EItem::ADD_FIVE_POKER, row.addFivePokerNum},
                                        {EItem::TICKET, row.ticketNum},
                                        {EItem::ENERGY, row.energy},
                                        {EItem::HALCY_SEED, row.seedNum}});
}

void AndroidPaySDk::GrantSalePack(const ProductRowData& row, MArchiveModule& archive) {
    const auto sales = V::SheetData<SaleSheetData>();
    std::shared_ptr<SaleRowData> sale;
    // Without the table the loop runs over an empty list and ends in the same warning as a missing
    // row. The first row naming the product wins.
    for (const auto& candidate : sales ? sales->rows() : SaleSheetData::RowList{}) {
        if (candidate && candidate->productID == row.key) {
            sale = candidate;
            break;
        }
    }
    // Without a Sale row nothing is paid, not even the festival items of the Product row.
    if (!sale) {
        V::LogWarning("AndroidPaySDk: no Sale row names product " + std::to_string(row.key));
        return;
    }
    ItemList items;
    for (const std::vector<int32_t>* entry : sale->items()) {
        // An entry must be exactly an item and a count; any other length is skipped, both in the
        // grant and in the box.
        if (entry->size() != 2) continue;
        archive.ModifyItemNum((*entry)[0], (*entry)[1], false);
        items.emplace_back(static_cast<EItem>((*entry)[0]), (*entry)[1]);
    }
    if (MFestivalState::IsOpen()) archive.ModifyItemNum(EItem::FESTIVAL_ITEM, row.festivalItem, false);
    MSaleModule::RemoveRunning(archive, sale->key, false);
    ShowPurchasePopup(
        [] {
            if (const auto ui = V::UIModule()) ui->ClosePanel<MSalePanel>();
        },
        std::move(items));
}

void AndroidPaySDk::GrantSpecial(const ProductRowData& row, MArchiveModule& archive) {
    // Sets one flag in a copy of the whole struct and writes it back, so the gifts already marked
    // stay marked.
    const auto gift = [&](bool ActivityValentineGiftStruct::*flag) {
        ActivityValentineGiftStruct gifts = archive.activityPayGiftStruct();
        gifts.*flag = true;
        archive.setActivityPayGiftStruct(gifts);
    };
    // These products are told apart by their key, as each sets its own flag or item. A key without
    // a case grants nothing, so a new product of this type needs one here.
    switch (row.key) {
        case 51011:
            archive.ModifyItemNum(EItem::GOLD, row.currentCoin, false);
            gift(&ActivityValentineGiftStruct::gift_1);
            break;
        case 51012:
            archive.ModifyItemNum(EItem::GOLD, row.currentCoin, false);
            gift(&ActivityValentineGiftStruct::gift_2);
            break;
        case 51021:
            archive.ModifyItemNum(EItem::WILD_POKER, row.wildPokerNum, false);
            gift(&ActivityValentineGiftStruct::gift_3);
            break;
        case 51022:
            archive.ModifyItemNum(EItem::WILD_POKER, row.wildPokerNum, false);
            gift(&ActivityValentineGiftStruct::gift_4);
            break;
        case kBanAdKey:
            // The flag and the coins are set at the grant itself; only the restart waits for the
            // box's button.
            archive.setIsBanAd(true);
            archive.ModifyItemNum(EItem::GOLD, row.currentCoin, false);
            ShowPurchasePopup(
                [] {
                    if (VLaunchManager* launcher = VLaunchManager::instance()) launcher->ReStart(true);
                },
                std::nullopt);
            break;
        case kBumperDoredozKey:
            archive.setIsBumperDoredoz(true);
            ShowPurchasePopup(
                [] {
                    // The slot may be empty, so it is tested before it is called. Closing that
                    // panel and sending the user event happen on the button press, not at the
                    // grant.
                    if (const auto ui = V::UIModule(); ui && MPanelSlots::noteExpertSale)
                        ui->ClosePanel(*MPanelSlots::noteExpertSale);
                    if (const auto statistics = V::Module<MStatisticsModule>())
                        statistics->SendUserEvent("farmnote_type", "2");
                },
                std::nullopt);
            break;
        // The lottery products give a fixed single item; the amounts in the row are not read for
        // them.
        case 80001:
            archive.ModifyItemNum(EItem::SUPER_LOTTERY_ONE, 1, false);
            break;
        case 80002:
        case 80003:
        case 80004:
            archive.ModifyItemNum(EItem::SUPER_LOTTERY_FIVE, 1, false);
            break;
        default:
            break;
    }
}

// Clears only what is held in memory. Kept purchases and granted order ids stay in the archive, so
// a test that needs them gone must clear them there.
void AndroidPaySDk::ResetForTests() {
    _sdkjo = false;
    _data.clear();
    _open.reset();
}

}  // namespace Lurix
