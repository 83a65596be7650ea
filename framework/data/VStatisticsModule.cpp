// Statistics sender.
#include "framework/data/VStatisticsModule.h"

#include <algorithm>

#include "engine/device/Analytics.h"
#include "engine/net/Net.h"
#include "engine/platform/Application.h"
#include "engine/time/Time.h"
#include "framework/core/V.h"
#include "framework/data/VArchiveModule.h"
#include "framework/data/VStatisticsSetting.h"

namespace Lurix {
namespace {

// Collects user properties, events and resource records and sends them one at a time over HTTP.
// Records are completed with common fields, encoded as query text and appended to a queue in the
// archive, from whose head DoLateUpdate later sends them. Initialize must find an archive and
// valid settings before it enables that pump. Events and resources wait in memory until the game
// has supplied its own common fields, the session start event excepted. User properties live in
// two parallel archive lists, and two flags decide when they are queued as one record.
constexpr const char* kNotInitialised = "模块还未初始化，请确认调用时机是否正确";
// The field that tells what a record is: "event", "resources" or "user".
constexpr const char* kDataType = "__data_type";

// Either kind of error keeps the record in the queue, since DoLateUpdate removes it on success
// alone.
bool Failed(const engine::WebRequest& request) {
    return request.isNetworkError() || request.isHttpError();
}

}  // namespace

ENGINE_TYPE_DEFINE(VStatisticsModule, "Lurix.VStatisticsModule")

VStatisticsModule::VStatisticsModule() = default;
VStatisticsModule::~VStatisticsModule() = default;

const char* VStatisticsModule::BuiltInName(EBuiltInUserInfoKey key) {
    // Indexed by the enum's numeric value, so a name must sit at the position of its enumerator.
    static constexpr const char* kNames[] = {
        "__user_id",
        "__game_id",
        "__os_name",
        "__first_version",
        "__current_version",
        "__launch_count",
        "__bind_platform_name",
        "__bind_platform_id",
        "__purchase_times",
        "__event_type",
    };
    return kNames[static_cast<int32_t>(key)];
}

int32_t VStatisticsModule::NextIntervalFrame(int32_t current, bool succeeded) {
    if (succeeded) return kStartIntervalFrames;
    // Clamped before doubling: no overflow, and never 0 (the pump divides by it).
    const int32_t base = std::clamp(current, kStartIntervalFrames, kMaxIntervalFrames);
    // Comparing with half the maximum keeps the doubling from passing it: were the limits 10 and
    // 100, 40 would give 80 and 60 would give 100.
    return base > kMaxIntervalFrames / 2 ? kMaxIntervalFrames : base * 2;
}

// Returns false so that a caller can log and fail in one return statement.
bool VStatisticsModule::Refuse(const std::string& why) {
    V::LogError("统计模块拒绝调用: " + why);
    return false;
}

void VStatisticsModule::Initialize() {
    VModule::Initialize();
    _archive = V::ArchiveModule();
    const auto& setting = VStatisticsSetting::instance();
    // Both early returns skip the _enable = true at the end, which DoLateUpdate needs before it
    // sends anything.
    if (!_archive) {
        Refuse("没有存档模块, 统计不发送");
        return;
    }
    if (!setting.isValid()) {
        Refuse("统计设置无效 (STATISTICS_PROJECT / STATISTICS_LOG_STORE / STATISTICS_SERVER), 统计不发送");
        return;
    }
    // The address already ends in a query parameter, which is why GetParamsString can start every
    // field with "&".
    _fullServerAddress = "https://" + setting.projectName() + "." + setting.serverAddress() + "/logstores/" +
                         setting.logStore() + "/track?APIVersion=0.6.0";

    using K = EBuiltInUserInfoKey;
    const std::string userId = engine::Analytics::userId();
    const std::string osName = engine::Application::platformName();
    const std::string firstVersion = _archive->firstLaunchVersion();
    const std::string currentVersion = engine::Application::version();
    const std::string launches = std::to_string(_archive->currentVersionCompleteLaunchTimes());
    const Fields common = {{BuiltInName(K::__user_id), userId},
                           {BuiltInName(K::__current_version), currentVersion},
                           {BuiltInName(K::__first_version), firstVersion},
                           {BuiltInName(K::__os_name), osName},
                           {BuiltInName(K::__launch_count), launches}};
    _eventCommonDict = common;
    _eventCommonDict->emplace_back(kDataType, "event");
    _resourceCommonDict = common;
    _resourceCommonDict->emplace_back(kDataType, "resources");

    // SendUserData compares with the values in the archive, so a property equal to the stored one
    // raises no flag. With isInit false, an empty value does replace a stored one.
    SendUserData(BuiltInName(K::__user_id), userId, false);
    SendUserData(BuiltInName(K::__os_name), osName, false);
    SendUserData(BuiltInName(K::__first_version), firstVersion, false);
    SendUserData(BuiltInName(K::__current_version), currentVersion, false);
    SendUserData(BuiltInName(K::__bind_platform_name), _archive->bind_platform_name, false);
    SendUserData(BuiltInName(K::__bind_platform_id), _archive->bind_platform_id, false);
    SendUserData(BuiltInName(K::__launch_count), launches, false);
    _enable = true;
}

// --- user properties ---

bool VStatisticsModule::SendUserData(const std::string& key, const std::string& value, bool isInit) {
    if (key.empty()) return Refuse("Key 不能为空");
    if (!_archive) return Refuse(kNotInitialised);
    auto& keys = _archive->_userPropertiesKeyList;
    auto& values = _archive->_userPropertiesValueList;
    // A damaged archive may hold lists of different lengths; the keys without a value get one.
    if (values.size() < keys.size()) values.resize(keys.size());
    const auto it = std::find(keys.begin(), keys.end(), key);
    if (it == keys.end()) {
        keys.push_back(key);
        // Surplus values are cut so that the new one lands at its key's index: with keys a, b and
        // the new c, and old values 1, 2, 3, the values shrink to 1, 2 before c's is added.
        values.resize(keys.size() - 1);
        values.push_back(value);
        _userPropertiesAdd = true;
        _userPropertiesInvalid = true;
    } else {
        std::string& stored = values[static_cast<size_t>(it - keys.begin())];
        // An empty initial value must not wipe what the archive already holds.
        if (stored != value && !(isInit && value.empty())) {
            // Filling an empty property counts as adding it, and the next enabled DoLateUpdate
            // queues the properties. Changing a filled one sets just _userPropertiesInvalid, which
            // waits for a pause.
            if (stored.empty()) _userPropertiesAdd = true;
            stored = value;
            _userPropertiesInvalid = true;
        }
    }
    if (_userPropertiesInvalid && !(isInit && value.empty())) UpdateCommonFields(key, value);
    return true;
}

void VStatisticsModule::KeepUserProperties(const std::vector<std::string>& names) {
    if (!_archive) return;
    auto& keys = _archive->_userPropertiesKeyList;
    auto& values = _archive->_userPropertiesValueList;
    // Both lists get the same length first, so the paired erases below stay within bounds.
    values.resize(keys.size());
    for (size_t i = 0; i < keys.size();) {
        if (std::find(names.begin(), names.end(), keys[i]) != names.end()) {
            ++i;
            continue;
        }
        // i does not move on after an erase because the next property has shifted into this slot.
        keys.erase(keys.begin() + static_cast<std::ptrdiff_t>(i));
        values.erase(values.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void VStatisticsModule::SendUserData(const Fields& dataDict, bool isInit) {
    for (const auto& [key, value] : dataDict) SendUserData(key, value, isInit);
}

void VStatisticsModule::UpdateCommonFields(const std::string& key, const std::string& value) {
    for (auto* dict :
         {&_eventCommonDict, &_resourceCommonDict, &_customEventCommonDict, &_customResourceCommonDict}) {
        if (!*dict) continue;
        // Fields already present are rewritten, and a key that is absent is not added. Records in
        // the queue keep the old value, as they were encoded when queued.
        for (auto& [k, v] : **dict) {
            if (k == key) v = value;
        }
    }
}

void VStatisticsModule::SendUserDataImmediately() {
    if (!_archive) {
        Refuse(kNotInitialised);
        return;
    }
    const auto& keys = _archive->_userPropertiesKeyList;
    const auto& values = _archive->_userPropertiesValueList;
    Fields record;
    for (size_t i = 0; i < keys.size(); ++i)
        SetField(record, keys[i], i < values.size() ? values[i] : std::string());
    // Set last, so a user property of the same name cannot change the record's kind.
    SetField(record, kDataType, "user");
    // This puts the record in the queue; the request itself is left to DoLateUpdate.
    SendData(record);
}

// --- events and resources ---

void VStatisticsModule::SendSessionStartEvent() {
    if (!_archive) {
        Refuse(kNotInitialised);
        return;
    }
    SendEventData(EVENT_SCEEION,
                  {{"__session_count", std::to_string(_archive->currentVersionCompleteLaunchTimes())}});
}

void VStatisticsModule::SendEventData(const std::string& event_type, const Fields& dataDict) {
    // _customEventCommonDict exists from the first FillEventCommonValue call on. Until then type
    // and data are held at the same index of two lists. The session start event passes at once,
    // without game fields if there are none yet.
    if (!_customEventCommonDict && event_type != EVENT_SCEEION) {
        _waitingEventTypeList.push_back(event_type);
        _waitingEventDataList.push_back(dataDict);
        return;
    }
    // CombineData lets its second argument win, so built-in fields override the game's, and those
    // override the event's own. If the event has level=1 and the game's fields have level=2, the
    // record carries 2.
    Fields record = CombineData(CombineData(dataDict, _customEventCommonDict.value_or(Fields{})),
                                _eventCommonDict.value_or(Fields{}));
    SetField(record, BuiltInName(EBuiltInUserInfoKey::__event_type), event_type);
    SendData(record);
}

bool VStatisticsModule::MergeCommonFields(std::optional<Fields>& game, const std::optional<Fields>& builtIn,
                                          const Fields& fields) {
    // Even an empty field list creates the set, and with it new records are no longer held.
    if (!game) game.emplace();
    for (const auto& [key, value] : fields) SetField(*game, key, value);
    // The game's fields are kept even when this refuses, so a later fill, once the built-in fields
    // exist, releases the held records without supplying the earlier ones again.
    return builtIn ? true : Refuse(kNotInitialised);
}

void VStatisticsModule::FillEventCommonValue(const Fields& commonDataDict) {
    if (MergeCommonFields(_customEventCommonDict, _eventCommonDict, commonDataDict)) ReleaseHeldEvents();
}

void VStatisticsModule::FillEventCommonValue(const std::string& key, const std::string& value) {
    if (key.empty()) return;
    FillEventCommonValue(Fields{{key, value}});
}

void VStatisticsModule::ReleaseHeldEvents() {
    // The lists are moved out before sending, so the members are empty while SendEventData runs.
    // The clear() calls are needed because a moved-from vector is left in an unspecified state.
    auto types = std::move(_waitingEventTypeList);
    auto data = std::move(_waitingEventDataList);
    _waitingEventTypeList.clear();
    _waitingEventDataList.clear();
    // Held events go out in call order and take the common fields as they are now, not as they
    // were when the event was raised.
    for (size_t i = 0; i < types.size(); ++i) SendEventData(types[i], data[i]);
}

void VStatisticsModule::SendResourceData(const Fields& dataDict) {
    if (!_customResourceCommonDict) {
        _waitingResourceDataList.push_back(dataDict);
        return;
    }
    // Precedence is as for events: built-in fields win over the game's, and those over dataDict.
    SendData(CombineData(CombineData(dataDict, *_customResourceCommonDict),
                         _resourceCommonDict.value_or(Fields{})));
}

void VStatisticsModule::FillResourceCommonValue(const Fields& commonDataDict) {
    if (MergeCommonFields(_customResourceCommonDict, _resourceCommonDict, commonDataDict))
        ReleaseHeldResources();
}

void VStatisticsModule::FillResourceCommonValue(const std::string& key, const std::string& value) {
    if (key.empty()) return;
    FillResourceCommonValue(Fields{{key, value}});
}

void VStatisticsModule::ReleaseHeldResources() {
    auto held = std::move(_waitingResourceDataList);
    _waitingResourceDataList.clear();
    for (const auto& data : held) SendResourceData(data);
}

// --- the queue ---

void VStatisticsModule::SendData(const Fields& dataDict) {
    if (dataDict.empty()) return;
    if (!_archive) {
        Refuse(kNotInitialised);
        return;
    }
    auto& queue = _archive->_logCacheList;
    queue.push_back(GetParamsString(dataDict));
    // The record being sent stays at the head until its answer comes; the oldest waiting ones go.
    const size_t keep = _currentRequest ? 1 : 0;
    size_t dropped = 0;
    while (queue.size() > kMaxQueuedRecords && queue.size() > keep) {
        // With a request out, index 1 is erased and index 0 stays, because DoLateUpdate will erase
        // the head as the record that was answered.
        queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(keep));
        ++dropped;
    }
    if (dropped == 0) return;
    const int64_t before = _droppedRecords;
    _droppedRecords += static_cast<int64_t>(dropped);
    // Once at the first drop of a run, then every hundred.
    if (before == 0 || before / 100 != _droppedRecords / 100) {
        V::LogError("统计队列已满 (" + std::to_string(kMaxQueuedRecords) +
                    " 条), 丢弃最早的记录, 本次运行共丢弃 " + std::to_string(_droppedRecords) + " 条");
    }
}

std::string VStatisticsModule::GetParamsString(const Fields& dataDict) {
    std::string text;
    for (const auto& [key, value] : dataDict) {
        text += '&';
        // Escaping keeps an "&" or "=" inside a key or value from being read as a field boundary.
        text += engine::EscapeUriComponent(key);
        text += '=';
        text += engine::EscapeUriComponent(value);
    }
    return text;
}

VStatisticsModule::Fields VStatisticsModule::CombineData(const Fields& dictA, const Fields& dictB) {
    Fields out = dictA;
    for (const auto& [key, value] : dictB) SetField(out, key, value);
    return out;
}

void VStatisticsModule::SetField(Fields& fields, const std::string& key, const std::string& value) {
    // Replacing in place keeps the key from appearing twice and leaves it at its first position.
    for (auto& [k, v] : fields) {
        if (k == key) {
            v = value;
            return;
        }
    }
    fields.emplace_back(key, value);
}

// --- the send pump ---

void VStatisticsModule::DoLateUpdate() {
    VModule::DoLateUpdate();
    if (!_enable) return;
    // Tested ahead of the interval check, so added properties enter the queue without waiting for
    // a send turn.
    if (_userPropertiesAdd) {
        SendUserDataImmediately();
        _userPropertiesAdd = false;
    }
    // Starting a request and noticing its answer both happen on frames divisible by the interval,
    // and each takes its own turn, so a record needs at least two.
    if (!_archive || engine::Time::frameCount() % _nextIntervalFrame != 0) return;
    auto& queue = _archive->_logCacheList;
    if (_currentRequest) {
        if (!_currentRequest->isDone()) return;
        const bool succeeded = !Failed(*_currentRequest);
        _nextIntervalFrame = NextIntervalFrame(_nextIntervalFrame, succeeded);
        // A failed record stays at the head and is tried again, with the interval doubled up to
        // its maximum.
        if (succeeded && !queue.empty()) queue.erase(queue.begin());
        _currentRequest->Dispose();
        // With the request gone, SendData may drop the head again when the queue is full.
        _currentRequest.reset();
        return;
    }
    if (queue.empty()) return;
    _currentRequest = engine::WebRequest::Get(_fullServerAddress + queue.front());
    _currentRequest->setTimeout(kRequestTimeoutSeconds);
    _currentRequest->Send();
}

void VStatisticsModule::DoApplicationPause(bool pause) {
    VModule::DoApplicationPause(pause);
    if (pause && _userPropertiesInvalid) {
        // Clearing the flag afterwards means that another pause without a changed property queues
        // nothing.
        SendUserDataImmediately();
        _userPropertiesInvalid = false;
    }
}

void VStatisticsModule::DoDestroy() {
    // An unanswered record has not been erased, so it is still at the head of the archive's queue
    // after this.
    if (_currentRequest) _currentRequest->Dispose();
    _currentRequest.reset();
    VModule::DoDestroy();
}

}  // namespace Lurix
