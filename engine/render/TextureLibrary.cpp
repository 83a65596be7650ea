// Textures by name for one renderer.
#include "engine/render/TextureLibrary.h"

#include <SDL_image.h>

#include "engine/assets/AssetTypes.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

SDL_Surface* Decode(const std::vector<uint8_t>& bytes) {
    if (bytes.empty()) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return rw != nullptr ? IMG_Load_RW(rw, 1) : nullptr;
}

}  // namespace

TextureLibrary::~TextureLibrary() {
    Clear();
}

void TextureLibrary::Clear() {
    for (auto& [name, texture] : textures_) SDL_DestroyTexture(texture);
    textures_.clear();
    missing_.clear();
    ++generation_;
}

SDL_Texture* TextureLibrary::Insert(const std::string& name, SDL_Surface* surface) {
    if (surface == nullptr) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    if (texture == nullptr) {
        Log::Error(std::string("Cannot make a texture: ") + SDL_GetError(), name);
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    ++generation_;
    if (const auto it = textures_.find(name); it != textures_.end()) {
        SDL_DestroyTexture(it->second);
        it->second = texture;
    } else {
        textures_.emplace(name, texture);
    }
    missing_.erase(name);
    return texture;
}

bool TextureLibrary::AddImage(const std::string& name, const std::vector<uint8_t>& bytes) {
    SDL_Surface* surface = Decode(bytes);
    if (surface == nullptr) {
        Log::Error(std::string("Cannot decode the image: ") + IMG_GetError(), name);
        return false;
    }
    const bool ok = Insert(name, surface) != nullptr;
    SDL_FreeSurface(surface);
    return ok;
}

bool TextureLibrary::AddSurface(const std::string& name, SDL_Surface* surface) {
    return Insert(name, surface) != nullptr;
}

SDL_Texture* TextureLibrary::Get(const std::string& name) {
    if (const auto it = textures_.find(name); it != textures_.end()) return it->second;
    if (name.empty() || missing_.count(name) != 0) return nullptr;
    std::vector<uint8_t> bytes;
    if (source_) bytes = source_(name);
    if (bytes.empty()) {
        for (Asset* asset : Asset::LiveAssets()) {
            if (auto* texture = dynamic_cast<Texture*>(asset);
                texture != nullptr && texture->name() == name) {
                bytes = texture->bytes();
                break;
            }
            // An atlas that came with its sheet.
            if (auto* atlas = dynamic_cast<SpriteAtlas*>(asset);
                atlas != nullptr && atlas->textureName() == name && !atlas->textureBytes().empty()) {
                bytes = atlas->textureBytes();
                break;
            }
        }
    }
    SDL_Surface* surface = Decode(bytes);
    SDL_Texture* texture = Insert(name, surface);
    if (surface != nullptr) SDL_FreeSurface(surface);
    if (texture == nullptr) {
        Log::Warning("Texture not found; drawn as plain colour", name);
        missing_.insert(name);
    }
    return texture;
}

}  // namespace engine
