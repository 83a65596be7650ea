// The typed assets a bundle's main asset can be: tables and data assets (parsed JSON), textures,
// audio clips, fonts and video clips (their bytes and the facts read from their headers),
// animator controllers, shaders (found by name), sprite atlases and the sprites they hand out.
// Small value-holding types that only make sense together, so they share one file.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/UiSprite.h"
#include "engine/core/Fields.h"
#include "engine/math/Rect.h"

namespace engine {

// An asset that keeps the JSON it was read from.
class JsonAsset : public Asset {
    ENGINE_TYPE(JsonAsset, Asset)
    const Json& json() const { return json_; }
    void setJson(Json json) { json_ = std::move(json); }

  private:
    Json json_;
};

// A config table: {"type": row-table class full name, "name": asset name, "rows": [...]}.
// The framework's table code builds its rows from the JSON.
class TableAsset : public JsonAsset {
    ENGINE_TYPE(TableAsset, JsonAsset)
    TableAsset() = default;
    std::string tableType() const;
    std::string tableName() const;
    // The rows array; an empty array when the JSON has none.
    const Json& rows() const;
};

// A data asset (client setting, batch table, shader variant list): plain JSON fields.
class DataAsset : public JsonAsset {
    ENGINE_TYPE(DataAsset, JsonAsset)
    DataAsset() = default;
};

// Named states of layer 0, as JSON ({"states": [{"name", "length", "loop"}]}); the animator reads it.
class AnimatorControllerAsset : public JsonAsset {
    ENGINE_TYPE(AnimatorControllerAsset, JsonAsset)
    AnimatorControllerAsset() = default;
    bool HasState(std::string_view stateName) const;
};

// An asset that keeps its file's bytes.
class BinaryAsset : public Asset {
    ENGINE_TYPE(BinaryAsset, Asset)
    const std::vector<uint8_t>& bytes() const { return bytes_; }
    void setBytes(std::vector<uint8_t> bytes) { bytes_ = std::move(bytes); }

  private:
    std::vector<uint8_t> bytes_;
};

class Texture : public BinaryAsset {
    ENGINE_TYPE(Texture, BinaryAsset)
    Texture() = default;
    // From the PNG header; 0 for other files.
    int32_t width() const;
    int32_t height() const;
};

class AudioClip : public BinaryAsset {
    ENGINE_TYPE(AudioClip, BinaryAsset)
    AudioClip() = default;
    // Seconds, from a WAV header; 0 when it cannot be read (the window's mixer knows better).
    float length() const;
};

class Font : public BinaryAsset {
    ENGINE_TYPE(Font, BinaryAsset)
    Font() = default;
};

class VideoClip : public BinaryAsset {
    ENGINE_TYPE(VideoClip, BinaryAsset)
    VideoClip() = default;
};

// A shader: its name (the first line "Shader \"Name\"" of its source, else the asset name) and source.
class Shader : public Asset {
    ENGINE_TYPE(Shader, Asset)
    Shader() = default;
    const std::string& shaderName() const { return shaderName_; }
    const std::string& source() const { return source_; }
    void SetSource(std::string source);
    // The global lookup by name over live shaders; null when none has it.
    static Shader* Find(std::string_view shaderName);

  private:
    std::string shaderName_;
    std::string source_;
};

class SpriteAtlas;

// A rectangle of an atlas texture.
class Sprite : public Asset {
    ENGINE_TYPE(Sprite, Asset)
    Sprite() = default;
    const std::string& atlasName() const { return atlasName_; }
    const Rect& rect() const { return rect_; }
    // The sprite as the widgets take it: its region of the atlas's texture and its border.
    const UiSpritePtr& uiSprite() const { return ui_; }

  private:
    friend class SpriteAtlas;
    std::string atlasName_;
    Rect rect_;
    UiSpritePtr ui_;
};

// A texture name and a frame list ({"texture": "...", "sprites": [{"name", "x", "y", "w", "h"}]}).
class SpriteAtlas : public Asset {
    ENGINE_TYPE(SpriteAtlas, Asset)
    SpriteAtlas() = default;
    void SetFrames(const Json& json);
    const std::string& textureName() const { return textureName_; }
    // The sheet's PNG bytes when the atlas came with its sheet; empty otherwise.
    const std::vector<uint8_t>& textureBytes() const { return textureBytes_; }
    void setTextureBytes(std::vector<uint8_t> bytes) { textureBytes_ = std::move(bytes); }
    int32_t spriteCount() const { return static_cast<int32_t>(frames_.size()); }
    bool HasSprite(std::string_view spriteName) const;
    // A new sprite each time it is asked (callers cache them); null when the atlas has no such frame.
    Sprite* GetSprite(std::string_view spriteName) const;

  private:
    struct Frame {
        Rect rect;
        // Left, bottom, right, top, in pixels.
        Vector4 border;
    };
    std::string textureName_;
    std::vector<uint8_t> textureBytes_;
    std::map<std::string, Frame, std::less<>> frames_;
};

}  // namespace engine
