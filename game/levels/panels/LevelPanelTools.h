// Small steps the level screens share: showing a widget, writing a label, the button sound and
// the slow blink of a "tap to continue" line.
#pragma once

#include <cstdint>
#include <string>

#include "engine/object/Handle.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/base/records/LevelRecords.h"
#include "game/shell/panels/PanelTools.h"

namespace Lurix {

class VPanel;

class LevelPanelTools {
  public:
    template <class W>
    static void Show(const engine::Handle<W>& widget, bool on) {
        PanelTools::Show(widget, on);
    }
    static void SetText(const engine::Handle<engine::Text>& label, const std::string& text) {
        PanelTools::SetText(label, text);
    }
    // The text of a Text-table row into the label.
    static void SetLanguageText(const engine::Handle<engine::Text>& label, int32_t key);
    static void PlayClick();
    // The image shows the sprite of that name from the panel's atlases; without it, nothing.
    static void SetSprite(engine::Image* image, const VPanel* panel, const std::string& name);
    // On every period-th frame the line fades for a second to shown (fadeIn) or hidden; fadeIn
    // flips when the fade ends.
    // The tutorial's design event of the second or the third level, when the player is there.
    static void DesignAtLevel(int32_t atLevel2, int32_t atLevel3);
    // Off the Festival or Monthly ladder's level: the level's panels close, idle pools and
    // bundles are released, and that ladder's panel opens.
    static void BackToEventPanel(ELevel ladder);
    static void Blink(const engine::Handle<engine::Text>& line, bool& fadeIn, int32_t period);
    // Shows or hides an effect; shown, its particle systems start over, so each showing plays
    // the whole effect.
    static void ShowEffect(const engine::Handle<engine::SceneObject>& effect, bool on);
};

}  // namespace Lurix
