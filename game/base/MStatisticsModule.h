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
#include "game/base/MPlayStatisticsLevelInfo.h"
#include "game/base/records/GuideRecords.h"

namespace Lurix {

class MArchiveModule;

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

// A timed feature, by its schedule number; the report carries the number.
enum class EActivityOpen : int32_t {};

class MStatisticsModule : public VStatisticsModule {
    ENGINE_TYPE(MStatisticsModule, VStatisticsModule)

    static constexpr const char* start_resource = "start_resource";
    // Event names of the reports below.
    static constexpr const char* kLevelProgressEvent = "level_progress";
    static constexpr const char* kFunnelEvent = "funnel";
    static constexpr const char* kLevelEndEvent = "level_end";
    static constexpr const char* kChristmasLevelEndEvent = "christmas_level_end";
    static constexpr const char* kPurchaseEvent = "purchase";
    static constexpr const char* kAdEvent = "ad";
    static constexpr const char* kToolBasketEvent = "tool_basket";
    static constexpr const char* kLotteryEvent = "lottery";
    static constexpr const char* kSuperLotteryEvent = "super_lottery";
    static constexpr const char* kChristmasGiftEvent = "christmas_gift";
    static constexpr const char* kActivityOpenEvent = "activity_open";
    static constexpr const char* kFestivalPlayTimeEvent = "festival_play_time";
    static constexpr const char* kZuvuNoteRewardEvent = "zuvu_note_reward";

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
    // A finished or abandoned level, every field of its record.
    virtual void SendLevelEndEvent(const MPlayStatisticsLevelInfo& info);
    virtual void SendChristmasLevelEndEvent(const MPlayStatisticsLevelInfo& info);
    // A purchase step (0, 1 or 2) of a product at its price, with where it started from.
    virtual void SendPurchaseEvent(int32_t product_id, int32_t purchase_state, float money_cost);
    // An ad step, e.g. ("video", 1010, "show").
    virtual void SendAdEvent(const std::string& ad_type, int32_t ad_key, const std::string& ad_event);
    virtual void SendToolBasketEvent(int32_t cur_level);
    virtual void SendLotteryEvent();
    virtual void SendSuperLotteryEvent();
    virtual void SendChristmasGiftEvent(int32_t level);
    virtual void SendActivityOpenEvent(EActivityOpen activity);
    // Seconds spent in the Festival or Monthly panel.
    virtual void SendFestivalPlayTimeEvent(int32_t play_time);
    virtual void SendZuvuNoteRewardEvent(int32_t reward_id);

    // The event fields of a level record, in the record's order.
    static Fields LevelFields(const MPlayStatisticsLevelInfo& info);

    // Drives the back-office sender of plays each frame.
    void DoUpdate() override;

  private:
    std::shared_ptr<MArchiveModule> _archive;
};

}  // namespace Lurix
