// The tutorial's overlay: the queue of shown and waiting steps, their enter and exit animations,
// and the click catcher.
#include "game/guide/panels/MGuidePanel.h"

#include <algorithm>

#include "engine/anim/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/V.h"
#include "framework/core/VTools.h"
#include "framework/ui/VUIModule.h"
#include "game/guide/MGuideModule.h"
#include "game/home/panels/MHomePanel.h"
#include "game/levels/panels/MGamingPanel.h"
#include "game/levels/panels/MPausePanel.h"
#include "game/play/MPlayGame.h"

namespace Lurix {

// Shows one tutorial step at a time and filters the clicks made while it is up. The guide module's
// events drive it: a triggered step is entered at once, or waits in _nextDyData while the current
// one fades out. EnterGuide places the hole, the tip and the catcher around the target; ExitGuide
// starts a fade whose end, ExitGuideComplete, clears the step and enters the waiting one. A click
// goes from MGuideInput through SwallowClick to PassClickEvent, which reports it to the step and
// may so bring about the exit. Handlers are attached from Opened until Close.
ENGINE_TYPE_DEFINE(MHole, "Lurix.MHole")
ENGINE_TYPE_DEFINE(MHoleImage, "Lurix.MHoleImage")
ENGINE_TYPE_DEFINE(MGuideInput, "Lurix.MGuideInput")
ENGINE_TYPE_DEFINE(MGuideView, "Lurix.MGuideView")
ENGINE_TYPE_DEFINE(MGuidePanel, "Lurix.MGuidePanel")

namespace {

// The level's screens ask the overlay through the base: the panel registered with the UI.
[[maybe_unused]] const bool kGuideOverlay = [] {
    // Runs during static initialization, so it only stores the lookup. The panel is looked up anew
    // at each call and the result may be null.
    MGuideOverlay::find = []() -> MGuideOverlay* { return V::Panel<MGuidePanel>().get(); };
    return true;
}();

}  // namespace

void MGuideView::BindFields() {
    VView::BindFields();
    VIEW_FIELDS(mask_rect, mask_mholeimage, mask_fader, fade_in_rect, fade_in_image, tips_rect, tips_fader,
                arrow_revolve_rect, arrow_move_image, bubble_rect, top_bubble_rect, top_label,
                bottom_bubble_rect, bottom_label, left_bubble_rect, left_label, right_bubble_rect,
                right_label, hand_image, global_image, guide_input_image);
}

namespace {

engine::RectTransform* Rect(const engine::Handle<engine::RectTransform>& h) {
    return h.get();
}

void Show(engine::SceneObject* object, bool on) {
    if (object != nullptr && object->activeSelf() != on) object->SetActive(on);
}

}  // namespace

void MGuidePanel::SetActive(const engine::Handle<engine::Image>& image, bool on) {
    if (image) Show(image->sceneObject(), on);
}
void MGuidePanel::SetActive(const engine::Handle<engine::RectTransform>& rect, bool on) {
    if (rect) Show(rect->sceneObject(), on);
}

// Runs again from every Open. It returns early while the view is the one already taken, so the
// setup below happens once for each built view.
void MGuidePanel::DoStart() {
    MPanel::DoStart();
    MGuideView* built = GetView<MGuideView>();
    if (built == nullptr || built == _guideView.get()) return;
    _guideView = built;
    _guideModule = V::Module<MGuideModule>();
    // The overlay looks at a perspective camera, so that a target's own camera can sit under it.
    if (camera() != nullptr) camera()->setOrthographic(false);
    // These maps hold raw pointers into this view, so they must be refilled whenever the view is
    // replaced. An entry is null when its widget is not bound, and the users of the maps check for
    // that.
    _side2bubbleDict = {{EBubbleSide::Top, Rect(built->top_bubble_rect)},
                        {EBubbleSide::Bottom, Rect(built->bottom_bubble_rect)},
                        {EBubbleSide::Left, Rect(built->left_bubble_rect)},
                        {EBubbleSide::Right, Rect(built->right_bubble_rect)}};
    _side2bubbleTextDict = {{EBubbleSide::Top, built->top_label.get()},
                            {EBubbleSide::Bottom, built->bottom_label.get()},
                            {EBubbleSide::Left, built->left_label.get()},
                            {EBubbleSide::Right, built->right_label.get()}};
    if (built->guide_input_image && built->guide_input_image->GetComponent<MGuideInput>() == nullptr)
        built->guide_input_image->sceneObject()->AddComponent<MGuideInput>();
}

// Puts the overlay's camera one depth above the camera that draws the target: over a camera at
// depth 3 it gets 4. A UI target is drawn by its root canvas's camera, other targets by the gaming
// panel's. With no such camera found the depth stays as it was.
void MGuidePanel::UpdateLevels(int32_t level) {
    MPanel::UpdateLevels(level);
    if (currentDyData == nullptr || currentDyData->hightLightTarget() == nullptr || camera() == nullptr)
        return;
    const engine::Camera* below = nullptr;
    if (currentDyData->row() &&
        currentDyData->row()->targetType == static_cast<int32_t>(EGuideTargetType::UI)) {
        auto* canvas =
            currentDyData->hightLightTarget()->sceneObject()->GetComponentInParent<engine::Canvas>();
        auto* root = canvas ? canvas->rootCanvas() : nullptr;
        below = root ? root->worldCamera() : nullptr;
    } else if (const auto gaming = V::Panel<MGamingPanel>()) {
        below = gaming->camera();
    }
    if (below != nullptr) camera()->setDepth(below->depth() + 1);
}

void MGuidePanel::Open(bool direct, const VArgs& args) {
    MPanel::Open(direct, args);
    // Takes the view before the next line uses it; without this a first opening could find
    // _guideView still null.
    DoStart();
    if (_guideView) SetActive(_guideView->global_image, true);
}

// Clears a step left current by an earlier close, since Close ends only an exit already running,
// and enters the waiting step if there is one. In that case currentDyData is set again, and
// global_image is left to the end of the enter animation.
void MGuidePanel::Opened() {
    MPanel::Opened();
    ExitGuideComplete();
    Subscribe(true);
    if (_guideView && currentDyData == nullptr) SetActive(_guideView->global_image, false);
}

// The handlers go first, so that no step event reaches the panel while it closes.
void MGuidePanel::Close(bool direct, bool gcAssetsMemoryWhenClosed) {
    Subscribe(false);
    ExitGuide(false);
    MPanel::Close(direct, gcAssetsMemoryWhenClosed);
}

void MGuidePanel::Subscribe(bool on) {
    if (!_guideModule) _guideModule = V::Module<MGuideModule>();
    // A repeated call with the same value must not attach the handlers twice. _subscribed changes
    // only once the module is found, so a call made too early can be repeated.
    if (!_guideModule || on == _subscribed) return;
    _subscribed = on;
    _subscriptions.clear();
    if (!on) return;
    const auto& guide = _guideModule;
    _subscriptions.emplace_back(
        guide, guide->onGuideTrigger,
        engine::Delegate<void(MGuideDynamicData*, bool)>::Bind(this, &MGuidePanel::OnGuideTrigger));
    _subscriptions.emplace_back(
        guide, guide->onGuideComplete,
        engine::Delegate<void(MGuideDynamicData*, bool)>::Bind(this, &MGuidePanel::OnGuideComplete));
    _subscriptions.emplace_back(
        guide, guide->onGuideArchive,
        engine::Delegate<void(MGuideDynamicData*)>::Bind(this, &MGuidePanel::OnGuideArchive));
}

// --- the queue ---

void MGuidePanel::OnGuideTrigger(MGuideDynamicData* record, bool isTrigger) {
    if (isTrigger) {
        if (currentDyData == nullptr) {
            EnterGuide(record);
        } else if (record != currentDyData) {
            // The new step waits for the fade of the current one. There is one waiting place, so
            // if A is shown and B then C trigger during the fade, C replaces B and B is not shown
            // from here.
            ExitGuide(true);
            _nextDyData = record;
        }
        return;
    }
    // A step whose trigger condition no longer holds leaves the screen, or loses its waiting
    // place. An exit under way is left to finish.
    if (record == currentDyData && !exiting()) ExitGuide(true);
    if (record == _nextDyData) _nextDyData = nullptr;
}

void MGuidePanel::OnGuideComplete(MGuideDynamicData* record, bool) {
    if (record == currentDyData && !exiting()) ExitGuide(true);
    if (record == _nextDyData) _nextDyData = nullptr;
}

void MGuidePanel::OnGuideArchive(MGuideDynamicData* record) {
    OnGuideComplete(record, true);
}

void MGuidePanel::ExitGuide(bool doAnimation) {
    if (!doAnimation) {
        // The local copy keeps the tween alive while its completion callback, ExitGuideComplete,
        // resets _guideOutTweener.
        if (const auto out = _guideOutTweener) out->Complete();
        _guideOutTweener = nullptr;
        return;
    }
    // One exit at a time: a second one would replace _guideOutTweener and run ExitGuideComplete
    // twice, the second time on the step entered after the first.
    if (exiting() || !_guideView) return;
    SetActive(_guideView->global_image, true);
    if (_guideView->tips_fader) engine::UiTweens::Fade(_guideView->tips_fader.get(), 0, kExit);
    if (_flashTweener) _flashTweener->Kill();
    if (_guideView->fade_in_image)
        _flashTweener = engine::UiTweens::Fade(_guideView->fade_in_image.get(), 0, kExit);
    if (_guideView->mask_fader) {
        // A non-null _guideOutTweener is what exiting() reports, so it has to stay set until
        // ExitGuideComplete. currentDyData also stays set during the fade, which makes newly
        // triggered steps wait.
        _guideOutTweener = engine::UiTweens::Fade(_guideView->mask_fader.get(), 0, kExit);
        _guideOutTweener->OnComplete([this] { ExitGuideComplete(); });
    } else {
        ExitGuideComplete();
    }
}

// Puts the view back to its empty state, whatever animation was running, so that the next step
// starts from known values. It is also called without a preceding exit, from Opened.
void MGuidePanel::ExitGuideComplete() {
    _guideOutTweener = nullptr;
    currentDyData = nullptr;
    if (_guideView) {
        SetActive(_guideView->guide_input_image, false);
        SetActive(_guideView->global_image, false);
        if (_guideView->tips_fader) _guideView->tips_fader->setAlpha(0);
        if (_flashTweener) _flashTweener->Kill();
        _flashTweener = nullptr;
        if (_guideView->fade_in_image) _guideView->fade_in_image->setColor(engine::Color(1, 1, 1, 0));
        SetActive(_guideView->mask_rect, false);
        SetActive(_guideView->tips_rect, false);
    }
    if (MGuideDynamicData* next = _nextDyData) {
        // Emptied before entering, so that the step is not both current and waiting; otherwise its
        // own exit would enter it again.
        _nextDyData = nullptr;
        EnterGuide(next);
    }
}

void MGuidePanel::EnterGuide(MGuideDynamicData* record) {
    MGuideView* v = _guideView.get();
    // Set before the checks below: a step without a usable target draws no hole or tip text but
    // still counts as the current one, and the next trigger goes through an exit.
    currentDyData = record;
    if (v == nullptr || record == nullptr || !record->row()) return;
    SetActive(v->tips_rect, true);
    engine::RectTransform* highlight = record->hightLightTarget();
    if (highlight == nullptr || !highlight->sceneObject()->activeInHierarchy()) return;
    const GuideRowData& row = *record->row();
    // Each step may have a target under another camera, so the depth is worked out again here,
    // after currentDyData is set.
    UpdateLevels(0);
    // Iterates over a copy, because completing a tween can call EnterGuideComplete, which clears
    // the list itself.
    for (const auto& tween : std::vector<engine::TweenPtr>(_guideInTweenerList)) tween->Complete();
    _guideInTweenerList.clear();
    SetActive(v->global_image, true);

    const bool anyClick = row.ListsComplete(EGuideCompleteCondition::AnyClick);
    const bool targetClick = row.ListsComplete(EGuideCompleteCondition::TargetClick);
    if (v->mask_mholeimage) v->mask_mholeimage->setRaycastTarget(row.clickMask);
    // A row that blocks clicks without dimming still needs the hole active; its fader then stays
    // at alpha 0 and only the click blocking has effect.
    const bool holeShown = row.clickMask || row.mask;
    SetActive(v->mask_rect, holeShown);
    if (v->mask_fader) {
        v->mask_fader->setAlpha(0);
        engine::UiTweens::Fade(v->mask_fader.get(), row.mask ? kDimAlpha : 0.0f, row.mask ? kDimIn : kDimOff);
    }

    // The lower bound keeps the divisions below from dividing by zero.
    const float s = std::max(0.0001f, uiScale());
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    // Turns a viewport point (0 to 1, centre at 0.5) into canvas units from the centre. On a 1920
    // x 1080 screen at scale 2, (0.75, 0.5) becomes (0.25 * 1920 / 2, 0) = (240, 0).
    const auto toCanvas = [&](engine::Vector2 p) {
        return engine::Vector2((p.x - 0.5f) * w / s, (p.y - 0.5f) * h / s);
    };
    const engine::Vector2 hPoint = toCanvas(record->hightLightViewportpoint());
    engine::Vector2 cPoint = toCanvas(record->clickTargetViewportpoint());
    // The row's offset moves only the click point, not the hole, and is ignored unless it has both
    // numbers.
    if (row.offset.size() >= 2) cPoint += engine::Vector2(row.offset[0], row.offset[1]);
    // The target as drawn, in this canvas's units: a card's canvas has a scale of its own.
    const engine::Vector2 drawn = record->hightLightViewportSize();
    const engine::Vector2 targetSize = drawn.x > 0 && drawn.y > 0
                                           ? engine::Vector2(drawn.x * w / s, drawn.y * h / s)
                                           : highlight->rect().size();
    // The margin is the total for each axis. A target drawn over a tenth of a 1920 x 1080 screen
    // at scale 1 is 192 x 108, and its hole 222 x 138.
    const engine::Vector2 size = targetSize + engine::Vector2(kHoleMargin, kHoleMargin);

    if (v->guide_input_image) {
        engine::RectTransform* catcher = v->guide_input_image->sceneObject()->rectTransform();
        // A masked or any-click step needs the clicks of the whole screen. Twice the screen size
        // still covers it at scale 1 when the catcher is centred on a target at the edge. Other
        // steps catch clicks only over the hole.
        catcher->setSizeDelta(row.clickMask || anyClick ? engine::Vector2(2 * w, 2 * h) : size);
        catcher->setAnchoredPosition(row.clickMask ? engine::Vector2(0, 0) : hPoint);
    }
    if (v->mask_rect) v->mask_rect->setAnchoredPosition(hPoint);
    if (holeShown && v->mask_rect) {
        // The hole starts at the screen's pixel size and closes in on the target within kHoleIn.
        v->mask_rect->setSizeDelta(engine::Vector2(w, h));
        auto grow = engine::Tweens::SizeDelta(v->mask_rect.get(), size, kHoleIn);
        grow->SetEase(engine::Ease::OutCirc);
        _guideInTweenerList.push_back(grow);
        // The flash lies over the hole, so that it lights the target and goes with the step.
        if (v->fade_in_rect) {
            v->fade_in_rect->setSizeDelta(size);
            v->fade_in_rect->setAnchoredPosition(hPoint);
        }
        if (v->fade_in_image) {
            v->fade_in_image->setColor(engine::Color(1, 1, 1, 0));
            // A flash: it lights up and goes again, so that it never hides the target.
            engine::Image* flash = v->fade_in_image.get();
            // The flash waits 0.35 s, rises for 0.2 s and falls for 0.3 s, 0.85 s in all. It is
            // kept out of _guideInTweenerList so that it does not prolong the entering, and
            // _flashTweener follows both halves so that an exit can kill either.
            _flashTweener = engine::UiTweens::Fade(flash, 1, kHoleIn);
            _flashTweener->SetDelay(kFlashDelay);
            _flashTweener->OnComplete(
                [this, flash] { _flashTweener = engine::UiTweens::Fade(flash, 0, kFlashOut); });
        }
    }
    // The tip points at the button to click if the step has one, otherwise at the middle of the
    // highlight.
    engine::Vector2 tip = record->clickTarget() != nullptr ? cPoint : hPoint;
    if (row.content != 0) {
        SetActive(v->bubble_rect, true);
        if (v->arrow_revolve_rect) Show(v->arrow_revolve_rect->sceneObject(), false);
        const auto side = static_cast<EBubbleSide>(row.side);
        // Moves the tip from the target's middle to the hole's border: with a hole 138 high, a Top
        // bubble goes up by 69.
        const float half = size.y / 2;
        if (side == EBubbleSide::Top) tip += engine::Vector2(0, half);
        if (side == EBubbleSide::Bottom) tip += engine::Vector2(0, -half);
        if (side == EBubbleSide::Left) tip += engine::Vector2(-half, 0);
        if (side == EBubbleSide::Right) tip += engine::Vector2(half, 0);
        for (const auto& [bubbleSide, bubble] : _side2bubbleDict) {
            if (bubble != nullptr) Show(bubble->sceneObject(), bubbleSide == side);
        }
        if (const auto it = _side2bubbleTextDict.find(side); it != _side2bubbleTextDict.end() && it->second)
            it->second->setText(VTools::GetLanguageText(row.content));
    } else {
        SetActive(v->bubble_rect, false);
        if (v->arrow_revolve_rect) {
            Show(v->arrow_revolve_rect->sceneObject(), true);
            v->arrow_revolve_rect->setLocalEulerAngles(engine::Vector3(0, 0, row.angle));
        }
    }
    if (v->tips_rect) v->tips_rect->setAnchoredPosition(tip);
    SetActive(v->hand_image, record->key() == kHandStep);
    if (v->tips_fader) {
        v->tips_fader->setAlpha(0);
        _guideInTweenerList.push_back(engine::UiTweens::Fade(v->tips_fader.get(), 1, kTipIn));
    }
    // The longest enter animation (the first on a tie) ends the entering.
    engine::TweenPtr longest;
    for (const auto& tween : _guideInTweenerList) {
        if (!longest || tween->fullDuration() > longest->fullDuration()) longest = tween;
    }
    // With no hole and no tips_fader there is nothing to wait for, so the entering ends at once.
    if (longest) {
        longest->OnComplete([this] { EnterGuideComplete(); });
    } else {
        EnterGuideComplete();
    }
    // A step that no click completes leaves the catcher off, so PassClickEvent plays no part in
    // it.
    SetActive(v->guide_input_image, anyClick || targetClick);
}

void MGuidePanel::EnterGuideComplete() {
    _guideInTweenerList.clear();
    if (_guideView) SetActive(_guideView->global_image, false);
}

// --- the click catcher ---

bool MGuidePanel::SwallowClick() {
    // The checks run in this order, so a click in the first half second of play, or while the home
    // queue holds panels, does not close the pause panel either.
    const auto game = MPlayGame::current();
    if (game && game->gamingDurationTime() < kPlayGrace) return true;
    const auto home = V::Panel<MHomePanel>();
    if (home && home->isOpened() && MHomePanel::IsCachePanelListHasData()) return true;
    const auto pause = V::Panel<MPausePanel>();
    if (pause && pause->isOpened()) {
        if (const auto ui = V::UIModule()) ui->ClosePanel<MPausePanel>();
        return true;
    }
    return false;
}

void MGuidePanel::PassClickEvent(engine::PointerEvent& event, engine::SceneObject* catcher) {
    MGuideDynamicData* step = currentDyData;
    if (step == nullptr || !step->row()) return;
    const GuideRowData& row = *step->row();
    engine::Button* target = step->clickTarget();
    const auto buttonOf = [](engine::SceneObject* o) -> engine::Button* {
        engine::SceneObject* holder = engine::UiEventSystem::FindReceiver<engine::Button>(o);
        return holder ? holder->GetComponent<engine::Button>() : nullptr;
    };
    const auto hits = engine::UiEventSystem::Current().RaycastAll(event.position);
    // Under a click mask the point must hit the target button somewhere in the stack. A masked
    // step without a click target therefore lets no click through.
    if (row.clickMask && std::none_of(hits.begin(), hits.end(), [&](const auto& hit) {
            return target && buttonOf(hit.object) == target;
        }))
        return;
    // Any click the mask lets through completes such a step, also one on an empty spot.
    if (row.ListsComplete(EGuideCompleteCondition::AnyClick)) {
        step->UpdateCompleteConditionValue(EGuideCompleteCondition::AnyClick, true);
    }
    // The hits are tried in the order RaycastAll gives them, and the first that is neither the
    // catcher nor a label decides: it alone gets the click.
    for (const auto& hit : hits) {
        if (hit.object == nullptr || hit.object == catcher) continue;
        // A label inside a button takes the click for the button under it.
        if (hit.object->GetComponent<engine::Text>() != nullptr) continue;
        engine::Button* button = buttonOf(hit.object);
        // A row listing both conditions has already had AnyClick set above, so TargetClick is set
        // only for rows without it.
        if (!row.ListsComplete(EGuideCompleteCondition::AnyClick) &&
            row.ListsComplete(EGuideCompleteCondition::TargetClick) && target && button == target) {
            step->UpdateCompleteConditionValue(EGuideCompleteCondition::TargetClick, true);
        }
        // The target was hit, but something else comes before it; the click must not go to that
        // object.
        if (row.clickMask && button != target) return;
        // The receiver gets a copy naming its own hit, as the original event was aimed at the
        // catcher.
        engine::PointerEvent passed = event;
        passed.currentHit = hit;
        engine::UiEventSystem::Send<engine::PointerClickReceiver>(
            hit.object, [&](engine::PointerClickReceiver& r) { r.PointerClick(passed); });
        return;
    }
}

// The panel is looked up at the first click and kept for later ones.
void MGuideInput::PointerClick(engine::PointerEvent& event) {
    if (_guidePanel == nullptr) _guidePanel = V::Panel<MGuidePanel>().get();
    if (_guidePanel == nullptr || _guidePanel->SwallowClick()) return;
    _guidePanel->PassClickEvent(event, sceneObject());
}

}  // namespace Lurix
