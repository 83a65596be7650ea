// The game's panel manager.
#include "game/base/MUIModule.h"

#include <algorithm>
#include <cctype>

#include "engine/math/MathUtil.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Screen.h"
#include "framework/core/V.h"
#include "framework/core/VGameMachine.h"
#include "game/base/MAnyExtend.h"
#include "game/base/MArchiveModule.h"

namespace Lurix {

// Turns UI asset names into lower-case bundle paths, fits the canvas scaler to the screen, and
// counts play time. The path prefixes are static, formed on the first request and kept until they
// are reset, while the seconds counter belongs to the module. Scaling is set once, at
// construction; play time advances with each update outside loading.
ENGINE_TYPE_DEFINE(MUIModule, "Lurix.MUIModule")

namespace {
// The file extension of template assets.
constexpr const char* kTemplateExtension = ".prefab";

// The lambda takes an unsigned char because std::tolower is undefined for negative values, which
// the bytes of a non-ASCII name can be where char is signed.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}
}  // namespace

void MUIModule::ResetPathPrefixes() {
    panelBundlePrefix.clear();
    componentBundlePrefix.clear();
    spriteatlasBundlePrefix.clear();
    texturePrefix.clear();
}

std::string MUIModule::GetUIAssetShortPath(const std::string& assetName, EUIAsset assetType) {
    // The panel prefix stands for all four: they are filled together, and it is never empty once
    // formed because of its literal tail.
    if (panelBundlePrefix.empty()) {
        const std::string ui = MAnyExtend::UIProject();
        panelBundlePrefix = ui + "/assets/vbundles/UIPanels";
        componentBundlePrefix = ui + "/assets/vbundles/UIComponents";
        spriteatlasBundlePrefix = ui + "/assets/vbundles/spriteatlas";
        // Ends in a slash, unlike the other three, and the texture case adds no extension, so
        // assetName has to carry its own.
        texturePrefix = ui + "/assets/vbundles/2dtextures/";
    }
    std::string path;
    switch (assetType) {
        case EUIAsset::Panel:
            path = panelBundlePrefix + "/" + assetName + kTemplateExtension;
            break;
        case EUIAsset::Component:
            path = componentBundlePrefix + "/" + assetName + kTemplateExtension;
            break;
        case EUIAsset::Atlas:
            path = spriteatlasBundlePrefix + "/" + assetName + ".spriteatlas";
            break;
        case EUIAsset::Texture:
            path = texturePrefix + assetName;
            break;
        default:
            V::LogError("未支持的类型=" + std::to_string(static_cast<int32_t>(assetType)));
            return {};
    }
    return Lower(path);
}

float MUIModule::CanvasMatch(float w, float h, float rw, float rh) {
    constexpr float kFourThirds = 1.3333334f;
    // For a 16:9 reference, a 14:9 screen gives (1.556 - 1.333) / (1.778 - 1.333) = 0.5, so the
    // match is 0.75. Clamp01 holds a screen beyond the reference aspect at 1 and one beyond 4:3 at
    // 0.5.
    return engine::Lerp(0.5f, 1.0f, engine::Clamp01((w / h - kFourThirds) / (rw / rh - kFourThirds)));
}

MUIModule::MUIModule() {
    engine::CanvasScaler* scaler = templetCanvasScale();
    // A zero height would make the aspect division in CanvasMatch meaningless.
    if (scaler == nullptr || engine::Screen::height() <= 0) return;
    const engine::Vector2 reference = scaler->referenceResolution();
    scaler->setMatchWidthOrHeight(CanvasMatch(static_cast<float>(engine::Screen::width()),
                                              static_cast<float>(engine::Screen::height()), reference.x,
                                              reference.y));
}

void MUIModule::DoUpdate() {
    VUIModule::DoUpdate();
    // Play time counts only outside loading.
    const auto machine = V::GameMachine();
    // The base update has already run, so only the clock stops here; the part of a second gathered
    // so far stays in timer until loading ends.
    if (machine && machine->trunkState()) return;
    timer += engine::Time::deltaTime();
    if (timer < 1.0f) return;
    if (_archive) _archive->setTotalPlayTime(_archive->TotalPlayTime() + 1);
    timer = 0;
}

}  // namespace Lurix
