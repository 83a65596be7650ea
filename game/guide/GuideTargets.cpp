// Where a triggered tutorial step points: a card of the level being played, seen through the
// board panel's camera, or a widget of the step's panel, seen through that panel's camera.
#include <cmath>
#include <string>

#include "engine/object/RectTransform.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "framework/core/V.h"
#include "game/base/records/GuideRecords.h"
#include "game/guide/MGuideModule.h"
#include "game/levels/panels/MPlayPanel.h"
#include "game/play/MPlayGame.h"
#include "game/play/MUIPoker.h"
#include "game/play/views/MPokerCardView.h"

namespace Lurix {

namespace {

// A tutorial row is resolved into the widget to highlight, its position and size in viewport units
// and, for rows completed by a click on the target, the button to press. ResolveGuideTarget clears
// the output, takes the card path or the widget path by the row's target type, and then checks the
// result of either in one place. Both paths measure through the camera of the panel that shows the
// widget, because a viewport point depends on the camera. A false return comes with a logged row
// key and an emptied output.
engine::Vector2 ViewportPoint(const engine::Component* widget, const VPanel* panel) {
    const engine::Camera* camera = panel ? panel->camera() : nullptr;
    // Without a widget or camera the answer is the middle of the viewport, so 0.5, 0.5 does not
    // prove that the target was measured.
    if (widget == nullptr || camera == nullptr) return {0.5f, 0.5f};
    const engine::Vector3 p = camera->WorldToViewportPoint(widget->sceneObject()->transform()->position());
    return {p.x, p.y};
}

// The widget's extent through the panel's camera, in viewport units.
engine::Vector2 ViewportSize(engine::RectTransform* widget, const VPanel* panel) {
    const engine::Camera* camera = panel ? panel->camera() : nullptr;
    if (widget == nullptr || camera == nullptr) return {0, 0};
    const auto corners = widget->GetWorldCorners();
    const engine::Vector3 a = camera->WorldToViewportPoint(corners[0]);
    // Corners 0 and 2 are diagonally opposite, so one pair gives both extents: x from 0.2 to 0.5
    // and y from 0.9 to 0.7 make 0.3 by 0.2.
    const engine::Vector3 b = camera->WorldToViewportPoint(corners[2]);
    return {std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// The card's button, whose rectangle is the card's.
engine::Button* CardButton(const std::shared_ptr<MUIPoker>& card) {
    if (!card) return nullptr;
    // The cast gives null for a missing view as well as for a view of another class, and both end
    // as no button.
    const auto* view = dynamic_cast<MPokerCardView*>(card->view().get());
    const MPokerDefView* def = view ? view->pokerView() : nullptr;
    return def ? def->poker_button.get() : nullptr;
}

bool ResolveCard(const GuideRowData& row, GuideTarget& out) {
    const auto game = MPlayGame::current();
    if (!game) {
        // This names the cause; the caller then logs its own line for the same row, so a missing
        // level leaves two entries.
        V::LogError("引导需要关卡中的牌，当前没有关卡,key=" + std::to_string(row.key));
        return false;
    }
    std::shared_ptr<MUIPoker> card;
    switch (static_cast<EGuideTargetType>(row.targetType)) {
        case EGuideTargetType::DeskPoker: {
            int32_t id = 0;
            // The first parameter is the card's id as text. An empty list or text that does not
            // parse leaves the card null, which the button check below turns into false.
            if (!row.targetParams.empty() && ParseGuideInt(row.targetParams.front(), id))
                card = game->GetDeskPokerByPockerID(id);
            break;
        }
        case EGuideTargetType::HandlePoker:
            card = game->GetNextHandPoker();
            break;
        // Only CurrentPoker arrives here, since the caller sends no other type down this path.
        default:
            card = game->currentHandPoker();
            break;
    }
    engine::Button* button = CardButton(card);
    if (button == nullptr) return false;
    const auto board = V::Panel<MPlayPanel>();
    // Must be set before the size is taken, which is measured from this rectangle.
    out.highlight = button->sceneObject()->rectTransform();
    out.highlightViewportPoint = ViewportPoint(button, board.get());
    out.highlightViewportSize = ViewportSize(out.highlight.get(), board.get());
    if (row.ListsComplete(EGuideCompleteCondition::TargetClick)) {
        out.click = button;
        out.clickViewportPoint = out.highlightViewportPoint;
    }
    return true;
}

bool ResolveWidget(const GuideRowData& row, GuideTarget& out) {
    // The panel is not named in the target parameters: its index is the first parameter of the
    // row's PanelOnTop trigger, so a widget row without that trigger cannot be resolved.
    const auto* panelParams = row.TriggerParams(EGuideTriggerCondition::PanelOnTop);
    int32_t index = 0;
    if (!panelParams || panelParams->empty() || !ParseGuideInt(panelParams->front(), index)) return false;
    const auto panel = MGuideModule::GetPanel(index);
    engine::SceneObject* root = panel ? panel->sceneobject() : nullptr;
    if (root == nullptr || row.targetParams.empty()) return false;
    engine::SceneObject* highlight = root->FindChild(row.targetParams[0]);
    if (highlight == nullptr || highlight->rectTransform() == nullptr) return false;
    out.highlight = highlight->rectTransform();
    out.highlightViewportPoint = ViewportPoint(highlight->rectTransform(), panel.get());
    out.highlightViewportSize = ViewportSize(highlight->rectTransform(), panel.get());
    // The first target parameter names the child to highlight and the second the child to click.
    // If the second is missing or has no button, click stays empty and this still returns true;
    // the caller's check rejects the row.
    if (row.ListsComplete(EGuideCompleteCondition::TargetClick) && row.targetParams.size() > 1) {
        if (engine::SceneObject* click = root->FindChild(row.targetParams[1])) {
            if (auto* button = click->GetComponent<engine::Button>()) {
                out.click = button;
                out.clickViewportPoint = ViewportPoint(button, panel.get());
            }
        }
    }
    return true;
}

}  // namespace

bool ResolveGuideTarget(const GuideRowData& row, GuideTarget& out) {
    out = GuideTarget{};
    bool found = false;
    switch (static_cast<EGuideTargetType>(row.targetType)) {
        case EGuideTargetType::DeskPoker:
        case EGuideTargetType::HandlePoker:
        case EGuideTargetType::CurrentPoker:
            found = ResolveCard(row, out);
            break;
        case EGuideTargetType::UI:
            found = ResolveWidget(row, out);
            break;
        default:
            V::LogError("不支持的引导目标类型,key=" + std::to_string(row.key) +
                        ",targetType=" + std::to_string(row.targetType));
            return false;
    }
    if (!found || !out.highlight || (row.ListsComplete(EGuideCompleteCondition::TargetClick) && !out.click)) {
        V::LogError("找不到引导目标，无法触发引导,key=" + std::to_string(row.key));
        // A path may have filled the highlight before the click turned out to be missing, so the
        // partial result is dropped.
        out = GuideTarget{};
        return false;
    }
    return true;
}

}  // namespace Lurix
