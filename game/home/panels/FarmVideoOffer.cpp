// The farm panels' rewarded videos.
#include "game/home/panels/FarmVideoOffer.h"

#include "engine/device/RemoteConfig.h"
#include "framework/core/V.h"
#include "framework/ui/VUIModule.h"
#include "game/monetisation/panels/MLoadAdPanel.h"
#include "game/shell/MTools.h"

namespace Lurix {

std::shared_ptr<const IncentiveVideoRow> FarmVideoOffer::Row(int32_t key) {
    const auto videos = V::Module<MIncentiveVideoModule>();
    return videos ? videos->GetUsingRow(key) : nullptr;
}

bool FarmVideoOffer::Available(const IncentiveVideoRow* row) {
    const auto videos = V::Module<MIncentiveVideoModule>();
    return row != nullptr && videos && videos->CheckIncentiveVideoIsTriggle(*row);
}

std::vector<int32_t> FarmVideoOffer::Groups(const IncentiveVideoRow& row) {
    std::vector<int32_t> groups;
    if (!row.remote_config.empty()) {
        try {
            engine::RemoteConfig::Activate();
            const std::string value = engine::RemoteConfig::GetString(row.remote_config);
            if (!value.empty()) groups = MTools::ConvertToIntList(value, "~");
        } catch (...) {
            // An unreadable remote value leaves the table's groups.
            groups.clear();
        }
    }
    return groups.empty() ? row.group : groups;
}

void FarmVideoOffer::Play(const IncentiveVideoRow& row, std::function<void()> reward) {
    const auto ui = V::UIModule();
    if (!ui) return;
    const std::vector<int32_t> groups = Groups(row);
    ui->OpenPanel<MLoadAdPanel>(
        false, nullptr,
        VArgs{row.key, MTools::GetIncentiveVideoAppearOrValue(row.value), std::move(reward),
              groups.empty() ? 0 : groups.front(), kRewardedVideo});
}

}  // namespace Lurix
