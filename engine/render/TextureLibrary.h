// The textures sprites and raw images name, as textures of one renderer. A texture comes from
// PNG bytes given by name, or from a live texture asset of that name (or an atlas carrying that
// sheet); a name that cannot be
// found is reported once and then drawn as plain colour. A texture made from a source or an asset
// that no frame has drawn for a while is released, and made again when it is drawn again.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class TextureLibrary {
  public:
    explicit TextureLibrary(SDL_Renderer* renderer) : renderer_(renderer) {}
    TextureLibrary(const TextureLibrary&) = delete;
    TextureLibrary& operator=(const TextureLibrary&) = delete;
    ~TextureLibrary();

    // Decodes PNG (or JPEG) bytes into the texture of that name, replacing one there was.
    bool AddImage(const std::string& name, const std::vector<uint8_t>& bytes);
    // A copy of the surface's pixels.
    bool AddSurface(const std::string& name, SDL_Surface* surface);
    // Asked for names not added by hand, before the live texture assets; empty bytes mean "not here".
    void setSource(std::function<std::vector<uint8_t>(const std::string& name)> source) {
        source_ = std::move(source);
    }

    // Null when the name cannot be found.
    SDL_Texture* Get(const std::string& name);
    // A caller's memo of where a name's texture was found, good while no texture is made or
    // released: a sprite drawn frame after frame skips the search of the names.
    struct Lookup {
        std::string name;
        const void* entry = nullptr;
        uint64_t generation = 0;
    };
    // Get, through the memo, which it fills. With nameUnchanged the caller vouches that the name
    // is the one the memo was filled for (the same sprite, which is not changed once handed out),
    // and it is not compared again.
    SDL_Texture* Get(const std::string& name, Lookup& lookup, bool nameUnchanged = false);
    // Drops every texture (after the renderer's textures were lost, or to reload).
    void Clear();
    // Counts drawn frames (one check of the picture at rest stands for the frames since the
    // last); textures it can make again that were not asked for in the last kUnusedFrames frames
    // are released. drew: false when the frames were not drawn, the picture drawn last still
    // showing: its textures are kept, though not asked for.
    void EndFrame(uint64_t frames = 1, bool drew = true);
    static constexpr uint64_t kUnusedFrames = 300;
    size_t size() const { return textures_.size(); }
    // Raised whenever textures are made or destroyed: a texture seen before at an address may
    // since have been replaced by another there.
    uint64_t generation() const { return generation_; }

  private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        uint64_t lastFrame = 0;
        // Made from the source or an asset, so it can be made again; added pixels cannot.
        bool remakable = false;
    };
    SDL_Texture* Insert(const std::string& name, SDL_Surface* surface, bool remakable);

    SDL_Renderer* renderer_;
    std::function<std::vector<uint8_t>(const std::string&)> source_;
    std::map<std::string, Entry, std::less<>> textures_;
    uint64_t frame_ = 0;
    // The frame the picture drawn last asked for its textures in.
    uint64_t drawnFrame_ = 0;
    uint64_t lastLook_ = 0;
    std::set<std::string, std::less<>> missing_;
    uint64_t generation_ = 0;
    // Pictures were decoded or textures released since the heap was last trimmed.
    bool trimDue_ = false;
};

}  // namespace engine
