// The sprite-atlas pool.
#include "framework/resources/VSpriteAtlasPool.h"

namespace Lurix {

// Caches sprites in two levels, by atlas and then by name, so repeated requests for one name share
// a sprite object. Unloading an atlas moves its cached sprites to a waiting list, and DoUpdate
// takes one entry off its front per call. Both places hold handles, and a null one is skipped when
// the time comes to destroy it.
ENGINE_TYPE_DEFINE(VSpriteAtlasPool, "Lurix.VSpriteAtlasPool")

engine::Sprite* VSpriteAtlasPool::GetSprite(engine::SpriteAtlas* atlas, const std::string& spriteName) {
    if (atlas == nullptr) return nullptr;
    auto& sprites = _atlas2spriteName2SpriteDict[atlas];
    if (const auto it = sprites.find(spriteName); it != sprites.end()) return it->second.get();
    engine::Sprite* sprite = atlas->GetSprite(spriteName);
    // A null result is stored too, so a name the atlas lacks is not asked for again while this
    // atlas stays cached.
    sprites[spriteName] = sprite;
    return sprite;
}

engine::Sprite* VSpriteAtlasPool::GetSprite(const std::string& configPath, const std::string& spriteName) {
    return GetSprite(TryGetAsset<engine::SpriteAtlas>(configPath), spriteName);
}

void VSpriteAtlasPool::UnLoadAsset(const std::string& configPath) {
    if (hasEntry(configPath)) {
        // The atlas pointer is the cache key, so it is fetched before the base class unloads the
        // entry.
        auto* atlas = dynamic_cast<engine::SpriteAtlas*>(entryAsset(configPath));
        const auto it = atlas ? _atlas2spriteName2SpriteDict.find(atlas) : _atlas2spriteName2SpriteDict.end();
        if (it != _atlas2spriteName2SpriteDict.end()) {
            for (const auto& [name, sprite] : it->second) {
                if (sprite) _waitDestroySprites.push_back(sprite);
            }
            _atlas2spriteName2SpriteDict.erase(it);
            if (!_waitDestroySprites.empty()) _doingDestroy = true;
        }
    }
    VNoneInstancePool::UnLoadAsset(configPath);
}

void VSpriteAtlasPool::DoUpdate() {
    if (_doingDestroy) {
        if (_waitDestroySprites.empty()) {
            // Reached on the update after the last entry went, so doingDestroy stays true one
            // update longer than the list has entries.
            _doingDestroy = false;
        } else {
            if (engine::Sprite* sprite = _waitDestroySprites.front().get())
                engine::Object::DestroyImmediate(sprite);
            _waitDestroySprites.erase(_waitDestroySprites.begin());
        }
    }
    VNoneInstancePool::DoUpdate();
}

}  // namespace Lurix
