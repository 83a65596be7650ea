// The tutorial's module: the launch pass, the index of steps by condition, the relays and the
// handlers the game's events drive.
#include "game/guide/MGuideModule.h"

#include <algorithm>
#include <string>

#include "framework/core/V.h"
#include "framework/data/VSheetDataPool.h"
#include "framework/resources/VSceneModule.h"
#include "framework/ui/VUIModule.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MLevelModule.h"
#include "game/base/MStatisticsModule.h"
#include "game/base/MTools.h"
#include "game/base/MUIModule.h"
#include "game/base/tables/LevelSheetData.h"
#include "game/events/panels/MMonthlyPanel.h"
#include "game/guide/panels/MGuidePanel.h"
#include "game/home/MArea.h"
#include "game/home/MBuilding.h"
#include "game/home/MHomeScene.h"
#include "game/home/MTaskModule.h"
#include "game/home/panels/MDoredozPanel.h"
#include "game/home/panels/MHomePanel.h"
#include "game/home/panels/MSpeedUpPanel.h"
#include "game/home/panels/MTaskPanel.h"
#include "game/levels/panels/MBalanceWinPanel.h"
#include "game/levels/panels/MBuyWildPokerPanel.h"
#include "game/levels/panels/MGamingPanel.h"
#include "game/levels/panels/MPlayPanel.h"
#include "game/play/MGamingScene.h"
#include "game/play/MPlayGame.h"
#include "game/rewards/panels/MLotteryPanel.h"
#include "game/shell/panels/MFirstLoadingPanel.h"
#include "game/shell/panels/MOtherLoadingPanel.h"
#include "game/shell/panels/MSettingPanel.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MGuideModule, "Lurix.MGuideModule")

namespace {

// The panels and loaders below the tutorial ask it through the base: the running module.
[[maybe_unused]] const bool kGuideQuery = [] {
    // The lookup runs on each call, not when this initializer runs, so load order doesn't matter.
    // The pointer handed out is borrowed; the caller doesn't own the module.
    MGuideQuery::find = []() -> MGuideQuery* { return V::Module<MGuideModule>().get(); };
    return true;
}();

// The argument list is deduced from the handler's signature, so a handler whose parameters differ
// from the event's fails to compile at the subscription.
template <class... A>
engine::Delegate<void(A...)> Bound(MGuideModule* m, void (MGuideModule::*f)(A...)) {
    return engine::Delegate<void(A...)>::Bind(m, f);
}

// Which records a walk may touch, judged on the record's state when the walk reaches it.
enum class Filter { NotTriggered, TriggeredOnly, NotArchived, TriggeredNotCompleted };

bool Passes(const MGuideDynamicData& r, Filter f) {
    switch (f) {
        case Filter::NotTriggered:
            return !r.triggered();
        case Filter::TriggeredOnly:
            return r.triggered();
        case Filter::NotArchived:
            return !r.archive();
        case Filter::TriggeredNotCompleted:
            return r.triggered() && !r.completed();
    }
    // Reached only for a value outside the enumerators.
    return false;
}

// Empty, "-1", or the key written as a decimal integer.
bool MatchKey(const std::vector<std::string>& params, int32_t key) {
    return params.empty() || params.front() == "-1" || params.front() == std::to_string(key);
}

// Wildcards match even a null panel. Otherwise the index has to name a panel that GetPanel
// resolves; the null test keeps an unknown index, which also gives null, from matching a null
// argument.
bool MatchPanel(const std::vector<std::string>& params, const VPanel* panel) {
    if (params.empty() || params.front() == "-1") return true;
    int32_t index = 0;
    return ParseGuideInt(params.front(), index) && panel != nullptr &&
           MGuideModule::GetPanel(index).get() == panel;
}

// A parameter's integer value: the first of the entry, or the second.
bool ParamAt(const std::vector<std::string>* params, size_t at, int32_t& out) {
    // The size test comes before the indexing: at 1 needs an entry of two strings or more. A
    // missing entry, a short one and an unreadable number all give false.
    return params && params->size() > at && ParseGuideInt((*params)[at], out);
}

// Creates one empty list per known condition. Index only looks keys up, so a condition left out
// here is not indexed at all.
template <class Map>
void FillMembers(Map& map, const int32_t* first, const int32_t* last) {
    using Key = typename Map::key_type;
    map.clear();
    for (const int32_t* v = first; v != last; ++v) map[static_cast<Key>(*v)];
}

template <class Map>
bool AnyListed(const Map& map) {
    return std::any_of(map.begin(), map.end(), [](const auto& kv) { return !kv.second.empty(); });
}

// Returns a copy on purpose: an update made during a walk can end in Guide_OnArchive, whose
// Unindex erases from the stored lists and would invalidate iterators into them. The copied
// pointers also keep the records alive until the walk ends.
template <class Map, class Key>
MGuideModule::RecordList CopyOf(const Map& map, Key c) {
    const auto it = map.find(c);
    return it == map.end() ? MGuideModule::RecordList{} : it->second;
}

// Bit n stands for trigger condition n. 0x9fa has bits 1, 3 to 8 and 11: conditions that describe
// a passing moment of the session and are cleared at launch.
constexpr uint32_t kResetTriggers = 0x9fa;
// 0xf404 has bits 2, 10 and 12 to 15: their saved values survive the reset, and DeriveTrigger may
// correct some of them afterwards. A number in neither mask, such as 9, is logged by
// ValidateAndReset.
constexpr uint32_t kKeptTriggers = 0xf404;

}  // namespace

// The three condition maps must be filled here before InitAfterLaunch indexes any step. A module
// that can't be found yet is looked up again in InitAfterLaunch or HookGame.
void MGuideModule::Initialize() {
    VModule::Initialize();
    _archive = V::ArchiveModule<MArchiveModule>();
    _uiModule = V::Module<MUIModule>();
    _taskModule = V::Module<MTaskModule>();
    _sceneModule = V::Module<VSceneModule>();
    FillMembers(_trigger2DynamicDataDict, std::begin(kGuideTriggerMembers), std::end(kGuideTriggerMembers));
    FillMembers(_complete2DynamicDataDict, std::begin(kGuideCompleteMembers),
                std::end(kGuideCompleteMembers));
    FillMembers(_archive2DynamicDataDict, std::begin(kGuideArchiveMembers), std::end(kGuideArchiveMembers));
}

// Turns the panel number used in step parameters into the live panel. Null comes back for a number
// without a case, so callers have to allow for it.
std::shared_ptr<VPanel> MGuideModule::GetPanel(int32_t index) {
    switch (static_cast<EPanelIndex>(index)) {
        case EPanelIndex::HomePanel:
            return V::Panel<MHomePanel>();
        case EPanelIndex::TaskPanel:
            return V::Panel<MTaskPanel>();
        case EPanelIndex::GamingPanel:
            return V::Panel<MGamingPanel>();
        case EPanelIndex::FirstLoadingPanel:
            return V::Panel<MFirstLoadingPanel>();
        case EPanelIndex::OtherLoadingPanel:
            return V::Panel<MOtherLoadingPanel>();
        case EPanelIndex::WinBalancePanel:
            return V::Panel<MBalanceWinPanel>();
        case EPanelIndex::BuildSpeedUpPanel:
            return V::Panel<MSpeedUpPanel>();
        case EPanelIndex::DoredozPanel:
            return V::Panel<MDoredozPanel>();
        case EPanelIndex::PlayPanel:
            return V::Panel<MPlayPanel>();
        case EPanelIndex::BuyWildPanel:
            return V::Panel<MBuyWildPokerPanel>();
        case EPanelIndex::LotteryPanel:
            return V::Panel<MLotteryPanel>();
        case EPanelIndex::SettingPanel:
            return V::Panel<MSettingPanel>();
        case EPanelIndex::MonthlyPanel:
            return V::Panel<MMonthlyPanel>();
        default:
            return nullptr;
    }
}

MGuideModule::RecordList MGuideModule::TriggerList(EGuideTriggerCondition c) const {
    return CopyOf(_trigger2DynamicDataDict, c);
}
MGuideModule::RecordList MGuideModule::CompleteList(EGuideCompleteCondition c) const {
    return CopyOf(_complete2DynamicDataDict, c);
}
MGuideModule::RecordList MGuideModule::ArchiveList(EGuideArchiveCondition c) const {
    return CopyOf(_archive2DynamicDataDict, c);
}

// True while at least one step sits in a condition list. Archived steps leave the lists through
// Unindex, so this turns false once the last indexed step is archived.
bool MGuideModule::inGuide() const {
    return AnyListed(_trigger2DynamicDataDict) || AnyListed(_complete2DynamicDataDict) ||
           AnyListed(_archive2DynamicDataDict);
}

// The callback is handed to the panel; if there is no panel it is dropped without being called.
void MGuideModule::PreLoadGuidePanel(std::function<void(VPanel*)> loaded) {
    if (const auto panel = V::Panel<MGuidePanel>()) panel->PreLoad(std::move(loaded));
}

// Answers from the current collection, not from the saved condition flag. Only kind 0 is
// supported, and it counts the poker back styles: an entry of "0", "2" holds with three styles
// owned, since 3 >= 2.
bool MGuideModule::IsGetSpecialItemTriggered() const {
    if (!_archive) return false;
    for (const auto& r : TriggerList(EGuideTriggerCondition::GetSpecialItemNum)) {
        if (r->archive() || !r->row()) continue;
        const auto* params = r->row()->TriggerParams(EGuideTriggerCondition::GetSpecialItemNum);
        int32_t kind = 0, n = 0;
        if (ParamAt(params, 0, kind) && ParamAt(params, 1, n) && kind == 0 &&
            static_cast<int64_t>(_archive->pokerBackStyleDataList().size()) >= n)
            return true;
    }
    return false;
}

// --- the launch pass ---

void MGuideModule::ValidateAndReset(const Record& r, bool& remove) {
    remove = !r->row();
    if (remove || r->archive()) return;
    const auto row = r->row();
    if (const auto& faults = row->Faults(); !faults.empty()) {
        // The step could never show or finish as the row reads: it is archived so that the
        // tutorial goes on without it.
        for (const auto& fault : faults)
            V::LogError("引导配置错误,key=" + std::to_string(row->key) + "," + fault);
        r->ForceArchive();
        return;
    }
    // Has to come before the condition updates below, which need the record's saved values to line
    // up with the row's conditions.
    if (r->FitToRow()) V::LogWarning("引导存档与配置长度不一致，已调整,key=" + std::to_string(row->key));
    for (const int32_t ac : row->archiveConditions) {
        if (ac < 1 || ac > 3) V::LogError(GuideArchiveName(ac) + ",需要处理……");
    }
    // Completion is earned anew in each session: every known complete condition of an unarchived
    // step starts as false.
    for (const int32_t cc : row->completeConditions) {
        if (cc < 1 || cc > 4) {
            V::LogError(GuideCompleteName(cc) + ",需要处理……");
            continue;
        }
        r->UpdateCompleteConditionValue(static_cast<EGuideCompleteCondition>(cc), false);
    }
    for (const int32_t tc : row->triggerConditions) {
        // The range test guards the shift, which is undefined for a negative count or one of 32
        // and more. Such numbers get bit 0, match neither mask and are logged. Condition 5 gives
        // 0x20, found in kResetTriggers, so it is cleared; condition 10 gives 0x400, found in
        // kKeptTriggers, so it stays.
        const uint32_t bit = tc >= 0 && tc < 32 ? 1u << tc : 0u;
        if (bit & kResetTriggers) {
            r->UpdateTriggerConditionValue(static_cast<EGuideTriggerCondition>(tc), false);
        } else if (!(bit & kKeptTriggers)) {
            V::LogError(GuideTriggerName(tc) + ",需要处理……");
        }
    }
}

// A step archived without being completed counts as done too, so the steps that wait for it aren't
// stuck. A key without a record counts as not done.
bool MGuideModule::StepDone(int32_t key) {
    const auto other = _archive ? _archive->guideData.GetData(key) : nullptr;
    return other && (other->completed() || other->archive());
}

// Recomputes only GuideComplete, whose answer can be read from another step's record. The caller
// must have checked that the row and the archive module exist.
void MGuideModule::DeriveArchive(const Record& r) {
    const auto row = r->row();
    for (const int32_t ac : row->archiveConditions) {
        const auto c = static_cast<EGuideArchiveCondition>(ac);
        // These two are set by events during play, so their saved values stand.
        if (c == EGuideArchiveCondition::LevelBalance || c == EGuideArchiveCondition::TaskStart) continue;
        if (c != EGuideArchiveCondition::GuideComplete) {
            V::LogError(GuideArchiveName(ac) + ",需要处理……");
            continue;
        }
        int32_t key = 0;
        if (!ParamAt(row->ArchiveParams(c), 0, key) || !_archive->guideData.HasData(key)) {
            V::LogError("error……");
            continue;
        }
        r->UpdateArchiveConditionValue(c, StepDone(key));
    }
}

// Brings the conditions that depend on saved progress back in line with it. Runs after
// DeriveArchive, so a step archived by then is left out by the caller.
void MGuideModule::DeriveTrigger(const Record& r) {
    const auto row = r->row();
    for (const int32_t tc : row->triggerConditions) {
        const auto c = static_cast<EGuideTriggerCondition>(tc);
        int32_t value = 0;
        switch (c) {
            case EGuideTriggerCondition::PreGuideComplete:
                if (!ParamAt(row->TriggerParams(c), 0, value) || !_archive->guideData.HasData(value)) {
                    V::LogError("error……");
                } else if (!StepDone(value)) {
                    r->UpdateTriggerConditionValue(c, false);
                }
                break;
            case EGuideTriggerCondition::PassLevel:
                if (!ParamAt(row->TriggerParams(c), 0, value))
                    V::LogError("error……");
                else
                    r->UpdateTriggerConditionValue(c, value < _archive->nextLevel());
                break;
            case EGuideTriggerCondition::PassMonthLevel:
                if (!ParamAt(row->TriggerParams(c), 0, value))
                    V::LogError("error……");
                else
                    r->UpdateTriggerConditionValue(c, value < _archive->festivalCurLevel());
                break;
            default:
                // Conditions known but not derived here pass silently; only 9 and numbers outside
                // 1 to 15 are reported.
                if (tc == 9 || tc <= 0 || tc > 15) V::LogError("不支持的触发条件," + GuideTriggerName(tc));
                break;
        }
    }
}

// Decides whether a step new to this save is already behind the player, so that an advanced save
// doesn't replay it. All archive conditions must pass, and the first failure ends the test. A
// condition that has no readable parameter or isn't known doesn't block, and an empty list gives
// true.
bool MGuideModule::ArchivedAtCreation(const Record& r) {
    const auto row = r->row();
    for (const int32_t ac : row->archiveConditions) {
        const auto c = static_cast<EGuideArchiveCondition>(ac);
        int32_t param = 0;
        const bool readable = ParamAt(row->ArchiveParams(c), 0, param);
        bool passes = true;
        switch (c) {
            case EGuideArchiveCondition::LevelBalance:
                if (readable) {
                    // nextLevel is an index into the level table while the parameter is a level
                    // key, hence the lookup. With parameter 12, a next level whose key is 13
                    // passes and one whose key is 12 doesn't. If no row is found, the step isn't
                    // archived.
                    const auto next = MTools::GetLevelRowByIndex(_archive->nextLevel());
                    passes = next && next->key > param;
                }
                break;
            case EGuideArchiveCondition::TaskStart:
                if (readable) {
                    const auto task = _taskModule ? _taskModule->GetTaskData(param) : nullptr;
                    // A task already running counts as well as a finished one, since the condition
                    // is about its start.
                    passes = task && (task->isDoing() || task->isFinished());
                }
                break;
            case EGuideArchiveCondition::GuideComplete:
                // Records are created in table order, so the named step has one only if it was
                // saved earlier or its row comes first. Without a record the condition passes.
                if (readable && _archive->guideData.HasData(param)) passes = StepDone(param);
                break;
            default:
                V::LogError("待完善的条件," + GuideArchiveName(ac));
                break;
        }
        if (!passes) return false;
    }
    return true;
}

// Puts the step into the list of each condition its row names, so one step can stand in several
// lists. Called in table order, which is therefore the order of every list and of the walks over
// them. A condition that has no list is skipped.
void MGuideModule::Index(const Record& r) {
    const auto row = r->row();
    for (const int32_t c : row->triggerConditions) {
        const auto it = _trigger2DynamicDataDict.find(static_cast<EGuideTriggerCondition>(c));
        if (it != _trigger2DynamicDataDict.end()) it->second.push_back(r);
    }
    for (const int32_t c : row->completeConditions) {
        const auto it = _complete2DynamicDataDict.find(static_cast<EGuideCompleteCondition>(c));
        if (it != _complete2DynamicDataDict.end()) it->second.push_back(r);
    }
    for (const int32_t c : row->archiveConditions) {
        const auto it = _archive2DynamicDataDict.find(static_cast<EGuideArchiveCondition>(c));
        if (it != _archive2DynamicDataDict.end()) it->second.push_back(r);
    }
}

// Compares addresses, so it needs only the raw pointer the events carry. All lists are searched,
// because a step is held once for each condition it names.
void MGuideModule::Unindex(MGuideDynamicData* record) {
    const auto drop = [record](RecordList& list) {
        list.erase(
            std::remove_if(list.begin(), list.end(), [record](const Record& r) { return r.get() == record; }),
            list.end());
    };
    for (auto& [c, list] : _trigger2DynamicDataDict) drop(list);
    for (auto& [c, list] : _complete2DynamicDataDict) drop(list);
    for (auto& [c, list] : _archive2DynamicDataDict) drop(list);
}

// The order of the passes matters: saved flags are reset before they are derived, archive state is
// settled before triggers, and only steps still open are indexed and subscribed. Without the
// archive module nothing happens, not even the hooks to the game.
void MGuideModule::InitAfterLaunch() {
    if (!_archive) _archive = V::ArchiveModule<MArchiveModule>();
    if (!_taskModule) _taskModule = V::Module<MTaskModule>();
    if (!_archive) return;
    auto& store = _archive->guideData;
    // 1, 2: validate and reset; drop the records of rows that left the table.
    RecordList removed;
    // Walks a copy of the list; the records to drop are gathered first and deleted in the loop
    // after it.
    for (const auto& r : RecordList(store.dynamicDataList)) {
        if (!r) continue;
        bool remove = false;
        ValidateAndReset(r, remove);
        if (remove) removed.push_back(r);
    }
    for (const auto& r : removed) store.DelData(r);
    // 3, 4: re-derive from saved progress.
    for (const auto& r : store.dynamicDataList) {
        if (r && r->row()) DeriveArchive(r);
    }
    for (const auto& r : store.dynamicDataList) {
        if (r && r->row() && !r->archive()) DeriveTrigger(r);
    }
    // 5: create and index in table order. A package without the table has no tutorial.
    const auto table =
        V::Pool<VSheetDataPool>() ? V::Pool<VSheetDataPool>()->GetSheet<GuideSheetData>({}) : nullptr;
    // A missing table is replaced by an empty list, so this loop does nothing while the passes
    // below still run.
    for (const auto& row : table ? table->rows() : GuideSheetData::RowList{}) {
        if (!row) continue;
        auto r = store.GetData(row->key);
        if (!r) {
            r = std::make_shared<MGuideDynamicData>(row);
            store.AddData(r);
            // Rows of saved records had this test in ValidateAndReset; this one covers rows that
            // get their record only now.
            if (const auto& faults = row->Faults(); !faults.empty()) {
                for (const auto& fault : faults)
                    V::LogError("引导配置错误,key=" + std::to_string(row->key) + "," + fault);
                r->ForceArchive();
            } else if (ArchivedAtCreation(r)) {
                r->ForceArchive();
            }
        }
        // With the switch on, every step still open is archived and none is indexed, so inGuide
        // has nothing to report.
        if (archiveAllAtLaunch && !r->archive()) r->ForceArchive();
        if (!r->archive()) Index(r);
    }
    // 6, 7.
    for (const auto& r : store.dynamicDataList) {
        if (r && !r->archive()) Subscribe(r);
    }
    HookGame();
}

// The handlers are kept under the record's address. Clearing the slot first means that a second
// call for the same record replaces its handlers instead of doubling them.
void MGuideModule::Subscribe(const Record& r) {
    auto& held = _stepSubscriptions[r.get()];
    held.clear();
    held.emplace_back(r, r->onStepTrigger, Bound(this, &MGuideModule::Guide_OnTrigger));
    held.emplace_back(r, r->onComplete, Bound(this, &MGuideModule::Guide_OnComplete));
    held.emplace_back(r, r->onArchive, Bound(this, &MGuideModule::Guide_OnArchive));
}

void MGuideModule::Unsubscribe(MGuideDynamicData* r) {
    _stepSubscriptions.erase(r);
}

// Connects the game's events once; the flag turns a second call into no work, which would
// otherwise make each event arrive twice. A module or panel that isn't there is skipped, and its
// events are not retried later.
void MGuideModule::HookGame() {
    if (_hooked) return;
    _hooked = true;
    if (!_uiModule) _uiModule = V::Module<MUIModule>();
    if (!_sceneModule) _sceneModule = V::Module<VSceneModule>();
    auto& held = _gameSubscriptions;
    if (_uiModule)
        held.emplace_back(_uiModule, _uiModule->onPanelStateChange,
                          Bound(this, &MGuideModule::Msg_OnPanelStateChange));
    if (_taskModule) {
        held.emplace_back(_taskModule, _taskModule->onTaskUnchain,
                          Bound(this, &MGuideModule::Msg_OnTaskUnchain));
        held.emplace_back(_taskModule, _taskModule->onTaskStart, Bound(this, &MGuideModule::Msg_OnTaskStart));
    }
    // The panels are kept in members so that their subscriptions have an owner to name, and
    // DoDestroy lets go of them after the unhooking.
    _balanceWinPanel = V::Panel<MBalanceWinPanel>();
    _playPanel = V::Panel<MPlayPanel>();
    _taskPanel = V::Panel<MTaskPanel>();
    if (auto* win = dynamic_cast<MBalanceWinPanel*>(_balanceWinPanel.get()))
        held.emplace_back(_balanceWinPanel, win->onCoinEffectOver,
                          Bound(this, &MGuideModule::Msg_onCoinEffectOver));
    if (auto* tasks = dynamic_cast<MTaskPanel*>(_taskPanel.get()))
        held.emplace_back(_taskPanel, tasks->onTaskItemAnimOver,
                          Bound(this, &MGuideModule::Msg_onTaskItemAnimOver));
    if (_sceneModule) {
        held.emplace_back(_sceneModule, _sceneModule->onEnterScene,
                          Bound(this, &MGuideModule::Msg_OnEnterScene));
        held.emplace_back(_sceneModule, _sceneModule->onLeaveScene,
                          Bound(this, &MGuideModule::Msg_OnLeaveScene));
    }
    if (_archive) {
        held.emplace_back(_archive, _archive->onPassLevel, Bound(this, &MGuideModule::Msg_OnPassLevel));
        held.emplace_back(_archive, _archive->onPassMonthLevel,
                          Bound(this, &MGuideModule::Msg_OnPassMonthLevel));
        held.emplace_back(_archive, _archive->onGuideItemChange, Bound(this, &MGuideModule::Msg_OnGetItem));
        held.emplace_back(_archive, _archive->onGuideSpecialItemChange,
                          Bound(this, &MGuideModule::Msg_OnGetSpecialItem));
    }
}

// The farm scene's subscription is dropped separately because it changes with the scene. Handlers
// on plays aren't touched here; DoDestroy clears those.
void MGuideModule::UnhookGame() {
    if (!_hooked) return;
    _hooked = false;
    _gameSubscriptions.clear();
    _farmSubscription.Reset();
    _farmScene = nullptr;
}

// Events are cut off first, so no handler runs against lists or modules that are half released.
// The step handlers go next, while the archive module can still list the records. The base class
// comes last, mirroring Initialize.
void MGuideModule::DoDestroy() {
    UnhookGame();
    if (_archive) {
        for (const auto& r : _archive->guideData.dynamicDataList) {
            // Archived steps gave up their handlers in Guide_OnArchive already.
            if (r && !r->archive()) Unsubscribe(r.get());
        }
    }
    for (auto& [c, list] : _trigger2DynamicDataDict) list.clear();
    for (auto& [c, list] : _complete2DynamicDataDict) list.clear();
    for (auto& [c, list] : _archive2DynamicDataDict) list.clear();
    _balanceWinPanel.reset();
    _playPanel.reset();
    _taskPanel.reset();
    _heardPlays.clear();
    _archive.reset();
    _uiModule.reset();
    _taskModule.reset();
    _sceneModule.reset();
    VModule::DoDestroy();
}

// --- relays ---

void MGuideModule::Guide_OnTrigger(MGuideDynamicData* step, bool isTrigger) {
    onGuideTrigger.Invoke(step, isTrigger);
}

// Outside listeners hear first, then the change spreads to steps that name this one in a
// PreGuideComplete or GuideComplete condition. A completion taken back withdraws both conditions
// again; only a real completion reaches the funnel statistics.
void MGuideModule::Guide_OnComplete(MGuideDynamicData* step, bool isComplete) {
    onGuideComplete.Invoke(step, isComplete);
    if (isComplete) {
        TC_PreGuideComplete_True(step);
        AC_GuideComplete_True(step);
        CheckFunnel(step);
    } else {
        TC_PreGuideComplete_False(step);
        AC_GuideComplete_False(step);
    }
}

// Archiving unlocks dependent steps just as completing does, in agreement with StepDone. That can
// archive a further step and re-enter this method, which works because the walks run on copies.
// Listeners are told last, so one that asks inGuide sees the step already gone.
void MGuideModule::Guide_OnArchive(MGuideDynamicData* step) {
    TC_PreGuideComplete_True(step);
    AC_GuideComplete_True(step);
    Unsubscribe(step);
    Unindex(step);
    onGuideArchive.Invoke(step);
}

// Maps a step's key to the statistics event sent when it completes, such as 10006 to click_stars.
// Zero means the step has no event, and CheckFunnel stops on it.
int32_t MGuideModule::FunnelOf(int32_t stepKey) {
    switch (stepKey) {
        case 10002:
            return static_cast<int32_t>(EFunnelType::hand_cards);
        case 10003:
            return static_cast<int32_t>(EFunnelType::first_cards);
        case 10004:
            return static_cast<int32_t>(EFunnelType::second_cards);
        case 10006:
            return static_cast<int32_t>(EFunnelType::click_stars);
        case 10020:
            return static_cast<int32_t>(EFunnelType::first_mission_board);
        case 10025:
            return static_cast<int32_t>(EFunnelType::first_task);
        case 10030:
            return static_cast<int32_t>(EFunnelType::second_level);
        case 10011:
            return static_cast<int32_t>(EFunnelType::replace_hand_cards);
        case 10021:
            return static_cast<int32_t>(EFunnelType::second_mission_board);
        case 10026:
            return static_cast<int32_t>(EFunnelType::second_task);
        case 10031:
            return static_cast<int32_t>(EFunnelType::third_level);
        case 10013:
            return static_cast<int32_t>(EFunnelType::combo_reward);
        case 10018:
            return static_cast<int32_t>(EFunnelType::wild_guide_click);
        case 10019:
            return static_cast<int32_t>(EFunnelType::wild_hand_cards);
        default:
            return 0;
    }
}

void MGuideModule::CheckFunnel(MGuideDynamicData* step) {
    const int32_t funnel = step ? FunnelOf(step->key()) : 0;
    if (funnel == 0) return;
    if (const auto statistics = V::Module<MStatisticsModule>())
        statistics->SendFunnelEvent(static_cast<EFunnelType>(funnel));
}

// --- event dispatch ---

namespace {

// Without a level module the answer is yes, so the tutorial keeps listening.
bool OnMainLadder() {
    const auto levels = V::Module<MLevelModule>();
    return !levels || levels->e_level == ELevel::AllLevels;
}

}  // namespace

// Gives 0 when there is no play or it has no level row. Steps meant for a certain level then don't
// match, while those with an empty or "-1" parameter still do.
int32_t MGuideModule::PlayingLevelKey() {
    const auto game = MPlayGame::current();
    const auto row = game ? game->levelRowData() : nullptr;
    return row ? row->key : 0;
}

// The list holds plays weakly, so listening here doesn't keep a finished play alive.
void MGuideModule::HookPlay(const std::shared_ptr<MPlayGame>& game) {
    if (!game) return;
    // Handlers on a play come off when it ends (or at this module's teardown); a play already
    // heard, since the board panel can open twice for one play, is not heard twice.
    _heardPlays.erase(std::remove_if(_heardPlays.begin(), _heardPlays.end(),
                                     [](const HeardPlay& heard) { return heard.play.expired(); }),
                      _heardPlays.end());
    for (const auto& heard : _heardPlays) {
        // Compares the live object, not a stored address, which a later play could reuse.
        if (heard.play.lock() == game) return;
    }
    HeardPlay& heard = _heardPlays.emplace_back();
    heard.play = game;
    heard.subscriptions.emplace_back(game, game->onGamePhaseChange,
                                     Bound(this, &MGuideModule::Msg_OnGamePhaseChange));
    heard.subscriptions.emplace_back(game, game->onRequestOperateRepertory,
                                     Bound(this, &MGuideModule::Msg_OnNeedOpenHand));
    heard.subscriptions.emplace_back(game, game->onFault, Bound(this, &MGuideModule::Msg_OnPlayerFault));
    heard.subscriptions.emplace_back(game, game->onHandPockerChange,
                                     Bound(this, &MGuideModule::Msg_OnHandPokerChange));
}

// Each opening or closing first refreshes which panel is on top, then updates the conditions about
// that one panel. Off the main ladder only the monthly panel is heard, so other modes don't move
// the tutorial.
void MGuideModule::Msg_OnPanelStateChange(VPanel* panel, EPanelState state) {
    if (!OnMainLadder() && dynamic_cast<MMonthlyPanel*>(panel) == nullptr) return;
    if (dynamic_cast<MPlayPanel*>(panel) != nullptr && state == EPanelState::Opened) {
        // The play is hooked when its board opens and before any condition is updated, so its
        // later phase and card events reach the steps.
        if (OnMainLadder()) HookPlay(MPlayGame::current());
        TC_PanelOnTop_True();
        TC_PanelOnTop_False();
        TC_ClosedPanel(panel, false);
        CC_OpenedPanel(panel, true);
        return;
    }
    // States between opening and closing change nothing.
    if (state != EPanelState::Opened && state != EPanelState::Closing) return;
    TC_PanelOnTop_True();
    TC_PanelOnTop_False();
    if (state == EPanelState::Closing) {
        TC_ClosedPanel(panel, true);
        CC_OpenedPanel(panel, false);
        // The rows' animation counts for one showing of the panel; the next opening has to earn it
        // again.
        if (dynamic_cast<MTaskPanel*>(panel) != nullptr) TC_TaskPanelAnimationComplete(false);
    } else {
        TC_ClosedPanel(panel, false);
        CC_OpenedPanel(panel, true);
    }
}

// Gaming marks the deal as complete. Both ways out of a play withdraw that mark, but only a
// balanced level can archive steps; a broken off one clears the LevelBalance condition for all
// open steps.
void MGuideModule::Msg_OnGamePhaseChange(MPlayGame* game, EPlayPhase phase) {
    if (!OnMainLadder()) return;
    const auto row = game ? game->levelRowData() : nullptr;
    const int32_t key = row ? row->key : 0;
    switch (phase) {
        case EPlayPhase::Gaming:
            TC_DealComplete(key, true);
            break;
        case EPlayPhase::Break:
            AC_LevelBalance_False();
            TC_DealComplete(key, false);
            break;
        case EPlayPhase::Balabced:
            AC_LevelBalance_True(key);
            TC_DealComplete(key, false);
            break;
        default:
            break;
    }
}

void MGuideModule::Msg_OnTaskUnchain(std::shared_ptr<MTaskDynamicData> task) {
    if (task) TC_TaskUnchain_True(task->key());
}
void MGuideModule::Msg_OnTaskStart(std::shared_ptr<MTaskDynamicData> task) {
    if (task) AC_TaskStart_True(task->key());
}
void MGuideModule::Msg_onCoinEffectOver() {
    TC_WinBalanceCoinAnimationComplete_True();
}
void MGuideModule::Msg_onTaskItemAnimOver() {
    TC_TaskPanelAnimationComplete(true);
}
void MGuideModule::Msg_OnPassLevel(int32_t nextLevel) {
    TC_OnPassLevel_True(nextLevel);
}
void MGuideModule::Msg_OnPassMonthLevel(int32_t level) {
    TC_OnPassMonthLevel_True(level);
}
void MGuideModule::Msg_OnGetItem() {
    TC_OnGetItem_True();
}
void MGuideModule::Msg_OnGetSpecialItem() {
    TC_OnGetSpecialItem_True();
}
void MGuideModule::Msg_OnBuildingSpeedUpAble(MArea*, MBuilding*) {
    TC_SpeedUpAble(true);
}
void MGuideModule::Msg_OnNeedOpenHand() {
    TC_NeedOpenHandPoker(true);
}
void MGuideModule::Msg_OnPlayerFault(int32_t) {
    TC_PlayerFault(true);
}
// The two cards aren't needed: the current play is asked afresh whether a card can be removed.
// Without a play the answer is false.
void MGuideModule::Msg_OnHandPokerChange(MUIPoker*, MUIPoker*) {
    const auto game = MPlayGame::current();
    CC_HandPokerDespel(game && game->CheckHandPokerDespelAble());
}

// Only the home scene offers the speed-up event; other scenes leave the present subscription
// alone.
void MGuideModule::Msg_OnEnterScene(VScene* scene) {
    auto* farm = dynamic_cast<MHomeScene*>(scene);
    if (farm == nullptr) return;
    // Off the farm scene before, if any, before on this one.
    _farmSubscription.Reset();
    _farmScene = scene;
    _farmSubscription = engine::Subscription(farm->SharedAs<MHomeScene>(), farm->onBuildingSpeedUpAble,
                                             Bound(this, &MGuideModule::Msg_OnBuildingSpeedUpAble));
}

void MGuideModule::Msg_OnLeaveScene(VScene* scene) {
    if (dynamic_cast<MHomeScene*>(scene) != nullptr) {
        // If a new farm scene was entered before the old one left, the old one's leaving must not
        // cut off the new subscription. The stored pointer serves only for this comparison.
        if (_farmScene == scene) {
            _farmSubscription.Reset();
            _farmScene = nullptr;
        }
    } else if (dynamic_cast<MGamingScene*>(scene) != nullptr) {
        // Leaving the board clears the condition for every open step, so the coin animation of one
        // win doesn't count for the next level.
        TC_WinBalanceCoinAnimationComplete_False();
    }
}

// --- the handlers: walk a copy of the condition's list in table order, filter, match, update ---

namespace {

// The shared loop of nearly all handlers. Filter and row are tested when each record is reached,
// so a step that an earlier update in the same walk triggered or archived is judged by its new
// state. The parameters come through a member pointer, so one loop serves trigger, complete and
// archive conditions.
template <class C, class Match, class Update>
void Walk(const MGuideModule::RecordList& list, Filter filter, C c,
          const std::vector<std::string>* (GuideRowData::*params)(C) const, Match&& match, Update&& update) {
    for (const auto& r : list) {
        if (!r || !Passes(*r, filter) || !r->row()) continue;
        // A row that lists the condition without its parameter entry was archived at launch.
        const auto* entry = ((*r->row()).*params)(c);
        if (entry != nullptr && match(*r, *entry)) update(*r);
    }
}

}  // namespace

// One condition name picks the list, the parameters and the flag to update, so the three can't
// drift apart. The match argument is built once before the walk, whereas value is read again for
// each record updated.
#define GUIDE_TRIGGER(cond, filter, match, value)                                         \
    Walk(TriggerList(EGuideTriggerCondition::cond), filter, EGuideTriggerCondition::cond, \
         &GuideRowData::TriggerParams, match,                                             \
         [&](MGuideDynamicData& r) { r.UpdateTriggerConditionValue(EGuideTriggerCondition::cond, value); })
#define GUIDE_COMPLETE(cond, filter, match, value)                                           \
    Walk(CompleteList(EGuideCompleteCondition::cond), filter, EGuideCompleteCondition::cond, \
         &GuideRowData::CompleteParams, match, [&](MGuideDynamicData& r) {                   \
             r.UpdateCompleteConditionValue(EGuideCompleteCondition::cond, value);           \
         })
#define GUIDE_ARCHIVE(cond, filter, match, value)                                         \
    Walk(ArchiveList(EGuideArchiveCondition::cond), filter, EGuideArchiveCondition::cond, \
         &GuideRowData::ArchiveParams, match,                                             \
         [&](MGuideDynamicData& r) { r.UpdateArchiveConditionValue(EGuideArchiveCondition::cond, value); })

namespace {
// Captures the key by value, so the matcher doesn't depend on the caller's variables.
auto ByKey(int32_t key) {
    return [key](MGuideDynamicData&, const std::vector<std::string>& p) { return MatchKey(p, key); };
}
auto ByPanel(const VPanel* panel) {
    return [panel](MGuideDynamicData&, const std::vector<std::string>& p) { return MatchPanel(p, panel); };
}
auto Any() {
    return [](MGuideDynamicData&, const std::vector<std::string>&) { return true; };
}
// Empty, -1, or a parameter below the new value.
auto Below(int32_t now) {
    return [now](MGuideDynamicData&, const std::vector<std::string>& p) {
        int32_t v = 0;
        return p.empty() || (ParseGuideInt(p.front(), v) && (v == -1 || v < now));
    };
}
}  // namespace

// The filter holds for both values: once a step has triggered, the end of the play no longer takes
// the deal condition from it.
void MGuideModule::TC_DealComplete(int32_t levelKey, bool value) {
    GUIDE_TRIGGER(DealComplete, Filter::NotTriggered, ByKey(levelKey), value);
}
void MGuideModule::TC_PreGuideComplete_True(MGuideDynamicData* step) {
    GUIDE_TRIGGER(PreGuideComplete, Filter::NotTriggered, ByKey(step->key()), true);
}
// Withdraws the condition only from steps that have already triggered; the True variant serves
// those that haven't.
void MGuideModule::TC_PreGuideComplete_False(MGuideDynamicData* step) {
    GUIDE_TRIGGER(PreGuideComplete, Filter::TriggeredOnly, ByKey(step->key()), false);
}

// Raises the condition for steps that haven't triggered and whose panel is now on top. Its caller
// runs it before TC_PanelOnTop_False, which then clears the steps whose panel isn't.
void MGuideModule::TC_PanelOnTop_True() {
    const auto ui = _uiModule;
    GUIDE_TRIGGER(
        PanelOnTop, Filter::NotTriggered,
        [ui](MGuideDynamicData& r, const std::vector<std::string>& p) {
            if (p.empty() || p.front() == "-1") return true;
            int32_t index = 0;
            if (!ParseGuideInt(p.front(), index) || !ui) return false;
            const auto panel = GetPanel(index);
            if (!panel || !ui->IsPanelOnTop(panel.get(), false, nullptr, true)) return false;
            // A step on the gaming panel that is already completed isn't raised again when the
            // board returns to the top.
            return !(index == static_cast<int32_t>(EPanelIndex::GamingPanel) && r.completed());
        },
        true);
}

// Written out instead of using the macro because one pass may set either value: wildcard steps are
// put to true, while a named panel that isn't on top gives false. It covers triggered steps too,
// so a step loses the condition when its panel gets covered.
void MGuideModule::TC_PanelOnTop_False() {
    const auto ui = _uiModule;
    for (const auto& r : TriggerList(EGuideTriggerCondition::PanelOnTop)) {
        if (!r || r->archive() || !r->row()) continue;
        const auto* p = r->row()->TriggerParams(EGuideTriggerCondition::PanelOnTop);
        if (!p || p->empty() || p->front() == "-1") {
            r->UpdateTriggerConditionValue(EGuideTriggerCondition::PanelOnTop, true);
            continue;
        }
        int32_t index = 0;
        // If the index can't be read or there is no UI module, the flag keeps its value.
        if (!ParseGuideInt(p->front(), index) || !ui) continue;
        const auto panel = GetPanel(index);
        if (!ui->IsPanelOnTop(panel.get(), false, nullptr, false))
            r->UpdateTriggerConditionValue(EGuideTriggerCondition::PanelOnTop, false);
    }
}

void MGuideModule::TC_WinBalanceCoinAnimationComplete_True() {
    GUIDE_TRIGGER(WinBalanceCoinAnimationComplete, Filter::NotArchived, ByKey(PlayingLevelKey()), true);
}
// Ignores the level: once the scene is left, the condition ends for all open steps.
void MGuideModule::TC_WinBalanceCoinAnimationComplete_False() {
    GUIDE_TRIGGER(WinBalanceCoinAnimationComplete, Filter::NotArchived, Any(), false);
}
// The level comes from the play running now, not from the event, which carries no key.
void MGuideModule::TC_NeedOpenHandPoker(bool value) {
    GUIDE_TRIGGER(NeedOpenHandPoker, Filter::NotArchived, ByKey(PlayingLevelKey()), value);
}
void MGuideModule::TC_PlayerFault(bool value) {
    GUIDE_TRIGGER(PlayerFault, Filter::NotArchived, ByKey(PlayingLevelKey()), value);
}
void MGuideModule::TC_SpeedUpAble(bool value) {
    GUIDE_TRIGGER(SpeedUpAble, Filter::NotArchived, Any(), value);
}
// A closing only needs to reach steps that haven't triggered. An opening withdraws the condition
// from every open step that names the panel, triggered ones included.
void MGuideModule::TC_ClosedPanel(VPanel* panel, bool value) {
    GUIDE_TRIGGER(ClosedPanel, value ? Filter::NotTriggered : Filter::NotArchived, ByPanel(panel), value);
}
void MGuideModule::TC_TaskUnchain_True(int32_t taskKey) {
    GUIDE_TRIGGER(TaskUnchain, Filter::NotArchived, ByKey(taskKey), true);
}
void MGuideModule::TC_TaskPanelAnimationComplete(bool value) {
    GUIDE_TRIGGER(TaskPanelAnimationComplete, Filter::NotArchived, Any(), value);
}
// Takes the next level rather than the one just passed: a next level of 6 satisfies steps with
// parameters up to 5.
void MGuideModule::TC_OnPassLevel_True(int32_t nextLevel) {
    GUIDE_TRIGGER(PassLevel, Filter::NotArchived, Below(nextLevel), true);
}
void MGuideModule::TC_OnPassMonthLevel_True(int32_t level) {
    GUIDE_TRIGGER(PassMonthLevel, Filter::NotArchived, Below(level), true);
}

// The entry holds an item and a count: "7", "3" matches once three or more of item 7 are owned. An
// empty entry matches on any item change, and one with a missing or unreadable number doesn't
// match.
void MGuideModule::TC_OnGetItem_True() {
    const auto archive = _archive;
    const auto owns = [archive](MGuideDynamicData&, const std::vector<std::string>& p) {
        if (p.empty()) return true;
        int32_t item = 0;
        int32_t n = 0;
        return archive && ParamAt(&p, 0, item) && ParamAt(&p, 1, n) && archive->GetItemNum(item) >= n;
    };
    GUIDE_TRIGGER(GetItemNum, Filter::NotArchived, owns, true);
}

// Applies the same test as IsGetSpecialItemTriggered, except that an empty entry matches here.
void MGuideModule::TC_OnGetSpecialItem_True() {
    const auto archive = _archive;
    const auto owns = [archive](MGuideDynamicData&, const std::vector<std::string>& p) {
        if (p.empty()) return true;
        int32_t kind = 0;
        int32_t n = 0;
        return archive && ParamAt(&p, 0, kind) && ParamAt(&p, 1, n) && kind == 0 &&
               static_cast<int64_t>(archive->pokerBackStyleDataList().size()) >= n;
    };
    GUIDE_TRIGGER(GetSpecialItemNum, Filter::NotArchived, owns, true);
}

void MGuideModule::CC_OpenedPanel(VPanel* panel, bool value) {
    GUIDE_COMPLETE(OpenedPanel, Filter::NotArchived, ByPanel(panel), value);
}
// Touches only steps that are showing and still unfinished, so a later change of the hand card
// can't take back a completion.
void MGuideModule::CC_HandPokerDespel(bool value) {
    GUIDE_COMPLETE(HandPokerDespelAble, Filter::TriggeredNotCompleted, Any(), value);
}
void MGuideModule::AC_LevelBalance_True(int32_t levelKey) {
    GUIDE_ARCHIVE(LevelBalance, Filter::NotArchived, ByKey(levelKey), true);
}
// Clears the condition whatever level the step names, since the play ended without a balance.
void MGuideModule::AC_LevelBalance_False() {
    GUIDE_ARCHIVE(LevelBalance, Filter::NotArchived, Any(), false);
}
void MGuideModule::AC_TaskStart_True(int32_t taskKey) {
    GUIDE_ARCHIVE(TaskStart, Filter::NotArchived, ByKey(taskKey), true);
}
// Serves completion and archiving alike: both Guide_OnComplete and Guide_OnArchive come here, so a
// step may receive the same value twice.
void MGuideModule::AC_GuideComplete_True(MGuideDynamicData* step) {
    GUIDE_ARCHIVE(GuideComplete, Filter::NotArchived, ByKey(step->key()), true);
}
void MGuideModule::AC_GuideComplete_False(MGuideDynamicData* step) {
    GUIDE_ARCHIVE(GuideComplete, Filter::NotArchived, ByKey(step->key()), false);
}

#undef GUIDE_TRIGGER
#undef GUIDE_COMPLETE
#undef GUIDE_ARCHIVE

}  // namespace Lurix
