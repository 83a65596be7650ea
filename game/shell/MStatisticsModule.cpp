// Game statistics module.
#include "game/shell/MStatisticsModule.h"

#include "framework/core/V.h"
#include "game/events/MActivityOpenModule.h"
#include "game/shell/MArchiveModule.h"

namespace Lurix {

// Shapes the game's reports into name and value pairs and passes them to the framework's senders.
// Initialize runs first: it fetches the modules and limits the saved user properties to the names
// that UserKeyNames builds. Numbers leave as text, and a funnel step travels as both name and
// index.
ENGINE_TYPE_DEFINE(MStatisticsModule, "Lurix.MStatisticsModule")

const std::vector<std::string>& MStatisticsModule::UserKeyNames() {
    // Built on the first call and shared afterwards, so the returned reference stays valid.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out = {
            "__network_name",      "__campaign_name",          "__user_group",      "__main_level_progress",
            "side_level_progress", "completed_level_progress", "__purchase_amount", "__current_credits_1",
            "__current_credits_2", "current_energy",           "current_seed",
        };
        // The bound is inclusive and the loop counts up from 0, so a framework key placed after
        // __event_type would be left out of the list and its saved property dropped at start.
        for (int32_t k = 0; k <= static_cast<int32_t>(EBuiltInUserInfoKey::__event_type); ++k)
            out.emplace_back(BuiltInName(static_cast<EBuiltInUserInfoKey>(k)));
        return out;
    }();
    return names;
}

const char* MStatisticsModule::FunnelName(EFunnelType funnel) {
    // Looked up by position, so the order must follow the values of EFunnelType: 8 gives
    // "first_task".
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
    // A negative value turns into a huge unsigned index, so this one comparison covers both ends;
    // 17 and above also give the empty name.
    const auto index = static_cast<size_t>(funnel);
    return index < std::size(kNames) ? kNames[index] : "";
}

void MStatisticsModule::Initialize() {
    VStatisticsModule::Initialize();
    _archive = V::ArchiveModule<MArchiveModule>();
    _mActivityOpenModule = V::Module<MActivityOpenModule>();
    KeepUserProperties(UserKeyNames());
}

void MStatisticsModule::SendUserEvent(const std::string& change_name, const std::string& change_parm) {
    SendUserData(change_name, change_parm, false);
}

void MStatisticsModule::SendLevelProgressEvent(const std::string& key, const std::string& value) {
    // A pair without a name is dropped before it reaches the sender.
    if (key.empty()) return;
    SendEventData(kLevelProgressEvent, {{key, value}});
}

// A value that comes before those fields exist is dropped here, not queued.
void MStatisticsModule::SendResourceCommonValue(const std::string& change_name,
                                                const std::string& change_parm) {
    // Before the launch fills the game's fields this would release the held records without them.
    if (hasGameResourceFields()) FillResourceCommonValue(change_name, change_parm);
}

void MStatisticsModule::SendResourceEvent(const std::string& type, const std::string& source, int32_t item,
                                          int32_t count, const std::string& note) {
    // The sign of the count is kept in the text, so spending 3 is sent as "-3".
    SendResourceData({{"res_event", type},
                      {"parameter", source},
                      {"currency_id", std::to_string(item)},
                      {"amount", std::to_string(count)},
                      {"parameter_2", note}});
}

void MStatisticsModule::SendFunnelEvent(EFunnelType funnel) {
    SendEventData(kFunnelEvent, {{"funnel_step", FunnelName(funnel)},
                                 {"funnel_index", std::to_string(static_cast<int32_t>(funnel))}});
}

}  // namespace Lurix
