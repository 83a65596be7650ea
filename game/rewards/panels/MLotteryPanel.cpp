// The lottery wheel's screen.
#include "game/rewards/panels/MLotteryPanel.h"

#include "engine/object/SceneObject.h"
#include "framework/core/V.h"
#include "framework/resources/VAudioModule.h"
#include "framework/resources/VLoadingState.h"
#include "framework/ui/VUIModule.h"
#include "game/base/MHomeScreen.h"
#include "game/base/MUIModule.h"
#include "game/base/SoundKey.h"
#include "game/rewards/panels/MLotteryTurnTable.h"

namespace Lurix {

// Swaps the home screen for the wheel and hands the spinning to an MLotteryTurnTable that lives
// from Open to Close. The wheel holds a raw pointer back to this panel, for sprites, the close
// click and the fireworks, so Close destroys it before the panel itself is closed. IsMoving only
// passes on the wheel's own flag and is false without a wheel.
ENGINE_TYPE_DEFINE(LotteryView, "Lurix.LotteryView")
ENGINE_TYPE_DEFINE(MLotteryPanel, "Lurix.MLotteryPanel")

void LotteryView::BindFields() {
    VView::BindFields();
    VIEW_FIELDS(bg_image, bg_button, lottery_box_rect, turn_tabel_parent_rect, effect_yanhua_rect);
}

bool MLotteryPanel::IsMoving() const {
    return _lotteryTurnTable && _lotteryTurnTable->IsMoving();
}

std::vector<std::string> MLotteryPanel::PreLoadComponents(const VArgs& args) {
    std::vector<std::string> list = MPanel::PreLoadComponents(args);
    list.push_back(MUIModule::GetUIAssetShortPath(MLotteryTurnTable::kTemplateName, EUIAsset::Component));
    return list;
}

void MLotteryPanel::DoStart() {
    MPanel::DoStart();
    if (LotteryView* built = GetView<LotteryView>()) _view = built;
}

void MLotteryPanel::Open(bool direct, const VArgs& args) {
    MPanel::Open(direct, args);
    // Binds the view again if it is there, because the wheel below needs the view's parent rect.
    DoStart();
    if (const auto ui = V::UIModule()) ui->ClosePanel(MHomeScreen::PanelType());
    hideFireEffect();
    // A wheel that is still held is kept, so opening twice does not stack a second one.
    if (!_view || !_view->turn_tabel_parent_rect || _lotteryTurnTable) return;
    _lotteryTurnTable =
        std::make_shared<MLotteryTurnTable>(_view->turn_tabel_parent_rect->sceneObject(), this);
    AddToDirveList(_lotteryTurnTable);
}

void MLotteryPanel::Close(bool direct, bool gcAssetsMemoryWhenClosed) {
    const auto machine = V::GameMachine();
    const bool loading =
        machine && std::dynamic_pointer_cast<VLoadingState>(machine->trunkState()) != nullptr;
    // While the trunk state is a loading state, the home screen is not brought back.
    if (!loading) {
        if (const auto ui = V::UIModule()) ui->OpenPanel(MHomeScreen::PanelType());
    }
    if (_lotteryTurnTable) {
        // Moving the pointer out first makes turnTable() null and IsMoving() false during the
        // teardown; the local pointer keeps the wheel alive until DoDestroy has returned.
        const std::shared_ptr<MLotteryTurnTable> wheel = std::move(_lotteryTurnTable);
        RemoveFromDirveList({wheel}, false, false);
        if (!wheel->isDestroyed()) wheel->DoDestroy();
    }
    hideFireEffect();
    MPanel::Close(direct, gcAssetsMemoryWhenClosed);
}

void MLotteryPanel::OnClickCloseButton() {
    if (const auto audio = V::AudioModule()) audio->Play(SoundKey::kButtonClick);
    if (const auto ui = V::UIModule()) ui->ClosePanel<MLotteryPanel>();
}

void MLotteryPanel::playFireEffect() {
    if (_view && _view->effect_yanhua_rect) _view->effect_yanhua_rect->sceneObject()->SetActive(true);
}

void MLotteryPanel::hideFireEffect() {
    if (_view && _view->effect_yanhua_rect) _view->effect_yanhua_rect->sceneObject()->SetActive(false);
}

}  // namespace Lurix
