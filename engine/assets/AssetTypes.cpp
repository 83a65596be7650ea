// Typed assets.
#include "engine/assets/AssetTypes.h"

namespace engine {

// Reads facts out of asset contents on demand: fields from parsed JSON, sizes from PNG headers,
// playing time from WAV chunks. A missing field or an unknown header gives an empty string, zero,
// false or an empty array instead of an error. Shader sources and atlas frames are instead parsed
// once, when they are set; GetSprite then turns a stored frame into a new sprite owned by the
// asset registry.
ENGINE_TYPE_DEFINE(JsonAsset, "Engine.JsonAsset")
ENGINE_TYPE_DEFINE(TableAsset, "Engine.TableAsset")
ENGINE_TYPE_DEFINE(DataAsset, "Engine.DataAsset")
ENGINE_TYPE_DEFINE(AnimatorControllerAsset, "Engine.AnimatorControllerAsset")
ENGINE_TYPE_DEFINE(BinaryAsset, "Engine.BinaryAsset")
ENGINE_TYPE_DEFINE(Texture, "Engine.Texture")
ENGINE_TYPE_DEFINE(AudioClip, "Engine.AudioClip")
ENGINE_TYPE_DEFINE(Font, "Engine.Font")
ENGINE_TYPE_DEFINE(VideoClip, "Engine.VideoClip")
ENGINE_TYPE_DEFINE(Shader, "Engine.Shader")
ENGINE_TYPE_DEFINE(Sprite, "Engine.Sprite")
ENGINE_TYPE_DEFINE(SpriteAtlas, "Engine.SpriteAtlas")

namespace {

std::string StringField(const Json& json, const char* key) {
    if (!json.is_object()) return {};
    const auto it = json.find(key);
    return it != json.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Reads b[at] to b[at + 3] without a bounds check, so the caller must know that four bytes are
// there. The bytes 00 00 01 00 read as 256.
uint32_t BigEndian32(const std::vector<uint8_t>& b, size_t at) {
    return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) | b[at + 3];
}

uint32_t LittleEndian32(const std::vector<uint8_t>& b, size_t at) {
    return uint32_t{b[at]} | (uint32_t{b[at + 1]} << 8) | (uint32_t{b[at + 2]} << 16) |
           (uint32_t{b[at + 3]} << 24);
}

bool IsPng(const std::vector<uint8_t>& b) {
    static constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // 24 bytes cover the signature, the IHDR tag, the width at 16 and the height at 20, so after a
    // true result both can be read.
    if (b.size() < 24) return false;
    for (size_t i = 0; i < 8; ++i) {
        if (b[i] != kSignature[i]) return false;
    }
    return b[12] == 'I' && b[13] == 'H' && b[14] == 'D' && b[15] == 'R';
}

float FloatField(const Json& json, const char* key) {
    const auto it = json.find(key);
    return it != json.end() && it->is_number() ? it->get<float>() : 0.0f;
}

}  // namespace

std::string TableAsset::tableType() const {
    return StringField(json(), "type");
}
std::string TableAsset::tableName() const {
    return StringField(json(), "name");
}

const Json& TableAsset::rows() const {
    // Static, so that the reference handed back outlives the call.
    static const Json kEmpty = Json::array();
    if (!json().is_object()) return kEmpty;
    const auto it = json().find("rows");
    return it != json().end() && it->is_array() ? *it : kEmpty;
}

bool AnimatorControllerAsset::HasState(std::string_view stateName) const {
    // The contains check must come before the index: indexing a const Json with a key it lacks is
    // undefined.
    if (!json().is_object() || !json().contains("states") || !json()["states"].is_array()) return false;
    for (const auto& state : json()["states"]) {
        if (StringField(state, "name") == stateName) return true;
    }
    return false;
}

int32_t Texture::width() const {
    return IsPng(bytes()) ? static_cast<int32_t>(BigEndian32(bytes(), 16)) : 0;
}
int32_t Texture::height() const {
    return IsPng(bytes()) ? static_cast<int32_t>(BigEndian32(bytes(), 20)) : 0;
}

float AudioClip::length() const {
    const auto& b = bytes();
    if (b.size() < 44 || b[0] != 'R' || b[1] != 'I' || b[2] != 'F' || b[3] != 'F') return 0;
    // Walk the chunks for "fmt " (byte rate) and "data" (size).
    uint32_t byteRate = 0;
    // Skips the RIFF tag, the file size and the form type, four bytes each.
    size_t at = 12;
    while (at + 8 <= b.size()) {
        const uint32_t size = LittleEndian32(b, at + 4);
        if (b[at] == 'f' && b[at + 1] == 'm' && b[at + 2] == 't' && at + 16 <= b.size()) {
            byteRate = LittleEndian32(b, at + 16);
        } else if (b[at] == 'd' && b[at + 1] == 'a' && b[at + 2] == 't' && b[at + 3] == 'a') {
            // Without a fmt chunk before the data the rate is still 0, and so is the result. 88200
            // bytes at 44100 bytes a second give 2 seconds.
            return byteRate == 0 ? 0.0f : static_cast<float>(size) / static_cast<float>(byteRate);
        }
        at += 8 + size + (size & 1u);
    }
    return 0;
}

void Shader::SetSource(std::string source) {
    source_ = std::move(source);
    // The asset name stands unless a quoted name is found below, so the asset must be named before
    // its source is set.
    shaderName_ = name();
    const size_t open = source_.find("Shader \"");
    const size_t lineEnd = source_.find('\n');
    if (open != std::string::npos && (lineEnd == std::string::npos || open < lineEnd)) {
        const size_t close = source_.find('"', open + 8);
        // 8 is the length of the searched text up to and including its quote. For the name UI/Glow
        // on a line starting at 0, close is 15 and 7 characters are taken.
        if (close != std::string::npos) shaderName_ = source_.substr(open + 8, close - open - 8);
    }
}

Shader* Shader::Find(std::string_view shaderName) {
    for (Asset* asset : Asset::LiveAssets()) {
        auto* shader = dynamic_cast<Shader*>(asset);
        // Of several shaders with this name the one registered first wins, as the live list keeps
        // the order of adoption.
        if (shader != nullptr && !shader->isDestroyed() && shader->shaderName() == shaderName) return shader;
    }
    return nullptr;
}

void SpriteAtlas::SetFrames(const Json& json) {
    frames_.clear();
    textureName_ = StringField(json, "texture");
    if (!json.is_object() || !json.contains("sprites") || !json["sprites"].is_array()) return;
    for (const auto& frame : json["sprites"]) {
        const std::string spriteName = StringField(frame, "name");
        // This also drops entries that are not objects, since StringField gives an empty string
        // for them. Further down, a repeated name overwrites the earlier frame.
        if (spriteName.empty()) continue;
        Frame f;
        f.rect = Rect(FloatField(frame, "x"), FloatField(frame, "y"), FloatField(frame, "w"),
                      FloatField(frame, "h"));
        // A nine-slice border, when the frame has one: [left, bottom, right, top].
        const auto border = frame.find("border");
        if (border != frame.end() && border->is_array() && border->size() == 4) {
            f.border = Vector4((*border)[0].get<float>(), (*border)[1].get<float>(),
                               (*border)[2].get<float>(), (*border)[3].get<float>());
        }
        frames_[spriteName] = f;
    }
}

bool SpriteAtlas::HasSprite(std::string_view spriteName) const {
    return frames_.find(spriteName) != frames_.end();
}

Sprite* SpriteAtlas::GetSprite(std::string_view spriteName) const {
    const auto it = frames_.find(spriteName);
    if (it == frames_.end()) return nullptr;
    // The registry holds each sprite until it is destroyed. The frame's values are copied into it,
    // so a later SetFrames does not change sprites already handed out.
    Sprite* sprite = Asset::Create<Sprite>(std::string(spriteName));
    sprite->atlasName_ = name();
    sprite->rect_ = it->second.rect;
    auto ui = std::make_shared<UiSprite>();
    ui->name = std::string(spriteName);
    ui->textureName = textureName_;
    ui->rect = it->second.rect;
    ui->border = it->second.border;
    sprite->ui_ = std::move(ui);
    return sprite;
}

}  // namespace engine
