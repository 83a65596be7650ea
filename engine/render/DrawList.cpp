// Recording, comparing and replaying a frame's drawing.
#include "engine/render/DrawList.h"

#include <cstring>

namespace engine {

namespace {

bool Same(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool Same(const SDL_FRect& a, const SDL_FRect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool Same(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

void Tint(SDL_Texture* texture, SDL_Color color) {
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
}

}  // namespace

bool DrawList::Command::operator==(const Command& other) const {
    return kind == other.kind && texture == other.texture && Same(color, other.color) &&
           Same(clip, other.clip) && Same(src, other.src) && Same(dst, other.dst) && Same(dstF, other.dstF) &&
           firstVertex == other.firstVertex && vertexCount == other.vertexCount &&
           firstIndex == other.firstIndex && indexCount == other.indexCount;
}

void DrawList::Reset(int outputWidth, int outputHeight, uint64_t textureGeneration) {
    outputWidth_ = outputWidth;
    outputHeight_ = outputHeight;
    textureGeneration_ = textureGeneration;
    clip_ = SDL_Rect{};
    commands_.clear();
    vertices_.clear();
    indices_.clear();
}

DrawList::Command& DrawList::Add(Kind kind, SDL_Texture* texture, SDL_Color color) {
    Command& command = commands_.emplace_back();
    command.kind = kind;
    command.texture = texture;
    command.color = color;
    command.clip = clip_;
    return command;
}

void DrawList::FillRect(const SDL_Rect& dst, SDL_Color color) {
    Add(Kind::Fill, nullptr, color).dst = dst;
}

void DrawList::CopyRect(SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst, SDL_Color color) {
    Command& command = Add(Kind::Copy, texture, color);
    command.src = src;
    command.dst = dst;
}

void DrawList::CopyWhole(SDL_Texture* texture, const SDL_FRect& dst, SDL_Color color) {
    Add(Kind::CopyWhole, texture, color).dstF = dst;
}

void DrawList::Triangles(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                         const int* indices, int indexCount) {
    if (vertexCount <= 0 || indexCount <= 0) return;
    Command& command = Add(Kind::Triangles, texture, SDL_Color{255, 255, 255, 255});
    command.firstVertex = static_cast<uint32_t>(vertices_.size());
    command.vertexCount = static_cast<uint32_t>(vertexCount);
    command.firstIndex = static_cast<uint32_t>(indices_.size());
    command.indexCount = static_cast<uint32_t>(indexCount);
    vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
    indices_.insert(indices_.end(), indices, indices + indexCount);
}

void DrawList::Replay(SDL_Renderer* renderer) const {
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    const SDL_Rect* clipped = nullptr;
    for (const Command& command : commands_) {
        if (clipped == nullptr || !Same(*clipped, command.clip)) {
            clipped = &command.clip;
            SDL_RenderSetClipRect(renderer, clipped);
        }
        switch (command.kind) {
            case Kind::Fill:
                SDL_SetRenderDrawColor(renderer, command.color.r, command.color.g, command.color.b,
                                       command.color.a);
                SDL_RenderFillRect(renderer, &command.dst);
                break;
            case Kind::Copy:
                Tint(command.texture, command.color);
                SDL_RenderCopy(renderer, command.texture, &command.src, &command.dst);
                Tint(command.texture, SDL_Color{255, 255, 255, 255});
                break;
            case Kind::CopyWhole:
                Tint(command.texture, command.color);
                SDL_RenderCopyF(renderer, command.texture, nullptr, &command.dstF);
                Tint(command.texture, SDL_Color{255, 255, 255, 255});
                break;
            case Kind::Triangles:
                SDL_RenderGeometry(renderer, command.texture, vertices_.data() + command.firstVertex,
                                   static_cast<int>(command.vertexCount),
                                   indices_.data() + command.firstIndex,
                                   static_cast<int>(command.indexCount));
                break;
        }
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

bool DrawList::operator==(const DrawList& other) const {
    // SDL_Vertex is three plain members without padding, so its bytes are its value.
    static_assert(sizeof(SDL_Vertex) == 2 * sizeof(SDL_FPoint) + sizeof(SDL_Color));
    return outputWidth_ == other.outputWidth_ && outputHeight_ == other.outputHeight_ &&
           textureGeneration_ == other.textureGeneration_ && commands_ == other.commands_ &&
           indices_ == other.indices_ && vertices_.size() == other.vertices_.size() &&
           (vertices_.empty() || std::memcmp(vertices_.data(), other.vertices_.data(),
                                             vertices_.size() * sizeof(SDL_Vertex)) == 0);
}

}  // namespace engine
