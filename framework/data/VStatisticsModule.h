// The queued statistics sender: user properties, events and resource records become URL query
// texts in the archive's queue (saved with it) and go out one GET at a time to the log service's
// track address, each leaving the queue only once the service took it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/VModule.h"

namespace engine {
class WebRequest;
}

namespace Lurix {

class VArchiveModule;

// The built-in field names, in member order.
enum class EBuiltInUserInfoKey : int32_t {
    __user_id = 0,
    __game_id = 1,
    __os_name = 2,
    __first_version = 3,
    __current_version = 4,
    __launch_count = 5,
    __bind_platform_name = 6,
    __bind_platform_id = 7,
    __purchase_times = 8,
    __event_type = 9,
};

class VStatisticsModule : public VModule {
    ENGINE_TYPE(VStatisticsModule, VModule)

  public:
    // Pairs in insertion order; setting a present key keeps its place.
    using Fields = std::vector<std::pair<std::string, std::string>>;

    static constexpr const char* EVENT_SCEEION = "Session";
    // The interval between sends starts here and doubles on each failure up to the ceiling, so a
    // service that is down for long is asked about once a minute.
    static constexpr int32_t kStartIntervalFrames = 4;
    static constexpr int32_t kMaxIntervalFrames = 3600;
    // Records kept while the service cannot be reached; past this the oldest waiting ones go.
    static constexpr size_t kMaxQueuedRecords = 1000;
    // Whole requests are cut short after this, so a service that never answers cannot hold
    // the queue.
    static constexpr double kRequestTimeoutSeconds = 20;

    static const char* BuiltInName(EBuiltInUserInfoKey key);
    // The interval after a request that succeeded or failed.
    static int32_t NextIntervalFrame(int32_t current, bool succeeded);

    VStatisticsModule();
    ~VStatisticsModule() override;

    void Initialize() override;
    void DoLateUpdate() override;
    void DoApplicationPause(bool pause) override;
    void DoDestroy() override;

    // Stores a user property. A refused call (empty key, before Initialize) is logged and
    // returns false; nothing changes.
    bool SendUserData(const std::string& key, const std::string& value, bool isInit);
    virtual void SendUserData(const Fields& dataDict, bool isInit);
    // Queues one user record: every stored property, then "__data_type" = "user".
    void SendUserDataImmediately();
    void SendSessionStartEvent();
    void SendEventData(const std::string& event_type, const Fields& dataDict);
    // Adds or replaces the game's common event fields and releases the held events; refused
    // (logged) while sending is disabled.
    virtual void FillEventCommonValue(const Fields& commonDataDict);
    void FillEventCommonValue(const std::string& key, const std::string& value);
    void SendResourceData(const Fields& dataDict);
    virtual void FillResourceCommonValue(const Fields& commonDataDict);
    void FillResourceCommonValue(const std::string& key, const std::string& value);
    // Appends the record text of a non-empty dictionary to the archive's queue.
    void SendData(const Fields& dataDict);

    // "&k=v" for each pair, both sides escaped as URL query components.
    static std::string GetParamsString(const Fields& dataDict);
    // A's pairs, then B's; a key of B already present takes B's value in place.
    static Fields CombineData(const Fields& dictA, const Fields& dictB);
    // Sets key to value in place, or appends the pair.
    static void SetField(Fields& fields, const std::string& key, const std::string& value);

    bool enabled() const { return _enable; }
    const std::string& fullServerAddress() const { return _fullServerAddress; }
    int32_t nextIntervalFrame() const { return _nextIntervalFrame; }
    bool requestInFlight() const { return _currentRequest != nullptr; }
    size_t heldEventCount() const { return _waitingEventTypeList.size(); }
    size_t heldResourceCount() const { return _waitingResourceDataList.size(); }
    // Records dropped from a full queue in this run.
    int64_t droppedRecordCount() const { return _droppedRecords; }

    // Whether the game filled its common event or resource fields.
    bool hasGameEventFields() const { return _customEventCommonDict.has_value(); }
    bool hasGameResourceFields() const { return _customResourceCommonDict.has_value(); }

  protected:
    std::shared_ptr<VArchiveModule> archive() const { return _archive; }
    // Drops the stored user properties whose names are not listed, keeping the name and value
    // lists parallel.
    void KeepUserProperties(const std::vector<std::string>& names);
    // Logs a refused call; false.
    static bool Refuse(const std::string& why);

  private:
    // Writes the value into each common dictionary that holds the key.
    void UpdateCommonFields(const std::string& key, const std::string& value);
    // Adds the fields to the game's common fields (made when missing); false, logged, while the
    // built-in ones do not exist.
    static bool MergeCommonFields(std::optional<Fields>& game, const std::optional<Fields>& builtIn,
                                  const Fields& fields);
    void ReleaseHeldEvents();
    void ReleaseHeldResources();

    std::string _fullServerAddress;
    bool _enable = false;
    std::shared_ptr<VArchiveModule> _archive;
    int32_t _nextIntervalFrame = kStartIntervalFrames;
    std::shared_ptr<engine::WebRequest> _currentRequest;
    bool _userPropertiesAdd = false;
    bool _userPropertiesInvalid = false;
    std::optional<Fields> _eventCommonDict;
    std::optional<Fields> _customEventCommonDict;
    std::vector<std::string> _waitingEventTypeList;
    std::vector<Fields> _waitingEventDataList;
    std::optional<Fields> _resourceCommonDict;
    std::optional<Fields> _customResourceCommonDict;
    std::vector<Fields> _waitingResourceDataList;
    int64_t _droppedRecords = 0;
};

}  // namespace Lurix
