// The level-reward panel.
#include "game/rewards/panels/MLevelRewardPanel.h"

#include "engine/anim/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/V.h"
#include "framework/core/VTools.h"
#include "framework/ui/VUIModule.h"
#include "game/base/EItem.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MHomeScreen.h"
#include "game/base/MPanelSlots.h"
#include "game/base/MUIModule.h"
#include "game/rewards/MLevelRewardModule.h"
#include "game/rewards/panels/LevelRewardViews.h"
#include "game/rewards/panels/MLevelRewardItem.h"

namespace Lurix {

// Opening the panel takes the home screen's place, shows the key count and builds a fresh set of
// boxes under the view's parent rect. Each box starts small and transparent, then pops up a little
// later than the one before it. A box sits in _boxes and also in the panel's drive list, so
// ClearBoxes has to undo both; it runs before each rebuild and on close. A failed opening
// animation sets _isError, and that flag alone lets a tap on the background close the panel.
ENGINE_TYPE_DEFINE(MLevelRewardPanel, "Lurix.MLevelRewardPanel")

LevelRewardView* MLevelRewardPanel::view() const {
    return _view.get();
}

namespace {

using Click = engine::Delegate<void()>;

}  // namespace

void MLevelRewardPanel::DoStart() {
    MPanel::DoStart();
    // A start after a preload and again after a load finds the view it already bound.
    LevelRewardView* built = GetView<LevelRewardView>();
    // The early return also keeps the click handler from being added twice to the same button.
    if (built == nullptr || built == _view.get()) return;
    _view = built;
    if (_view->bg_button)
        _view->bg_button->onClick += Click::Bind(this, &MLevelRewardPanel::OnClickCloseButton);
}

std::vector<std::string> MLevelRewardPanel::PreLoadComponents(const VArgs& args) {
    std::vector<std::string> list = MPanel::PreLoadComponents(args);
    list.push_back(MUIModule::GetUIAssetShortPath(MLevelRewardItem::kTemplateName, EUIAsset::Component));
    return list;
}

void MLevelRewardPanel::Open(bool direct, const VArgs& args) {
    MPanel::Open(direct, args);
    _curBottomPanel = nullptr;
    if (!args.empty()) {
        if (const auto* panel = std::any_cast<VPanel*>(&args[0])) _curBottomPanel = *panel;
    }
    if (const auto ui = V::UIModule()) ui->ClosePanel(MHomeScreen::PanelType());
    // Cleared before the boxes are built, because OpenAnim, reached through InitRewardItem, may
    // set it again for this opening.
    _isError = false;
    if (_view && _view->title_label) _view->title_label->setText(VTools::GetLanguageText(kTitleText));
    setKeyNum();
    InitRewardItem();
}

// Reads the count from the archive on each call and keeps no copy, so it has to run again after a
// key is spent; three keys show as ×3.
void MLevelRewardPanel::setKeyNum() {
    const auto archive = V::ArchiveModule<MArchiveModule>();
    if (!_view || !_view->key_num_label || !archive) return;
    _view->key_num_label->setText("<font=\"english\" material=\"english-new\">×" +
                                  std::to_string(archive->GetItemNum(EItem::LEVEL_REWARD_KEY)) + "</font>");
}

void MLevelRewardPanel::InitRewardItem() {
    ClearBoxes();
    engine::SceneObject* parent =
        _view && _view->reward_item_parent_rect ? _view->reward_item_parent_rect->sceneObject() : nullptr;
    if (!parent) return;
    for (int32_t i = 0; i < MLevelRewardModule::kBoxNum; ++i) {
        auto box = std::make_shared<MLevelRewardItem>(parent);
        _boxes.push_back(box);
        AddToDirveList(box);
    }
    // The start pose goes on before any animation begins, since a box with a delay would otherwise
    // stand at full size until its turn.
    for (const auto& box : _boxes) {
        if (engine::RectTransform* rect = box->recttransform()) rect->setLocalScale({0.7f, 0.7f, 0.7f});
        if (auto* group =
                box->sceneobject() ? box->sceneobject()->GetComponent<engine::CanvasGroup>() : nullptr)
            group->setAlpha(0);
    }
    // With a stagger of 0.1 s, box 0 starts at once and box 3 after 0.3 s; its three scale steps
    // of 0.2 s then end at 0.9 s.
    for (size_t i = 0; i < _boxes.size(); ++i) OpenAnim(*_boxes[i], static_cast<float>(i) * kStagger);
}

void MLevelRewardPanel::OpenAnim(MLevelRewardItem& box, float delay) {
    engine::RectTransform* rect = box.recttransform();
    auto* group = box.sceneobject() ? box.sceneobject()->GetComponent<engine::CanvasGroup>() : nullptr;
    if (!rect || !group) {
        // The box cannot be animated in, so the flag opens the way out through the background tap.
        _isError = true;
        return;
    }
    LevelRewardItemView* view = box.view();
    auto sequence = engine::Tweens::NewSequence();
    sequence->Append(engine::Tweens::Scale(rect, 1.03f, 0.2f));
    sequence->Append(engine::Tweens::Scale(rect, 0.97f, 0.2f));
    sequence->Append(engine::Tweens::Scale(rect, 1.0f, 0.2f));
    sequence->SetDelay(delay);
    sequence->SetTarget(rect);
    sequence->OnComplete([view] {
        if (!view) return;
        if (view->light_rect) view->light_rect->sceneObject()->SetActive(true);
        if (view->cross_light_rect) view->cross_light_rect->sceneObject()->SetActive(true);
    });
    engine::UiTweens::Fade(group, 1, 0.4f)->SetDelay(delay);
}

void MLevelRewardPanel::OnClickCloseButton() {
    if (!_isError) return;
    if (const auto ui = V::UIModule()) ui->ClosePanel<MLevelRewardPanel>();
}

void MLevelRewardPanel::ClearBoxes() {
    // The drive list entry goes first, then the box; a box that is already destroyed is only taken
    // off the list.
    for (const auto& box : _boxes) {
        RemoveFromDirveList({box}, false, false);
        if (!box->isDestroyed()) box->DoDestroy();
    }
    _boxes.clear();
}

void MLevelRewardPanel::Close(bool direct, bool gcAssetsMemoryWhenClosed) {
    const auto ui = V::UIModule();
    const auto background =
        ui && MPanelSlots::gameBackground ? ui->GetPanel(*MPanelSlots::gameBackground) : nullptr;
    // The home screen comes back only when the game background panel is absent or not open.
    if (ui && !(background && background->isOpened())) ui->OpenPanel(MHomeScreen::PanelType());
    ClearBoxes();
    MPanel::Close(direct, gcAssetsMemoryWhenClosed);
}

}  // namespace Lurix
