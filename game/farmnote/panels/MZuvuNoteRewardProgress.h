// The pieces of the reward track's bar, one per step: the first (left), the inner (middle) and
// the last (right). Each fills by the water drops owned between the step before and its own,
// shows its step's drops, or the done mark once reached.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "game/base/MPoolUIComponent.h"
#include "game/farmnote/panels/ZuvuNoteViews.h"

namespace Lurix {

class Farmnote_rewardsRowData;
class MArchiveModule;
class MZuvuNotePanel;

class MZuvuNoteRewardProgressItem : public MPoolUIComponent {
    ENGINE_TYPE(MZuvuNoteRewardProgressItem, MPoolUIComponent)

    // The fill of a piece: full once reached; the first piece from 0, the others from the step
    // before (prev), empty below it or without one.
    static float Fill(int32_t water, int32_t progress, std::optional<int32_t> prev, bool first);

    const std::shared_ptr<Farmnote_rewardsRowData>& rewardData() const { return _reward_data; }
    void OnClickDownPerformance(engine::SceneObject* obj);
    void OnClickUpPerformance(engine::SceneObject* obj);

  protected:
    MZuvuNoteRewardProgressItem(const char* templateName, engine::SceneObject* parent,
                                std::shared_ptr<Farmnote_rewardsRowData> data);
    struct Widgets {
        engine::Image* fill = nullptr;
        engine::Text* text = nullptr;
        engine::Image* complete = nullptr;
    };
    void InitItem(const Widgets& widgets, bool first);

    std::shared_ptr<MArchiveModule> _archiveModule;
    std::shared_ptr<MZuvuNotePanel> _zuvuNotePanel;
    std::shared_ptr<Farmnote_rewardsRowData> _reward_data;
};

class MZuvuNoteRewardProgressLeft : public MZuvuNoteRewardProgressItem {
    ENGINE_TYPE(MZuvuNoteRewardProgressLeft, MZuvuNoteRewardProgressItem)
    static constexpr const char* kTemplateName = "zuvu_note_reward_progress_left";
    MZuvuNoteRewardProgressLeft(engine::SceneObject* parent, std::shared_ptr<Farmnote_rewardsRowData> data);
    ZuvuNoteRewardProgressLeftView* view() const { return _view.get(); }
    void DoDestroy() override;

  private:
    engine::Handle<ZuvuNoteRewardProgressLeftView> _view;
};

class MZuvuNoteRewardProgressMiddle : public MZuvuNoteRewardProgressItem {
    ENGINE_TYPE(MZuvuNoteRewardProgressMiddle, MZuvuNoteRewardProgressItem)
    static constexpr const char* kTemplateName = "zuvu_note_reward_progress_middle";
    MZuvuNoteRewardProgressMiddle(engine::SceneObject* parent, std::shared_ptr<Farmnote_rewardsRowData> data);
    ZuvuNoteRewardProgressMiddleView* view() const { return _view.get(); }
    void DoDestroy() override;

  private:
    engine::Handle<ZuvuNoteRewardProgressMiddleView> _view;
};

class MZuvuNoteRewardProgressRight : public MZuvuNoteRewardProgressItem {
    ENGINE_TYPE(MZuvuNoteRewardProgressRight, MZuvuNoteRewardProgressItem)
    static constexpr const char* kTemplateName = "zuvu_note_reward_progress_right";
    MZuvuNoteRewardProgressRight(engine::SceneObject* parent, std::shared_ptr<Farmnote_rewardsRowData> data);
    ZuvuNoteRewardProgressRightView* view() const { return _view.get(); }
    void DoDestroy() override;

  private:
    engine::Handle<ZuvuNoteRewardProgressRightView> _view;
};

}  // namespace Lurix
