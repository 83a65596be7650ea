// The framework's scene, material, mail and file helpers.
#include <filesystem>
#include <system_error>

#include "engine/assets/Material.h"
#include "engine/net/UriEscape.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/platform/Application.h"
#include "engine/ui/SpriteRenderer.h"
#include "framework/core/V.h"
#include "framework/core/VTools.h"

namespace fs = std::filesystem;

namespace Lurix {

namespace {

// Stateless helpers that act on engine objects and on the file system. The folder and file helpers
// turn their text into paths through PathOf and pass a std::error_code along, and CopyDirectory
// recurses over the folders while leaving the files of each level to CopyFile. GetBounds moves its
// transform for the measurement and puts it back before it returns. The others walk a hierarchy,
// set up a material or open a URL.
fs::path PathOf(const std::string& text) {
    std::string normal = text;
    for (char& c : normal) {
        // Outside Windows a backslash is an ordinary character of a file name, so "a\b" would
        // otherwise be one name instead of a folder and its child.
        if (c == '\\') c = '/';
    }
    return fs::path(normal);
}

// The box is centred on the renderer's position and ignores its rotation. Without a sprite, or
// with no positive pixelsPerUnit, it has no size but still counts as a point.
engine::Bounds SpriteBounds(const engine::SpriteRenderer& renderer) {
    const engine::Transform* tf = renderer.sceneObject()->transform();
    engine::Vector3 size;
    if (const auto& sprite = renderer.sprite(); sprite && sprite->pixelsPerUnit > 0) {
        const engine::Vector3 scale = tf->lossyScale();
        // Pixels to units, then scaled: 200 pixels at 100 per unit with a scale of -1.5 are 3
        // units. The absolute value keeps a mirrored sprite from giving a negative size.
        size = {sprite->rect.width / sprite->pixelsPerUnit * std::abs(scale.x),
                sprite->rect.height / sprite->pixelsPerUnit * std::abs(scale.y), 0};
    }
    return {tf->position(), size};
}

}  // namespace

void VTools::SetLayer(engine::SceneObject* o, int32_t layer, bool recurrence) {
    if (!o) return;
    if (recurrence) {
        o->SetLayerRecursively(layer);
    } else {
        o->setLayer(layer);
    }
}

engine::Bounds VTools::GetBounds(engine::Transform* parent) {
    if (!parent) return {};
    const engine::Vector3 position = parent->position();
    const engine::Quaternion rotation = parent->rotation();
    const engine::Vector3 scale = parent->localScale();
    // From here until the values are set back, the children's positions and lossyScale come out
    // relative to an unrotated, unscaled parent at the origin.
    parent->setPosition(engine::Vector3::zero());
    parent->setRotation(engine::Quaternion::identity());
    parent->setLocalScale(engine::Vector3::one());

    const auto renderers = parent->sceneObject()->GetComponentsInChildren<engine::SpriteRenderer>(false);
    engine::Bounds bounds;
    if (!renderers.empty()) {
        engine::Vector3 center;
        for (const auto* renderer : renderers) center += SpriteBounds(*renderer).center;
        // Starting at the average centre keeps the world origin out of the box. Sprites 2 wide at
        // x 4 and 8 start it at 6, and it grows to 3..9. The average lies between the centres, so
        // it never widens the result.
        bounds = {center / static_cast<float>(renderers.size()), engine::Vector3::zero()};
        for (const auto* renderer : renderers) bounds.Encapsulate(SpriteBounds(*renderer));
        // Only the centre moves back; the size stays the one measured at unit scale.
        bounds.center += position;
    }

    parent->setPosition(position);
    parent->setRotation(rotation);
    parent->setLocalScale(scale);
    return bounds;
}

void VTools::GotoEmail(const std::string& addressee, const std::string& title, const std::string& body) {
    // Unescaped, an "&" in the title would end the subject and start another field of the URI.
    const std::string uri = "mailto:" + engine::EscapePathSegment(addressee) +
                            "?subject=" + engine::EscapeUriComponent(title) +
                            "&body=" + engine::EscapeUriComponent(body);
    engine::Application::OpenUrl(uri);
}

void VTools::SetMaterialRenderingMode(engine::Material& material, ERenderingMode renderingMode) {
    struct Setup {
        int32_t src, dst, zWrite;
        bool alphaTest, alphaBlend, premultiply;
        int32_t queue;
    };
    Setup setup{};
    switch (renderingMode) {
        case ERenderingMode::Opaque:
            setup = {1, 0, 1, false, false, false, -1};
            break;
        case ERenderingMode::Cutout:
            setup = {1, 0, 1, true, false, false, 2450};
            break;
        case ERenderingMode::Fade:
            setup = {5, 10, 0, false, true, false, 3000};
            break;
        case ERenderingMode::Transparent:
            setup = {1, 10, 0, false, false, true, 3000};
            break;
        default:
            // Leaves before the material is touched, so an unknown mode cannot half apply.
            return;
    }
    material.SetInt("_SrcBlend", setup.src);
    material.SetInt("_DstBlend", setup.dst);
    material.SetInt("_ZWrite", setup.zWrite);
    // Each keyword is switched off as well as on: a material going from Fade to Cutout must lose
    // _ALPHABLEND_ON, or both variants would be enabled.
    const auto keyword = [&material](const char* name, bool on) {
        if (on) {
            material.EnableKeyword(name);
        } else {
            material.DisableKeyword(name);
        }
    };
    keyword("_ALPHATEST_ON", setup.alphaTest);
    keyword("_ALPHABLEND_ON", setup.alphaBlend);
    keyword("_ALPHAPREMULTIPLY_ON", setup.premultiply);
    material.setRenderQueue(setup.queue);
}

void VTools::CreateDirectory(const std::string& path) {
    fs::path folder = PathOf(path);
    // Only the last part is taken as a file name; a folder of that name higher up stays.
    if (folder.has_extension()) folder = folder.parent_path();
    // A bare file name such as "c.txt" has no parent folder, so there is nothing to create.
    if (folder.empty()) return;
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) V::LogError("创建目录失败: " + folder.string() + " " + error.message());
}

void VTools::CleanDirectory(const std::string& sourcesDirectory) {
    const fs::path folder = PathOf(sourcesDirectory);
    std::error_code error;
    // A missing path and a plain file both end here without a log; only a folder reaches
    // remove_all.
    if (!fs::is_directory(folder, error)) return;
    fs::remove_all(folder, error);
    if (error) V::LogError("删除目录失败: " + folder.string() + " " + error.message());
}

void VTools::CopyFile(const std::string& sourceDirectory, const std::string& destDirectory) {
    const fs::path source = PathOf(sourceDirectory);
    const fs::path dest = PathOf(destDirectory);
    std::error_code error;
    // The destination must already exist, as copy_file creates no folders. If the source cannot be
    // opened, the iterator starts at its end and no file is copied.
    for (const auto& entry : fs::directory_iterator(source, error)) {
        if (!entry.is_regular_file(error)) continue;
        fs::copy_file(entry.path(), dest / entry.path().filename(), fs::copy_options::overwrite_existing,
                      error);
        // One failed file is logged and the loop goes on to the next.
        if (error) V::LogError("复制文件失败: " + entry.path().string() + " " + error.message());
    }
}

void VTools::CopyDirectory(const std::string& sourceDirectory, const std::string& destDirectory) {
    const fs::path source = PathOf(sourceDirectory);
    const fs::path dest = PathOf(destDirectory);
    std::error_code error;
    fs::create_directories(source, error);
    fs::create_directories(dest, error);
    CopyFile(source.string(), dest.string());
    for (const auto& entry : fs::directory_iterator(source, error)) {
        // Linked folders are not followed, so a link pointing back up the tree cannot make the
        // recursion endless.
        if (!entry.is_directory(error) || entry.is_symlink(error)) continue;
        CopyDirectory(entry.path().string(), (dest / entry.path().filename()).string());
    }
}

// Starts with the object's own name and puts each parent in front: Button under Panel under UI
// gives "UI/Panel/Button".
std::string VTools::GetHierarchyInfo(const engine::Transform* tf) {
    if (!tf) return {};
    std::string info = tf->sceneObject()->name();
    for (const engine::SceneObject* o = tf->sceneObject()->parent(); o; o = o->parent()) {
        info = o->name() + "/" + info;
    }
    return info;
}

}  // namespace Lurix
