// A UI component whose object is a copy taken from the component pool and given back when the
// component is destroyed. The template must already be loaded in the component pool (a panel
// lists it among its components to load).
#pragma once

#include <string>
#include <vector>

#include "framework/resources/VSpriteAtlasCollector.h"
#include "framework/ui/VUIComponent.h"

namespace Lurix {

class VPoolUIComponent : public VUIComponent {
    ENGINE_TYPE(VPoolUIComponent, VUIComponent)

    VPoolUIComponent(const std::string& templatePath, engine::SceneObject* parent);

    const std::string& templatePath() const { return _templatePath; }
    // Answer true to have the copy destroyed instead of parked for reuse.
    virtual bool destroyInstance() const { return false; }

    // Re-binds sprites from an atlas that was loaded after the component was built.
    void RecoverSprites(engine::SpriteAtlas* atlas);

    void DoDestroy() override;

  private:
    std::string _templatePath;
    bool _fromPool = false;
    // Every sprite-atlas collector of the copy, inactive ones included.
    std::vector<engine::Handle<VSpriteAtlasCollector>> _spriteAtlasCollectors;
};

}  // namespace Lurix
