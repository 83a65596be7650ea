// The game's statistics module: the game's design, funnel, level-progress, user and resource
// reports go through the framework's sender to the log service; at start it prunes the saved
// user properties to the names below.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/data/VStatisticsModule.h"
#include "game/guide/GuideRecords.h"

namespace Lurix {

class MArchiveModule;
class MActivityOpenModule;

// The game's user-property names, in member order.
enum class EStatisticsUserKey : int32_t {
    __network_name = 0,
    __campaign_name = 1,
    __user_group = 2,
    __main_level_progress = 3,
    side_level_progress = 4,
    completed_level_progress = 5,
    __purchase_amount = 6,
    __current_credits_1 = 7,
    __current_credits_2 = 8,
    current_energy = 9,
    current_seed = 10,
};

class MStatisticsModule : public VStatisticsModule {
    ENGINE_TYPE(MStatisticsModule, VStatisticsModule)

    static constexpr const char* start_resource = "start_resource";
    // Event names of the reports below.
    static constexpr const char* kLevelProgressEvent = "level_progress";
    static constexpr const char* kFunnelEvent = "funnel";

    // Where a purchase starts from; nothing reads it yet.
    std::string purchase_pos;

    // The valid user-property names: the game's, then the framework's.
    static const std::vector<std::string>& UserKeyNames();
    static const char* FunnelName(EFunnelType funnel);

    // The framework's initialisation, then drops the saved user properties whose names are not
    // valid ones, keeping both lists parallel.
    void Initialize() override;

    // A user property changed (level progress, purchase amount, binding, attribution).
    virtual void SendUserEvent(const std::string& change_name, const std::string& change_parm);
    // A ladder moved: the event "level_progress" with the pair, which also becomes the common
    // event field of that name.
    virtual void SendLevelProgressEvent(const std::string& key, const std::string& value);
    // A count every resource record carries from now on.
    virtual void SendResourceCommonValue(const std::string& change_name, const std::string& change_parm);
    // One resource record: kind, source (a level or a placement), item key, signed amount, note.
    virtual void SendResourceEvent(const std::string& type, const std::string& source, int32_t item,
                                   int32_t count, const std::string& note);
    // One step of the tutorial funnel: the event "funnel" with the step's name and number.
    virtual void SendFunnelEvent(EFunnelType funnel);

  private:
    std::shared_ptr<MArchiveModule> _archive;
    std::shared_ptr<MActivityOpenModule> _mActivityOpenModule;
};

}  // namespace Lurix
