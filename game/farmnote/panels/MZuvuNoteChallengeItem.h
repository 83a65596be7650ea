// One challenge of the pass screen's daily or season list: the water drops it pays, its
// description, its bar and the button of its state (go and play, claim, claimed). The claim pays
// the drops and hands the item to the panel's claim animation.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "game/base/MPoolUIComponent.h"
#include "game/base/records/FarmnoteRecords.h"
#include "game/farmnote/panels/ZuvuNoteViews.h"

namespace Lurix {

class Farmnote_missionRowData;
class MArchiveModule;
class MZuvuNotePanel;

class MZuvuNoteChallengeItem : public MPoolUIComponent {
    ENGINE_TYPE(MZuvuNoteChallengeItem, MPoolUIComponent)

    static constexpr const char* kTemplateName = "zuvu_note_challenge_item";
    static constexpr int32_t kClaimText = 104015;
    static constexpr int32_t kGoText = 104016;

    // The record is a daily one when isDaily, else a season one.
    MZuvuNoteChallengeItem(engine::SceneObject* parent, std::shared_ptr<Farmnote_missionRowData> data,
                           bool isDaily, std::shared_ptr<MZuvuNoteMissionDynamicData> record);

    // --- the rules of what an item shows ---
    // The counter index a challenge's bar reads; nullopt for the types decided at the end of a
    // level (6, 7, 11) and -1 for a kind or item of types 9 and 10 that has no counter, or a type
    // outside the table.
    static std::optional<int32_t> BarCounter(const Farmnote_missionRowData& row);
    // The bar and its text; nothing for a challenge whose kind, item or type has no counter.
    struct Look {
        float bar = 0;
        std::string text;
    };
    static std::optional<Look> ProgressLook(const Farmnote_missionRowData& row,
                                            const std::vector<int32_t>& counters, int32_t goal,
                                            bool completed);
    // The count the description states: daily p1 for 9, 10, 11 and p0 else; season p1 for 11, p0
    // for 6 and the target else.
    static int32_t DescriptionCount(const Farmnote_missionRowData& row, bool isDaily, int32_t target);
    // The description: the row's text with its positional arguments; nothing for a kind or item
    // without a name text.
    static std::optional<std::string> Description(const Farmnote_missionRowData& row, int32_t count);

    ZuvuNoteChallengeItemView* view() const { return _view.get(); }
    bool isDaily() const { return _isDaily; }
    MZuvuNoteMissionDynamicData* record() const { return _record.get(); }
    const std::shared_ptr<Farmnote_missionRowData>& missionData() const { return _missionData; }

    void InitButtonStatus(int32_t task_status, bool isDaily);
    void OnClickToDo();
    void OnClickObtainDaily();
    void OnClickObtainActive();
    void OnClickDownPerformance(engine::SceneObject* obj);
    void OnClickUpPerformance(engine::SceneObject* obj);
    void DoDestroy() override;

  private:
    void InitProgress();
    void InitDescription();
    void Claim();
    void SetBar(float value);
    engine::UiSpritePtr Sprite(const char* name) const;

    engine::Handle<ZuvuNoteChallengeItemView> _view;
    std::shared_ptr<Farmnote_missionRowData> _missionData;
    std::shared_ptr<MArchiveModule> _archiveModule;
    std::shared_ptr<MZuvuNotePanel> _zuvuNotePanel;
    std::shared_ptr<MZuvuNoteMissionDynamicData> _record;
    bool _isDaily = false;
    std::vector<engine::Subscription> _clickSubscriptions;
};

}  // namespace Lurix
