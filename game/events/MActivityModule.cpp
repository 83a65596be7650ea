// The Christmas and Valentine level event.
#include "game/events/MActivityModule.h"

#include <algorithm>
#include <climits>
#include <limits>

#include "engine/assets/AssetTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "framework/core/V.h"
#include "framework/resources/VSpriteAtlasPool.h"
#include "framework/ui/VUIModule.h"
#include "game/base/EItem.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MPanel.h"
#include "game/base/MTools.h"
#include "game/base/tables/Activity_openSheetData.h"
#include "game/base/tables/ItemSheetData.h"
#include "game/events/MActivityOpenModule.h"
#include "game/events/panels/ActivityViews.h"
#include "game/events/panels/MActivityChristmasLevelPanel.h"
#include "game/events/panels/MActivityValentineLevelPanel.h"
#include "game/events/panels/MItemComponent.h"
#include "game/events/tables/ChristmasSheetData.h"

namespace Lurix {

// Picks one of two event skins at launch, or on a later unlock, and keeps the running edition's
// start, day count and ladder progress in the archive. The schedule module's launch step has to
// run first: it unlocks records silently and reports nothing as open until then, so a skin would
// be missed. activityIsOpen is the gate: it compares the stored edition with the schedule row,
// lets InitActivityData write a new one where needed, and clears the skin outside the period.
ENGINE_TYPE_DEFINE(MActivityModule, "Lurix.MActivityModule")
ENGINE_TYPE_DEFINE(MItemComponent, "Lurix.MItemComponent")
ENGINE_TYPE_DEFINE(ChristmasRowData, "Lurix.ChristmasRowData")
ENGINE_TYPE_DEFINE(ChristmasSheetData, "Lurix.ChristmasSheetData")

namespace {

using FuncOpen = engine::Delegate<void(EActivityOpenFunc)>;

// The deadline_type of a schedule row decides how its deadline list is read: 1 takes it as days of
// the week, 2 takes its first entry as a number of days, and 4 takes year, month and day, with the
// length in reset.
constexpr int32_t kDeadlineWeekDays = 1;
constexpr int32_t kDeadlineDaysFromOpen = 2;
constexpr int32_t kDeadlineFixedStart = 4;

// Days as seconds, held inside int32_t so a table's huge count cannot wrap round.
int32_t DaysToSeconds(int64_t days) {
    // The product is formed in 64 bits and clamped before the cast: 30000 days make 2592000000
    // seconds, which becomes 2147483647.
    return static_cast<int32_t>(
        std::clamp<int64_t>(days * MActivityModule::kDaySeconds, INT32_MIN, INT32_MAX));
}

int64_t NowTicks(const MArchiveModule* archive) {
    return archive ? archive->currentLocalDT().ticks() : 0;
}

}  // namespace

void MActivityModule::Initialize() {
    VModule::Initialize();
    _archive = V::ArchiveModule<MArchiveModule>();
    _mActivityOpenModule = V::Module<MActivityOpenModule>();
}

void MActivityModule::DoDestroy() {
    _funcOpenSubscription.Reset();
    VModule::DoDestroy();
}

void MActivityModule::InitAfterArchiveLoaded() {
    _archive = V::ArchiveModule<MArchiveModule>();
    _funcOpenSubscription.Reset();
    _mActivityOpenModule = V::Module<MActivityOpenModule>();
    CheckActivityType();
    if (_activityType == EActivityType::None && _mActivityOpenModule) {
        _funcOpenSubscription =
            engine::Subscription(_mActivityOpenModule, _mActivityOpenModule->onActivityFuncOpen,
                                 FuncOpen::Bind(this, &MActivityModule::OnFuncOpen));
    }
}

void MActivityModule::CheckActivityType() {
    if (!_mActivityOpenModule) return;
    // Christmas is tried first and wins when both are open. The cast needs both enums to give a
    // skin the same number.
    for (EActivityType type : {EActivityType::Christmas, EActivityType::Valentine}) {
        if (_mActivityOpenModule->IsOpen(static_cast<EActivityOpenFunc>(type))) {
            _activityType = type;
            return;
        }
    }
}

void MActivityModule::OnFuncOpen(EActivityOpenFunc func) {
    const auto type = static_cast<EActivityType>(func);
    if (type != EActivityType::Christmas && type != EActivityType::Valentine) return;
    if (_activityType != EActivityType::None) return;
    _activityType = type;
    _funcOpenSubscription.Reset();
}

int32_t MActivityModule::activitySceneId() const {
    switch (_activityType) {
        case EActivityType::Christmas:
            return 20005;
        case EActivityType::Valentine:
            return 20006;
        default:
            return 20001;
    }
}

// A start 90 seconds ago gives until = -90 and a result of 90; a start still ahead gives a
// negative result. The negation is done in 64 bits, where 2147483648 exists and can be cut to
// 2147483647.
int32_t MActivityModule::Elapsed() const {
    if (!_archive) return 0;
    // From the first open to now: the seconds until then, turned round (a first open never made
    // lies far back, where the count is at its floor and has no opposite in 32 bits).
    const int64_t until =
        MTools::SecondsUntil(_archive->firstOpenActivityDateTime().ticks(), NowTicks(_archive.get()));
    return static_cast<int32_t>(std::min<int64_t>(-until, std::numeric_limits<int32_t>::max()));
}

int32_t MActivityModule::SecondsOfDayAtStart() const {
    return _archive ? MTools::SecondsOfDay(_archive->firstOpenActivityDateTime()) : 0;
}

bool MActivityModule::InTime(int32_t total, int64_t startTicks) const {
    return _mActivityOpenModule && _mActivityOpenModule->IsInTime(total, engine::DateTime(startTicks));
}

// Not a plain query: it can reset the player's event progress and clear the skin. Once cleared,
// later calls return false at once until a skin is chosen again.
bool MActivityModule::activityIsOpen() {
    if (_activityType == EActivityType::None || !_archive || !_mActivityOpenModule) return false;
    const auto record = _mActivityOpenModule->GetOpenData(static_cast<EActivityOpenFunc>(_activityType));
    const auto row = record ? record->row() : nullptr;
    if (row) {
        MArchiveModule& a = *_archive;
        const bool sameType = a.curActivityType() == _activityType;
        switch (row->deadline_type) {
            case kDeadlineFixedStart: {
                if (row->deadline.size() < 3) break;
                const int64_t start =
                    engine::DateTime(row->deadline[0], row->deadline[1], row->deadline[2]).ticks();
                const int32_t total = DaysToSeconds(row->reset);
                // The window is tested before anything is reset, so a start date that is still
                // ahead or long past leaves the saved progress alone.
                if (!InTime(total, start)) break;
                // Comparing the stored start with the table's date tells editions of one skin
                // apart: a new date in the row starts a new edition.
                if (!sameType || a.firstOpenActivityDateTime().ticks() != start) InitActivityData(record);
                return true;
            }
            case kDeadlineDaysFromOpen: {
                // Only a change of skin starts this kind. An edition of the same skin that has run
                // out is not renewed, so the event stays closed.
                if (!sameType) InitActivityData(record);
                if (InTime(DaysToSeconds(a.activityOpenDays()), a.firstOpenActivityDateTime().ticks()))
                    return true;
                break;
            }
            case kDeadlineWeekDays: {
                // An edition whose time is used up is replaced, and GetTotalTime on the next line
                // then reads the new start and day count. On an unlisted day the new count is 0,
                // so the window test fails.
                if (!sameType || Elapsed() >= GetTotalTime()) InitActivityData(record);
                if (InTime(GetTotalTime(), a.firstOpenActivityDateTime().ticks())) return true;
                break;
            }
            default:
                break;
        }
    }
    _activityType = EActivityType::None;
    return false;
}

// Progress is reset before the schedule is looked at, so a null record still leaves an edition at
// level 1, with 0 open days and the old start date untouched.
void MActivityModule::InitActivityData(const std::shared_ptr<MActivityOpenDynamicData>& record) {
    if (!_archive) return;
    MArchiveModule& a = *_archive;
    a.setCurActivityType(_activityType);
    a.setActivityCurLevel(1);
    a.setActivityGiftLevel(1);
    a.setActivityIsWelcome(false);
    a.setActivityPayGiftStruct({});
    const auto row = record ? record->row() : nullptr;
    const int32_t type = row ? row->deadline_type : 0;
    switch (type) {
        case kDeadlineFixedStart:
            // The start is the table's date, not the moment of the first visit, so a player who
            // arrives on the third day has only the rest of the period.
            a.setActivityOpenDays(row->reset);
            if (row->deadline.size() >= 3)
                a.setFirstOpenActivityDateTime(
                    engine::DateTime(row->deadline[0], row->deadline[1], row->deadline[2]));
            break;
        case kDeadlineDaysFromOpen:
            a.setActivityOpenDays(row->deadline.empty() ? 0 : row->deadline[0]);
            a.setFirstOpenActivityDateTime(a.currentLocalDT());
            break;
        case kDeadlineWeekDays: {
            const int32_t count = static_cast<int32_t>(row->deadline.size());
            const int32_t at = _mActivityOpenModule ? _mActivityOpenModule->WeekDeadlineType(record) : -1;
            // Counts the listed days from today to the end of the list. With deadline {5, 6, 0} on
            // a Saturday, at is 1 and the result is 3 - 1 = 2; an empty list (-1) or an unlisted
            // day (at equals count) gives 0.
            a.setActivityOpenDays(at < 0 || at >= count ? 0 : count - at);
            a.setFirstOpenActivityDateTime(a.currentLocalDT());
            break;
        }
        default:
            a.setActivityOpenDays(0);
            V::LogError("未定义的活动周期类型");
            break;
    }
}

int32_t MActivityModule::GetTotalTime() const {
    if (!_archive || !_mActivityOpenModule || _activityType == EActivityType::None) return 0;
    const auto record = _mActivityOpenModule->GetOpenData(static_cast<EActivityOpenFunc>(_activityType));
    const auto row = record ? record->row() : nullptr;
    if (!row) return 0;
    const int32_t days = DaysToSeconds(_archive->activityOpenDays());
    switch (row->deadline_type) {
        case kDeadlineWeekDays:
            // This kind ends at midnight, so the part of the first day already gone is taken off:
            // 2 days from a 10:00 start are 172800 - 36000 = 136800 seconds.
            return days - SecondsOfDayAtStart();
        case kDeadlineDaysFromOpen:
            return days;
        case kDeadlineFixedStart:
            return DaysToSeconds(row->reset);
        default:
            return 0;
    }
}

int32_t MActivityModule::LastDayTime() {
    const int32_t left = GetTotalTime() - Elapsed();
    return left < kDaySeconds + 1 ? left : 0;
}

int32_t MActivityModule::LastDay() {
    if (!_archive) return 0;
    const int32_t days = Elapsed() / kDaySeconds;
    const int32_t open = _archive->activityOpenDays();
    // With 7 open days and 200000 seconds elapsed, 2 whole days are gone and 5 are left.
    return days >= open ? 0 : open - days;
}

std::string MActivityModule::TypeName(EActivityType type) {
    switch (type) {
        case EActivityType::None:
            return "None";
        case EActivityType::Christmas:
            return "Christmas";
        case EActivityType::Valentine:
            return "Valentine";
    }
    return std::to_string(static_cast<int32_t>(type));
}

void MActivityModule::OpenActivityLevelPanel(bool direct, VPanel::CallBack callback, VArgs args) {
    if (args.empty()) args.emplace_back(true);
    // Only an exact bool is kept. A value of another type, even an int 0, is replaced by true.
    if (!args[0].has_value() || args[0].type() != typeid(bool)) args[0] = true;
    const auto ui = V::UIModule();
    switch (_activityType) {
        case EActivityType::Valentine:
            if (ui) ui->OpenPanel<MActivityValentineLevelPanel>(direct, std::move(callback), std::move(args));
            return;
        case EActivityType::Christmas:
            if (ui) ui->OpenPanel<MActivityChristmasLevelPanel>(direct, std::move(callback), std::move(args));
            return;
        default:
            V::LogError("无活动或未知活动" + TypeName(_activityType));
            return;
    }
}

std::shared_ptr<MPanel> MActivityModule::GetActivityPanel() const {
    const auto ui = V::UIModule();
    switch (_activityType) {
        case EActivityType::Valentine:
            return ui ? ui->GetPanel<MActivityValentineLevelPanel>() : nullptr;
        case EActivityType::Christmas:
            return ui ? ui->GetPanel<MActivityChristmasLevelPanel>() : nullptr;
        default:
            V::LogError("无活动或未知活动" + TypeName(_activityType));
            return nullptr;
    }
}

EPokerBackStyle MActivityModule::GetActivityPokerBackStyle() const {
    switch (_activityType) {
        case EActivityType::Christmas:
            return EPokerBackStyle::StyleB;
        case EActivityType::Valentine:
            return EPokerBackStyle::StyleC;
        default:
            return EPokerBackStyle::StyleA;
    }
}

void MActivityModule::ResetActivityLevel() {
    const auto archive = _archive ? _archive : V::ArchiveModule<MArchiveModule>();
    if (!archive) return;
    const int32_t cur = archive->activityCurLevel();
    // (cur - 1) % 5 is the place inside the group: level 8 has place 2 and goes back to 6. Adding
    // 5 and taking % again keeps the place in 0 to 4 even for a level below 1.
    archive->setActivityCurLevel(cur - ((cur - 1) % oneItemLevelNum + oneItemLevelNum) % oneItemLevelNum);
}

bool MActivityModule::IsGetReward() const {
    const auto archive = _archive ? _archive : V::ArchiveModule<MArchiveModule>();
    if (!archive) return false;
    // The gift level counts groups from 1. With gift level 1, ladder level 5 gives 4 / 5 = 0 and
    // false, while level 6 gives 5 / 5 = 1 and true.
    return archive->activityGiftLevel() == (archive->activityCurLevel() - 1) / oneItemLevelNum;
}

std::string MActivityModule::ItemSprite(int32_t itemKey) {
    if (itemKey == static_cast<int32_t>(EItem::GOLD)) return "img_coin";
    const auto items = V::SheetData<ItemSheetData>();
    const auto row = items ? items->GetRowData(itemKey) : nullptr;
    return row ? row->spriteNameSmall : std::string();
}

MItemComponent::MItemComponent(engine::SceneObject* parent, const std::string& item_pic, int32_t item_num)
    : MPoolUIComponent(kTemplateName, parent) {
    _view = GetView<ItemComponentView>();
    InitItem(item_pic, item_num);
    if (_view && _view->layout_rect) engine::LayoutGroup::RebuildNow(_view->layout_rect.get());
}

// The icon's sprite comes from the active skin's panel. Without a panel or a matching sprite the
// icon stays as it was, and the number is still written.
void MItemComponent::InitItem(const std::string& item_pic, int32_t item_num) {
    if (!_view) return;
    const auto activity = V::Module<MActivityModule>();
    const auto panel = activity ? activity->GetActivityPanel() : nullptr;
    if (_view->icon_image && panel) {
        if (engine::Sprite* sprite = panel->GetSprite(item_pic)) {
            _view->icon_image->setSprite(sprite->uiSprite());
            _view->icon_image->SetNativeSize();
        }
    }
    if (_view->num_text) _view->num_text->setText("× " + MTools::CoinTextConversion(item_num));
}

}  // namespace Lurix
