// A scene loader for a level played in a scene of its own: before the scene it loads the current
// level's layout, after it pre-creates that layout's card views and the level's panels. No scene
// switch of the game uses it, since levels are played over the home scene.
#pragma once

#include <memory>
#include <string>

#include "framework/resources/VSceneLoader.h"

namespace Lurix {

class LayoutSheetData;

class MGamingLoader : public VSceneLoader {
    ENGINE_TYPE(MGamingLoader, VSceneLoader)

    // The layout is the first of the current level's list.
    explicit MGamingLoader(std::string sceneBundlePath);

    const std::string& layoutDataPath() const { return _layoutDataPath; }
    const std::shared_ptr<LayoutSheetData>& layoutData() const { return _layoutData; }

    void PreLoad() override;
    void PostLoad() override;
    void DoDestroy() override;

  private:
    std::string _layoutDataPath;
    std::shared_ptr<LayoutSheetData> _layoutData;
};

}  // namespace Lurix
