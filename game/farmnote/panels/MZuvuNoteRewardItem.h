// One reward of a track step, free or paid: its box, picture and count, the lock of a paid
// reward the player has not bought, and the claim button (or, for a paid reward without the paid
// tier, the way to the offer).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "game/base/MPoolUIComponent.h"
#include "game/farmnote/panels/ZuvuNoteViews.h"

namespace Lurix {

class Farmnote_rewardsRowData;
class MArchiveModule;
class MZuvuNotePanel;

class MZuvuNoteRewardItem : public MPoolUIComponent {
    ENGINE_TYPE(MZuvuNoteRewardItem, MPoolUIComponent)

    static constexpr const char* kTemplateName = "zuvu_note_reward_item";
    static constexpr int32_t kClaimText = 104015;
    static constexpr int32_t kBoxTitleText = 100902;
    static constexpr int32_t kBoxText = 100903;
    static constexpr int32_t kBoxButtonText = 100906;

    // isHigh: the paid reward of the step, else the free one.
    MZuvuNoteRewardItem(engine::SceneObject* parent, std::shared_ptr<Farmnote_rewardsRowData> data,
                        bool isHigh);

    // The picture of a reward item on the pass's sheet, and its scale; an item the sheet shows
    // by its Item row's small picture reads that name.
    struct Picture {
        std::string sprite;
        float scale = 1;
    };
    static Picture PictureOf(int32_t item_id);

    ZuvuNoteRewardItemView* view() const { return _view.get(); }
    bool isHigh() const { return _isHigh; }
    const std::shared_ptr<Farmnote_rewardsRowData>& rewardData() const { return _reward_data; }

    void InitItem(bool isHigh);
    void SetItemImage(int32_t item_id, int32_t item_num);
    void OnClickObtainLow();
    void OnClickObtainHigh();
    void OnClickExpertSalePanle();
    void OnClickDownPerformance(engine::SceneObject* obj);
    void OnClickUpPerformance(engine::SceneObject* obj);
    void DoDestroy() override;

  private:
    void AfterClaim(bool claimed);
    void SetSprite(const engine::Handle<engine::Image>& image, const std::string& name) const;

    engine::Handle<ZuvuNoteRewardItemView> _view;
    std::shared_ptr<MArchiveModule> _archiveModule;
    std::shared_ptr<MZuvuNotePanel> _zuvuNotePanel;
    std::shared_ptr<Farmnote_rewardsRowData> _reward_data;
    bool _isHigh = false;
    std::vector<engine::Subscription> _clickSubscriptions;
};

}  // namespace Lurix
