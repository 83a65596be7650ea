// Opened bundles and their main assets.
#include "engine/assets/Bundle.h"

#include <array>
#include <utility>

#include "engine/assets/AssetTypes.h"
#include "engine/assets/BundleManifest.h"
#include "engine/assets/BundleNames.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/Log.h"
#include "engine/object/Objects.h"
#include "engine/scene/Scenes.h"

namespace engine {
namespace {

// Turns zip entries into a bundle, and the bundle's payload into one engine object. Open reads the
// archive, and FromEntries checks the description and takes the payload. LoadAsset then builds the
// object on first demand and remembers it by handle, while scene bundles go through LoadScene
// instead. The payload stays in memory until Unload, so an object destroyed in the meantime can be
// built again. Unload ends both ways of loading and decides whether the built object goes too.
int32_t openBundles = 0;

// Read in both directions, so the text MakeEntries writes is the text FromEntries understands. A
// new kind needs a row here and a larger array size; without a row it is written as unknown, and
// its bundle loads nothing.
constexpr std::array<std::pair<BundleKind, const char*>, 13> kKindNames = {{
    {BundleKind::Unknown, "unknown"},
    {BundleKind::Template, "template"},
    {BundleKind::Scene, "scene"},
    {BundleKind::Table, "table"},
    {BundleKind::Data, "data"},
    {BundleKind::Texture, "texture"},
    {BundleKind::AudioClip, "audio"},
    {BundleKind::Font, "font"},
    {BundleKind::VideoClip, "video"},
    {BundleKind::AnimatorController, "controller"},
    {BundleKind::Shader, "shader"},
    {BundleKind::SpriteAtlas, "spriteatlas"},
    {BundleKind::Manifest, "manifest"},
}};

std::string Text(const std::vector<uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace

const char* BundleKindName(BundleKind kind) {
    for (const auto& [k, name] : kKindNames) {
        if (k == kind) return name;
    }
    return "unknown";
}

BundleKind BundleKindFromName(std::string_view name) {
    for (const auto& [k, n] : kKindNames) {
        if (name == n) return k;
    }
    return BundleKind::Unknown;
}

BundleKind BundleKindForName(std::string_view bundleName) {
    const std::string ext = BundleExtension(bundleName);
    if (ext == ".prefab") return BundleKind::Template;
    if (ext == ".scene") return BundleKind::Scene;
    if (ext == ".asset") {
        // Both slashes have to match: data/xlsxassets/item.asset is a Table, while
        // xlsxassets/item.asset, with nothing before the folder, is Data.
        return bundleName.find("/xlsxassets/") != std::string_view::npos ? BundleKind::Table
                                                                         : BundleKind::Data;
    }
    if (ext == ".shadervariants" || ext == ".json") return BundleKind::Data;
    if (ext == ".png" || ext == ".jpg") return BundleKind::Texture;
    if (ext == ".wav" || ext == ".ogg") return BundleKind::AudioClip;
    if (ext == ".ttf" || ext == ".otf") return BundleKind::Font;
    if (ext == ".mp4" || ext == ".webm") return BundleKind::VideoClip;
    if (ext == ".controller") return BundleKind::AnimatorController;
    if (ext == ".shader") return BundleKind::Shader;
    if (ext == ".spriteatlas") return BundleKind::SpriteAtlas;
    return BundleKind::Unknown;
}

std::shared_ptr<Bundle> Bundle::Open(const std::string& path, std::string* error, const ZipLimits& limits) {
    auto entries = ZipArchive::ReadAll(path, error, limits);
    if (!entries) return nullptr;
    return FromEntries(std::move(*entries), error);
}

std::shared_ptr<Bundle> Bundle::FromEntries(ZipArchive::Entries entries, std::string* error) {
    auto fail = [error](const char* why) -> std::shared_ptr<Bundle> {
        if (error) *error = why;
        return nullptr;
    };
    const auto info = entries.find(kInfoEntry);
    const auto asset = entries.find(kAssetEntry);
    if (info == entries.end() || asset == entries.end()) return fail("not a bundle: entries missing");
    // With exceptions off, bad text parses to a discarded value. That is no object, so the check
    // below refuses it.
    const Json json = Json::parse(Text(info->second), nullptr, false);
    if (!json.is_object() || !json.contains("name") || !json["name"].is_string() || !json.contains("asset") ||
        !json["asset"].is_string() || !json.contains("kind") || !json["kind"].is_string()) {
        return fail("not a bundle: bad bundle.json");
    }
    std::shared_ptr<Bundle> bundle(new Bundle());
    bundle->bundleName_ = json["name"].get<std::string>();
    bundle->assetName_ = json["asset"].get<std::string>();
    // An unlisted kind is not refused here: it becomes Unknown, for which LoadAsset gives null.
    bundle->kind_ = BundleKindFromName(json["kind"].get<std::string>());
    bundle->payload_ = std::move(asset->second);
    // The texture entry is optional, and Build uses it just for a sprite atlas.
    if (const auto texture = entries.find(kTextureEntry); texture != entries.end()) {
        bundle->texture_ = std::move(texture->second);
    }
    // Only the manifest bundle, named like its folder, may have a name without a folder.
    if (bundle->kind_ != BundleKind::Manifest && !CheckBundleName(bundle->bundleName_).empty()) {
        return fail("not a bundle: bad bundle name");
    }
    ++openBundles;
    return bundle;
}

// Packs what FromEntries unpacks, without a texture entry. The name is not checked here, so a bad
// one shows up when the entries are read back.
ZipArchive::Entries Bundle::MakeEntries(const std::string& bundleName, const std::string& assetName,
                                        BundleKind kind, std::vector<uint8_t> payload) {
    const std::string info =
        Json{{"name", bundleName}, {"asset", assetName}, {"kind", BundleKindName(kind)}}.dump();
    ZipArchive::Entries entries;
    entries[kInfoEntry] = std::vector<uint8_t>(info.begin(), info.end());
    entries[kAssetEntry] = std::move(payload);
    return entries;
}

Bundle::~Bundle() {
    // For an unloaded bundle, Unload has already lowered the count.
    if (!unloaded_) --openBundles;
}

int32_t Bundle::openCount() {
    return openBundles;
}

Object* Bundle::LoadAsset(std::string_view name) {
    if (unloaded_ || name != assetName_ || kind_ == BundleKind::Scene) return nullptr;
    // The handle is empty before the first build and after a failed one, and reads null once the
    // object is destroyed; Build then runs again. Otherwise callers share one object.
    if (Object* loaded = loaded_.get()) return loaded;
    Object* built = Build();
    loaded_ = Handle<Object>(built);
    return built;
}

Object* Bundle::Build() {
    const std::string context = "bundle " + bundleName_;
    auto parseJson = [&]() -> Json {
        Json json = Json::parse(Text(payload_), nullptr, false);
        // Logged here, with the bundle's name, so that the cases below can simply return null.
        if (json.is_discarded()) Log::Error("Asset is no valid JSON", context);
        return json;
    };
    switch (kind_) {
        case BundleKind::Template: {
            const Json json = parseJson();
            if (json.is_discarded()) return nullptr;
            auto built = TemplateBuilder::BuildDetached(json, bundleName_);
            // The root belongs to this detached scene, so the bundle holds on to the scene to keep
            // the template alive. A rebuild replaces the scene held before.
            keepAlive_ = built.scene;
            return built.root;
        }
        case BundleKind::Table:
        case BundleKind::Data:
        case BundleKind::AnimatorController: {
            Json json = parseJson();
            if (json.is_discarded()) return nullptr;
            // The casts give the three branches one common type, which the conditional operator
            // needs.
            JsonAsset* asset =
                kind_ == BundleKind::Table ? static_cast<JsonAsset*>(Asset::Create<TableAsset>(assetName_))
                : kind_ == BundleKind::Data
                    ? static_cast<JsonAsset*>(Asset::Create<DataAsset>(assetName_))
                    : static_cast<JsonAsset*>(Asset::Create<AnimatorControllerAsset>(assetName_));
            asset->setJson(std::move(json));
            return asset;
        }
        case BundleKind::Texture:
        case BundleKind::AudioClip:
        case BundleKind::Font:
        case BundleKind::VideoClip: {
            BinaryAsset* asset = nullptr;
            if (kind_ == BundleKind::Texture) asset = Asset::Create<Texture>(assetName_);
            if (kind_ == BundleKind::AudioClip) asset = Asset::Create<AudioClip>(assetName_);
            if (kind_ == BundleKind::Font) asset = Asset::Create<Font>(assetName_);
            if (kind_ == BundleKind::VideoClip) asset = Asset::Create<VideoClip>(assetName_);
            // Copied, not moved, so that the payload is still there for a later rebuild.
            asset->setBytes(payload_);
            return asset;
        }
        case BundleKind::Shader: {
            Shader* shader = Asset::Create<Shader>(assetName_);
            shader->SetSource(Text(payload_));
            return shader;
        }
        case BundleKind::SpriteAtlas: {
            const Json json = parseJson();
            if (json.is_discarded()) return nullptr;
            SpriteAtlas* atlas = Asset::Create<SpriteAtlas>(assetName_);
            atlas->SetFrames(json);
            atlas->setTextureBytes(texture_);
            return atlas;
        }
        case BundleKind::Manifest: {
            const Json json = parseJson();
            if (json.is_discarded()) return nullptr;
            auto* manifest = Asset::Create<BundleManifest>(assetName_);
            std::string error;
            if (!manifest->Read(json, &error)) {
                Log::Error("Manifest refused: " + error, context);
                // Create has already put the manifest in the registry, so a refused one must be
                // destroyed or it would stay live.
                Object::DestroyImmediate(manifest);
                return nullptr;
            }
            return manifest;
        }
        // Scenes are built by LoadScene; LoadAsset turns them away before this point.
        case BundleKind::Scene:
        case BundleKind::Unknown:
            break;
    }
    return nullptr;
}

Scene* Bundle::LoadScene(std::string_view name) {
    if (unloaded_ || kind_ != BundleKind::Scene || name != assetName_) return nullptr;
    const Json json = Json::parse(Text(payload_), nullptr, false);
    if (json.is_discarded()) {
        Log::Error("Scene is no valid JSON", "bundle " + bundleName_);
        return nullptr;
    }
    // The text is parsed before this call, so invalid JSON returns without touching the open
    // scenes.
    Scene* scene = ReplaceScenes(assetName_);
    if (scene == nullptr) return nullptr;
    return TemplateBuilder::BuildInto(*scene, json) ? scene : nullptr;
}

void Bundle::Unload(bool unloadAllLoadedObjects) {
    // Makes a second call do nothing; without it the count would drop twice.
    if (unloaded_) return;
    unloaded_ = true;
    --openBundles;
    payload_.clear();
    texture_.clear();
    if (unloadAllLoadedObjects) {
        if (Object* loaded = loaded_.get()) Object::DestroyImmediate(loaded);
    } else {
        // The built object stays usable: the registry owns the assets, and a template's scene is
        // handed to the orphans. For other kinds the pointer is null, which KeepOrphan ignores.
        Asset::KeepOrphan(std::move(keepAlive_));
    }
    // Comes after the branch above, so that a template's root is destroyed while its scene is
    // still held.
    keepAlive_.reset();
    loaded_.reset();
}

}  // namespace engine
