// One page of the event ladder: five levels with their numbers, a mark on each won level, the
// arrow on the level to play, and the gift button that shows the group's reward. After an event
// level the page replays the result (a win marks the level and moves the arrow on, a loss walks
// the arrow back to the group's first level) and then lets the ladder be dragged again.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "engine/object/Handle.h"
#include "game/base/MPoolUIComponent.h"
#include "game/events/panels/ActivityViews.h"

namespace Lurix {

class MActivityModule;
class MArchiveModule;
class MItemComponent;
class MPanel;

class MActivityLevelPage : public MPoolUIComponent {
    ENGINE_TYPE(MActivityLevelPage, MPoolUIComponent)

    static constexpr int32_t kCheckFrames = 30;
    static constexpr int32_t kDialogChecks = 5;

    // Raised with true when a replay has ended.
    engine::Event<bool> onPageViewMove;

    void DoUpdate() override;
    void DoDestroy() override;

    void InitItem(int32_t item_index);
    void InitGiftDialogReward(int32_t item_index);
    virtual void UpdateGiftActive(int32_t item_index);
    void ResetItemStateAnim(int32_t index, float delay);
    void PlayCompleteLevelAnim(int32_t index);
    void OnClickGiftButton();

    int32_t itemIndex() const { return _itemIndex; }
    ActivityLevelPageView* view() const { return _view.get(); }
    // The slot's child ("level_text", "complete_img", "arrow", "lizi"), null when missing.
    engine::SceneObject* SlotChild(int32_t slot, const char* name) const;

  protected:
    MActivityLevelPage(const std::string& templateName, MPanel* panel, engine::SceneObject* parent,
                       int32_t item_index);
    // Builds the page; the constructors of the skins call it once their own fields are set.
    void Build();
    // The arrow of a slot on or off, with what goes along with it.
    virtual void ShowArrow(int32_t slot, bool shown);
    // A won slot's own extras, switched off with its arrow.
    virtual void PassedSlot(int32_t) {}

    engine::Handle<ActivityLevelPageView> _view;
    std::shared_ptr<MActivityModule> _mActivityModule;
    std::shared_ptr<MArchiveModule> _archive;
    MPanel* _mPanel = nullptr;
    bool _isCurrentIndex = false;
    bool _isNeedToPlayArrowAnim = true;
    std::vector<std::shared_ptr<MItemComponent>> _itemComponent;
    int32_t _timeCount = 0;
    int32_t _itemIndex = 0;

  private:
    engine::SceneObject* Slot(int32_t slot) const;
    static void Show(engine::SceneObject* object, bool shown);
    static void SetScale(engine::SceneObject* object, float scale);
    // Tweens of this page stop with it.
    template <class T>
    T Own(T tween);
    engine::Subscription _clickSubscription;
};

class MActiValentineLevelPage : public MActivityLevelPage {
    ENGINE_TYPE(MActiValentineLevelPage, MActivityLevelPage)

    static constexpr const char* kTemplateName = "activity_valentine_level_page";

    MActiValentineLevelPage(MPanel* panel, engine::SceneObject* parent, int32_t item_index);
};

// The Christmas page: a "lizi" particle goes along with the arrow, and a gift button once hidden
// is never shown again.
class MActiChristmasLevelPage : public MActivityLevelPage {
    ENGINE_TYPE(MActiChristmasLevelPage, MActivityLevelPage)

    static constexpr const char* kTemplateName = "activity_christmas_level_page";

    MActiChristmasLevelPage(MPanel* panel, engine::SceneObject* parent, int32_t item_index);
    void UpdateGiftActive(int32_t item_index) override;

  protected:
    void ShowArrow(int32_t slot, bool shown) override;
    void PassedSlot(int32_t slot) override;
};

}  // namespace Lurix
