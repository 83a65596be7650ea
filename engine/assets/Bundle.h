// An opened bundle file: one main asset, named by the bundle name's file name without its
// extension. The file is a zip with two entries, "bundle.json" ({"name", "asset", "kind"}) and
// "asset" (the payload). Loading gives the same object again while it lives; unloading closes
// the bundle and destroys what was taken from it, or leaves those objects alive.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/ZipArchive.h"
#include "engine/object/Handle.h"

namespace engine {

class Object;
class Scene;

enum class BundleKind : uint8_t {
    Unknown,
    Template,
    Scene,
    Table,
    Data,
    Texture,
    AudioClip,
    Font,
    VideoClip,
    AnimatorController,
    Shader,
    SpriteAtlas,
    Manifest,
};

const char* BundleKindName(BundleKind kind);
BundleKind BundleKindFromName(std::string_view name);
// The kind a content file becomes, by its bundle name: ".prefab" templates, ".scene" scenes,
// ".asset" under xlsxassets/ tables and elsewhere data assets, ".png" textures, and so on.
BundleKind BundleKindForName(std::string_view bundleName);

class Bundle {
  public:
    static constexpr const char* kInfoEntry = "bundle.json";
    static constexpr const char* kAssetEntry = "asset";
    // A sprite atlas's sheet, as the PNG bytes.
    static constexpr const char* kTextureEntry = "texture";

    // Null (with the reason in error) for a file that is no bundle.
    static std::shared_ptr<Bundle> Open(const std::string& path, std::string* error = nullptr,
                                        const ZipLimits& limits = {});
    static std::shared_ptr<Bundle> FromEntries(ZipArchive::Entries entries, std::string* error = nullptr);
    // The entries of a bundle file, as the packer writes them.
    static ZipArchive::Entries MakeEntries(const std::string& bundleName, const std::string& assetName,
                                           BundleKind kind, std::vector<uint8_t> payload);

    ~Bundle();
    Bundle(const Bundle&) = delete;
    Bundle& operator=(const Bundle&) = delete;

    const std::string& bundleName() const { return bundleName_; }
    const std::string& mainAssetName() const { return assetName_; }
    BundleKind kind() const { return kind_; }
    bool isStreamedSceneBundle() const { return kind_ == BundleKind::Scene; }
    bool isUnloaded() const { return unloaded_; }

    // The asset of that name (the main asset's), or null: another name, a scene bundle, a payload
    // that does not parse (logged), or an unloaded bundle.
    Object* LoadAsset(std::string_view name);
    // Builds the scene of that name in place of all open scenes and makes it active; null when
    // this is no scene bundle of that name, or the scene does not build.
    Scene* LoadScene(std::string_view name);
    // Closes the bundle; with unloadAllLoadedObjects what was loaded from it is destroyed now.
    void Unload(bool unloadAllLoadedObjects);

    // Bundles open now, for tests and the debug panel.
    static int32_t openCount();

  private:
    Bundle() = default;
    Object* Build();

    std::string bundleName_;
    std::string assetName_;
    BundleKind kind_ = BundleKind::Unknown;
    std::vector<uint8_t> payload_;
    std::vector<uint8_t> texture_;
    Handle<Object> loaded_;
    // The detached scene a template was built in.
    std::shared_ptr<void> keepAlive_;
    bool unloaded_ = false;
};

}  // namespace engine
