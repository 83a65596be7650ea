// Recording, comparing and replaying a frame's drawing.
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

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

SDL_Rect Meet(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{};
    if (SDL_IntersectRect(&a, &b, &out) == SDL_FALSE) return SDL_Rect{0, 0, 0, 0};
    return out;
}

bool Empty(const SDL_Rect& r) {
    return r.w <= 0 || r.h <= 0;
}

bool Inside(const SDL_Rect& inner, const SDL_Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// Overlapping or touching: two such regions draw as one.
bool Touch(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

SDL_Rect Join(const SDL_Rect& a, const SDL_Rect& b) {
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
}

// Adds the rectangle to disjoint regions, merging it with every region it touches.
void AddRegion(std::vector<SDL_Rect>& regions, SDL_Rect rect) {
    if (Empty(rect)) return;
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < regions.size(); ++i) {
            if (!Touch(regions[i], rect)) continue;
            rect = Join(regions[i], rect);
            regions[i] = regions.back();
            regions.pop_back();
            merged = true;
            break;
        }
    }
    regions.push_back(rect);
}

// FNV-1a over plain bytes.
void Mix(uint64_t& hash, const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) {
        hash ^= bytes[i];
        hash *= 1099511628211ULL;
    }
}

template <class T>
void Mix(uint64_t& hash, const T& value) {
    Mix(hash, &value, sizeof(value));
}

uint64_t SerialOf(SDL_Texture* texture) {
    return texture != nullptr ? reinterpret_cast<uintptr_t>(SDL_GetTextureUserData(texture)) : 0;
}

// Vertices that all sit on two columns and two rows.
bool UprightRectangle(const SDL_Vertex* vertices, uint32_t count) {
    if (count < 3) return false;
    float xs[2] = {vertices[0].position.x, vertices[0].position.x};
    float ys[2] = {vertices[0].position.y, vertices[0].position.y};
    for (uint32_t i = 1; i < count; ++i) {
        const SDL_FPoint& p = vertices[i].position;
        if (p.x != xs[0] && xs[0] == xs[1]) xs[1] = p.x;
        if (p.y != ys[0] && ys[0] == ys[1]) ys[1] = p.y;
        if ((p.x != xs[0] && p.x != xs[1]) || (p.y != ys[0] && p.y != ys[1])) return false;
    }
    return true;
}

// Past this many regions, or this share of the output, one redraw of the whole is cheaper.
constexpr size_t kMaxRegions = 32;
constexpr double kWholeShare = 0.6;

}  // namespace

void DrawList::TagTexture(SDL_Texture* texture) {
    static uintptr_t next = 0;
    if (texture != nullptr) SDL_SetTextureUserData(texture, reinterpret_cast<void*>(++next));
}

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
    command.serial = SerialOf(texture);
    return command;
}

void DrawList::Finish(Command& command) {
    const SDL_Rect output{0, 0, outputWidth_, outputHeight_};
    SDL_Rect bounds{};
    command.scaled = false;
    switch (command.kind) {
        case Kind::Fill:
            bounds = command.dst;
            break;
        case Kind::Copy:
            bounds = command.dst;
            command.scaled = command.src.w != command.dst.w || command.src.h != command.dst.h;
            break;
        case Kind::CopyWhole: {
            const SDL_FRect& d = command.dstF;
            const int x0 = static_cast<int>(std::floor(d.x)) - 1, y0 = static_cast<int>(std::floor(d.y)) - 1;
            const int x1 = static_cast<int>(std::ceil(d.x + d.w)) + 1;
            const int y1 = static_cast<int>(std::ceil(d.y + d.h)) + 1;
            bounds = SDL_Rect{x0, y0, x1 - x0, y1 - y0};
            int w = 0, h = 0;
            if (command.texture != nullptr) SDL_QueryTexture(command.texture, nullptr, nullptr, &w, &h);
            command.scaled = static_cast<int>(d.w) != w || static_cast<int>(d.h) != h;
            break;
        }
        case Kind::Triangles: {
            float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
            for (uint32_t i = 0; i < command.vertexCount; ++i) {
                const SDL_FPoint& p = vertices_[command.firstVertex + i].position;
                x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x),
                y1 = std::max(y1, p.y);
            }
            // Far-off vertices are clipped anyway; keep the numbers in range.
            const auto pixel = [](float v) { return static_cast<int>(std::clamp(v, -1e6f, 1e6f)); };
            const int left = pixel(std::floor(x0)) - 1, top = pixel(std::floor(y0)) - 1;
            bounds = SDL_Rect{left, top, pixel(std::ceil(x1)) + 1 - left, pixel(std::ceil(y1)) + 1 - top};
            // The software renderer fills a slanted triangle pixel by pixel from its corners, the
            // same inside any clip; two triangles making an upright rectangle it copies scaled.
            command.scaled = UprightRectangle(vertices_.data() + command.firstVertex, command.vertexCount);
            break;
        }
    }
    command.bounds = Meet(Meet(bounds, command.clip), output);

    uint64_t hash = 14695981039346656037ULL;
    Mix(hash, command.kind);
    Mix(hash, command.texture);
    Mix(hash, command.serial);
    Mix(hash, command.color);
    Mix(hash, command.clip);
    Mix(hash, command.src);
    Mix(hash, command.dst);
    Mix(hash, command.dstF);
    if (command.kind == Kind::Triangles) {
        Mix(hash, vertices_.data() + command.firstVertex, command.vertexCount * sizeof(SDL_Vertex));
        Mix(hash, indices_.data() + command.firstIndex, command.indexCount * sizeof(int));
    }
    command.hash = hash;
}

void DrawList::FillRect(const SDL_Rect& dst, SDL_Color color) {
    Command& command = Add(Kind::Fill, nullptr, color);
    command.dst = dst;
    Finish(command);
}

void DrawList::CopyRect(SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst, SDL_Color color) {
    Command& command = Add(Kind::Copy, texture, color);
    command.src = src;
    command.dst = dst;
    Finish(command);
}

void DrawList::CopyWhole(SDL_Texture* texture, const SDL_FRect& dst, SDL_Color color) {
    Command& command = Add(Kind::CopyWhole, texture, color);
    command.dstF = dst;
    Finish(command);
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
    Finish(command);
}

void DrawList::DrawOne(SDL_Renderer* renderer, const Command& command) const {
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
                               static_cast<int>(command.vertexCount), indices_.data() + command.firstIndex,
                               static_cast<int>(command.indexCount));
            break;
    }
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
        DrawOne(renderer, command);
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

void DrawList::Replay(SDL_Renderer* renderer, const std::vector<SDL_Rect>& regions) const {
    for (const SDL_Rect& region : regions) {
        // Clearing ignores the clip rectangle; an opaque fill keeps to it.
        SDL_RenderSetClipRect(renderer, &region);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderFillRect(renderer, &region);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        for (const Command& command : commands_) {
            if (!SDL_HasIntersection(&command.bounds, &region)) continue;
            const SDL_Rect clip = Meet(command.clip, region);
            if (Empty(clip)) continue;
            SDL_RenderSetClipRect(renderer, &clip);
            DrawOne(renderer, command);
        }
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

bool DrawList::HasUntagged() const {
    return std::any_of(commands_.begin(), commands_.end(),
                       [](const Command& c) { return c.texture != nullptr && c.serial == 0; });
}

bool DrawList::SameDrawing(const Command& mine, const DrawList& other, const Command& theirs) const {
    if (mine.hash != theirs.hash || mine.kind != theirs.kind || mine.texture != theirs.texture ||
        mine.serial != theirs.serial || !Same(mine.color, theirs.color) || !Same(mine.clip, theirs.clip) ||
        !Same(mine.src, theirs.src) || !Same(mine.dst, theirs.dst) || !Same(mine.dstF, theirs.dstF) ||
        mine.vertexCount != theirs.vertexCount || mine.indexCount != theirs.indexCount) {
        return false;
    }
    if (mine.kind != Kind::Triangles) return true;
    return std::memcmp(vertices_.data() + mine.firstVertex, other.vertices_.data() + theirs.firstVertex,
                       mine.vertexCount * sizeof(SDL_Vertex)) == 0 &&
           std::memcmp(indices_.data() + mine.firstIndex, other.indices_.data() + theirs.firstIndex,
                       mine.indexCount * sizeof(int)) == 0;
}

std::vector<SDL_Rect> DrawList::ChangedRegions(const DrawList& before) const {
    const SDL_Rect output{0, 0, outputWidth_, outputHeight_};
    const std::vector<SDL_Rect> whole{output};
    if (outputWidth_ != before.outputWidth_ || outputHeight_ != before.outputHeight_) return whole;
    if (textureGeneration_ != before.textureGeneration_ && (HasUntagged() || before.HasUntagged()))
        return whole;

    // Each command of this list is matched with the earliest unmatched one of the last that draws
    // the same; what is left unmatched on either side changed. The matched ones must keep their
    // order, or pixels where they overlap could differ.
    std::unordered_map<uint64_t, std::vector<uint32_t>> earlier;
    earlier.reserve(before.commands_.size());
    for (uint32_t i = static_cast<uint32_t>(before.commands_.size()); i-- > 0;) {
        earlier[before.commands_[i].hash].push_back(i);
    }
    std::vector<SDL_Rect> regions;
    std::vector<uint8_t> matched(before.commands_.size(), 0);
    int64_t lastMatch = -1;
    for (const Command& command : commands_) {
        auto it = earlier.find(command.hash);
        if (it != earlier.end() && !it->second.empty() &&
            SameDrawing(command, before, before.commands_[it->second.back()])) {
            const uint32_t index = it->second.back();
            it->second.pop_back();
            if (static_cast<int64_t>(index) < lastMatch) return whole;
            lastMatch = index;
            matched[index] = 1;
            continue;
        }
        AddRegion(regions, command.bounds);
    }
    for (size_t i = 0; i < before.commands_.size(); ++i) {
        if (matched[i] == 0) AddRegion(regions, before.commands_[i].bounds);
    }

    // A scaled picture is redrawn whole wherever a region touches it.
    for (bool grew = !regions.empty(); grew;) {
        grew = false;
        for (const Command& command : commands_) {
            if (!command.scaled || Empty(command.bounds)) continue;
            for (const SDL_Rect& region : regions) {
                if (SDL_HasIntersection(&command.bounds, &region) == SDL_TRUE &&
                    !Inside(command.bounds, region)) {
                    AddRegion(regions, command.bounds);
                    grew = true;
                    break;
                }
            }
        }
        if (regions.size() > kMaxRegions) return whole;
    }
    int64_t area = 0;
    for (const SDL_Rect& region : regions) area += static_cast<int64_t>(region.w) * region.h;
    if (static_cast<double>(area) > kWholeShare * outputWidth_ * outputHeight_) return whole;
    return regions;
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
