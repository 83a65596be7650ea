// A new crop or building became available.
#include "game/home/panels/MProductUnlockedPanel.h"

#include <cstdio>

#include "engine/assets/AssetTypes.h"
#include "engine/time/Time.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/core/V.h"
#include "framework/resources/VAudioModule.h"
#include "framework/ui/VUIModule.h"
#include "game/base/MRateModule.h"
#include "game/base/MTools.h"
#include "game/base/MUIModule.h"
#include "game/base/SoundKey.h"
#include "game/base/records/HomeRecords.h"
#include "game/home/MCropModule.h"
#include "game/home/panels/MHomePanel.h"
#include "game/home/tables/BuildingSheetData.h"
#include "game/home/tables/CropsSheetData.h"
#include "game/shell/panels/MDialogTools.h"
#include "game/shell/panels/MNewRatePanel.h"

namespace Lurix {

// Presents one newly available crop or building per opening, taken from the front of the UI
// module's queue. DoStart wires the button and fixed label once, Open pops a record into _data and
// fills the view by its type, and DoUpdate spins the flash while the panel is open. The OK button
// closes the panel and may lead on to the rating panel, for which it still needs _data. Close
// raises the home panel's checkPanelOpen flag.
ENGINE_TYPE_DEFINE(MProductUnlockedPanel, "Lurix.MProductUnlockedPanel")
ENGINE_TYPE_DEFINE(ProductUnlockedView, "Lurix.ProductUnlockedView")
ENGINE_TYPE_DEFINE(ProductsListView, "Lurix.ProductsListView")
ENGINE_TYPE_DEFINE(ProductItemView, "Lurix.ProductItemView")

std::string MProductUnlockedPanel::BonusText(float addition) {
    char number[32];
    // Seven significant digits hide float noise and %g drops trailing zeros: 0.15f times 100 is
    // about 15.000001 as a float, yet it prints as 15.
    std::snprintf(number, sizeof number, "%.7g", static_cast<double>(addition * 100.0f));
    return std::string("<font=\"english\" material=\"english-new\">+") + number +
           "</font><font=\"english\" material=\"english-new\">%</font>";
}

void MProductUnlockedPanel::DoStart() {
    MPanel::DoStart();
    ProductUnlockedView* built = GetView<ProductUnlockedView>();
    // DoStart may run more than once, and a second pass would attach the click handler again. A
    // view that is not there yet leaves _started false, so a later call can still do the work.
    if (built == nullptr || _started) return;
    _started = true;
    _view = built;
    MDialogTools::OnClick(_view->ok_button, this, &MProductUnlockedPanel::OnClickOkButton);
    MDialogTools::SetLabel(_view->ok_text, kOkText);
}

void MProductUnlockedPanel::Open(bool direct, const VArgs& args) {
    MPanel::Open(direct, args);
    if (const auto audio = V::AudioModule()) audio->Play(SoundKey::kProductUnlocked);
    if (_view && _view->bg_image) MTools::NotFrameAppearBG(_view->bg_image.get());
    // The queue belongs to MUIModule, not to the general UI module, hence the cast; another module
    // type counts as having nothing to show.
    const auto ui = std::dynamic_pointer_cast<MUIModule>(V::UIModule());
    // An empty queue keeps what the last opening showed.
    if (!ui || ui->queue.empty() || !_view) return;
    // Copied before the pop, so the record stays alive for OnClickOkButton after leaving the
    // queue.
    _data = ui->queue.front();
    ui->queue.pop_front();
    if (const auto crop = std::dynamic_pointer_cast<MCropDynamicData>(_data)) {
        const auto& row = crop->row();
        // If the row or its sprite is missing, the icon keeps its previous picture.
        if (engine::Sprite* sprite = row ? GetSprite(row->icon) : nullptr)
            _view->icon_image->setSprite(sprite->uiSprite());
        // The coins per harvest as the product list shows them (rounded alike).
        const auto crops = V::Module<MCropModule>();
        const int32_t coins = crops ? crops->GetCropGatherGold(crop->key()) : 0;
        MDialogTools::SetText(_view->coin_text,
                              MTools::CoinArtTestConversion(MTools::CoinTextConversion(coins)));
        MDialogTools::SetLabel(_view->title_text, kCropTitle);
        MDialogTools::SetLabel(_view->second_text, kCropLine);
    } else if (const auto building = std::dynamic_pointer_cast<MBuildingDynamicData>(_data)) {
        const auto& row = building->row();
        if (engine::Sprite* sprite = row ? GetSprite(row->icon) : nullptr)
            _view->icon_image->setSprite(sprite->uiSprite());
        MDialogTools::Show(_view->second_rect, true);
        // A building without a row reads +0%.
        MDialogTools::SetText(_view->coin_text, BonusText(row ? row->addition : 0));
        MDialogTools::SetLabel(_view->title_text, kBuildingTitle);
        MDialogTools::SetLabel(_view->second_text, kBuildingLine);
    }
    MDialogTools::Show(_view->light_image, true);
    // Done after the texts are set, because the size of the rects depends on what was written into
    // them.
    for (auto* rect : {_view->second_rect.get(), _view->coin_rect.get(), _view->content_rect.get()}) {
        if (rect) engine::LayoutGroup::RebuildNow(rect);
    }
}

void MProductUnlockedPanel::DoUpdate() {
    MPanel::DoUpdate();
    if (!isOpened() || !_view || !_view->flash_image) return;
    engine::Transform* flash = _view->flash_image->sceneObject()->transform();
    engine::Vector3 angles = flash->localEulerAngles();
    // Scaling by the frame time keeps the speed independent of the frame rate: 30 degrees a second
    // is half a degree per frame at 60 frames and a full turn in 12 seconds.
    angles.z += kFlashDegreesPerSecond * engine::Time::deltaTime();
    flash->setLocalEulerAngles(angles);
}

void MProductUnlockedPanel::OnClickOkButton() {
    MDialogTools::PlayClick();
    const auto ui = V::UIModule();
    if (!ui) return;
    ui->ClosePanel(this);
    const auto rate = V::Module<MRateModule>();
    // Close leaves _data in place, so it can still be read here. Only a building record reaches
    // the rating test, wrapped as a shared pointer to MBuildingDynamicData, the exact type an
    // any_cast on the other side has to name.
    if (const auto building = std::dynamic_pointer_cast<MBuildingDynamicData>(_data);
        rate && building && rate->CheckPopWithBuilding(std::any(building))) {
        ui->OpenPanel<MNewRatePanel>();
    }
}

void MProductUnlockedPanel::Close(bool direct, bool releaseAtlasWhenClosed) {
    if (_view) MDialogTools::Show(_view->light_image, false);
    // Set on every way of closing, not only through the OK button, so the home panel can go on
    // with its queue.
    MHomePanel::checkPanelOpen = true;
    MPanel::Close(direct, releaseAtlasWhenClosed);
}

}  // namespace Lurix
