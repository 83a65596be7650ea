// Shortens one building's construction: finish now for coins by the remaining time, or take 1800 s
// off for a rewarded video while more than 1860 s remain. A building of the other farm scene is
// paid there: the price travels in the to-do record and is charged when the building takes it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/object/Handle.h"
#include "game/base/MPanel.h"
#include "game/base/records/HomeRecords.h"
#include "game/home/panels/SpeedUpView.h"
#include "game/monetisation/MIncentiveVideoModule.h"

namespace Lurix {

class MSpeedUpItem;

class MSpeedUpPanel : public MPanel {
    ENGINE_TYPE(MSpeedUpPanel, MPanel)

    static constexpr int32_t kVideoKey = 1005;
    static constexpr int32_t kVideoCutSeconds = 1800;
    // The video is offered only while more than this remains.
    static constexpr int32_t kVideoMinSeconds = 1860;
    static constexpr int32_t kTitleText = 100302;
    static constexpr int32_t kVideoButtonText = 101810;
    static constexpr int32_t kVideoMsgText = 101806;
    static constexpr int32_t kConfirmMsgText = 101805;

    MSpeedUpPanel() : MPanel("speed_up_panel") {}

    // Opens the panel for a building that a doing task drives; false (and nothing opens) otherwise.
    static bool OpenFor(const MBuildingDynamicData::Ptr& record);
    // The doing task whose building this is (the last of the doing list); 0 for none.
    static int32_t DrivingTask(int32_t buildingKey);
    // Whole seconds until the construction's end, truncated toward zero (negative once passed).
    static int32_t RemainingSeconds(const MBuildingDynamicData& record);
    // Finishes the construction at once and only then takes the price; false charges nothing.
    static bool PaidSpeedUp(MBuildingDynamicData& record, int32_t price);

    SpeedUpView* view() const { return _view.get(); }
    const MBuildingDynamicData::Ptr& buildData() const { return _buildData; }
    int32_t speedUpCost() const { return _speedUpCost; }
    void setSpeedUpCost(int32_t cost);
    MSpeedUpItem* item() const {
        return _speed_up_item_list.empty() ? nullptr : _speed_up_item_list.back().get();
    }

    void DoStart() override;
    std::vector<std::string> PreLoadTextures(const VArgs& args) override;
    std::vector<std::string> PreLoadComponents(const VArgs& args) override;
    // Argument: the building's record.
    void Open(bool direct = false, const VArgs& args = {}) override;
    void Close(bool direct = false, bool releaseAtlasWhenClosed = false) override;

    void CheckIncentiveVideo();
    void OnClickCloseButton();
    void OnClickConfirmButton();
    void OnIncentiveVideoBtnClick();
    // The video's reward: the end moves 1800 s earlier when more than that remains.
    void OnVideoReward();

  private:
    void SpeedUpAfterClose(int32_t price);
    void ClearItems();

    engine::Handle<SpeedUpView> _view;
    MBuildingDynamicData::Ptr _buildData;
    std::vector<std::shared_ptr<MSpeedUpItem>> _speed_up_item_list;
    int32_t _speedUpCost = 0;
    std::shared_ptr<const Incentive_videoRowData> _videoData;
    bool _started = false;
};

}  // namespace Lurix
