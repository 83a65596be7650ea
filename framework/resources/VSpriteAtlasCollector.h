// Re-binds the sprites of a template's widgets from an atlas loaded after the template: the
// template records, for each sprite renderer, image, button and toggle, the sprite names it uses.
#pragma once

#include <string>
#include <vector>

#include "engine/object/Objects.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/ui/UI.h"

namespace engine {
class SpriteAtlas;
}

namespace Lurix {

class VSpriteAtlasCollector : public engine::Component {
    ENGINE_TYPE(VSpriteAtlasCollector, engine::Component)

    // The atlases the recorded sprites come from.
    std::vector<std::string> spriteAtlas;
    bool includeChildren = true;
    std::vector<engine::Handle<engine::SpriteRenderer>> spRenderers;
    std::vector<std::string> spriteRendererSpriteNames;
    std::vector<engine::Handle<engine::Image>> images;
    std::vector<std::string> imageSpriteNames;
    // Particle renderers draw each particle with their sprite (plain squares without one).
    std::vector<engine::Handle<engine::ParticleSystemRenderer>> particleRenderers;
    std::vector<std::string> particleRendererSpriteNames;
    // Three names per button and toggle: highlighted, pressed, disabled.
    std::vector<engine::Handle<engine::Button>> buttons;
    std::vector<std::string> buttonSpriteNames;
    std::vector<engine::Handle<engine::Toggle>> toggles;
    std::vector<std::string> toggleSpriteNames;

    // Gives every recorded widget its sprites from the atlas; a name the atlas lacks keeps the
    // widget's sprite (renderers and images) or leaves that state empty (buttons and toggles).
    void RecoverSprites(engine::SpriteAtlas* atlas);

  protected:
    void CloneInto(engine::Component& copy, const engine::CloneMap& map) const override;
};

}  // namespace Lurix
