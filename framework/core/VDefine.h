// The framework's fixed constants: file names, bundle folders, layers, panel depth steps and
// panel animation state names.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Lurix {

// Gathers the shared constants as static members, so they are read through the type and no object
// is needed. The constexpr entries are fixed at compile time, and their string views point at
// literals that live as long as the program. SCENEOBJECT_POOL_ASSET is a function instead, because
// its text depends on a setting that can only be read at run time.
struct VDefine {
    static constexpr std::string_view plugins_name = "Lurix";
    static constexpr std::string_view config_file = "config.ini";
    static constexpr std::string_view SHADER_SUFFIX = ".shader";
    static constexpr std::string_view SHADER_VARTIANS_SUFFIX = ".shadervariants";
    static constexpr std::string_view ASSET_SUFFIX = ".asset";
    static constexpr std::string_view SPRITE_ATLAS_SUFFIX = ".spriteatlas";
    static constexpr std::string_view BREAK = "/";
    static constexpr std::string_view UI_CANVAS_NAME = "Canvas";
    // The length is part of the type: a seventh character needs the 6 changed too, while a length
    // larger than the list would add null characters to the set.
    static constexpr std::array<char, 6> bundle_name_except_chars = {'+', ' ', '%', '#', '&', '='};
    static constexpr std::string_view request_bundle_folder = "assets/vbundles";
    static constexpr std::string_view batch_info_asset_path = "Assets/VBundles/AssetBatchInfo.asset";
    static constexpr std::string_view spriteatlas_asset_folder = "assets/vbundles/spriteatlas";
    static constexpr std::string_view xlsx_asset_folder = "assets/vbundles/xlsxassets";

    // Layers are plain indexes, not bits: a mask for Layer_UI would be 1 << 5, that is 32.
    static constexpr int Layer_Default = 0;
    static constexpr int Layer_TransparentFX = 1;
    static constexpr int Layer_IgnoreRaycast = 2;
    static constexpr int Layer_Three = 3;
    static constexpr int Layer_Water = 4;
    static constexpr int Layer_UI = 5;
    static constexpr int Layer_Six = 6;
    static constexpr int Layer_Seven = 7;

    static constexpr int Panel_Pos_Z_Interval = 200;
    static constexpr int Panel_Camera_Depth_Start = 20;
    static constexpr int Panel_Camera_Depth_Interval = 4;

    static constexpr std::string_view Opened = "opened";
    static constexpr std::string_view Opening = "opening";
    static constexpr std::string_view Closed = "closed";
    static constexpr std::string_view Closing = "closing";

    static constexpr std::string_view TransitScene = "Lurix/Empty";

    // The transform pool's fake short path: the first project folder +
    // "/我是[特批]的TransfromPool允许的假资源地址~", fixed on first use. No bundle has it.
    static const std::string& SCENEOBJECT_POOL_ASSET();
};

}  // namespace Lurix
