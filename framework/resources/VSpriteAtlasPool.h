// The sprite-atlas pool: atlases by short path and the sprites asked of each, cached per atlas
// and name; an unloaded atlas's sprites are destroyed one per frame.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "framework/resources/VNoneInstancePool.h"

namespace Lurix {

class VSpriteAtlasPool : public VNoneInstancePool {
    ENGINE_TYPE(VSpriteAtlasPool, VNoneInstancePool)
    VSpriteAtlasPool() : VNoneInstancePool("SpriteAtlas") {}

    void DoUpdate() override;

    engine::Sprite* GetSprite(engine::SpriteAtlas* atlas, const std::string& spriteName);
    engine::Sprite* GetSprite(const std::string& configPath, const std::string& spriteName);

    bool doingDestroy() const { return _doingDestroy; }
    size_t waitDestroyCount() const { return _waitDestroySprites.size(); }

  protected:
    void UnLoadAsset(const std::string& configPath) override;
    using VNoneInstancePool::UnLoadAsset;

  private:
    std::map<const engine::SpriteAtlas*, std::map<std::string, engine::Handle<engine::Sprite>>>
        _atlas2spriteName2SpriteDict;
    bool _doingDestroy = false;
    std::vector<engine::Handle<engine::Sprite>> _waitDestroySprites;
};

}  // namespace Lurix
