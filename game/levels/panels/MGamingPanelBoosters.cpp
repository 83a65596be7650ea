// The in-play screen's boosters: the wild card, undo and +5 buttons sold at their rising prices or
// used from the player's stock, their labels, the shortage chain (a sale, a video or the shop),
// the in-level video offers, the end-game button, the lottery bar fed by wild cards and the
// per-second play-time count.
#include <functional>
#include <initializer_list>
#include <string>

#include "engine/anim/Tweens.h"
#include "engine/device/Analytics.h"
#include "engine/time/Time.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/V.h"
#include "framework/core/VRequiredModule.h"
#include "framework/data/VSheetDataPool.h"
#include "framework/resources/VAudioModule.h"
#include "framework/ui/VUIModule.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MDefine.h"
#include "game/base/MLevelModule.h"
#include "game/base/MTools.h"
#include "game/base/SoundKey.h"
#include "game/base/tables/ItemSheetData.h"
#include "game/base/tables/LevelSheetData.h"
#include "game/events/MFestivalModule.h"
#include "game/events/MMonthlyModule.h"
#include "game/events/panels/MActivityWinFailPanel.h"
#include "game/farmnote/MZuvuNoteModule.h"
#include "game/levels/panels/LevelPanelTools.h"
#include "game/levels/panels/MBuyWildPokerPanel.h"
#include "game/levels/panels/MGameExitPanel.h"
#include "game/levels/panels/MGamingPanel.h"
#include "game/monetisation/MIncentiveVideoModule.h"
#include "game/monetisation/MSaleModule.h"
#include "game/monetisation/panels/MIncentiveVideoWindowPanel.h"
#include "game/monetisation/panels/MShopPanel.h"
#include "game/monetisation/tables/Incentive_videoSheetData.h"
#include "game/play/MPlayGame.h"
#include "game/rewards/MLotteryModule.h"
#include "game/rewards/MToolBasketModule.h"
#include "game/shell/panels/PanelTools.h"

namespace Lurix {

namespace {
// Each booster click goes through one gate, UseOrBuyBooster, which spends stock first, then gold,
// and otherwise starts the shortage chain. The click handlers pass it a callback that changes the
// game and calls PayBooster for the charge, counters, analytics and tasks. Purchase counters kept
// on the panel feed BoosterPrice, so labels are set again after every click and start over with
// ResetLevelState. Video offers share OpenVideoOffer, whose reward callback runs later and so is
// guarded against a panel that is gone. OpenBoosters has to load the price lists before any label
// or price is worked out, and CloseBoosters drops the stock subscription.
constexpr int32_t kStartVideo = 1002;
constexpr int32_t kWildVideo = 1003;
constexpr int32_t kFiveVideo = 1004;
constexpr int32_t kEndGameVideo = 1009;
constexpr int32_t kAddThreeVideo = 1010;
constexpr float kProgressSeconds = 0.9f;
// Has to stay longer than kProgressSeconds: a full bar takes 0.9 s to fill, then stands for about
// 3.6 s before it is emptied.
constexpr float kProgressResetSeconds = 4.5f;
constexpr int32_t kFramesPerSecond = 60;
// Logged when a watched video's award is not an item and count pair of the kind that the offer
// expects; nothing is granted then.
const char* const kBadVideoRow = "incentive_video数据表可能有问题";

using PanelTools::Play;

// Without the level module the panel behaves as on the ordinary ladder, so event-only branches are
// not taken by accident.
ELevel Ladder() {
    const auto levels = V::Module<MLevelModule>();
    return levels ? levels->e_level : ELevel::AllLevels;
}

bool IsEventLadder(ELevel ladder) {
    return ladder == ELevel::ActivityLevels || ladder == ELevel::FestivalLevels ||
           ladder == ELevel::MonthlyLevels;
}

bool BasketOpen() {
    const auto basket = V::Module<MToolBasketModule>();
    return basket && basket->ToolBasketIsOpen();
}

void DifficultyFor(EItem item) {
    if (const auto game = MPlayGame::current())
        game->countToolBasketActDifficultScore(static_cast<int32_t>(item));
}

void Resource(engine::ResourceFlow flow, const char* currency, int32_t amount, const char* type,
              const char* id) {
    engine::Analytics::ResourceEvent(flow, currency, static_cast<float>(amount), type, id);
}

// A missing table or row gives an empty list, so MBoosterPrice::CurrentPrice has to cope with
// having no prices to choose from.
std::vector<int32_t> ItemPrices(EItem item) {
    const auto items = V::SheetData<ItemSheetData>();
    const auto row = items ? items->GetRowData(static_cast<int32_t>(item), true) : nullptr;
    return row ? row->price : std::vector<int32_t>{};
}

}  // namespace

// Without an archive the player counts as owning nothing, gold included.
int32_t MGamingPanel::Owned(EItem item) const {
    const auto archive = V::ArchiveModule<MArchiveModule>();
    return archive ? archive->GetItemNum(item) : 0;
}

// Returns a reference to the panel's own list, so it holds only while the panel lives and changes
// when OpenBoosters reloads the prices. AddFive leaves the switch by break, which gives every path
// a return value.
const std::vector<int32_t>& MGamingPanel::PriceList(EBooster booster) const {
    switch (booster) {
        case EBooster::Wild:
            return _wild_pocker_price_list;
        case EBooster::Undo:
            return _back_step_price_list;
        case EBooster::AddFive:
            break;
    }
    return _add_five_price_list;
}

// The price depends on how many of this booster were bought with gold since the last
// ResetLevelState; uses from stock do not raise it. The level row's power is passed along as well,
// with 1.0 standing in when there is no game or row.
int32_t MGamingPanel::BoosterPrice(EBooster booster) const {
    const int32_t bought = booster == EBooster::Wild   ? use_wild_num
                           : booster == EBooster::Undo ? use_back_step_num
                                                       : use_add_five_num;
    const auto game = MPlayGame::current();
    const auto row = game ? game->levelRowData() : nullptr;
    return MBoosterPrice::CurrentPrice(booster, PriceList(booster), bought, row ? row->power : 1.0f);
}

// Reads stock and price afresh on every call, so it has to run after the counters and balances
// have changed, not before.
void MGamingPanel::SetBoosterLabel(EBooster booster) {
    if (!view) return;
    engine::Text* label = booster == EBooster::Wild   ? view->wild_price_text.get()
                          : booster == EBooster::Undo ? view->undo_price_text.get()
                                                      : view->add_five_price_text.get();
    if (label == nullptr) return;
    label->setText(
        MBoosterPrice::Label(booster, Owned(MBoosterPrice::Info(booster).item), BoosterPrice(booster)));
}

// One item change can concern at most the booster sold as that item; gold and other keys match
// none and leave the labels alone.
void MGamingPanel::OnBoosterItemChange(EItem key, int32_t, int32_t value) {
    for (const EBooster booster : {EBooster::Wild, EBooster::Undo, EBooster::AddFive}) {
        // A count that drops to 0 keeps its label until the next click prices it.
        if (MBoosterPrice::Info(booster).item == key && value > 0) SetBoosterLabel(booster);
    }
}

// Needs view to be set already, since it is dereferenced here without a test. Handlers are added
// with +=, so a second call on the same view would make one click run its handler twice, and could
// charge for both.
void MGamingPanel::BindBoosters() {
    using Click = engine::Delegate<void()>;
    if (view->wild_button) view->wild_button->onClick += Click::Bind(this, &MGamingPanel::OnClickWildButton);
    if (view->undo_button)
        view->undo_button->onClick += Click::Bind(this, &MGamingPanel::OnClickBackStepButton);
    if (view->add_five_button)
        view->add_five_button->onClick += Click::Bind(this, &MGamingPanel::OnClickAddFiveButton);
    if (view->add_three_button)
        view->add_three_button->onClick += Click::Bind(this, &MGamingPanel::OnClickAddThreeButton);
    if (view->more_coin_button)
        view->more_coin_button->onClick += Click::Bind(this, &MGamingPanel::OnClickMoreCoinButton);
    if (view->end_game_button)
        view->end_game_button->onClick += Click::Bind(this, &MGamingPanel::OnClickEndGameButton);
}

void MGamingPanel::OpenBoosters() {
    // The three lists come first because SetBoosterLabel prices each button from them.
    _back_step_price_list = ItemPrices(EItem::UNDO_PROP);
    _wild_pocker_price_list = ItemPrices(EItem::WILD_POKER);
    _add_five_price_list = ItemPrices(EItem::ADD_FIVE_POKER);
    for (const EBooster booster : {EBooster::Wild, EBooster::Undo, EBooster::AddFive})
        SetBoosterLabel(booster);
    // With false this only draws the bar from the saved count; no wild card is counted and no
    // lottery item is granted.
    CountWildProgress(false);
    // The old subscription is dropped before the archive is looked up, so reopening never leaves a
    // previous binding active, even if no archive is found this time.
    _boosterItemChange.Reset();
    if (const auto archive = V::ArchiveModule<MArchiveModule>()) {
        _boosterItemChange = engine::Subscription(
            archive, archive->onItemChange,
            engine::Delegate<void(EItem, int32_t, int32_t)>::Bind(this, &MGamingPanel::OnBoosterItemChange));
    }
}

void MGamingPanel::CloseBoosters() {
    _boosterItemChange.Reset();
    _isToolBasketEndGame = false;
}

// Clearing the three purchase counters is what takes the rising prices back to their first step
// for a new level. Labels are not redrawn here; they show the new price at the next
// SetBoosterLabel.
void MGamingPanel::ResetLevelState() {
    use_add_five_num = 0;
    use_back_step_num = 0;
    use_wild_num = 0;
    _saved_combo_data.reset();
}

// Adds one to both given task types, in the note module and in the archive's daily task data. Does
// nothing at all while the note is closed.
void MGamingPanel::NoteBooster(int32_t useType, int32_t buyType) {
    const auto note = V::Module<MZuvuNoteModule>();
    if (!note || !note->zuvuNoteIsOpen()) return;
    const auto archive = V::ArchiveModule<MArchiveModule>();
    for (const int32_t type : {useType, buyType}) {
        note->AddZuvuNoteActiveData(static_cast<EZuvuNoteTaskDataType>(type), 1);
        if (!archive) continue;
        // This is a copy, so the raised count reaches the archive only through the setter below.
        auto daily = archive->currentZuvuNoteDailyTaskStruct();
        // The list may be shorter than the enum. A negative type turns into a huge size_t and
        // fails this test too.
        if (static_cast<size_t>(type) < daily._task_data_list.size()) {
            daily._task_data_list[static_cast<size_t>(type)] += 1;
            archive->setCurrentZuvuNoteDailyTaskStruct(daily);
        }
    }
}

namespace {

// What a booster's purchase and use write beside its price: the analytics names, the pass's task
// types, the archive's use counter, the event ladders' purchase counter and the shortage path.
struct BoosterSale {
    const char* analyticsItem;
    const char* buyId;
    const char* useId;
    EZuvuNoteTaskDataType useTask;
    EZuvuNoteTaskDataType buyTask;
    // The use counter is reached through member pointers to its getter and setter, which lets
    // PayBooster serve all three boosters without a switch.
    const int32_t& (MArchiveModule::*used)() const;
    void (MArchiveModule::*setUsed)(const int32_t&);
    int32_t MLevelModule::*ladderBought;
    // Short of coins: the short sound first (not for +5), then the sale, video or shop.
    bool shortSound;
    // Zero means that this booster has no video, so ShortageSteps goes from the sale straight to
    // the shop.
    int32_t shortageVideo;
};

const BoosterSale& Sale(EBooster booster) {
    // Indexed by the enum's number, so the rows have to stay in the order of EBooster's values;
    // moving one would charge one booster and record another.
    static const BoosterSale kSales[] = {
        {"WildCard", "BuyWildCard", "UseWildCard", EZuvuNoteTaskDataType::UseWildCard,
         EZuvuNoteTaskDataType::BuyWildCard, &MArchiveModule::UseWildNum, &MArchiveModule::setUseWildNum,
         &MLevelModule::festivalBuyWildCardNum, true, kWildVideo},
        {"UndoItem", "BuyUndoItem", "UseUndoItem", EZuvuNoteTaskDataType::UseBackNum,
         EZuvuNoteTaskDataType::BuyBackNum, &MArchiveModule::UseUndoNum, &MArchiveModule::setUseUndoNum,
         &MLevelModule::festivalBuyBackNum, true, 0},
        {"FiveCards", "BuyFiveCards", "UseFiveCards", EZuvuNoteTaskDataType::UseAddFiveCard,
         EZuvuNoteTaskDataType::BuyAddFiveCard, &MArchiveModule::UseAddFivePokerNum,
         &MArchiveModule::setUseAddFivePokerNum, &MLevelModule::festivalBuyAddFiveCardNum, false, kFiveVideo},
    };
    return kSales[static_cast<int32_t>(booster)];
}

void DisappearAll(std::initializer_list<engine::Handle<engine::RectTransform>> areas) {
    for (const auto& area : areas) {
        if (area) MTools::ButtonDisappear(area.get(), MGamingPanel::kButtonSeconds);
    }
}

}  // namespace

// The callback gets (true, 0) for stock or (false, price) for gold and runs before this method
// returns, which is why callers may capture their locals by reference. It must call PayBooster
// itself, and only once its effect is certain, since nothing is charged here.
void MGamingPanel::UseOrBuyBooster(EBooster booster, const std::function<void(bool, int32_t)>& use) {
    if (Owned(MBoosterPrice::Info(booster).item) >= 1) {
        // Stock wins even when the player could pay: with 1 card and plenty of gold, the card goes
        // and the gold stays.
        use(true, 0);
    } else if (const int32_t price = BoosterPrice(booster); Owned(EItem::GOLD) >= price) {
        use(false, price);
    } else {
        if (Sale(booster).shortSound) Play(SoundKey::kComboBase);
        ShortageSteps(Sale(booster).shortageVideo);
    }
    // Runs after the callback, so a purchase that raised the counter from 0 to 1 already shows the
    // price of the second one, and a last item used up switches the label from stock to price.
    SetBoosterLabel(booster);
}

// Expects the balance to have been checked by UseOrBuyBooster, as it takes the item or gold
// without looking again. The price was worked out before the counter rises below, so the player
// pays what the button showed.
void MGamingPanel::PayBooster(EBooster booster, bool fromStock, int32_t price) {
    const auto archive = V::ArchiveModule<MArchiveModule>();
    if (!archive) return;
    const BoosterSale& sale = Sale(booster);
    const EItem item = MBoosterPrice::Info(booster).item;
    if (fromStock) {
        archive->ModifyItemNum(item, -1, false);
    } else {
        archive->ModifyItemNum(EItem::GOLD, -price, false);
        // Only a gold purchase raises the counter, so using stock does not make the next one
        // dearer.
        ++(booster == EBooster::Wild   ? use_wild_num
           : booster == EBooster::Undo ? use_back_step_num
                                       : use_add_five_num);
        if (const auto levels = V::Module<MLevelModule>()) ++((*levels).*sale.ladderBought);
    }
    DifficultyFor(item);
    // A bought booster is reported as gained and then used, +1 and -1, which nets to zero in the
    // item's flow. One from stock is reported only as used, because it was gained earlier.
    if (!fromStock) {
        Resource(engine::ResourceFlow::Sink, "Gold", price, "BuyItem", sale.buyId);
        Resource(engine::ResourceFlow::Source, sale.analyticsItem, 1, "BuyItem", sale.buyId);
    }
    Resource(engine::ResourceFlow::Sink, sale.analyticsItem, 1, "UseItem", sale.useId);
    ((*archive).*sale.setUsed)(((*archive).*sale.used)() + 1);
    NoteBooster(static_cast<int32_t>(sale.useTask), static_cast<int32_t>(sale.buyTask));
}

// For a wild card that came from a watched video and so did not pass through PayBooster. The wild
// button must not call this: PayBooster has already noted the tasks there, and they would count
// twice.
void MGamingPanel::WildUsed() {
    CountWildProgress(true);
    NoteBooster(static_cast<int32_t>(EZuvuNoteTaskDataType::UseWildCard),
                static_cast<int32_t>(EZuvuNoteTaskDataType::BuyWildCard));
}

void MGamingPanel::OnClickWildButton() {
    CheckMenuButtonClose();
    const auto game = MPlayGame::current();
    const auto archive = V::ArchiveModule<MArchiveModule>();
    const auto ui = V::UIModule();
    // Wild cards are refused outside the Gaming phase and until the tool basket reward has been
    // sent, before any stock or gold is looked at.
    if (!game || !archive || !ui || game->playPhase() != EPlayPhase::Gaming ||
        !game->isToolBasketSendReward())
        return;
    UseOrBuyBooster(EBooster::Wild, [&](bool fromStock, int32_t price) {
        // Nothing is paid, played or counted when the hand could not be replaced, so this has to
        // stay ahead of PayBooster.
        if (!game->ReplaceHandByWild(true)) return;
        ui->OpenPanel<MBuyWildPokerPanel>(true);
        Play(SoundKey::kWild);
        PayBooster(EBooster::Wild, fromStock, price);
        CountWildProgress(true);
    });
}

void MGamingPanel::OnClickBackStepButton() {
    CheckMenuButtonClose();
    const auto game = MPlayGame::current();
    const auto archive = V::ArchiveModule<MArchiveModule>();
    if (!can_undo || !game || !archive) return;
    // Charged only for an undo that happened: with nothing to take back the button does nothing.
    if (!game->undoAble()) {
        SetBoosterLabel(EBooster::Undo);
        return;
    }
    UseOrBuyBooster(EBooster::Undo, [&](bool fromStock, int32_t price) {
        Play(SoundKey::kUndo);
        // UnDo can still fail after undoAble said yes; leaving here keeps the item or gold with
        // the player.
        if (!game->UnDo()) return;
        if (fromStock && view) DisappearAll({view->end_game_area, view->add_five_area, view->add_three_area});
        PayBooster(EBooster::Undo, fromStock, price);
    });
}

void MGamingPanel::OnClickAddFiveButton() {
    CheckMenuButtonClose();
    Play(SoundKey::kButtonClick);
    const auto game = MPlayGame::current();
    const auto archive = V::ArchiveModule<MArchiveModule>();
    if (!game || !archive) return;
    UseOrBuyBooster(EBooster::AddFive, [&](bool fromStock, int32_t price) {
        if (fromStock && view) DisappearAll({view->add_five_area, view->add_three_area, view->end_game_area});
        PayBooster(EBooster::AddFive, fromStock, price);
        // Five cards go to the draw pile after payment. Both counters below rise for stock and
        // gold alike, whereas the ladder's purchase counter in PayBooster rises for gold only.
        game->AddRepertoryPokerFromDefPos(5, false);
        ++game->statistics().fiveNum;
        if (const auto levels = V::Module<MLevelModule>()) {
            levels->isUserItem = true;
            ++levels->festivalUseAddFiveCardNum;
        }
    });
}

// Tries a sale panel, then a video, then the shop, and stops at the first that applies. Reached
// when the player has neither the item nor the gold for it.
void MGamingPanel::ShortageSteps(int32_t videoKey) {
    const auto ui = V::UIModule();
    if (!ui) return;
    if (const auto sales = V::Module<MSaleModule>()) {
        // Each of the four balances is handed to the sale module before it is asked for a panel,
        // so its choice can take the present shortage into account.
        for (const EItem item : {EItem::GOLD, EItem::WILD_POKER, EItem::ADD_FIVE_POKER, EItem::UNDO_PROP})
            sales->JudgeSaleOrNot(3, {static_cast<int32_t>(item), Owned(item)}, 3);
        if (const auto row = sales->JudgeOpenSalePanel()) {
            sales->OpenSalePanel(row, ESalePanelOpenType::AutoPopUp);
            return;
        }
    }
    const auto game = MPlayGame::current();
    const bool stockEmpty = game && game->currentRepertoryCount() == 0;
    // The video is kept for a player whose draw pile is empty. With cards left, or with key 0 as
    // for undo, the shop opens instead.
    if (videoKey != 0 && stockEmpty) {
        const bool wild = videoKey == kWildVideo;
        const std::string name = wild ? "NoHand_WildCard_1" : "NoHand_Poker_3";
        const auto videos = V::Module<MIncentiveVideoModule>();
        if (videos && videos->PopUpTypeVideo(videoKey)) {
            OpenVideoOffer(
                videoKey, "Incentive_Ads_Show:IA_Battle:" + name, "Incentive_Ads_Clicked:IA_Battle:" + name,
                [this, wild, name](const std::vector<int32_t>& award) {
                    const auto live = MPlayGame::current();
                    const int32_t want =
                        static_cast<int32_t>(wild ? EItem::WILD_POKER : EItem::REPERTORY_POKER);
                    // An award is a pair of item key and count, so {REPERTORY_POKER, 3} grants
                    // three cards. Both the length and the key are checked before either entry is
                    // used.
                    if (award.size() < 2 || award[0] != want) {
                        V::LogError(kBadVideoRow);
                        return;
                    }
                    if (live) live->AdAward(award[0], award[1]);
                    Resource(engine::ResourceFlow::Source, wild ? "WildCard" : "Poker", award[1],
                             "IncentiveAds", wild ? "BattleAdsReward_Wild" : "BattleAdsReward_Poker");
                    engine::Analytics::DesignEvent("Incentive_Ads_Watched:IA_Battle:" + name);
                    if (wild) {
                        // A wild card from a video raises the archive's use counter here because
                        // PayBooster, which does it for bought and owned ones, is not involved.
                        if (const auto archive = V::ArchiveModule<MArchiveModule>())
                            archive->setUseWildNum(archive->UseWildNum() + 1);
                        WildUsed();
                    } else {
                        NoteBooster(static_cast<int32_t>(EZuvuNoteTaskDataType::UseAddFiveCard),
                                    static_cast<int32_t>(EZuvuNoteTaskDataType::BuyAddFiveCard));
                    }
                });
            return;
        }
    }
    ui->OpenPanel<MShopPanel>(false, nullptr, VArgs{static_cast<VPanel*>(this)});
    // Counts shop visits caused by a shortage; OnClickMoreCoinButton keeps a separate count for
    // those the player asked for.
    if (const auto archive = V::ArchiveModule<MArchiveModule>())
        archive->setEntryShopPassive(archive->EntryShopPassive() + 1);
}

// Opens the offer window for a video key, or does nothing if no offer is available. onWatched
// receives the award list once the video has been watched, and event names that are empty are not
// sent.
void MGamingPanel::OpenVideoOffer(int32_t key, const std::string& showEvent, const std::string& clickEvent,
                                  std::function<void(const std::vector<int32_t>& award)> onWatched) {
    const auto ui = V::UIModule();
    const auto videos = V::Module<MIncentiveVideoModule>();
    const auto offer = videos ? videos->PopUpTypeVideo(key) : std::nullopt;
    if (!ui || !offer) return;
    // Copied because the callback runs long after the offer, a local here, has gone.
    const std::vector<int32_t> award = offer->award;
    const std::weak_ptr<VLogic> self = weak_from_this();
    std::function<void()> watched = [self, award, onWatched] {
        // The weak pointer is tested first, which is what lets callers capture a bare this in
        // onWatched: it is not run once the panel has been destroyed.
        if (!self.expired() && onWatched) onWatched(award);
    };
    // clickEvent is captured by value, since the caller's string may be a temporary that is gone
    // by the time the player confirms.
    std::function<void()> confirm = [clickEvent] {
        if (!clickEvent.empty()) engine::Analytics::DesignEvent(clickEvent);
    };
    ui->OpenPanel<MIncentiveVideoWindowPanel>(false, nullptr,
                                              VArgs{key, award, offer->information, offer->value, offer->path,
                                                    std::move(watched), std::move(confirm), offer->group});
    if (!showEvent.empty()) engine::Analytics::DesignEvent(showEvent);
}

void MGamingPanel::CheckVideo() {
    const int32_t level = NextLevel();
    // No start video on the first three levels; level 4 is the first that can show one.
    if (level >= 1 && level <= 3) return;
    const auto videos = V::Module<MIncentiveVideoModule>();
    const auto offer = videos ? videos->PopUpTypeVideo(kStartVideo) : std::nullopt;
    if (!offer || offer->award.size() < 2) return;
    const bool wild = offer->award[0] == static_cast<int32_t>(EItem::WILD_POKER);
    const bool stock = offer->award[0] == static_cast<int32_t>(EItem::REPERTORY_POKER);
    const std::string name = wild ? "Start_WildCard_1" : "Start_Poker_3";
    OpenVideoOffer(kStartVideo, wild || stock ? "Incentive_Ads_Show:IA_Battle:" + name : "",
                   wild    ? "Incentive_Ads_Clicked:IA_Battle:" + name
                   : stock ? "Incentive_Ads_Click:IA_Battle:" + name
                           : "",
                   [name](const std::vector<int32_t>& award) {
                       // The award is tested again when it arrives. The callback captures only the
                       // name, so it uses nothing of the panel, though OpenVideoOffer still drops
                       // it if the panel is gone.
                       const bool isWild =
                           award.size() >= 2 && award[0] == static_cast<int32_t>(EItem::WILD_POKER);
                       const bool isStock =
                           award.size() >= 2 && award[0] == static_cast<int32_t>(EItem::REPERTORY_POKER);
                       if (!isWild && !isStock) {
                           V::LogError(kBadVideoRow);
                           return;
                       }
                       if (const auto live = MPlayGame::current()) live->AdAward(award[0], award[1]);
                       Resource(engine::ResourceFlow::Source, isWild ? "WildCard" : "Poker", award[1],
                                "IncentiveAds", isWild ? "BattleAdsReward_Wild" : "BattleAdsReward_Poker");
                       engine::Analytics::DesignEvent("Incentive_Ads_Watched:IA_Battle:" + name);
                   });
}

void MGamingPanel::OnClickAddThreeButton() {
    engine::Analytics::DesignEvent("Incentive_Ads_Clicked:IA_Battle:Add_Poker_3");
    const auto videos = RequiredModule<MIncentiveVideoModule>();
    const auto row = videos ? videos->GetRow(kAddThreeVideo) : nullptr;
    if (!row) return;
    // Takes the first award list of the row, or an empty one, which the length test in the
    // callback then rejects.
    const std::vector<int32_t> award = row->award.empty() ? std::vector<int32_t>{} : row->award[0].list;
    const std::weak_ptr<VLogic> self = weak_from_this();
    videos->PlayVideo(kAddThreeVideo, [this, self, award] {
        // This path plays the video directly instead of using OpenVideoOffer, so it needs its own
        // check before touching this.
        if (self.expired()) return;
        if (award.size() < 2 || award[0] != static_cast<int32_t>(EItem::REPERTORY_POKER)) {
            V::LogError(kBadVideoRow);
            return;
        }
        // Set only after a valid award, so a video that was not finished or a bad row leaves the
        // offer unmarked.
        nohandAddThreePokerIncentiveVideoHasOpen = true;
        if (const auto live = MPlayGame::current()) live->AdAward(award[0], award[1]);
        Resource(engine::ResourceFlow::Source, "Poker", award[1], "IncentiveAds", "BattleAdsReward_Poker");
        engine::Analytics::DesignEvent("Incentive_Ads_Watched:IA_Battle:Add_Poker_3");
    });
}

void MGamingPanel::OnClickMoreCoinButton() {
    Play(SoundKey::kButtonClick);
    CheckMenuButtonClose();
    const auto ui = V::UIModule();
    if (ui) ui->OpenPanel<MShopPanel>(false, nullptr, VArgs{static_cast<VPanel*>(this)});
    if (const auto archive = V::ArchiveModule<MArchiveModule>())
        archive->setEntryShopInitiative(archive->EntryShopInitiative() + 1);
    engine::Analytics::DesignEvent("shop:shop_add_click");
}

void MGamingPanel::OnClickEndGameButton() {
    Play(SoundKey::kButtonClick);
    const ELevel ladder = Ladder();
    const bool basket = BasketOpen();
    // On the ordinary ladder without the basket the offer is made once and from level 4 on: at
    // level 5 the first click shows the video and the next goes to showLossPanel. An open basket
    // or an event ladder lifts both limits.
    const bool offer = (!endGameHasOpenIncentiveVideo && NextLevel() > 3) || basket || IsEventLadder(ladder);
    // Once an end-game video has been watched, no further one is offered, even where offer is
    // true; the click then falls to the endings below.
    if (offer && !endGameAddThreePokerIncentiveVideoHasOpen) {
        const auto videos = V::Module<MIncentiveVideoModule>();
        if (videos && videos->PopUpTypeVideo(kEndGameVideo)) {
            // Set when the offer is shown, not when it is watched, so declining it uses up the
            // single ordinary offer.
            endGameHasOpenIncentiveVideo = true;
            OpenVideoOffer(
                kEndGameVideo, "Incentive_Ads_Show:IA_Battle:EndGame_Poker_3",
                "Incentive_Ads_Clicked:IA_Battle:EndGame_Poker_3", [this](const std::vector<int32_t>& award) {
                    if (award.size() < 2 || award[0] != static_cast<int32_t>(EItem::REPERTORY_POKER)) return;
                    endGameAddThreePokerIncentiveVideoHasOpen = true;
                    if (const auto live = MPlayGame::current()) live->AdAward(award[0], award[1]);
                    Resource(engine::ResourceFlow::Source, "Poker", award[1], "IncentiveAds",
                             "BattleAdsReward_Poker");
                    engine::Analytics::DesignEvent("Incentive_Ads_Watched:IA_Battle:EndGame_Poker_3");
                });
            return;
        }
    }
    const auto ui = V::UIModule();
    if (offer && ladder == ELevel::ActivityLevels) {
        if (ui) ui->OpenPanel<MActivityWinFailPanel>(false, nullptr, VArgs{false});
        return;
    }
    // The activity ladder has already returned, and the festival and monthly ladders go on to
    // showLossPanel even with the basket open.
    if (offer && ladder != ELevel::FestivalLevels && ladder != ELevel::MonthlyLevels && basket) {
        // Raised before the exit handler runs, so the flag is in place for it; CloseBoosters
        // lowers it again.
        _isToolBasketEndGame = true;
        OnClickExitButton();
        return;
    }
    showLossPanel();
}

// The archive holds a running total and the bar shows its remainder. If the maximum were 5, a 7th
// card would move the bar from 0.2 to 0.4, and a 10th would fill it from 0.8 to 1 and grant one
// lottery item.
void MGamingPanel::CountWildProgress(bool isPlus) {
    const auto lottery = V::Module<MLotteryModule>();
    const auto archive = V::ArchiveModule<MArchiveModule>();
    if (!lottery || !archive || !lottery->LotteryIsOpen()) return;
    if (isPlus) archive->setLotteryUseWildNum(archive->lotteryUseWildNum() + 1);
    const int32_t max = MDefine::LOTTERY_WILD_PROGRESS_MAX_NUM;
    const int32_t r = archive->lotteryUseWildNum() % max;
    engine::Image* bar = view ? view->wild_progress_image.get() : nullptr;
    const auto fillTo = [bar](float from, float to) {
        if (bar == nullptr) return;
        bar->setFillAmount(from);
        engine::UiTweens::Fill(bar, to, kProgressSeconds);
    };
    // A total standing on a multiple of the maximum has been rewarded already. Without this case,
    // each opening of the panel would grant another lottery item.
    if (r == 0 && !isPlus) {
        if (bar != nullptr) bar->setFillAmount(0);
        return;
    }
    if (r == 0) {
        // Granted before the bar is looked at, so the player gets the item even with no view or
        // image.
        archive->ModifyItemNum(EItem::LOTTERY, 1, false);
        fillTo(static_cast<float>(max - 1) / static_cast<float>(max), 1);
        const std::weak_ptr<VLogic> self = weak_from_this();
        engine::Tweens::DelayedCall(
            kProgressResetSeconds,
            [this, self] {
                // The panel may have been destroyed or lost its view during the delay, so the
                // image is looked up again instead of using the earlier bar pointer.
                if (self.expired() || !view || !view->wild_progress_image) return;
                view->wild_progress_image->setFillAmount(0);
            },
            true);
        return;
    }
    // With isPlus false this replays the last step, from r - 1 to r, so an opened panel ends at
    // the saved progress.
    fillTo(static_cast<float>(r - 1) / static_cast<float>(max),
           static_cast<float>(r) / static_cast<float>(max));
}

void MGamingPanel::CountPlayTime() {
    const auto game = MPlayGame::current();
    // Counts one on every 60th frame, so this has to be called each frame; a call made less often
    // could miss the frames that count.
    if (!game || engine::Time::frameCount() % kFramesPerSecond != 0) return;
    ++game->statistics().levelTime;
    // The event panels report the time played since they last closed, on whatever ladder.
    if (const auto festival = V::Module<MFestivalModule>()) ++festival->festival_time;
    if (const auto monthly = V::Module<MMonthlyModule>()) ++monthly->monthly_time;
}

// Festival levels have no pictures of their own here and share the default pair with the ordinary
// ladder.
MGamingPanel::BoosterImages MGamingPanel::BoosterImageNames(ELevel ladder) {
    switch (ladder) {
        case ELevel::ActivityLevels:
            return {"img_5_pokers_activity", "img_3_pokers_activity"};
        case ELevel::MonthlyLevels:
            return {"img_5_pokers_egg", "img_3_pokers_egg"};
        default:
            return {"img_5_pokers", "img_3_pokers"};
    }
}

void MGamingPanel::SetBoosterImages() {
    if (!view) return;
    const BoosterImages names = BoosterImageNames(Ladder());
    LevelPanelTools::SetSprite(view->add_five_image.get(), this, names.addFive);
    LevelPanelTools::SetSprite(view->add_three_image.get(), this, names.addThree);
}

}  // namespace Lurix
