// The Monthly panel's rows and its flying seed.
#include "game/events/panels/MMonthlyItem.h"

#include "framework/core/V.h"
#include "framework/core/VTools.h"
#include "game/base/EItem.h"
#include "game/base/MArchiveModule.h"
#include "game/base/records/EventMissions.h"
#include "game/events/MMonthlyModule.h"
#include "game/events/panels/MMonthlyPanel.h"
#include "game/events/tables/MonthlySheetData.h"

namespace Lurix {

// Adapts a Monthly mission or shop offer to the common event row and adds two limits to offers: an
// unlock level and a stock for the month. InitShopItem decides between the locked and the open
// look, and JudgeExchangeNum draws the stock of an open offer. On a purchase BeforePay lowers the
// stock in the archive and redraws it. The Panel... hooks pass events on to the Monthly panel, and
// the flying seed makes that panel roll its count.
ENGINE_TYPE_DEFINE(MMonthlyItem, "Lurix.MMonthlyItem")
ENGINE_TYPE_DEFINE(MMonthlyEnergyItem, "Lurix.MMonthlyEnergyItem")

MMonthlyItem::MMonthlyItem(engine::SceneObject* parent, std::shared_ptr<VRowData> data, bool isShop,
                           std::shared_ptr<MMonthlyMissionDynamicData> record)
    : MEventItem(kTemplateName, parent),
      _mission_dynamic_data(std::move(record)),
      _monthlyPanel(V::Panel<MMonthlyPanel>()) {
    if (isShop) {
        _shopData = std::dynamic_pointer_cast<Monthly_shopRowData>(data);
        if (_shopData) _shop = {_shopData->key, _shopData->item, _shopData->itemType, _shopData->needItem};
    } else {
        _missionData = std::dynamic_pointer_cast<Monthly_missionRowData>(data);
        if (_missionData)
            _mission = {_missionData->key,    _missionData->type,  _missionData->param,
                        _missionData->reward, _missionData->title, _missionData->desc};
    }
    // Called from this constructor and not the base's, so that a virtual call to InitShopItem
    // reaches the override below, with _shopData already set.
    Build(isShop, _mission_dynamic_data);
}

// Gives null if there is no view or it is of another type, so callers test the result.
MonthlyItemView* MMonthlyItem::monthlyView() const {
    return dynamic_cast<MonthlyItemView*>(_view.get());
}

const VPanel* MMonthlyItem::panel() const {
    return _monthlyPanel.get();
}

int32_t MMonthlyItem::currencyItem() const {
    return static_cast<int32_t>(EItem::HALCY_SEED);
}

void MMonthlyItem::InitShopItem() {
    MEventItem::InitShopItem();
    MonthlyItemView* v = monthlyView();
    if (v == nullptr || !_shopData || !_archive) return;
    // The count starts hidden and is shown by JudgeExchangeNum alone, so a locked offer shows
    // none.
    Show(v->left_num_label.get(), false);
    if (v->sold_out_label) v->sold_out_label->setText(VTools::GetLanguageText(kSoldOutText));
    // The unlock level itself is enough: with unlock 12, level 11 is locked and level 12 is open.
    // The locked branch returns before the stock is read, as JudgeExchangeNum could show the buy
    // button again.
    if (_archive->festivalCurLevel() < _shopData->unlock) {
        Show(v->buy_button.get(), false);
        Show(v->sold_out_label.get(), false);
        Show(v->unlock_layout_rect.get(), true);
        if (v->unlock_label)
            v->unlock_label->setText(VTools::GetLanguageText(kUnlockText, _shopData->unlock));
        return;
    }
    Show(v->buy_button.get(), true);
    Show(v->unlock_layout_rect.get(), false);
    JudgeExchangeNum();
}

// Reads the offer's entry from the archive into m_shop_struct and draws it. With 3 purchases left
// the buy button shows; with 0 the sold-out label takes its place.
void MMonthlyItem::JudgeExchangeNum() {
    MonthlyItemView* v = monthlyView();
    if (v == nullptr || !_archive) return;
    m_shop_struct = _archive->currentMonthlyShopList().GetDataByKey(_shop.key);
    // An offer the month's stock does not list yet has no count to show.
    if (m_shop_struct.data_key == 0) return;
    Show(v->left_num_label.get(), true);
    if (v->left_num_label)
        v->left_num_label->setText(VTools::GetLanguageText(kLeftText) +
                                   std::to_string(m_shop_struct.exchange_num));
    const bool soldOut = m_shop_struct.exchange_num <= 0;
    Show(v->sold_out_label.get(), soldOut);
    Show(v->buy_button.get(), !soldOut);
}

// Takes one purchase off the month's stock. The lowered entry is put into a local list, which must
// be handed back to the archive, because JudgeExchangeNum reads the entry from there again. When
// the last one is bought, the count goes from 1 to 0 and the row turns to sold out.
void MMonthlyItem::BeforePay() {
    if (!_archive || m_shop_struct.data_key == 0) return;
    m_shop_struct.exchange_num -= 1;
    MonthlyShopStructList stock = _archive->currentMonthlyShopList();
    stock.SetMonthlyShopData(m_shop_struct);
    _archive->setCurrentMonthlyShopList(stock);
    JudgeExchangeNum();
}

// Goods may bring the energy to its maximum or above. The flag then marks the refill clock as
// stopped, and MMonthlyPanel::AfterPlayStarted starts the clock afresh once a Play takes the
// energy below the maximum.
void MMonthlyItem::AfterItemGoods() {
    const auto monthly = V::Module<MMonthlyModule>();
    if (monthly && _archive && _archive->GetItemNum(EItem::ENERGY) >= monthly->maxEnergy())
        monthly->isCountDownLock = true;
}

void MMonthlyItem::PanelShowLevels() {
    if (_monthlyPanel) _monthlyPanel->OnClickRebornQuest();
}

void MMonthlyItem::PanelFlyCurrency(const engine::Vector3& worldPos) {
    if (_monthlyPanel) _monthlyPanel->ObtainEggAnim(this, worldPos);
}

// Unlike the Festival row, this one refreshes the missions dot too, since that dot also depends on
// completed missions and a claim can change it.
void MMonthlyItem::PanelRefreshBadges() {
    if (!_monthlyPanel) return;
    _monthlyPanel->SetShopButtonWarn();
    _monthlyPanel->SetEaserNoteButtonWarn();
}

void MMonthlyItem::PanelAfterPay() {
    if (_monthlyPanel) _monthlyPanel->UpdateItemShopButtonStatus();
}

void MMonthlyItem::PanelAfterGoods() {
    if (!_monthlyPanel) return;
    _monthlyPanel->UpdateEggNum();
    _monthlyPanel->SetShopButtonWarn();
}

MMonthlyEnergyItem::MMonthlyEnergyItem(engine::SceneObject* parent, engine::Vector2 startPos,
                                       engine::Vector2 endPos, float flightTime)
    : MEventFlyItem(kTemplateName, parent, startPos, endPos, flightTime, [] {
          if (const auto panel = V::Panel<MMonthlyPanel>()) panel->RollItemNum();
      }) {}

}  // namespace Lurix
