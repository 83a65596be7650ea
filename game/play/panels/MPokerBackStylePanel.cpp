// The card-back choice.
#include "game/play/panels/MPokerBackStylePanel.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/AssetTypes.h"
#include "framework/core/V.h"
#include "framework/core/VTextCase.h"
#include "framework/core/VTools.h"
#include "framework/resources/VAudioModule.h"
#include "framework/ui/VEventTriggerListener.h"
#include "framework/ui/VUIModule.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MUIModule.h"
#include "game/base/SoundKey.h"
#include "game/base/records/ShellRecords.h"
#include "game/play/panels/MPokerBackStyleItem.h"

namespace Lurix {

// Builds the list of card backs from the archive and lets a tap change the chosen one. Open makes
// one item per archive record, and each item draws its picture through the panel and listens to
// its own button. A tap writes the archive's current back and then has the panel refresh every
// item, so the archive is the one place the choice is kept and the check marks only mirror it.
// Close destroys the items before the panel itself closes.
ENGINE_TYPE_DEFINE(MPokerBackStylePanel, "Lurix.MPokerBackStylePanel")
ENGINE_TYPE_DEFINE(MPokerBackStyleItem, "Lurix.MPokerBackStyleItem")

namespace {

void Play(int32_t sound) {
    if (const auto audio = V::AudioModule()) audio->Play(sound);
}

}  // namespace

void MPokerBackStylePanel::DoStart() {
    MPanel::DoStart();
    PokerBackStyleView* built = GetView<PokerBackStyleView>();
    // Running again with the view already held stops here, so the close button does not get a
    // second handler.
    if (built == nullptr || built == _view.get()) return;
    _view = built;
    if (_view->close_button) {
        _view->close_button->onClick +=
            engine::Delegate<void()>::Bind(this, &MPokerBackStylePanel::OnClickCloseButton);
    }
    if (_view->title_text) {
        _view->title_text->setText(VTextCase::Upper(VTools::GetLanguageText(kTitleText)));
    }
}

std::vector<std::string> MPokerBackStylePanel::PreLoadComponents(const VArgs& args) {
    std::vector<std::string> list = MPanel::PreLoadComponents(args);
    // The item's template joins the base list, as Open builds the items in one go and needs it
    // loaded by then.
    list.push_back(MUIModule::GetUIAssetShortPath(MPokerBackStyleItem::component_name, EUIAsset::Component));
    return list;
}

void MPokerBackStylePanel::Open(bool direct, const VArgs& args) {
    MPanel::Open(direct, args);
    // The widgets are needed below, so a panel whose view is not bound yet binds it now.
    if (!_view) DoStart();
    const auto archive = V::ArchiveModule<MArchiveModule>();
    if (!archive || !_view || !_view->viewport) return;
    if (_view->viewport_grid) {
        _view->viewport_grid->setCellSize(engine::Vector2(220, 300));
        _view->viewport_grid->setSpacing(engine::Vector2(40, 40));
    }
    // Asked first: an empty list receives the default back.
    archive->GetPokerBackStyleCount();
    for (const auto& record : archive->pokerBackStyleDataList()) {
        // Empty records are skipped; the others keep the order of the archive's list, and the
        // record's key becomes the item's style.
        if (!record) continue;
        _poker_back_style_list.push_back(std::make_shared<MPokerBackStyleItem>(
            _view->viewport->sceneObject(), static_cast<EPokerBackStyle>(record->key()), this));
    }
}

void MPokerBackStylePanel::Close(bool direct, bool gcAssetsMemoryWhenClosed) {
    for (const auto& item : _poker_back_style_list) {
        // An item may have been destroyed already by another path; it must not be torn down twice.
        if (item && !item->isDestroyed()) item->DoDestroy();
    }
    // Dropping the pointers comes after the teardown, which has to be asked for explicitly through
    // DoDestroy.
    _poker_back_style_list.clear();
    MPanel::Close(direct, gcAssetsMemoryWhenClosed);
}

void MPokerBackStylePanel::OnClickCloseButton() {
    Play(SoundKey::kButtonClick);
    if (const auto ui = V::UIModule()) ui->ClosePanel<MPokerBackStylePanel>(false);
}

void MPokerBackStylePanel::UpdateAllPokerStatue() {
    // Each item compares itself with the archive again, so the old mark goes off and the new one
    // comes on without passing the choice along.
    for (const auto& item : _poker_back_style_list) item->ChooseHighLight();
}

MPokerBackStyleItem::MPokerBackStyleItem(engine::SceneObject* parent, EPokerBackStyle style,
                                         MPokerBackStylePanel* panel)
    : MPoolUIComponent(component_name, parent), _pokerBackStyle(style), _panel(panel) {
    _view = GetView<PokerBackStyleItemView>();
    if (!_view) return;
    if (_view->bg_image && panel != nullptr) {
        // Sprites are named by the style's number: a style of value 3 asks the panel for the
        // sprite "3". When none is found the picture is cleared, so a pooled view does not keep
        // the one of its last item.
        engine::Sprite* sprite = panel->GetSprite(std::to_string(static_cast<int32_t>(style)));
        _view->bg_image->setSprite(sprite != nullptr ? sprite->uiSprite() : nullptr);
    }
    if (_view->bg_button) {
        // The pooled view goes on to another item: held, so that it comes off at teardown.
        _clickSubscription =
            engine::Subscription(_view->bg_button->weak_from_this().lock(), _view->bg_button->onClick,
                                 engine::Delegate<void()>::Bind(this, &MPokerBackStyleItem::OnClickBgButton));
    }
    ChooseHighLight();
}

void MPokerBackStyleItem::ChooseHighLight() {
    if (!_view || !_view->check_gou_image) return;
    const auto archive = V::ArchiveModule<MArchiveModule>();
    // Set both ways, on and off, since a reused view may come with its mark showing. Without an
    // archive no item is checked.
    _view->check_gou_image->sceneObject()->SetActive(archive &&
                                                     archive->currentPokerBackStyle == _pokerBackStyle);
}

bool MPokerBackStyleItem::checked() const {
    return _view && _view->check_gou_image && _view->check_gou_image->sceneObject()->activeSelf();
}

void MPokerBackStyleItem::OnClickBgButton() {
    Play(SoundKey::kButtonClick);
    if (const auto archive = V::ArchiveModule<MArchiveModule>())
        archive->currentPokerBackStyle = _pokerBackStyle;
    // Must follow the write above: the refresh reads the choice from the archive, and would
    // otherwise mark the old back again.
    if (_panel != nullptr) _panel->UpdateAllPokerStatue();
}

void MPokerBackStyleItem::OnClickDownPerformance(engine::SceneObject* obj) {
    if (obj != nullptr) obj->transform()->setLocalScale(engine::Vector3(0.95f, 0.95f, 1));
}

void MPokerBackStyleItem::OnClickUpPerformance(engine::SceneObject* obj) {
    if (obj != nullptr) obj->transform()->setLocalScale(engine::Vector3::one());
}

void MPokerBackStyleItem::DoDestroy() {
    // Comes off before the base teardown gives up the view, so that a later tap on the reused
    // button cannot reach this item.
    _clickSubscription.Reset();
    MPoolUIComponent::DoDestroy();
}

}  // namespace Lurix
