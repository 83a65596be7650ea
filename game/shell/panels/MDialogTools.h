// What the general dialogs share: the click sound, labels from the text table, showing and
// hiding widgets, wiring buttons, and handing the screen back to the home panel when they close.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Subscription.h"
#include "engine/object/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/shell/panels/PanelTools.h"

namespace Lurix {

class MDialogTools {
  public:
    // SoundKey::kButtonClick: every dialog button plays it before its action.
    static void PlayClick();
    // The label shows the text of the key in the current language; a missing label is skipped.
    static void SetLabel(const engine::Handle<engine::Text>& label, int32_t key);
    static void SetText(const engine::Handle<engine::Text>& label, const std::string& text);
    template <class T>
    static void Show(const engine::Handle<T>& widget, bool shown) {
        PanelTools::Show(widget, shown);
    }
    template <class T, class Owner>
    static void OnClick(const engine::Handle<engine::Button>& button, Owner* owner, void (T::*method)()) {
        if (button) button->onClick += engine::Delegate<void()>::Bind(static_cast<T*>(owner), method);
    }
    // The same, held: the handler comes off when the subscription is dropped or reset, as a pooled
    // item's must when its button goes on to the next item. Empty for a missing button.
    template <class T, class Owner>
    static engine::Subscription HeldClick(const engine::Handle<engine::Button>& button, Owner* owner,
                                          void (T::*method)()) {
        if (!button) return {};
        return engine::Subscription(button->weak_from_this().lock(), button->onClick,
                                    engine::Delegate<void()>::Bind(static_cast<T*>(owner), method));
    }

    // A load runs: the game machine's trunk state is a loading state.
    static bool InLoading();
    // The current scene is the home scene.
    static bool InHomeScene();
    // Opens the home panel; requeue makes its pop-up queue run again once it is open.
    static void OpenHome(bool requeue);
    // Closes the home panel (animated) while a dialog stands in for it.
    static void CloseHome();
};

}  // namespace Lurix
