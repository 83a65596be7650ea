// The tutorial's overlay over every other panel: a hole around the shown step's target, a dim
// around the hole, a text bubble or an arrow beside it, the hand for one step, and a click
// catcher that passes on only the clicks the step allows and reports those that complete it.
// One step is shown at a time and one more may wait.
#pragma once

#include <map>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Subscription.h"
#include "engine/object/Handle.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"
#include "framework/ui/VView.h"
#include "game/base/MGuideOverlay.h"
#include "game/base/MPanel.h"
#include "game/base/records/GuideRecords.h"

namespace Lurix {

class MGuideModule;
class MGuidePanel;

// The hole: nothing below it draws or takes a click inside its rectangle.
class MHole : public engine::Mask {
    ENGINE_TYPE(MHole, engine::Mask)
    MHole() { setCutOut(true); }
};

// The dim drawn under the hole: everywhere but inside it.
class MHoleImage : public engine::Image {
    ENGINE_TYPE(MHoleImage, engine::Image)
};

// The click catcher on the overlay's input image.
class MGuideInput : public engine::Component, public engine::PointerClickReceiver {
    ENGINE_TYPE(MGuideInput, engine::Component)

    void PointerClick(engine::PointerEvent& event) override;

  private:
    MGuidePanel* _guidePanel = nullptr;
};

class MGuideView : public VView {
    ENGINE_TYPE(MGuideView, VView)

    engine::Handle<engine::RectTransform> mask_rect;
    engine::Handle<MHoleImage> mask_mholeimage;
    engine::Handle<engine::CanvasGroup> mask_fader;
    engine::Handle<engine::RectTransform> fade_in_rect;
    engine::Handle<engine::Image> fade_in_image;
    engine::Handle<engine::RectTransform> tips_rect;
    engine::Handle<engine::CanvasGroup> tips_fader;
    engine::Handle<engine::RectTransform> arrow_revolve_rect;
    engine::Handle<engine::Image> arrow_move_image;
    engine::Handle<engine::RectTransform> bubble_rect;
    engine::Handle<engine::RectTransform> top_bubble_rect;
    engine::Handle<engine::Text> top_label;
    engine::Handle<engine::RectTransform> bottom_bubble_rect;
    engine::Handle<engine::Text> bottom_label;
    engine::Handle<engine::RectTransform> left_bubble_rect;
    engine::Handle<engine::Text> left_label;
    engine::Handle<engine::RectTransform> right_bubble_rect;
    engine::Handle<engine::Text> right_label;
    engine::Handle<engine::Image> hand_image;
    engine::Handle<engine::Image> global_image;
    engine::Handle<engine::Image> guide_input_image;

  protected:
    void BindFields() override;
};

class MGuidePanel : public MPanel, public MGuideOverlay {
    ENGINE_TYPE(MGuidePanel, MPanel)

    static constexpr float kDimAlpha = 0.5f;
    static constexpr float kDimIn = 0.4f;
    static constexpr float kDimOff = 0.1f;
    static constexpr float kHoleIn = 0.2f;
    static constexpr float kTipIn = 0.2f;
    static constexpr float kExit = 0.2f;
    static constexpr float kFlashDelay = 0.35f;
    static constexpr float kFlashOut = 0.3f;
    static constexpr float kHoleMargin = 30;
    static constexpr int32_t kHandStep = 10006;
    // A level's first half second of play takes no tutorial clicks.
    static constexpr float kPlayGrace = 0.5f;

    MGuidePanel() : MPanel("guide_panel", 0) {}

    // The tutorial step shown now; null while none is.
    MGuideDynamicData* currentDyData = nullptr;
    MGuideDynamicData* nextDyData() const { return _nextDyData; }
    bool exiting() const { return _guideOutTweener != nullptr; }
    bool entering() const { return !_guideInTweenerList.empty(); }
    MGuideView* guideView() const { return _guideView.get(); }

    // What the level's screens ask through the base.
    bool stepShown() const override { return currentDyData != nullptr; }
    engine::Camera* openCamera() const override { return isOpened() ? camera() : nullptr; }

    void DoStart() override;
    void UpdateLevels(int32_t level) override;
    void Open(bool direct = false, const VArgs& args = {}) override;
    void Opened() override;
    void Close(bool direct = false, bool gcAssetsMemoryWhenClosed = false) override;
    void OnKeydownBackspace() override {}

    void OnGuideTrigger(MGuideDynamicData* record, bool isTrigger);
    void OnGuideComplete(MGuideDynamicData* record, bool isComplete);
    void OnGuideArchive(MGuideDynamicData* record);

    // What the catcher does with a click at that screen point; hitUnderPointer is the catcher's
    // own object.
    void PassClickEvent(engine::PointerEvent& event, engine::SceneObject* catcher);
    // Whether the click is ignored (a level's first half second, the home queue busy) or closes
    // the pause panel; false when it goes on to PassClickEvent.
    bool SwallowClick();

  private:
    void EnterGuide(MGuideDynamicData* record);
    void EnterGuideComplete();
    void ExitGuide(bool doAnimation);
    void ExitGuideComplete();
    void Subscribe(bool on);
    void SetActive(const engine::Handle<engine::Image>& image, bool on);
    void SetActive(const engine::Handle<engine::RectTransform>& rect, bool on);

    engine::Handle<MGuideView> _guideView;
    std::shared_ptr<MGuideModule> _guideModule;
    std::map<EBubbleSide, engine::RectTransform*> _side2bubbleDict;
    std::map<EBubbleSide, engine::Text*> _side2bubbleTextDict;
    std::vector<engine::TweenPtr> _guideInTweenerList;
    engine::TweenPtr _guideOutTweener;
    // The flash over the hole, which leaves with its step.
    engine::TweenPtr _flashTweener;
    MGuideDynamicData* _nextDyData = nullptr;
    bool _subscribed = false;
    // On the guide module's steps while subscribed.
    std::vector<engine::Subscription> _subscriptions;
};

}  // namespace Lurix
