// One entry of the language dialog.
#include "game/shell/panels/LanguageItem.h"

#include "engine/assets/AssetTypes.h"
#include "framework/core/V.h"
#include "framework/core/VConfig.h"
#include "framework/core/VLaunchManager.h"
#include "framework/core/VTools.h"
#include "framework/ui/VUIModule.h"
#include "game/shell/panels/LanguageItemView.h"
#include "game/shell/panels/MDialogTools.h"
#include "game/shell/panels/MLanguagePanel.h"

namespace Lurix {

// Fills one entry of the language dialog in the constructor, then waits for a tap on its box. The
// configured language decides both the look of the entry, check mark and box picture, and whether
// a tap does anything. A tap on another language stores the choice and restarts through the
// launcher.
ENGINE_TYPE_DEFINE(LanguageItem, "Lurix.LanguageItem")

LanguageItem::LanguageItem(engine::SceneObject* parent, engine::SystemLanguage language)
    : MPoolUIComponent(kTemplateName, parent), _view(GetView<LanguageItemView>()), _language(language) {
    // Without a view the entry stays blank and unwired, and _clickSubscription stays empty.
    if (!_view) return;
    MDialogTools::SetText(_view->title_text, VTools::GetLanguageText(kNameText, language));
    const auto config = V::GameConfig();
    const bool current = config && config->currentLanguage == language;
    MDialogTools::Show(_view->check_gou_image, current);
    if (current && _view->bg_image) {
        const auto ui = V::UIModule();
        const auto panel = ui ? ui->GetPanel<MLanguagePanel>() : nullptr;
        // The checked picture comes from the open dialog's own sprites; if the panel or sprite is
        // missing, the box keeps its template picture.
        if (engine::Sprite* sprite = panel ? panel->GetSprite(kCheckedSprite) : nullptr) {
            _view->bg_image->setSprite(sprite->uiSprite());
        }
    }
    _clickSubscription = MDialogTools::HeldClick(_view->bg_button, this, &LanguageItem::OnClickBgButton);
}

LanguageItemView* LanguageItem::itemView() const {
    return _view.get();
}

void LanguageItem::OnClickBgButton() {
    MDialogTools::PlayClick();
    const auto config = V::GameConfig();
    // Tapping the current language only plays the click; it causes no restart.
    if (!config || config->currentLanguage == _language) return;
    config->ChangeLanguage(_language);
    // The restart comes after the language change, so that the game logic starts again in the new
    // language.
    if (VLaunchManager* launcher = VLaunchManager::instance()) launcher->ReStart(true);
}

void LanguageItem::OnClickDownPerformance(engine::SceneObject* object) {
    if (object != nullptr && object->rectTransform() != nullptr) {
        object->rectTransform()->setLocalScale({0.95f, 0.95f, 0.95f});
    }
}

void LanguageItem::OnClickUpPerformance(engine::SceneObject* object) {
    if (object != nullptr && object->rectTransform() != nullptr)
        object->rectTransform()->setLocalScale({1, 1, 1});
}

void LanguageItem::DoDestroy() {
    // The handler comes off the button before the base class tears the entry down.
    _clickSubscription.Reset();
    MPoolUIComponent::DoDestroy();
}

}  // namespace Lurix
