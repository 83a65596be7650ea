// The play object: lifecycle, board set-up and the value draw.
#include "game/play/MPlayGame.h"
#include "game/play/MPlayScreen.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <set>

#include "engine/anim/Tweens.h"
#include "engine/assets/AssetTypes.h"
#include "engine/core/PlayRandom.h"
#include "engine/device/Analytics.h"
#include "engine/device/RemoteConfig.h"
#include "engine/time/Time.h"
#include "framework/core/V.h"
#include "framework/data/VSheetDataPool.h"
#include "game/base/MAnyExtend.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MDefine.h"
#include "game/base/MLevelModule.h"
#include "game/base/MOpenModule.h"
#include "game/base/MSegmengtModule.h"
#include "game/base/MTools.h"
#include "game/base/tables/ComboSheetData.h"
#include "game/base/tables/LayoutSheetData.h"
#include "game/base/tables/LevelSheetData.h"
#include "game/farmnote/MZuvuNoteModule.h"
#include "game/play/cards/DeskPokerFactory.h"
#include "game/rewards/MToolBasketModule.h"
#include "game/rewards/tables/Tool_basketSheetData.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MPlayGame, "Lurix.MPlayGame")

namespace {

// Seconds from the start of a deal until the cards turn up. Desk delays run from 0 to 1 and a desk
// flight takes 0.4, so the last desk card lands at 1.4, just as the next step begins.
constexpr float kDealTime = 1.4f;
constexpr float kDeskDealDuration = 0.4f;
constexpr float kStockDealDuration = 0.24f;
constexpr float kHandSettle = 0.1f;
// Steps between the two ends of the stock fan. Cards beyond the eighteenth step share the place at
// the start of the fan.
constexpr int32_t kFanSteps = 18;
// Bounds a stock size from remote config only; the level table's own number is not checked against
// it.
constexpr int32_t kMaxStock = 200;

engine::Vector3 To3(engine::Vector2 v) {
    return engine::Vector3(v.x, v.y, 0);
}

// A card value is a rank plus one of these suit numbers, so callers add the result to a rank from
// 1 to 13.
int32_t RandomSuit() {
    const auto& suits = MDefine::pokerPatternList();
    return static_cast<int32_t>(
        suits[static_cast<size_t>(engine::PlayRandom::Range(0, static_cast<int32_t>(suits.size())))]);
}

std::string Lower(std::string text) {
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which a plain char can hold for bytes outside ASCII.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

// --- lifecycle ---

MPlayGame::MPlayGame(const std::shared_ptr<MLevelDynamicData>& levelData, engine::RectTransform* rtf,
                     engine::Vector2 deskDefPos, engine::Vector2 repertoryDefPos, engine::Vector2 handPos,
                     engine::Vector2 repertoryPosStart, engine::Vector2 repertoryPosEnd) {
    // The local pointers keep the modules alive through the constructor. Later methods lock
    // _archive, _levelModule and _toolBasketModule before each use and skip their work when the
    // module is gone.
    const auto archive = V::ArchiveModule<MArchiveModule>();
    const auto levels = V::Module<MLevelModule>();
    const auto basket = V::Module<MToolBasketModule>();
    _archive = archive;
    _levelModule = levels;
    _toolBasketModule = basket;
    _openModule = V::Module<MOpenModule>();
    _noteModule = V::Module<MZuvuNoteModule>();
    _combos.SetOpen(FuncOpen(static_cast<int32_t>(EOpenFunc::ComboSystem)));
    _undoBtnOpen = FuncOpen(static_cast<int32_t>(EOpenFunc::UndoBtn));

    _levelLayoutIndex = 0;
    _levelRowData = levelData;
    // Runs before the retry count, win count and override are read below, so those reads see the
    // record as it stands after the entry.
    if (_levelRowData) _levelRowData->Entry();

    _pokerParent = rtf;
    _deskPokerDefLocalPos = To3(deskDefPos);
    _repertoryPokerDefLocalPos = To3(repertoryDefPos);
    _handPokerLocalPos = To3(handPos);
    _repertoryPokerStartLocalPos = To3(repertoryPosStart);
    _repertoryPokerEndLocalPos = To3(repertoryPosEnd);

    const auto row = levelRowData();
    auto& info = mPlayStatisticsLevelInfo;
    if (_levelRowData) {
        info.levelKey = _levelRowData->key();
        info.retryTimes = _levelRowData->retryCount();
        info.intervalDays = _levelRowData->intervalDays();
    }
    info.levelIndex = row ? row->index : 0;
    if (archive) info.firstVersionName = archive->firstEnterGamingSceneVersionName;

    // The level's own override until it is first won, else the running difficulty.
    const bool ordinary = !row || row->overrideDP == 0 || (_levelRowData && _levelRowData->winCount() > 0);
    // Starting difficulty. An ordinary level takes the archive's last points, or 100 without an
    // archive. An open tool basket adds its score on top: last points of 120 and a score of 15
    // start the play at 135.
    int32_t point = ordinary ? (archive ? archive->lastDifficltyPoints : 100)
                             : (_levelRowData ? _levelRowData->crtOverrideDP() : 0);
    if (basket && basket->ToolBasketIsOpen()) {
        _toolBasketData = basket->GetToolBasketData();
        if (_toolBasketData) point += _toolBasketData->score;
    }
    _valueDraw.SetPoint(point);
    countTheLimitScore();

    ClearLevelData();
    if (levels) levels->count_poker_list.emplace_back();

    // Read back from the value draw rather than taken from the local sum, so the statistics carry
    // the figure the draw holds after the limit score has been worked out.
    info.diffulityPoint = _valueDraw.point();
    const auto segments = V::Module<MSegmengtModule>();
    info.segmengt = segments ? segments->segmengt() : ESegmengt::None;
}

// Replaces the current play. The old one is torn down before the new level is checked, so a
// refused level returns null and leaves no play at all. The checks go from record to row to layout
// name to table, and the first thing missing is the one logged.
std::shared_ptr<MPlayGame> MPlayGame::CreateGame(const std::shared_ptr<MLevelDynamicData>& levelData_,
                                                 engine::RectTransform* rtf, engine::Vector2 deskDefPos_,
                                                 engine::Vector2 repertoryDefPos_, engine::Vector2 handPos_,
                                                 engine::Vector2 repertoryPosStart_,
                                                 engine::Vector2 repertoryPosEnd_) {
    DestroyGame();
    const auto row = levelData_ ? levelData_->row() : nullptr;
    std::string missing;
    if (!levelData_) {
        missing = "关卡记录";
    } else if (!row) {
        missing = "关卡数据 " + std::to_string(levelData_->key());
    } else if (row->layout.empty() || LayoutPath(row->layout.front()).empty()) {
        missing = "关卡布局 " + std::to_string(row->key);
    } else if (!layoutRequest) {
        // Asked only when no layoutRequest hook is set, because with a hook the table comes from
        // the hook and the pool need not know it.
        const auto tables = V::Pool<VSheetDataPool>();
        if (!tables || !tables->GetSheet<LayoutSheetData>(row->layout.front()))
            missing = "布局表 " + row->layout.front();
    }
    if (!missing.empty()) {
        // Nothing is played and nothing is counted: the player goes back home.
        V::LogError("无法开始关卡,缺少" + missing);
        if (const auto levels = V::Module<MLevelModule>()) levels->isGoToGame = false;
        return nullptr;
    }
    // The instance is stored before the layout is requested for two reasons: RequestLayout takes a
    // weak pointer to the play, which needs a shared owner, and a request may complete inside the
    // call, building and starting the whole board before CreateGame returns.
    _instance = std::make_shared<MPlayGame>(levelData_, rtf, deskDefPos_, repertoryDefPos_, handPos_,
                                            repertoryPosStart_, repertoryPosEnd_);
    _instance->RequestLayout(true);
    return _instance;
}

// The teardown is called outright instead of being left to the last reference, since callers of
// CreateGame may still hold the play after _instance is dropped.
void MPlayGame::DestroyGame() {
    if (_instance && !_instance->isDestroyed()) _instance->DoDestroy();
    _instance.reset();
}

void MPlayGame::ResetHooks() {
    layoutRequest = nullptr;
    layoutRelease = nullptr;
    viewFactory = nullptr;
    soundHook = nullptr;
    DestroyGame();
}

// Builds the lower-case asset path for a layout name, so Level_A ends in /layout/level_a.asset. A
// name that is empty, starts with a slash or holds two dots in a row gives an empty path, which
// callers treat as a missing layout; this keeps the path inside the layout folder. Sheet look-ups
// still use the name in its own case.
std::string MPlayGame::LayoutPath(const std::string& layoutName) {
    if (layoutName.empty() || layoutName.front() == '/' || layoutName.front() == '\\' ||
        layoutName.find("..") != std::string::npos)
        return {};
    return Lower(MAnyExtend::ConfigProject() + "/assets/vbundles/xlsxassets/layout/" + layoutName + ".asset");
}

std::shared_ptr<LevelRowData> MPlayGame::levelRowData() const {
    return _levelRowData ? _levelRowData->row() : nullptr;
}

float MPlayGame::gamingDurationTime() const {
    return engine::Time::time() - _enterGamingTime;
}

// Null both for an unknown id and for a card that has already left the desk, so a caller cannot
// tell the two apart.
std::shared_ptr<MUIDeskPoker> MPlayGame::GetDeskPokerByPockerID(int32_t pokerID) const {
    auto* card = FindDeskPoker(pokerID);
    return card && card->onDesk() ? Owned(*card) : nullptr;
}

std::vector<int32_t> MPlayGame::nextPokerIDs(int32_t pokerID) const {
    std::vector<int32_t> ids;
    for (const auto& [card, covered] : CoverPairsOf(pokerID)) ids.push_back(covered);
    return ids;
}

// The front of the list is the next card to be turned; OpenRepertoryPoker takes the same one.
std::shared_ptr<MUIRepertoryPoker> MPlayGame::GetNextHandPoker() const {
    return _repertoryPokerList.empty() ? nullptr : _repertoryPokerList.front();
}

// The phase is stored before the event goes out, so a listener that asks the play sees the new
// phase. Later boards pass raise as false for Layouted and Gaming, so listeners hear those two
// once per level, on the first board.
void MPlayGame::SetPhase(EPlayPhase phase, bool raise) {
    _playPhase = phase;
    if (raise) onGamePhaseChange.Invoke(this, phase);
}

// Uses no play object, because a load that ends after the play is gone still has to give its table
// back. The hook, when set, takes the place of the sheet pool.
void MPlayGame::ReleaseLayout(const std::string& path) {
    if (path.empty()) return;
    if (layoutRelease) {
        layoutRelease(path);
    } else if (const auto tables = V::Pool<VSheetDataPool>()) {
        tables->RetrieveAsset(path);
    }
}

bool MPlayGame::AcceptLayout(const std::string& path, bool loaded) {
    // A completion after teardown, or for a table no longer wanted, only gives the table back.
    if (isDestroyed() || path != _layoutSheetDataPath) {
        ReleaseLayout(path);
        return false;
    }
    // A missing table is still accepted: the caller goes on with a null table and an empty desk.
    // An illegal layout name comes this way too, since its empty path equals the empty path stored
    // by RequestLayout.
    if (!loaded) V::LogError("布局表缺失,本局没有桌面牌: " + path);
    return true;
}

// Looks up the combo sheet named by the level's comboID. Without a row, a pool or a sheet nothing
// is loaded and _combos is left as it was.
void MPlayGame::LoadComboRows() {
    const auto row = levelRowData();
    const auto pool = V::Pool<VSheetDataPool>();
    const auto combos = row && pool ? pool->GetSheet<ComboSheetData>(std::to_string(row->comboID)) : nullptr;
    if (combos) _combos.Load(combos->rows());
}

// Tears the play down once; a second call returns at the guard. The loss is reported first,
// because it reads the level record and the desk count that the lines further down clear.
void MPlayGame::DoDestroy() {
    if (isDestroyed()) return;
    ReleaseLayout(_layoutSheetDataPath);
    if (_playPhase == EPlayPhase::Gaming) {
        // Abandoned in play: a loss for the difficulty, never a counted loss.
        if (_levelRowData) _levelRowData->Break();
        const auto row = levelRowData();
        // Cards left on the desk are reported as a negative score: leaving with 7 cards gives -7
        // both to the progression event and to the level statistics. A play left before Gaming
        // reports nothing here.
        const int32_t left = GetDeskPokerCount();
        engine::Analytics::ProgressionEvent(engine::ProgressionStatus::Fail,
                                            "level_" + std::to_string(row ? row->index : 0), {}, {}, -left);
        auto& info = mPlayStatisticsLevelInfo;
        info.score = -left;
        info.isWin = false;
        SendEndStatistics(-1);
        SetPhase(EPlayPhase::Break, true);
    }
    if (_flowTweener) _flowTweener->Kill();
    _flowTweener.reset();
    if (_successTweener) _successTweener->Kill();
    _successTweener.reset();
    _history.ClearLevel();
    _guidePokerList.clear();
    _levelRowData.reset();
    _valueDraw.ClearPools();
    _deskPokersList.clear();
    _deskIndex.Clear();
    _repertoryPokerList.clear();
    _piles.Clear();
    _currentRound = 0;
    _handPoker.reset();
    _firstHandPoker.reset();
    // This list still owns the cards that the lists above have let go, so each one can be reached.
    // A card is unwired before it is destroyed, so nothing it raises while being destroyed comes
    // back into a half-cleared play.
    for (const auto& poker : _viewObject2PokerDict) {
        Unwire(*poker);
        if (!poker->isDestroyed()) poker->DoDestroy();
    }
    _viewObject2PokerDict.clear();
    _valueDraw.ResetAdjusters();
    VLogic::DoDestroy();
}

// Fills in the closing figures and sends them. The video counts per group are joined with a tilde,
// so counts of 2, 0 and 1 are added as 2~0~1. The purchase sum is copied into the statistics
// before the archive's is set back to zero; in the other order the sum would be lost.
void MPlayGame::SendEndStatistics(int32_t incentiveVideoValue) {
    auto& info = mPlayStatisticsLevelInfo;
    info.incentiveVideoValue = incentiveVideoValue;
    if (const auto archive = _archive.lock()) {
        info.purchaseSum = archive->PurchaseSumCurrentLevel();
        std::string groups;
        for (const int32_t n : archive->CompleteCurrentLevelUseVideoEachGroup()) {
            if (!groups.empty()) groups += "~";
            groups += std::to_string(n);
        }
        info.incentiveVideoEachGroup += groups;
        archive->setPurchaseSumCurrentLevel(0);
    }
    MPlayStatistics::Send(info);
}

// --- board set-up ---

void MPlayGame::ClearLevelData() {
    if (const auto levels = _levelModule.lock()) levels->ClearLevelData();
}

// Listeners are told that undo is off even when there were no moves to drop.
void MPlayGame::ClearOperateHistroy() {
    _history.ClearMoves();
    onUndoAbleChange.Invoke(false);
}

// Asks for the table of the board at _levelLayoutIndex and passes it to the first-board or
// next-board handler. An index outside the level's list asks for nothing, so no handler runs and
// the phase stays as it is.
void MPlayGame::RequestLayout(bool firstBoard) {
    const auto row = levelRowData();
    if (!row || _levelLayoutIndex < 0 || _levelLayoutIndex >= static_cast<int32_t>(row->layout.size()))
        return;
    const std::string name = row->layout[static_cast<size_t>(_levelLayoutIndex)];
    // Stored before the request goes out, because AcceptLayout compares each completion with this
    // path and turns away one for a different table.
    _layoutSheetDataPath = LayoutPath(name);
    // The completion holds the play weakly, so a slow load does not keep a finished play alive. If
    // the play is gone by then, the completion only gives the table back.
    std::weak_ptr<MPlayGame> weak = SharedAs<MPlayGame>();
    auto done = [weak, firstBoard](const std::string& path, std::shared_ptr<LayoutSheetData> table) {
        const auto self = weak.lock();
        if (!self) {
            ReleaseLayout(path);
            return;
        }
        if (firstBoard)
            self->OnLayoutSheetDataLoadComplete(path, table);
        else
            self->OnNextLayoutSheetDataLoadComplete(path, table);
    };
    if (_layoutSheetDataPath.empty()) {
        V::LogError("布局名非法,按缺失处理: " + name);
        done({}, nullptr);
        return;
    }
    if (layoutRequest) {
        layoutRequest(_layoutSheetDataPath, name, std::move(done));
        return;
    }
    const auto tables = V::Pool<VSheetDataPool>();
    if (!tables) {
        done(_layoutSheetDataPath, nullptr);
        return;
    }
    // The path fetches the asset, while the rows are looked up by the layout name. Something other
    // than a table asset leaves the table null and is handled as a missing layout.
    tables->GetAsset(_layoutSheetDataPath,
                     [done, name](const std::string& path, engine::Object* asset, const VArgs&) {
                         std::shared_ptr<LayoutSheetData> table;
                         const auto pool = V::Pool<VSheetDataPool>();
                         if (pool && dynamic_cast<const engine::TableAsset*>(asset))
                             table = pool->GetSheet<LayoutSheetData>(name);
                         done(path, table);
                     });
}

// Makes the table ready for dealing. The covers of the previous board go first, so a null table
// leaves a board with no covers instead of old ones.
void MPlayGame::ParseLayoutData(const std::shared_ptr<LayoutSheetData>& table) {
    _deskIndex.ClearCovers();
    _layoutSheetData = table;
    if (!table) return;
    auto& rows = table->mutableRows();
    const auto byDepth = [](const auto& a, const auto& b) { return a->z() < b->z(); };
    // A table dealt before is already in depth order.
    if (!std::is_sorted(rows.begin(), rows.end(), byDepth))
        std::stable_sort(rows.begin(), rows.end(), byDepth);
    // Each z becomes the row's rank in depth: values of -3, 0.5 and 0.5 turn into 0, 1 and 2, and
    // equal ones keep their table order. Every row then has a whole depth of its own, from which
    // the desk's sorting orders are made. The change is written into the table itself, so the next
    // deal finds it sorted.
    for (size_t i = 0; i < rows.size(); ++i) rows[i]->setZ(static_cast<float>(i));
    _deskIndex.ReadCovers(rows);
    if (!rows.empty()) _curLayoutId = rows.back()->layoutID;
}

// Number of stock cards for the level. Festival and monthly levels may take it from a remote list;
// a size of 0 means no usable remote value and falls back to the row's operateAbleNums.
int32_t MPlayGame::StockSize() const {
    const auto row = levelRowData();
    if (!row) return 0;
    const auto levels = _levelModule.lock();
    const ELevel ladder = levels ? levels->e_level : ELevel::AllLevels;
    int32_t size = 0;
    const char* key = nullptr;
    int32_t offset = 0;
    if (ladder == ELevel::FestivalLevels) {
        key = "Side_level_hand_card";
        offset = MDefine::FESTIVAL_LEVEL_INDEX;
    } else if (ladder == ELevel::MonthlyLevels) {
        key = "Monthly_challenge_hand_card";
        offset = MDefine::MONTHLY_LEVEL_INDEX;
    }
    if (key) {
        try {
            engine::RemoteConfig::Activate();
            const std::string text = engine::RemoteConfig::GetString(key);
            if (!text.empty()) {
                const auto list = MTools::ConvertToIntList(text, "~");
                // Levels on these ladders count from 1 past the offset. A row index of offset + 3
                // gives place 2, so a list of 20~22~25 yields 25. A place outside the list leaves
                // the size at 0.
                const int32_t at = row->index - offset - 1;
                if (at >= 0 && at < static_cast<int32_t>(list.size())) size = list[static_cast<size_t>(at)];
            }
        } catch (const std::exception&) {
            size = 0;
        }
        // A remote size no board could hold is a bad value, not a level rule.
        if (size < 1 || size > kMaxStock) size = 0;
    }
    return size == 0 ? row->operateAbleNums : size;
}

std::shared_ptr<MPokerView> MPlayGame::NewView() const {
    // Without a factory the cards use the headless view, so the rules can run with no pictures on
    // screen.
    return viewFactory ? viewFactory() : MHeadlessPokerView::Shared();
}

void MPlayGame::Wire(std::shared_ptr<MUIPoker> poker) {
    // The card's picture drives the play through these events alone: a tap, a deal, a turn face
    // down, the moves to the piles and to the hand.
    SubscribeCard(*poker, true);
    poker->setOwner(this);
    std::shared_ptr<VLogic> driven = poker;
    AddToDirveList(std::move(driven));
    // The pointer is moved only here, after its last other use. DoDestroy walks this list to
    // unwire and destroy the cards, so a card must be filed here to be reached at teardown.
    _viewObject2PokerDict.push_back(std::move(poker));
}

// Adds or removes the play's handlers on one card. Both directions share the same bindings, so a
// new event has to be added to both branches or it will outlast Unwire.
void MPlayGame::SubscribeCard(MUIPoker& poker, bool on) {
    using Handler = engine::Delegate<void(MUIPoker*)>;
    const Handler click = Handler::Bind(this, &MPlayGame::OnPokerClick);
    const Handler deal = Handler::Bind(this, &MPlayGame::OnPokerDeal);
    const Handler close = Handler::Bind(this, &MPlayGame::OnPokerClose);
    const Handler collect = Handler::Bind(this, &MPlayGame::OnPokerCollect);
    const Handler disCard = Handler::Bind(this, &MPlayGame::OnPokerDisCard);
    const Handler hand = Handler::Bind(this, &MPlayGame::OnPokerHand);
    if (on) {
        poker.onPokerClick += click;
        poker.onPokerDealt += deal;
        poker.onPokerClose += close;
        poker.onPokerCollect += collect;
        poker.onPokerDiscarded += disCard;
        poker.onPokerHand += hand;
    } else {
        poker.onPokerClick -= click;
        poker.onPokerDealt -= deal;
        poker.onPokerClose -= close;
        poker.onPokerCollect -= collect;
        poker.onPokerDiscarded -= disCard;
        poker.onPokerHand -= hand;
    }
    // The open event exists on desk cards only, so this test must stand before the cast.
    if (!poker.isDeskCard()) return;
    auto& desk = static_cast<MUIDeskPoker&>(poker);
    const auto open = engine::Delegate<void(MUIDeskPoker*)>::Bind(this, &MPlayGame::OnDeskPokerOpen);
    if (on) {
        desk.onDeskPokerOpen += open;
    } else {
        desk.onDeskPokerOpen -= open;
    }
}

// Undoes Wire. For a lockset it also removes the two subscriptions made in MakeDeskCard, where the
// roles are reversed: the play raises the event and the card listens.
void MPlayGame::Unwire(MUIPoker& poker) {
    SubscribeCard(poker, false);
    if (poker.pokerType() == EPokerType::Lockset && poker.isDeskCard()) {
        auto* lockset = static_cast<MUIDeskPoker*>(&poker);
        onPokerDisCard -=
            engine::Delegate<void(MUIPoker*)>::Bind(lockset, &MUIDeskPoker::PlayScene_onPokerDisCard);
        onPokerDeal -= engine::Delegate<void(MUIPoker*)>::Bind(lockset, &MUIDeskPoker::PlayScene_onPokerDeal);
    }
    poker.setOwner(nullptr);
}

void MPlayGame::BuildStock(size_t deskCards) {
    const auto row = levelRowData();
    const int32_t size = StockSize();
    // A size below zero would become a huge number when turned into size_t, hence the clamp. The
    // loop below makes no cards for such a size.
    _repertoryPokerList.reserve(static_cast<size_t>(std::max(size, 0)));
    // Every card of the first board is kept, each move is remembered for its undo and most
    // cards end in a pile; the values collected are at most a deck's.
    const size_t cards = static_cast<size_t>(std::max(size, 0)) + deskCards;
    _viewObject2PokerDict.reserve(cards);
    _history.Reserve(cards);
    _piles.Reserve(cards, deskCards);
    _valueDraw.ReserveCollected(MDefine::allPokerValue().size());
    ReserveDirveList(cards);
    // A board passes a fifth of its cards at most five times.
    _valueDraw.ReserveMilestones(8);
    for (int32_t a = size; a >= 1; --a) {
        int32_t value = 0;
        if (!_handPoker) {
            // The first card made is also the opening hand card. A rank from 1 to 13 in the level
            // row fixes its rank and leaves the suit to chance; 0, or a logged bad rank, draws
            // from the waiting values instead. The other stock cards keep value 0 until
            // OpenRepertoryPoker turns them.
            const int32_t rank = row ? row->firstPokerValue : 0;
            if (rank >= 1 && rank <= 13) {
                value = rank + RandomSuit();
            } else {
                if (rank != 0) V::LogError("首张手牌点数错误: " + std::to_string(rank));
                const auto& waiting = _valueDraw.waiting();
                value = waiting.empty() ? 0
                                        : waiting[static_cast<size_t>(engine::PlayRandom::Range(
                                              0, static_cast<int32_t>(waiting.size())))];
            }
            // Taken out of the waiting values before the desk is built, so a preset desk card
            // cannot be given the same card.
            _valueDraw.waiting().EraseFirst(value);
        }
        auto card = std::make_shared<MUIRepertoryPoker>(EPokerType::Normal, value, NewView());
        Wire(card);
        // The first card made is the next to be played and gets the highest order: with three
        // cards the front one lies 3 intervals above the start, the last one 1 interval.
        card->setSortingOrder(MDefine::repertoryPokerOrderStart + MDefine::sortingOrderInterval * a);
        _repertoryPokerList.push_back(card);
        if (!_handPoker) {
            // The card becomes the hand card while it still heads the stock list.
            // OpenRepertoryPoker later takes it off the list and recognises it as the same card.
            _handPoker = card;
            _firstHandPoker = card;
        }
    }
}

std::shared_ptr<MUIDeskPoker> MPlayGame::MakeDeskCard(const std::shared_ptr<LayoutRowData>& row,
                                                      int32_t value) {
    auto card = MUIDeskPoker::CreactDeskPoker(*this, row, value);
    if (!card) return nullptr;
    CountSpecialKind(card->pokerType());
    // The locksets hear the keys come and go.
    if (card->pokerType() == EPokerType::Lockset) {
        onPokerDisCard +=
            engine::Delegate<void(MUIPoker*)>::Bind(card, &MUIDeskPoker::PlayScene_onPokerDisCard);
        onPokerDeal += engine::Delegate<void(MUIPoker*)>::Bind(card, &MUIDeskPoker::PlayScene_onPokerDeal);
    }
    Wire(card);
    // With no delay and no duration the card is put at the waiting place at once; the visible deal
    // to its own place follows in StartToDealDeskPoker.
    card->DoDeal(_deskPokerDefLocalPos, 0, 0, 0);
    _deskPokersList.push_back(card);
    _deskIndex.File(*card);
    return card;
}

// Makes a card for every row the factory takes. The waiting values must be filled beforehand,
// since preset ranks are drawn from them.
void MPlayGame::BuildDesk(const LayoutSheetData& table, bool laterBoard) {
    _viewObject2PokerDict.reserve(_viewObject2PokerDict.size() + table.rows().size());
    int32_t topId = -1;
    for (const auto& row : table.rows()) topId = std::max(topId, row->pokerID);
    _deskIndex.Reserve(topId);
    _deskPokersList.reserve(table.rows().size());
    // Rows the card factory refuses are skipped, and no card counts as lying on them.
    std::set<int32_t> skipped;
    for (const auto& row : table.rows()) {
        if (!MakesDeskPoker(row->type)) skipped.insert(row->pokerID);
    }
    for (const auto& row : table.rows()) {
        if (skipped.empty()) break;
        std::erase_if(row->prePokerIDS, [&](int32_t id) { return skipped.count(id) != 0; });
    }
    if (!skipped.empty()) {
        // The same ids leave the cover index, which ParseLayoutData filled from the rows before
        // they were trimmed. Otherwise a card could wait for ever under one that was not made.
        _deskIndex.DropCovers([&](int32_t id) { return skipped.count(id) != 0; });
    }

    for (const auto& row : table.rows()) {
        if (skipped.count(row->pokerID) != 0) {
            MUIDeskPoker::CreactDeskPoker(*this, row, 0);  // logs why
            continue;
        }
        // Zero means the value is still open; a kind that draws its value gets one when the card
        // is turned up.
        int32_t value = 0;
        if (row->pokerValue != 0) {
            // Among the suits still free for this rank; on a later board also not held in the stock.
            std::vector<int32_t> free;
            for (const auto suit : MDefine::pokerPatternList()) {
                const int32_t candidate = row->pokerValue + static_cast<int32_t>(suit);
                if (!_valueDraw.waiting().Contains(candidate)) continue;
                // The waiting values are refilled between boards, so one that a stock card already
                // carries may be back among them. On the first board the only value given to the
                // stock has already been taken out.
                const bool inStock =
                    laterBoard && std::any_of(_repertoryPokerList.begin(), _repertoryPokerList.end(),
                                              [&](const auto& s) { return s->pokerValue() == candidate; });
                if (!inStock) free.push_back(candidate);
            }
            // A rank outside 1 to 13, or one with no free suit, is logged and the card is still
            // made with its value left open, so the board keeps its shape.
            if (row->pokerValue < 1 || row->pokerValue > 13 || free.empty()) {
                V::LogError("预设点数没有可用花色: " + std::to_string(row->pokerValue) +
                            " pokerID=" + std::to_string(row->pokerID));
            } else {
                value = free[static_cast<size_t>(
                    engine::PlayRandom::Range(0, static_cast<int32_t>(free.size())))];
                _valueDraw.waiting().EraseFirst(value);
            }
        }
        MakeDeskCard(row, value);
    }
    _initDeskPokerCount = GetDeskPokerCount();
    CountCovers();
    _openScanAll = true;
    // Forgets the card remembered from the board before, as that card may no longer exist, and has
    // the open scan start over.
    _uncovered = nullptr;
    _uncoveredCount = 0;
}

// The order matters: the waiting values are refilled first, then the stock takes the opening hand
// card out of them, and only then does the desk draw its preset cards. With a null table the stock
// is still built and the play starts over an empty desk.
void MPlayGame::OnLayoutSheetDataLoadComplete(const std::string& path,
                                              const std::shared_ptr<LayoutSheetData>& table) {
    if (!AcceptLayout(path, table != nullptr)) return;
    ParseLayoutData(table);
    LoadComboRows();
    _valueDraw.RefillWaiting(0);
    BuildStock(table ? table->rows().size() : 0);
    if (table) BuildDesk(*table, false);
    SetPhase(EPlayPhase::Layouted, true);
    Start();
}

void MPlayGame::Start() {
    if (_playPhase != EPlayPhase::Layouted) {
        V::LogError("逻辑错误……");
        return;
    }
    SetPhase(EPlayPhase::Dealing, true);
    StartToDealDeskPoker();
    // The entry is played now: it is no longer owed back.
    if (const auto archive = V::ArchiveModule<MArchiveModule>();
        archive && (archive->unplayedEntry().level != 0 || archive->unplayedEntry().num != 0)) {
        archive->setUnplayedEntry({});
        archive->SaveAll();
    }

    // Only the parity counts: it picks the direction of the deal with even odds. With 20 cards the
    // delays lie 0.07 apart. An odd draw sends the front card first at 0 and the last at 1.33; an
    // even one sends the last card first at 0.07 and the front one at 1.4.
    const int32_t r = engine::PlayRandom::Range(0, 10);
    const engine::Vector3 e = _repertoryPokerEndLocalPos;
    const engine::Vector3 b = _repertoryPokerStartLocalPos;
    // One step leads from the end of the fan back towards its start. With the end at x 180 and the
    // start at 0 a step is 10: card 0 lies at 180, card 18 at 0, and card 25 would lie at -70 but
    // is held at 0. The clamp relies on the start being left of the end.
    const engine::Vector3 step(-(e.x - b.x) / static_cast<float>(kFanSteps), 0,
                               static_cast<float>(MDefine::pokerIntervalZ));
    const int32_t n = currentRepertoryCount();
    int32_t m = 0;
    for (int32_t index = n - 1; index >= 0; --index) {
        ++m;
        engine::Vector3 target = e + step * static_cast<float>(index);
        target.x = std::max(target.x, b.x);
        const float delay = (kDealTime / static_cast<float>(n)) * static_cast<float>(r % 2 == 1 ? index : m);
        _repertoryPokerList[static_cast<size_t>(index)]->DoDeal(target, 0, delay, kStockDealDuration);
    }
    SchedulePhaseStep(kDealTime, &MPlayGame::OnPokerDealComplete_Step2);
    const auto row = levelRowData();
    engine::Analytics::ProgressionEvent(engine::ProgressionStatus::Start,
                                        "level_" + std::to_string(row ? row->index : 0));
}

// Runs one step of the deal later. Only one flow tween is pending at a time, so the earlier one is
// killed first, and the weak pointer lets the play be destroyed during the wait.
void MPlayGame::SchedulePhaseStep(float delay, void (MPlayGame::*step)()) {
    std::weak_ptr<MPlayGame> weak = SharedAs<MPlayGame>();
    if (_flowTweener) _flowTweener->Kill();
    _flowTweener = engine::Tweens::DelayedCall(
        delay,
        [weak, step] {
            const auto self = weak.lock();
            if (self && !self->isDestroyed()) ((*self).*step)();
        },
        true);
}

// Sends each desk card to its place with a delay taken from its position, so the deal sweeps
// across the board. An empty desk returns at once, as the code below reads the first card.
void MPlayGame::StartToDealDeskPoker() {
    if (_deskPokersList.empty()) return;
    // Plain pointers with their desk places: the desk list keeps the cards, and sorting copies
    // no ownership. Ties keep desk order (a stable sort, without its buffer).
    std::vector<std::pair<MUIDeskPoker*, size_t>> placed;
    placed.reserve(_deskPokersList.size());
    for (const auto& card : _deskPokersList) placed.emplace_back(card.get(), placed.size());
    std::sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) {
        const auto& ra = *a.first->layoutRowData();
        const auto& rb = *b.first->layoutRowData();
        if (ra.x() != rb.x()) return ra.x() < rb.x();
        if (ra.y() != rb.y()) return ra.y() < rb.y();
        if (ra.z() != rb.z()) return ra.z() < rb.z();
        return a.second < b.second;
    });
    std::vector<MUIDeskPoker*> cards;
    cards.reserve(placed.size());
    for (const auto& entry : placed) cards.push_back(entry.first);
    float xMin = cards.front()->layoutRowData()->x(), xMax = xMin;
    float yMin = cards.front()->layoutRowData()->y(), yMax = yMin;
    for (const auto* card : cards) {
        const auto& row = *card->layoutRowData();
        xMin = std::min(xMin, row.x());
        xMax = std::max(xMax, row.x());
        yMin = std::min(yMin, row.y());
        yMax = std::max(yMax, row.y());
    }
    // Must be set before the cards are dealt, because DeskLocalPos adds it to each target.
    _deskShift = DeskShift(yMax, yMin, _deskBand);
    const int32_t r = engine::PlayRandom::Range(0, 10);
    constexpr float kFlat = 1e-4f;
    for (auto* card : cards) {
        const auto& row = *card->layoutRowData();
        // Half the delay comes from x and half from y, so it runs from 0 at the lower left to 1 at
        // the upper right. On a board 400 wide and 100 high, a card in the middle of the top edge
        // gets 0.25 + 0.5 = 0.75, or 0.25 when the sweep is reversed. An axis on which all cards
        // are level adds nothing, which avoids dividing by zero.
        float f = std::fabs(xMax - xMin) > kFlat ? 0.5f * (row.x() - xMin) / (xMax - xMin) : 0.0f;
        if (std::fabs(yMax - yMin) > kFlat) f += 0.5f * (row.y() - yMin) / (yMax - yMin);
        float delay = r % 2 == 1 ? 1.0f - f : f;
        // Positions that are not finite can make the quotient NaN; such a card is dealt without
        // delay.
        if (std::isnan(delay)) delay = 0;
        card->DoDeal(DeskLocalPos(row), row.euler, delay, kDeskDealDuration);
        // Taken from the row's depth and not from the order of the deal, so cards overlap
        // correctly whichever way the sweep runs.
        card->setSortingOrder(MDefine::deskPokerOrderStart +
                              static_cast<int32_t>(std::floor(row.z())) * MDefine::sortingOrderInterval);
    }
}

// Distance that brings the middle of the rows to the middle of the band. Rows from 100 to 300 in a
// band from -100 to 400 move by 150 - 200 = -50 and then span 50 to 250. A band whose top is not
// above its bottom counts as none and gives no shift.
float MPlayGame::DeskShift(float rowsTop, float rowsBottom, std::pair<float, float> band) {
    const auto [top, bottom] = band;
    if (top <= bottom) return 0;
    return (top + bottom) / 2 - (rowsTop + rowsBottom) / 2;
}

engine::Vector3 MPlayGame::DeskLocalPos(const LayoutRowData& row) const {
    return {row.x(), row.y() + _deskShift, row.z()};
}

void MPlayGame::OnPokerDealComplete_Step2() {
    if (isDestroyed()) return;
    if (_flowTweener) _flowTweener->Kill();
    _flowTweener.reset();
    std::vector<MUIDeskPoker*> front;
    front.reserve(_deskPokersList.size());
    // Gathered over the whole desk before any card is turned, because a sun may come after its
    // targets in the desk list.
    std::set<int32_t> sunTargets;
    for (const auto& card : _deskPokersList) {
        if (!card->layoutRowData()->isFront) continue;
        front.push_back(card.get());
        if (card->pokerType() == EPokerType::Sun)
            sunTargets.insert(card->layoutRowData()->typeParams.begin(),
                              card->layoutRowData()->typeParams.end());
    }
    float longest = 0;
    for (size_t i = 0; i < front.size(); ++i) {
        auto* card = front[i];
        int32_t value = card->pokerValue();
        if (value == 0 && MPlayValueDraw::DrawsValue(card->pokerType())) value = GetNextDeskPokerValue();
        // A card a sun locks stays face down.
        if (sunTargets.count(card->pokerID()) != 0) continue;
        // The cards turn 0.02 seconds apart, so the eleventh starts at 0.2. The longest time
        // returned decides when the next step runs; with no front cards it is 0 and the step is
        // still scheduled.
        longest = std::max(longest, card->DoOpen(value, 0.02f * static_cast<float>(i)));
        if (card->pokerValue() != 0) PoolOnFaceUp(card->pokerValue());
    }
    // The suns act in a second pass, after the front cards have been turned. A sun that is not
    // front itself at this point is passed over.
    for (auto* card : front) {
        if (card->pokerType() == EPokerType::Sun && card->isFront()) SunPokerImpactOthers(card, true);
    }
    SchedulePhaseStep(longest, &MPlayGame::OnDeskOpenCompleteStep_3);
}

void MPlayGame::OnDeskOpenCompleteStep_3() {
    if (_flowTweener) _flowTweener->Kill();
    _flowTweener.reset();
    // On a later board the hand card is already in play, so no stock card is turned. The phase is
    // set here directly and not through EnterGaming, so the playing time keeps running from the
    // first board.
    if (_levelLayoutIndex != 0) {
        SetPhase(EPlayPhase::Gaming, false);
        return;
    }
    const float travel = OpenRepertoryPoker();
    std::weak_ptr<MPlayGame> weak = SharedAs<MPlayGame>();
    _flowTweener = engine::Tweens::DelayedCall(
        travel + kHandSettle,
        [weak] {
            const auto self = weak.lock();
            if (!self || self->isDestroyed()) return;
            self->_flowTweener.reset();
            self->onHandPockerChange.Invoke(self->_handPoker.get(), nullptr);
            auto* const screen = MPlayScreen::Current();
            const bool opening = screen && screen->OpenOverPlay([weak] {
                // The play is looked up again because the screen may run this callback much later,
                // when the play could be gone.
                const auto game = weak.lock();
                if (game && !game->isDestroyed()) game->EnterGaming();
            });
            // Without the in-play screen (headless rules) play begins at once.
            if (!opening) self->EnterGaming();
        },
        true);
}

// Accepts a start from the Dealing phase only, so a repeated or late callback cannot restart the
// clock. gamingDurationTime counts from here, which leaves the deal out of the playing time.
void MPlayGame::EnterGaming() {
    if (isDestroyed() || _playPhase != EPlayPhase::Dealing) return;
    _enterGamingTime = engine::Time::time();
    const auto row = levelRowData();
    if (_levelLayoutIndex == 0 && row && row->index <= 10) _do_guide_time = _enterGamingTime;
    SetPhase(EPlayPhase::Gaming, true);
}

// _levelLayoutIndex must already point at the next board. The old table is released before the
// request, since RequestLayout overwrites the path it is known by. The moves are dropped so that
// an undo cannot reach back into the cleared board.
void MPlayGame::LoadNextLayout() {
    ClearOperateHistroy();
    ReleaseLayout(_layoutSheetDataPath);
    RequestLayout(false);
}

void MPlayGame::OnNextLayoutSheetDataLoadComplete(const std::string& path,
                                                  const std::shared_ptr<LayoutSheetData>& table) {
    if (!AcceptLayout(path, table != nullptr)) return;
    ParseLayoutData(table);
    LoadComboRows();
    // The cleared board's cards have all left the desk.
    std::erase_if(_viewObject2PokerDict, [this](const auto& poker) {
        const auto* desk = AsDesk(poker.get());
        return desk && FindDeskPoker(desk->pokerID()) == desk;
    });
    _deskIndex.Clear();
    _deskPokersList.clear();
    _valueDraw.RefillWaiting(_handPoker ? _handPoker->pokerValue() : 0);
    if (table) BuildDesk(*table, true);
    SetPhase(EPlayPhase::Layouted, false);
    NextLayoutStart();
}

// The later-board form of Start. The stock already lies in place and the level start has been
// reported, so only the desk is dealt before the same turning step.
void MPlayGame::NextLayoutStart() {
    if (_playPhase != EPlayPhase::Layouted) {
        V::LogError("逻辑错误……");
        return;
    }
    SetPhase(EPlayPhase::Dealing, true);
    StartToDealDeskPoker();
    SchedulePhaseStep(kDealTime, &MPlayGame::OnPokerDealComplete_Step2);
}

// --- value draw ---

float MPlayGame::OpenRepertoryPoker() {
    // Turns the front stock card into the hand card and returns the seconds it travels, or 0 when
    // the stock is empty.
    if (_repertoryPokerList.empty()) return 0;
    const auto card = std::move(_repertoryPokerList.front());
    _repertoryPokerList.erase(_repertoryPokerList.begin());
    int32_t value = card->pokerValue();
    // Zero is an undrawn value, except on a wild card, which keeps it. The draw sets option, and
    // the difficulty adjustment then receives it.
    if (value == 0 && card->pokerType() != EPokerType::Wild) {
        bool option = false;
        value = GetNextRepertoryPokerValue(option);
        if (!option) {
            const auto row = levelRowData();
            // This level always hands out a move when the deck still holds one.
            if (row && row->index == 2) option = _valueDraw.TakeOption(_deskPokersList, value);
        }
        DynamicAdjustDiffultyPointC(option);
    }
    // On the first turn the hand card is this very card, so there is nothing to collect. Otherwise
    // the old hand card goes to the pile, and its value is read first because the move leaves
    // _handPoker empty.
    if (_handPoker && _handPoker != card) {
        const int32_t collected = _handPoker->pokerValue();
        _piles.Collect(std::move(_handPoker));
        PoolOnCollected(collected);
    }
    _handPoker = card;
    const float travel = card->ToHand(value, _handPokerLocalPos);
    PoolOnHand(card->pokerValue());
    // The cards left move up one slot each, so the top one always lies next to the hand.
    AdjustRepertoryPokers();
    onRepertoryPokerChange.Invoke(currentRepertoryCount());
    return travel;
}

void MPlayGame::CheckPokerValueUseLoop() {
    const size_t total = _deskPokersList.size() + _piles.collected().size() + _piles.discarded().size() +
                         _repertoryPokerList.size();
    // Below 52 cards one deck can still give each its own value, so none need to come back. The
    // hand card is not in the sum: 20 on the desk, 15 collected, 5 discarded and 11 in stock make
    // 51 and return here, while one more goes on to recycle.
    if (total < 52) return;
    _valueDraw.Recycle(_currentRound, useloopInterval, _handPoker.get(), _deskPokersList);
}

// Scores with the basket data taken when the play was made. If the basket was closed then, there
// is no data and nothing is added, even if it has opened since.
void MPlayGame::countToolBasketActDifficultScore(int32_t eItem) {
    const auto basket = _toolBasketModule.lock();
    if (!basket || !basket->ToolBasketIsOpen() || !_toolBasketData) return;
    _valueDraw.AddBoosterScore(eItem, *_toolBasketData);
}

}  // namespace Lurix
