// The base of every loaded asset (tables, textures, clips, atlases, manifests, data assets),
// and the registry that owns live assets: an asset stays alive until it is destroyed, whether
// or not the bundle it came from is still open. Templates are scene objects, not assets.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/object/Object.h"

namespace engine {

class Asset : public Object {
    ENGINE_TYPE(Asset, Object)

    // A new asset of type T, owned by the registry until it is destroyed.
    template <class T, class... Args>
    static T* Create(std::string name, Args&&... args) {
        auto asset = std::make_shared<T>(std::forward<Args>(args)...);
        asset->setName(std::move(name));
        T* raw = asset.get();
        Adopt(std::move(asset));
        return raw;
    }

    // Live assets of every type, for tests and the debug panel.
    static size_t liveCount();
    static std::vector<Asset*> LiveAssets();
    // Objects (detached template scenes) kept alive after the bundle that made them unloaded
    // without its assets; released by ReleaseOrphans once nothing is left in them.
    static void KeepOrphan(std::shared_ptr<void> keepAlive);
    static void ReleaseOrphans();
    // Lets go of what nothing references any more: orphaned template scenes and destroyed assets
    // of earlier frames. Live assets stay until destroyed: an asset taken from
    // a bundle belongs to whoever took it. Returns how many holders were released.
    static size_t UnloadUnused();

  protected:
    Asset() = default;
    // Asset-specific teardown; runs once, before the asset reads as destroyed.
    virtual void OnDestroy() {}
    void DestroyNow() override;

  private:
    static void Adopt(std::shared_ptr<Asset> asset);
};

}  // namespace engine
