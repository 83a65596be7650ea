// Textures by name for one renderer.
#include "engine/render/TextureLibrary.h"

#include <algorithm>

#include <SDL_image.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/assets/AssetTypes.h"
#include "engine/core/Log.h"
#include "engine/render/DrawList.h"

namespace engine {

namespace {

// Returns a surface the caller must free, or null for empty or undecodable bytes. The second
// argument of IMG_Load_RW makes it close the stream even on failure.
SDL_Surface* Decode(const std::vector<uint8_t>& bytes) {
    if (bytes.empty()) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return rw != nullptr ? IMG_Load_RW(rw, 1) : nullptr;
}

}  // namespace

TextureLibrary::~TextureLibrary() {
    Clear();
}

// Forgets the missing names too, so they are searched for again. Raising the generation
// invalidates callers' memos, which point at entries erased here.
void TextureLibrary::Clear() {
    for (auto& [name, entry] : textures_) SDL_DestroyTexture(entry.texture);
    textures_.clear();
    missing_.clear();
    ++generation_;
}

void TextureLibrary::EndFrame(uint64_t frames, bool drew) {
    // Taken before the counter advances, so it equals the lastFrame stamped on the textures asked
    // for in the frame just drawn.
    if (drew) drawnFrame_ = frame_;
    frame_ += std::max<uint64_t>(frames, 1);
    // Looked over now and then: a texture is released a few frames late at most.
    if (frame_ < lastLook_ + 30) return;
    lastLook_ = frame_;
    for (auto it = textures_.begin(); it != textures_.end();) {
        // A texture last asked for in frame 10 becomes due once frame_ reaches 311. If nothing has
        // been drawn since frame 10, drawnFrame_ is also 10 and it stays, because the picture
        // still showing uses it.
        if (it->second.remakable && it->second.lastFrame + kUnusedFrames < frame_ &&
            it->second.lastFrame != drawnFrame_) {
            SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
            ++generation_;
            trimDue_ = true;
        } else {
            ++it;
        }
    }
    // A software texture and the decoded picture it was made from are megabytes each; freed, the
    // C library keeps them for later allocations unless asked to give them back, so a screen left
    // behind would stay in the resident memory of the next.
    if (trimDue_) {
        trimDue_ = false;
#ifdef __GLIBC__
        malloc_trim(0);
#endif
    }
}

// Does not take the surface: callers free it. A null surface returns null without a log line,
// leaving the reporting to the caller, and on any failure an existing texture of that name stays
// in place.
SDL_Texture* TextureLibrary::Insert(const std::string& name, SDL_Surface* surface, bool remakable) {
    if (surface == nullptr) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    if (texture == nullptr) {
        Log::Error(std::string("Cannot make a texture: ") + SDL_GetError(), name);
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    DrawList::TagTexture(texture);
    ++generation_;
    // The decoded surface is about to be freed by the caller, so the next look in EndFrame trims
    // the heap even if it releases nothing.
    trimDue_ = true;
    const Entry entry{texture, frame_, remakable};
    if (const auto it = textures_.find(name); it != textures_.end()) {
        SDL_DestroyTexture(it->second.texture);
        it->second = entry;
    } else {
        textures_.emplace(name, entry);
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
    // Marked as not remakable, so EndFrame never releases it: the bytes are not kept.
    const bool ok = Insert(name, surface, false) != nullptr;
    SDL_FreeSurface(surface);
    return ok;
}

bool TextureLibrary::AddSurface(const std::string& name, SDL_Surface* surface) {
    return Insert(name, surface, false) != nullptr;
}

SDL_Texture* TextureLibrary::Get(const std::string& name, Lookup& lookup, bool nameUnchanged) {
    if (lookup.entry != nullptr && lookup.generation == generation_ &&
        (nameUnchanged || lookup.name == name)) {
        // Entries stay where they are until one is erased, which raises the generation.
        auto* entry = const_cast<Entry*>(static_cast<const Entry*>(lookup.entry));
        entry->lastFrame = frame_;
        return entry->texture;
    }
    // May insert a texture and raise the generation, so the memo is filled afterwards; a
    // generation read earlier would make the memo stale at once. A name not found leaves a null
    // entry, and the next call searches again.
    SDL_Texture* texture = Get(name);
    const auto it = textures_.find(name);
    lookup.name = name;
    lookup.entry = it != textures_.end() ? &it->second : nullptr;
    lookup.generation = generation_;
    return texture;
}

SDL_Texture* TextureLibrary::Get(const std::string& name) {
    if (const auto it = textures_.find(name); it != textures_.end()) {
        it->second.lastFrame = frame_;
        return it->second.texture;
    }
    // A name that failed before returns here, which keeps the source and the assets from being
    // searched, and the warning from being logged, on every frame.
    if (name.empty() || missing_.count(name) != 0) return nullptr;
    std::vector<uint8_t> bytes;
    // Bytes from the source win; the live assets are searched only when it gives none, and the
    // first match ends the search.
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
    // With no bytes found, Decode and Insert both pass null along, ending in the warning below.
    SDL_Surface* surface = Decode(bytes);
    SDL_Texture* texture = Insert(name, surface, true);
    if (surface != nullptr) SDL_FreeSurface(surface);
    if (texture == nullptr) {
        Log::Warning("Texture not found; drawn as plain colour", name);
        missing_.insert(name);
    }
    return texture;
}

}  // namespace engine
