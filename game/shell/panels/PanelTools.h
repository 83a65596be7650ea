// Small steps every panel takes: the game's archive, a widget shown or hidden, a sound played.
// One copy here, so a panel file holds only its own work.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Handle.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Text.h"
#include "framework/core/V.h"
#include "framework/resources/VAudioModule.h"
#include "game/base/MArchiveModule.h"

namespace Lurix::PanelTools {

inline std::shared_ptr<MArchiveModule> Archive() {
    return V::ArchiveModule<MArchiveModule>();
}

// A widget that is gone, or not in a scene, stays as it is.
inline void Show(const engine::Component* widget, bool on) {
    if (widget != nullptr && widget->sceneObject() != nullptr) widget->sceneObject()->SetActive(on);
}
template <class W>
void Show(const engine::Handle<W>& widget, bool on) {
    if (widget) Show(widget.get(), on);
}

inline void SetText(const engine::Handle<engine::Text>& label, const std::string& text) {
    if (label) label->setText(text);
}

// Without the audio module (a headless test) the sound is skipped: nothing else depends on it.
inline void Play(int32_t sound) {
    if (const auto audio = V::AudioModule()) audio->Play(sound);
}

}  // namespace Lurix::PanelTools
