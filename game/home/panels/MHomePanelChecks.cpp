// The home checks: which pop-ups the home screen queues by itself when it opens, at the end of the
// launch and on the way back from a level or a scene change.
#include <cmath>
#include <string>
#include <string_view>

#include "engine/platform/Application.h"
#include "framework/core/V.h"
#include "framework/core/VRequiredModule.h"
#include "framework/data/VSheetDataPool.h"
#include "framework/ui/VUIModule.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MNotificationModule.h"
#include "game/base/MRateModule.h"
#include "game/events/MActivityModule.h"
#include "game/home/panels/MHomePanel.h"
#include "game/home/panels/MSceneTitlePanel.h"
#include "game/home/tables/UpdateSheetData.h"
#include "game/monetisation/MPiggyModule.h"
#include "game/monetisation/MSaleModule.h"
#include "game/monetisation/panels/MPiggyAwardPanel.h"
#include "game/monetisation/tables/SaleSheetData.h"
#include "game/rewards/MSevenDayLoginModule.h"
#include "game/rewards/MToolBasketModule.h"
#include "game/rewards/panels/MLevelRewardPanel.h"
#include "game/rewards/panels/MSevenDayLoginPanel.h"
#include "game/rewards/panels/MToolBasketPanel.h"
#include "game/shell/panels/MFirstLoadingPanel.h"
#include "game/shell/panels/MMessagePanel.h"
#include "game/shell/panels/MNewRatePanel.h"
#include "game/shell/panels/MOtherLoadingPanel.h"
#include "game/shell/panels/PanelTools.h"

namespace Lurix {

namespace {

using PanelTools::Archive;

// A check reads the archive and the modules and, where its condition holds, hands AddCachePanel an
// entry made of a priority index and a closure that opens the screen later. Control enters through
// the two trigger methods or through OnPanelStateChange, which runs the checks while a loading
// screen is closing and raises checkPanelOpen once they have queued their entries.
// FollowStartedScreen tracks the screen started from the head of the queue and decides, when it
// closes, whether to raise that flag again or to drop the entry.
template <class T>
std::function<void()> Opener(VArgs args = {}) {
    return [args = std::move(args)] {
        // The UI module is looked up when the closure runs, which can be well after the check, and
        // a missing one turns the opening into a no-op. The arguments live in the closure, so a
        // pointer among them has to be valid at that later moment.
        if (const auto ui = V::UIModule()) ui->OpenPanel<T>(false, nullptr, args);
    };
}

template <class T>
std::shared_ptr<T> Table() {
    // A missing pool comes back as null, so callers test only the returned pointer.
    const auto pool = V::Pool<VSheetDataPool>();
    return pool ? pool->GetSheet<T>({}) : nullptr;
}

// Queues the offer the sale module picked, if any.
void QueueSale(const std::shared_ptr<SaleRowData>& row) {
    if (!row) return;
    // Sales of every type use the one index kSaleIndex. The closure holds the row by shared
    // pointer, so the row stays alive until the sale screen is opened.
    MHomePanel::AddCachePanel(CachePanel(MHomePanel::kSaleIndex,
                                         [row] {
                                             if (const auto sales = RequiredModule<MSaleModule>())
                                                 sales->OpenSalePanel(row, ESalePanelOpenType::AutoPopUp);
                                         }),
                              false, false);
}

}  // namespace

// --- triggers ---

void MHomePanel::CheckFirstAndGameToHome() {
    // checkPanelOpen is not raised in this method, in contrast to OnPanelStateChange, which runs
    // the first four of these checks itself.
    CheckLevelReward();
    CheckSevenDayLogin();
    JudgeSaleSeven();
    CheckToolBasket();
    CheckChristmasWelcome();
}

// OnPanelStateChange repeats these three calls for the closing of MOtherLoadingPanel, so a change
// to this set has to be made in both places.
void MHomePanel::CheckGameToHome() {
    JudgeSaleOneToFour();
    CheckRate();
    CheckFbAward();
}

void MHomePanel::OnPanelStateChange(VPanel* panel, EPanelState state) {
    if (panel == nullptr) return;
    // Opened and Closed serve only the tracking of the started screen. The checks below hang on
    // Closing, so their entries are in the queue before the loading screen reports Closed.
    if (state == EPanelState::Opened || state == EPanelState::Closed) {
        FollowStartedScreen(panel, state);
        return;
    }
    if (state != EPanelState::Closing) return;
    // End of the launch: the scene title, the sales of types 5 and 6, the update award and the
    // piggy award are checked on this path and not after MOtherLoadingPanel.
    if (panel->GetType().Is(MFirstLoadingPanel::StaticType())) {
        CheckLevelReward();
        CheckSevenDayLogin();
        JudgeSaleSeven();
        CheckToolBasket();
        ShowSceneTitle();
        JudgeSaleFive();
        JudgeSaleSix();
        CheckUpdateAward();
        CheckPiggyAward();
        // Raised last, so that the whole set of entries is in place before the flag is seen.
        checkPanelOpen = true;
        return;
    }
    if (!panel->GetType().Is(MOtherLoadingPanel::StaticType())) return;
    const auto ui = V::UIModule();
    if (!ui) return;
    // The checks run only if the home panel is about to open behind the loading screen; a loading
    // screen that leads elsewhere queues nothing.
    if (ui->IsPanelWillOpened<MHomePanel>()) {
        CheckLevelReward();
        CheckSevenDayLogin();
        JudgeSaleSeven();
        CheckToolBasket();
    }
    if (ui->IsPanelWillOpened<MHomePanel>()) {
        JudgeSaleOneToFour();
        CheckRate();
        CheckFbAward();
    }
    // Raised even when both blocks above were skipped; only a missing UI module leaves it
    // untouched.
    checkPanelOpen = true;
}

void MHomePanel::FollowStartedScreen(VPanel* panel, EPanelState state) {
    // A screen started from the queue that closes over the open home screen without opening it
    // again would leave its started entry in place, and every home click refused behind it: the
    // first screen to open after a start is taken as the started one, and its closing wakes.
    if (panel == this) return;
    const auto& entries = MHomePopQueue::entries();
    // The queue's head counts as started once isInvoke is set; an entry still waiting its turn
    // does not.
    const bool started = !entries.empty() && entries.front().isInvoke;
    if (state == EPanelState::Opened) {
        // Only the first screen to open is taken. If the started screen opens a second one on top,
        // the slot is already filled, and closing the second one changes nothing.
        if (started && _startedScreen == nullptr) _startedScreen = panel;
        return;
    }
    if (panel != _startedScreen) return;
    // Emptied before the remaining tests, because a pointer left here would keep the next started
    // screen from being recorded.
    _startedScreen = nullptr;
    if (!started) return;
    if (isOpened()) {
        checkPanelOpen = true;
    } else {
        // It led away from the home screen (the event ladder into a level): its turn is over,
        // and left in place it would refuse what the checks queue at its priority on the way back.
        MHomePopQueue::DropStartedHead();
    }
}

// --- the checks ---

void MHomePanel::CheckLevelReward() {
    const auto archive = Archive();
    if (!archive || !archive->isGetLevelReward()) return;
    // The flag says a reward is due, but the key item is what counts: with no key left the flag is
    // cleared, so later checks stop at the first test.
    if (archive->GetItemNum(EItem::LEVEL_REWARD_KEY) <= 0) {
        archive->setIsGetLevelReward(false);
        return;
    }
    AddCachePanel(CachePanel(kLevelRewardIndex, Opener<MLevelRewardPanel>({static_cast<VPanel*>(this)})),
                  false, false);
}

void MHomePanel::CheckSevenDayLogin() {
    const auto seven = V::Module<MSevenDayLoginModule>();
    const auto archive = Archive();
    if (!seven || !archive || !seven->SevenDayLoginIsOpen()) return;
    const auto notifications = V::Module<MNotificationModule>();
    const bool notify = notifications && notifications->NotificationIsOpen();
    const engine::DateTime now = archive->currentLocalDT();
    // The very first opening sets up the period: the start time is stored, and the day data and
    // status list are reset before the panel is queued. Later openings go through the else branch.
    if (!archive->SevenDayLoginIsOpend()) {
        if (notify) notifications->SevenDayLoginNotification(false);
        archive->setSevenDayLoginIsOpend(true);
        archive->setFirstOpenCurrentSevenDayLoginDateTime(now);
        seven->ClearDayData();
        seven->initStatusList();
    } else {
        // At most one pop-up per calendar day on this branch: dates are compared, not hours, so
        // 23:50 and 00:10 the next day count as different days.
        if (now.date() == archive->LastOpenSevenDayLoginTime().date()) return;
        const int32_t interval = seven->GetDayInterval();
        if (interval < 0) return;
        // Intervals 0 to 6 ask for the status of days 1 to 7. With an interval of 2, day 3 must
        // still be UnSigned or nothing is queued. From 7 on there is no day to look up, so the
        // panel is queued without a status test or a notification.
        if (interval < 7) {
            if (seven->GetDayStatue(interval + 1) != ESevenDayLogin::UnSigned) return;
            if (notify) notifications->SevenDayLoginNotification(false);
        }
        archive->setLastOpenSevenDayLoginTime(now);
    }
    AddCachePanel(CachePanel(kSevenDayLoginIndex, Opener<MSevenDayLoginPanel>()), false, false);
}

void MHomePanel::JudgeSaleSeven() {
    const auto archive = Archive();
    const auto sales = Table<SaleSheetData>();
    // A key of 0 means that no special sale is waiting, which is also the value written back
    // below.
    if (!archive || archive->specialSaleKey() == 0 || !sales) return;
    const auto row = sales->GetRowData(archive->specialSaleKey());
    if (!row) return;
    // Cleared only once the offer has its entry: a refused one keeps the key for the next check.
    const bool added =
        AddCachePanel(CachePanel(kSaleIndex,
                                 [row] {
                                     if (const auto module = RequiredModule<MSaleModule>())
                                         module->OpenSalePanel(row, ESalePanelOpenType::AutoPopUp);
                                 }),
                      false, false);
    if (added) archive->setSpecialSaleKey(0);
    CheckHomeIntestitialAd();
}

void MHomePanel::CheckToolBasket() {
    const auto basket = V::Module<MToolBasketModule>();
    const auto archive = Archive();
    if (!basket || !archive || !basket->ToolBasketIsOpen()) return;
    // The basket is shown only when its level has moved away from the original one; equal levels
    // mean there is no change to present.
    if (archive->toolBasketLevel() == archive->toolBasketOriginalLevel()) return;
    // One pending basket is enough: every run until it shows would otherwise add one more.
    AddCachePanel(CachePanel(kToolBasketIndex, Opener<MToolBasketPanel>()), false, false);
}

void MHomePanel::CheckChristmasWelcome() {
    const auto activity = V::Module<MActivityModule>();
    const auto archive = Archive();
    if (!activity || !archive || !activity->activityIsOpen()) return;
    if (activity->activityLevelOpenState == EActivityOpenState::Common) return;
    // Written when the check passes, not when the panel is finally shown.
    archive->setLastOpenActivityDateTime(archive->currentLocalDT());
    // Once while pending, as the tool basket.
    AddCachePanel(CachePanel(kActivityIndex,
                             [] {
                                 if (const auto module = RequiredModule<MActivityModule>())
                                     module->OpenActivityLevelPanel(false, nullptr, {true});
                             }),
                  false, false);
}

void MHomePanel::ShowSceneTitle() {
    const auto archive = Archive();
    // Players whose next level is 1, 2 or 3 get no title; the first one appears when nextLevel
    // reaches 4.
    if (!archive || archive->nextLevel() < 4) return;
    // Read now and captured by value, so the title names the scene as it was at the time of the
    // check.
    const int32_t scene = archive->PreviousMainScene();
    AddCachePanel(CachePanel(kSceneTitleIndex,
                             [scene] {
                                 const auto ui = V::UIModule();
                                 if (!ui) return;
                                 // Handed to the title panel as an argument. It captures nothing,
                                 // since checkPanelOpen is static, so it does not depend on this
                                 // home panel still existing.
                                 const std::function<void()> wake = [] { checkPanelOpen = true; };
                                 ui->OpenPanel<MSceneTitlePanel>(
                                     true, nullptr,
                                     {scene, SceneTitlePanelOpenType::FirstLoadingPanel, wake});
                             }),
                  true, false);
}

void MHomePanel::JudgeSaleOneToFour() {
    const auto archive = Archive();
    const auto sales = V::Module<MSaleModule>();
    if (!archive || !sales) return;
    // The home sale icons of matching rows would be clicked first; nothing creates those icons.
    const int32_t passed = archive->nextLevel() - 1;
    // The JudgeSaleOrNot calls feed the module one condition each, and JudgeOpenSalePanel then
    // picks a row from the outcome, so it has to come after all of them. The first argument is the
    // sale type; with nextLevel at 12, types 1 and 4 are judged on 11.
    sales->JudgeSaleOrNot(1, {passed}, 1);
    sales->JudgeSaleOrNot(2, {archive->ConstantFail()}, 1);
    // Type 3 is judged once per item, on the pair of item id and amount owned.
    for (const EItem item : {EItem::GOLD, EItem::WILD_POKER, EItem::ADD_FIVE_POKER, EItem::UNDO_PROP}) {
        sales->JudgeSaleOrNot(3, {static_cast<int32_t>(item), archive->GetItemNum(item)}, 1);
    }
    sales->JudgeSaleOrNot(4, {passed}, 1);
    const auto row = sales->JudgeOpenSalePanel();
    if (!row) return;
    for (const auto& running : archive->CurrentCountDownSaleList().list) {
        // An offer whose countdown is already running is not popped up again. The object test
        // comes first because value() needs a JSON object; an entry without a key reads as 0.
        if (running.data.is_object() && running.data.value("key", 0) == row->key) return;
    }
    QueueSale(row);
}

void MHomePanel::JudgeSaleFive() {
    const auto archive = Archive();
    const auto sales = V::Module<MSaleModule>();
    if (!archive || !sales) return;
    const int64_t since =
        archive->currentLocalDT().ticks() - archive->firstEnterGamingSceneDateTime().ticks();
    // Whole days since the first entry into the game scene: the division drops the remainder, so
    // 47 hours give 1 and 48 give 2.
    sales->JudgeSaleOrNot(5, {static_cast<int32_t>(since / engine::DateTime::TicksPerDay)}, 1);
    QueueSale(sales->JudgeOpenSalePanel());
}

void MHomePanel::JudgeSaleSix() {
    const auto archive = Archive();
    const auto sales = V::Module<MSaleModule>();
    if (!archive || !sales) return;
    const engine::DateTime today = archive->currentLocalDT();
    // The date is packed into one number, year first: 15 March 2024 becomes 20240315 and, less
    // 20000000, 240315. Values in the sale table have to use the same form to match.
    sales->JudgeSaleOrNot(6, {today.year() * 10000 + today.month() * 100 + today.day() - 20000000}, 1);
    QueueSale(sales->JudgeOpenSalePanel());
}

std::shared_ptr<UpdateRowData> MHomePanel::UpdateAwardRow() {
    const auto archive = Archive();
    if (!archive) return nullptr;
    const std::string& version = engine::Application::version();
    // A player who started on the running version has updated nothing and gets no award.
    if (archive->firstEnterGamingSceneVersionName == version) return nullptr;
    // The versions whose award was taken, each after a "~".
    const std::string& taken = archive->AlreadyGotUpdateAwardVersionStatistics();
    // Compares whole pieces, so "1.2" does not match a taken "1.2.0". For "~1.2.0~1.3.0" the
    // pieces are an empty one, "1.2.0" and "1.3.0"; the last find returns npos, which min cuts to
    // the length 12, and start becomes 13 and ends the loop.
    for (size_t start = 0; start <= taken.size();) {
        const size_t end = std::min(taken.find('~', start), taken.size());
        if (std::string_view(taken).substr(start, end - start) == version) return nullptr;
        start = end + 1;
    }
    const auto table = Table<UpdateSheetData>();
    if (!table) return nullptr;
    for (const auto& row : table->rows()) {
        if (row && row->version == version) return row;
    }
    return nullptr;
}

void MHomePanel::CheckUpdateAward() {
    const auto row = UpdateAwardRow();
    // Only the first reward group is used, and it must hold at least an item id and an amount,
    // since both are read by index below.
    if (!row || row->reward.empty() || row->reward.front().list.size() < 2) return;
    const int32_t item = row->reward.front().list[0];
    const int32_t amount = row->reward.front().list[1];
    MessagePanelAwardStruct award;
    // The award struct takes stars, gold and tickets in that order, so 100 gold becomes (0, 100,
    // 0). An item of another kind queues no message at all.
    if (item == static_cast<int32_t>(EItem::GOLD)) {
        award = MessagePanelAwardStruct(0, amount, 0);
    } else if (item == static_cast<int32_t>(EItem::STAR)) {
        award = MessagePanelAwardStruct(amount, 0, 0);
    } else if (item == static_cast<int32_t>(EItem::TICKET)) {
        award = MessagePanelAwardStruct(0, 0, amount);
    } else {
        return;
    }
    // The row's key travels with the award, so the message panel can tell which update row it
    // stands for.
    AddCachePanel(CachePanel(kUpdateAwardIndex,
                             Opener<MMessagePanel>({MessagePanelOpenType::UpdateAward, award, row->key})),
                  true, false);
}

void MHomePanel::CheckPiggyAward() {
    const auto archive = Archive();
    // Zero means there are no coins waiting to be collected.
    if (!archive || archive->WaitToObtainPiggyCoin() == 0) return;
    AddCachePanel(CachePanel(kPiggyAwardIndex, Opener<MPiggyAwardPanel>()), false, false);
}

void MHomePanel::CheckRate() {
    const auto rate = V::Module<MRateModule>();
    if (!rate) return;
    // One reason is enough, and the order matters if a test has side effects: once one returns
    // true, those after it are not called.
    if (!rate->CheckPopWithLevel() && !rate->CheckPopWithWinNotStop() && !rate->CheckPopWithPay()) return;
    AddCachePanel(CachePanel(kRateIndex, Opener<MNewRatePanel>()), false, false);
}

void MHomePanel::CheckFbAward() {
    const auto archive = Archive();
    // Adds no entry of its own: as long as the award has not been obtained, it passes on to the
    // interstitial check that JudgeSaleSeven also calls.
    if (archive && !archive->HaveObtainFBAward()) CheckHomeIntestitialAd();
}

}  // namespace Lurix
