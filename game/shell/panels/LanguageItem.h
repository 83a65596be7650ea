// One language of the language dialog, named in its own language; the current one is checked.
// Tapping another language stores it and restarts the game logic in it.
#pragma once

#include "engine/core/Subscription.h"
#include "engine/object/Handle.h"
#include "engine/platform/SystemLanguage.h"
#include "game/base/MPoolUIComponent.h"

namespace engine {
class SceneObject;
}

namespace Lurix {

class LanguageItemView;

class LanguageItem : public MPoolUIComponent {
    ENGINE_TYPE(LanguageItem, MPoolUIComponent)

    static constexpr const char* kTemplateName = "language_item";
    // The name of a language in that language.
    static constexpr int32_t kNameText = 100101;
    static constexpr const char* kCheckedSprite = "img_language_check_box";

    LanguageItem(engine::SceneObject* parent, engine::SystemLanguage language);

    engine::SystemLanguage language() const { return _language; }
    LanguageItemView* itemView() const;

    void OnClickBgButton();
    // Press feedback; nothing binds them.
    void OnClickDownPerformance(engine::SceneObject* object);
    void OnClickUpPerformance(engine::SceneObject* object);
    void DoDestroy() override;

  private:
    engine::Handle<LanguageItemView> _view;
    engine::SystemLanguage _language;
    engine::Subscription _clickSubscription;
};

}  // namespace Lurix
