// Game statistics module.
#include "game/base/MStatisticsModule.h"

#include "engine/time/Time.h"
#include "framework/core/V.h"
#include "game/base/MArchiveModule.h"

namespace Lurix {

// Turns game events into named text fields and hands them to the framework's senders. Each event
// method builds its own field list, except the two level-end events, which share LevelFields so
// that their records stay alike. Initialize registers the user property names to keep, and
// DoUpdate drives the play statistics with the frame count.
ENGINE_TYPE_DEFINE(MStatisticsModule, "Lurix.MStatisticsModule")

const std::vector<std::string>& MStatisticsModule::UserKeyNames() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // good.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out = {
            "__network_name",      "__campaign_name",          "__user_group",      "__main_level_progress",
            "side_level_progress", "completed_level_progress", "__purchase_amount", "__current_credits_1",
            "__current_credits_2", "current_energy",           "current_seed",
        };
        // Relies on the enum values running without gaps from 0 through __event_type, which is
        // included. A value added after __event_type would not be picked up.
        for (int32_t k = 0; k <= static_cast<int32_t>(EBuiltInUserInfoKey::__event_type); ++k)
            out.emplace_back(BuiltInName(static_cast<EBuiltInUserInfoKey>(k)));
        return out;
    }();
    return names;
}

// The table is indexed by the enum's number, so its order must follow the enum: 3 gives
// "hand_cards". Inserting a name in the middle shifts every later step.
const char* MStatisticsModule::FunnelName(EFunnelType funnel) {
    static constexpr const char* kNames[] = {
        "",
        "start",
        "loading",
        "hand_cards",
        "first_cards",
        "second_cards",
        "click_stars",
        "first_mission_board",
        "first_task",
        "second_level",
        "replace_hand_cards",
        "second_mission_board",
        "second_task",
        "third_level",
        "combo_reward",
        "wild_guide_click",
        "wild_hand_cards",
    };
    const auto index = static_cast<size_t>(funnel);
    // A negative value turns into a huge index in the cast, so it fails the bound check just as 17
    // does, and both give the empty name.
    return index < std::size(kNames) ? kNames[index] : "";
}

void MStatisticsModule::Initialize() {
    VStatisticsModule::Initialize();
    _archive = V::ArchiveModule<MArchiveModule>();
    KeepUserProperties(UserKeyNames());
}

void MStatisticsModule::SendUserEvent(const std::string& change_name, const std::string& change_parm) {
    SendUserData(change_name, change_parm, false);
}

void MStatisticsModule::SendLevelProgressEvent(const std::string& key, const std::string& value) {
    // The key becomes the field's name, so an event without one is dropped; an empty value is
    // still sent.
    if (key.empty()) return;
    SendEventData(kLevelProgressEvent, {{key, value}});
}

void MStatisticsModule::SendResourceCommonValue(const std::string& change_name,
                                                const std::string& change_parm) {
    // Before the launch fills the game's fields this would release the held records without them.
    if (hasGameResourceFields()) FillResourceCommonValue(change_name, change_parm);
}

// The count is sent with its sign, so -5 goes out as "-5".
void MStatisticsModule::SendResourceEvent(const std::string& type, const std::string& source, int32_t item,
                                          int32_t count, const std::string& note) {
    SendResourceData({{"res_event", type},
                      {"parameter", source},
                      {"currency_id", std::to_string(item)},
                      {"amount", std::to_string(count)},
                      {"parameter_2", note}});
}

// Name and number both go out, so a step without a name can still be told apart by its
// funnel_index.
void MStatisticsModule::SendFunnelEvent(EFunnelType funnel) {
    SendEventData(kFunnelEvent, {{"funnel_step", FunnelName(funnel)},
                                 {"funnel_index", std::to_string(static_cast<int32_t>(funnel))}});
}

VStatisticsModule::Fields MStatisticsModule::LevelFields(const MPlayStatisticsLevelInfo& info) {
    // Generic so that one helper serves fields of different number types. A floating-point value
    // comes out with six decimals, 1.5 as "1.500000".
    const auto n = [](auto v) { return std::to_string(v); };
    return {{"levelKey", n(info.levelKey)},
            {"levelIndex", n(info.levelIndex)},
            {"score", n(info.score)},
            {"diffulityPoint", n(info.diffulityPoint)},
            {"isWin", info.isWin ? "1" : "0"},
            {"undoNum", n(info.undoNum)},
            {"wildNum", n(info.wildNum)},
            {"fiveNum", n(info.fiveNum)},
            {"retryTimes", n(info.retryTimes)},
            {"combo", n(info.combo)},
            {"firstVersionName", info.firstVersionName},
            {"intervalDays", n(info.intervalDays)},
            {"purchaseSum", n(info.purchaseSum)},
            {"incentiveVideoValue", n(info.incentiveVideoValue)},
            {"incentiveVideoEachGroup", info.incentiveVideoEachGroup},
            {"levelTime", n(info.levelTime)},
            {"remainingCard", n(info.remainingCard)},
            {"segmengt", n(static_cast<int32_t>(info.segmengt))}};
}

// Shares its fields with the Christmas event, so a field added to LevelFields appears in both;
// only the event name differs.
void MStatisticsModule::SendLevelEndEvent(const MPlayStatisticsLevelInfo& info) {
    SendEventData(kLevelEndEvent, LevelFields(info));
}

void MStatisticsModule::SendChristmasLevelEndEvent(const MPlayStatisticsLevelInfo& info) {
    SendEventData(kChristmasLevelEndEvent, LevelFields(info));
}

// The cost is written with six decimals, 4.99 as "4.990000". The position is not an argument:
// purchase_pos is read as it stands, so it has to be set before this call.
void MStatisticsModule::SendPurchaseEvent(int32_t product_id, int32_t purchase_state, float money_cost) {
    SendEventData(kPurchaseEvent, {{"product_id", std::to_string(product_id)},
                                   {"purchase_state", std::to_string(purchase_state)},
                                   {"money_cost", std::to_string(money_cost)},
                                   {"purchase_pos", purchase_pos}});
}

void MStatisticsModule::SendAdEvent(const std::string& ad_type, int32_t ad_key, const std::string& ad_event) {
    SendEventData(kAdEvent,
                  {{"ad_type", ad_type}, {"ad_key", std::to_string(ad_key)}, {"ad_event", ad_event}});
}

void MStatisticsModule::SendToolBasketEvent(int32_t cur_level) {
    SendEventData(kToolBasketEvent, {{"cur_level", std::to_string(cur_level)}});
}

// The field list is empty because the event carries no details of its own; the same holds for the
// super lottery.
void MStatisticsModule::SendLotteryEvent() {
    SendEventData(kLotteryEvent, {});
}

void MStatisticsModule::SendSuperLotteryEvent() {
    SendEventData(kSuperLotteryEvent, {});
}

void MStatisticsModule::SendChristmasGiftEvent(int32_t level) {
    SendEventData(kChristmasGiftEvent, {{"level", std::to_string(level)}});
}

// The activity travels as its enum number, so renumbering the enum would change what the sent
// values mean.
void MStatisticsModule::SendActivityOpenEvent(EActivityOpen activity) {
    SendEventData(kActivityOpenEvent, {{"activity", std::to_string(static_cast<int32_t>(activity))}});
}

void MStatisticsModule::SendFestivalPlayTimeEvent(int32_t play_time) {
    SendEventData(kFestivalPlayTimeEvent, {{"play_time", std::to_string(play_time)}});
}

void MStatisticsModule::SendZuvuNoteRewardEvent(int32_t reward_id) {
    SendEventData(kZuvuNoteRewardEvent, {{"reward_id", std::to_string(reward_id)}});
}

void MStatisticsModule::DoUpdate() {
    VStatisticsModule::DoUpdate();
    // Runs after the base update and is given the frame number, not a time step.
    MPlayStatistics::Update(engine::Time::frameCount());
}

}  // namespace Lurix
