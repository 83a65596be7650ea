// Recording, comparing and replaying a frame's drawing.
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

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

bool Empty(const SDL_Rect& r) {
    return r.w <= 0 || r.h <= 0;
}

// SDL_IntersectRect's answer, none where they do not meet; worked out here, as every command of
// every frame asks it some times, rather than through a call into the library.
SDL_Rect Meet(const SDL_Rect& a, const SDL_Rect& b) {
    if (Empty(a) || Empty(b)) return SDL_Rect{0, 0, 0, 0};
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const SDL_Rect out{x0, y0, std::min(a.x + a.w, b.x + b.w) - x0, std::min(a.y + a.h, b.y + b.h) - y0};
    return Empty(out) ? SDL_Rect{0, 0, 0, 0} : out;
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

// The same idea eight bytes a step, for the long vertex and index arrays (the ground's hundreds
// of vertices every frame); equal lists are confirmed byte for byte anyway.
void MixWords(uint64_t& hash, const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        uint64_t word = 0;
        std::memcpy(&word, bytes + i, 8);
        hash = (hash ^ word) * 1099511628211ULL;
        hash ^= hash >> 29;
    }
    Mix(hash, bytes + i, size - i);
}

uint64_t SerialOf(SDL_Texture* texture) {
    return texture != nullptr ? reinterpret_cast<uintptr_t>(SDL_GetTextureUserData(texture)) : 0;
}

// Whether triangle k and the triangle before it, prev, make what the software renderer copies as
// one upright picture instead of filling two triangles: SDL 2's software geometry takes two
// triangles in a row for a rectangle when they share exactly two corners, the other two corners
// sit exactly on the columns and rows of the outer two, and all four have one colour.
bool SoftwareRectangle(const SDL_Vertex* v, const int prev[3], const int k[3]) {
    int shared = 0;
    for (int j = 0; j < 3; ++j) {
        if (prev[j] == k[0] || prev[j] == k[1] || prev[j] == k[2]) ++shared;
    }
    if (shared != 2) return false;
    const SDL_FPoint &p0 = v[k[0]].position, &p1 = v[k[1]].position, &p2 = v[k[2]].position;
    // The top-left and bottom-right corners as the renderer picks them from the second triangle.
    int a = 0, b = 0;
    if (p0.x <= p1.x && p0.y <= p1.y) {
        a = p0.x <= p2.x && p0.y <= p2.y ? k[0] : k[2];
    } else {
        a = p1.x <= p2.x && p1.y <= p2.y ? k[1] : k[2];
    }
    if (p0.x >= p1.x && p0.y >= p1.y) {
        b = p0.x >= p2.x && p0.y >= p2.y ? k[0] : k[2];
    } else {
        b = p1.x >= p2.x && p1.y >= p2.y ? k[1] : k[2];
    }
    const auto other = [a, b](const int t[3]) {
        return t[0] != a && t[0] != b ? t[0] : t[1] != a && t[1] != b ? t[1] : t[2];
    };
    const int c = other(k), c2 = other(prev);
    const SDL_FPoint &pa = v[a].position, &pb = v[b].position;
    const auto corner = [&](int i) {
        const SDL_FPoint& p = v[i].position;
        return (pa.x == p.x && pb.y == p.y) || (pa.y == p.y && pb.x == p.x);
    };
    if (!corner(c) || !corner(c2)) return false;
    return std::memcmp(&v[a].color, &v[b].color, sizeof(SDL_Color)) == 0 &&
           std::memcmp(&v[a].color, &v[c].color, sizeof(SDL_Color)) == 0 &&
           std::memcmp(&v[a].color, &v[c2].color, sizeof(SDL_Color)) == 0;
}

// The output pixels points may touch: a pixel more on every side than their span.
SDL_Rect PointBounds(float x0, float y0, float x1, float y1) {
    // Far-off vertices are clipped anyway; keep the numbers in range.
    const auto pixel = [](float v) { return static_cast<int>(std::clamp(v, -1e6f, 1e6f)); };
    const int left = pixel(std::floor(x0)) - 1, top = pixel(std::floor(y0)) - 1;
    return SDL_Rect{left, top, pixel(std::ceil(x1)) + 1 - left, pixel(std::ceil(y1)) + 1 - top};
}

// Whether a scaled copy's doubled picture (ScaledCopies) gives its pixels: a source sampled
// nearest, the copy's source inside it, sizes the scaler takes, and a format with a twin of the
// same bits in another order, through which the picture is sampled as the whole copy samples.
bool CanCut(SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst) {
    Uint32 format = 0;
    int w = 0, h = 0;
    SDL_ScaleMode mode = SDL_ScaleModeLinear;
    if (texture == nullptr || SDL_QueryTexture(texture, &format, nullptr, &w, &h) != 0 ||
        SDL_GetTextureScaleMode(texture, &mode) != 0) {
        return false;
    }
    if (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_ABGR8888) return false;
    constexpr int kLargest = 32767;
    return mode == SDL_ScaleModeNearest && src.x >= 0 && src.y >= 0 && src.w > 0 && src.h > 0 &&
           src.x + src.w <= w && src.y + src.h <= h && dst.w > 0 && dst.h > 0 && src.w <= kLargest &&
           src.h <= kLargest && dst.w <= kLargest && dst.h <= kLargest;
}

// Past this many regions, or this share of the output, one redraw of the whole is cheaper.
constexpr size_t kMaxRegions = 32;
constexpr double kWholeShare = 0.6;

}  // namespace

void DrawList::TagTexture(SDL_Texture* texture) {
    static uintptr_t next = 0;
    if (texture != nullptr) SDL_SetTextureUserData(texture, reinterpret_cast<void*>(++next));
}

void ScaledCopies::Clear() {
    for (Entry& entry : entries_) SDL_DestroyTexture(entry.doubled);
    entries_.clear();
    bytes_ = 0;
}

SDL_Texture* ScaledCopies::Find(SDL_Renderer* renderer, SDL_Texture* source, uint64_t serial,
                                const SDL_Rect& src, int width, int height) {
    for (Entry& entry : entries_) {
        if (entry.source == source && entry.serial == serial && Same(entry.src, src) &&
            entry.width == width && entry.height == height) {
            entry.used = ++clock_;
            return entry.doubled;
        }
    }
    const size_t bytes = BytesFor(width, height);
    while (!entries_.empty() && bytes_ + bytes > budget_) {
        auto oldest = std::min_element(entries_.begin(), entries_.end(),
                                       [](const Entry& a, const Entry& b) { return a.used < b.used; });
        SDL_DestroyTexture(oldest->doubled);
        bytes_ -= oldest->bytes;
        *oldest = entries_.back();
        entries_.pop_back();
    }
    Uint32 format = 0;
    SDL_QueryTexture(source, &format, nullptr, nullptr, nullptr);
    // The scale goes through a twin format, so SDL samples it with the blitter family the whole
    // copy goes through (a plain stretch between equal formats might pick its pixels otherwise).
    const Uint32 twin =
        format == SDL_PIXELFORMAT_ARGB8888 ? SDL_PIXELFORMAT_ABGR8888 : SDL_PIXELFORMAT_ARGB8888;
    SDL_Texture* scaled = SDL_CreateTexture(renderer, twin, SDL_TEXTUREACCESS_TARGET, width, height);
    SDL_Texture* doubled = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, 2 * width, height);
    SDL_Texture* target = SDL_GetRenderTarget(renderer);
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_GetTextureBlendMode(source, &blend);
    bool made = scaled != nullptr && doubled != nullptr;
    if (made) {
        SDL_SetTextureScaleMode(scaled, SDL_ScaleModeNearest);
        SDL_SetTextureScaleMode(doubled, SDL_ScaleModeNearest);
        SDL_SetTextureBlendMode(scaled, SDL_BLENDMODE_NONE);
        // Every source pixel as it is, then each column twice: at exactly half the width the
        // copy that draws a part takes the second of each pair, wherever the part begins.
        const SDL_Rect all{0, 0, width, height}, twice{0, 0, 2 * width, height};
        SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
        Tint(source, SDL_Color{255, 255, 255, 255});
        made = SDL_SetRenderTarget(renderer, scaled) == 0 && SDL_RenderSetClipRect(renderer, nullptr) == 0 &&
               SDL_RenderCopy(renderer, source, &src, &all) == 0 &&
               SDL_SetRenderTarget(renderer, doubled) == 0 && SDL_RenderSetClipRect(renderer, nullptr) == 0 &&
               SDL_RenderCopy(renderer, scaled, nullptr, &twice) == 0;
        SDL_SetTextureBlendMode(source, blend);
        SDL_SetRenderTarget(renderer, target);
    }
    if (scaled != nullptr) SDL_DestroyTexture(scaled);
    if (!made) {
        if (doubled != nullptr) SDL_DestroyTexture(doubled);
        return nullptr;
    }
    SDL_SetTextureBlendMode(doubled, blend);
    entries_.push_back(Entry{source, serial, src, width, height, doubled, bytes, ++clock_});
    bytes_ += bytes;
    ++made_;
    return doubled;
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
    pieces_.clear();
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

void DrawList::Finish(Command& command, TriangleMemo* memo) {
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
            command.cuttable = command.scaled && command.serial != 0 &&
                               Inside(command.dst, Meet(command.clip, output)) &&
                               CanCut(command.texture, command.src, command.dst);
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
        case Kind::Triangles:
            // The pieces' bounds, met with the clip already.
            bounds = AddPieces(command, memo);
            break;
    }
    command.bounds = Meet(Meet(bounds, command.clip), output);

    // The fields that say what it draws, eight bytes a step: every command of every frame is hashed.
    struct Drawn {
        uint64_t texture;
        uint64_t serial;
        SDL_Rect clip, src, dst;
        SDL_FRect dstF;
        SDL_Color color;
        uint32_t kind;
    };
    static_assert(sizeof(Drawn) == 8 * 2 + 16 * 4 + 4 + 4, "Drawn has padding");
    const Drawn drawn{reinterpret_cast<uintptr_t>(command.texture),
                      command.serial,
                      command.clip,
                      command.src,
                      command.dst,
                      command.dstF,
                      command.color,
                      static_cast<uint32_t>(command.kind)};
    uint64_t hash = 14695981039346656037ULL;
    MixWords(hash, &drawn, sizeof(drawn));
    if (command.kind == Kind::Triangles) {
        if (memo != nullptr && memo->hash != 0) {
            Mix(hash, memo->hash);
        } else {
            uint64_t arrays = 14695981039346656037ULL;
            MixWords(arrays, vertices_.data() + command.firstVertex,
                     command.vertexCount * sizeof(SDL_Vertex));
            MixWords(arrays, indices_.data() + command.firstIndex, command.indexCount * sizeof(int));
            if (memo != nullptr) memo->hash = arrays;
            Mix(hash, arrays);
        }
    }
    command.hash = hash;
}

SDL_Rect DrawList::AddPieces(Command& command, TriangleMemo* memo) {
    const SDL_Rect output{0, 0, outputWidth_, outputHeight_};
    command.firstPiece = static_cast<uint32_t>(pieces_.size());
    // What holds every piece's bounds, met with the clip.
    const auto unite = [this, &command]() {
        SDL_Rect bounds{};
        for (uint32_t i = 0; i < command.pieceCount; ++i) {
            const Piece& piece = pieces_[command.firstPiece + i];
            if (Empty(piece.bounds)) continue;
            bounds = Empty(bounds) ? piece.bounds : Join(bounds, piece.bounds);
        }
        return bounds;
    };
    if (memo != nullptr && memo->filled) {
        const size_t count = memo->pieceStarts.size();
        const bool met = memo->met && Same(memo->metClip, command.clip) && memo->metWidth == outputWidth_ &&
                         memo->metHeight == outputHeight_;
        if (!met) {
            memo->metBounds.resize(count);
            for (size_t i = 0; i < count; ++i) {
                memo->metBounds[i] = Meet(Meet(memo->pieceBounds[i], command.clip), output);
            }
        }
        pieces_.resize(command.firstPiece + count);
        Piece* out = pieces_.data() + command.firstPiece;
        for (size_t i = 0; i < count; ++i) {
            out[i] =
                Piece{command.firstIndex + memo->pieceStarts[i], memo->pieceCounts[i], memo->metBounds[i]};
        }
        command.pieceCount = static_cast<uint32_t>(count);
        if (!met) {
            memo->met = true;
            memo->metClip = command.clip;
            memo->metWidth = outputWidth_;
            memo->metHeight = outputHeight_;
            memo->metUnion = unite();
        }
        return memo->metUnion;
    }
    if (memo != nullptr) {
        memo->pieceStarts.clear();
        memo->pieceCounts.clear();
        memo->pieceBounds.clear();
    }
    const SDL_Vertex* v = vertices_.data() + command.firstVertex;
    const int* index = indices_.data() + command.firstIndex;
    const auto add = [&](uint32_t at, uint32_t count) {
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        for (uint32_t i = at; i < at + count; ++i) {
            const SDL_FPoint& p = v[index[i]].position;
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
        const SDL_Rect bounds = PointBounds(x0, y0, x1, y1);
        pieces_.push_back(Piece{command.firstIndex + at, count, Meet(Meet(bounds, command.clip), output)});
        if (memo != nullptr) {
            memo->pieceStarts.push_back(at);
            memo->pieceCounts.push_back(count);
            memo->pieceBounds.push_back(bounds);
        }
    };
    if (command.indexCount % 3 != 0) {
        // The renderer refuses such a list whole; one piece keeps it so.
        add(0, command.indexCount);
    } else {
        // The renderer's own walk: each triangle either completes a rectangle with the one held
        // before it, or lets that one go alone and is held in its place.
        int prev[3] = {-1, -1, -1};
        uint32_t prevAt = 0;
        for (uint32_t i = 0; i < command.indexCount; i += 3) {
            const int k[3] = {index[i], index[i + 1], index[i + 2]};
            if (prev[0] == -1) {
                std::copy(k, k + 3, prev);
                prevAt = i;
            } else if (SoftwareRectangle(v, prev, k)) {
                add(prevAt, 6);
                prev[0] = -1;
            } else {
                add(prevAt, 3);
                std::copy(k, k + 3, prev);
                prevAt = i;
            }
        }
        if (prev[0] != -1) add(prevAt, 3);
    }
    if (memo != nullptr) memo->filled = true;
    command.pieceCount = static_cast<uint32_t>(pieces_.size()) - command.firstPiece;
    return unite();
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
                         const int* indices, int indexCount, TriangleMemo* memo) {
    if (vertexCount <= 0 || indexCount <= 0) return;
    Command& command = Add(Kind::Triangles, texture, SDL_Color{255, 255, 255, 255});
    command.firstVertex = static_cast<uint32_t>(vertices_.size());
    command.vertexCount = static_cast<uint32_t>(vertexCount);
    command.firstIndex = static_cast<uint32_t>(indices_.size());
    command.indexCount = static_cast<uint32_t>(indexCount);
    vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
    indices_.insert(indices_.end(), indices, indices + indexCount);
    Finish(command, memo);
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

void DrawList::DrawPieces(SDL_Renderer* renderer, const Command& command, const SDL_Rect& region) const {
    // Runs of pieces in a row that reach the region, each in one call: the renderer's walk pairs
    // the triangles of a run as it paired them in the whole list, since a run starts where a
    // piece does.
    const Piece* pieces = pieces_.data() + command.firstPiece;
    for (uint32_t i = 0; i < command.pieceCount;) {
        if (SDL_HasIntersection(&pieces[i].bounds, &region) == SDL_FALSE) {
            ++i;
            continue;
        }
        const uint32_t first = pieces[i].firstIndex;
        uint32_t count = 0;
        for (; i < command.pieceCount && SDL_HasIntersection(&pieces[i].bounds, &region) == SDL_TRUE; ++i) {
            count += pieces[i].indexCount;
        }
        SDL_RenderGeometry(renderer, command.texture, vertices_.data() + command.firstVertex,
                           static_cast<int>(command.vertexCount), indices_.data() + first,
                           static_cast<int>(count));
    }
}

void DrawList::Replay(SDL_Renderer* renderer) const {
    ReplayFirst(renderer, commands_.size());
}

void DrawList::ReplayFirst(SDL_Renderer* renderer, size_t count) const {
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    ReplayBetween(renderer, 0, count);
}

bool DrawList::Replay(SDL_Renderer* renderer, const std::vector<SDL_Rect>& regions, ScaledCopies* cut) const {
    return Replay(renderer, regions, nullptr, 0, cut);
}

bool DrawList::Replay(SDL_Renderer* renderer, const std::vector<SDL_Rect>& regions, SDL_Texture* below,
                      size_t from, ScaledCopies* cut) const {
    return ReplayRange(renderer, regions, below, from, commands_.size(), cut);
}

bool DrawList::ReplayFirst(SDL_Renderer* renderer, size_t count, const std::vector<SDL_Rect>& regions,
                           ScaledCopies* cut) const {
    return ReplayRange(renderer, regions, nullptr, 0, std::min(count, commands_.size()), cut);
}

void DrawList::ReplayBetween(SDL_Renderer* renderer, size_t from, size_t to) const {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    const SDL_Rect* clipped = nullptr;
    for (size_t i = from; i < to && i < commands_.size(); ++i) {
        const Command& command = commands_[i];
        if (clipped == nullptr || !Same(*clipped, command.clip)) {
            clipped = &command.clip;
            SDL_RenderSetClipRect(renderer, clipped);
        }
        DrawOne(renderer, command);
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

bool DrawList::ReplayRange(SDL_Renderer* renderer, const std::vector<SDL_Rect>& regions, SDL_Texture* below,
                           size_t from, size_t to, ScaledCopies* cut) const {
    // The doubled pictures of the scaled copies a region cuts, made before anything is drawn:
    // making one changes the renderer's target.
    static thread_local std::vector<SDL_Texture*> doubled;
    doubled.assign(cut != nullptr ? to : 0, nullptr);
    for (size_t i = from; i < doubled.size(); ++i) {
        const Command& command = commands_[i];
        if (!Cuts(command, cut)) continue;
        const bool reached = std::any_of(regions.begin(), regions.end(), [&command](const SDL_Rect& region) {
            return SDL_HasIntersection(&command.bounds, &region) == SDL_TRUE &&
                   !Inside(command.bounds, region);
        });
        if (!reached) continue;
        doubled[i] =
            cut->Find(renderer, command.texture, command.serial, command.src, command.dst.w, command.dst.h);
        if (doubled[i] == nullptr) return false;
    }
    for (const SDL_Rect& region : regions) {
        SDL_RenderSetClipRect(renderer, &region);
        if (below != nullptr) {
            // An unscaled copy in the same format without blending moves the pixels as they are.
            SDL_RenderCopy(renderer, below, &region, &region);
        } else {
            // Clearing ignores the clip rectangle; an opaque fill keeps to it.
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
            SDL_RenderFillRect(renderer, &region);
        }
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        for (size_t i = from; i < to; ++i) {
            const Command& command = commands_[i];
            if (!SDL_HasIntersection(&command.bounds, &region)) continue;
            const SDL_Rect clip = Meet(command.clip, region);
            if (Empty(clip)) continue;
            SDL_RenderSetClipRect(renderer, &clip);
            if (command.kind == Kind::Triangles && command.pieceCount > 1) {
                DrawPieces(renderer, command, region);
            } else if (i < doubled.size() && doubled[i] != nullptr && !Inside(command.bounds, region)) {
                // The part inside the region, from the doubled picture at half its width.
                const SDL_Rect part = Meet(command.dst, clip);
                if (Empty(part)) continue;
                const SDL_Rect src{2 * (part.x - command.dst.x), part.y - command.dst.y, 2 * part.w, part.h};
                Tint(doubled[i], command.color);
                SDL_RenderCopy(renderer, doubled[i], &src, &part);
                Tint(doubled[i], SDL_Color{255, 255, 255, 255});
            } else {
                DrawOne(renderer, command);
            }
        }
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    return true;
}

size_t DrawList::FirstDifference(const DrawList& before) const {
    const size_t count = std::min(commands_.size(), before.commands_.size());
    for (size_t i = 0; i < count; ++i) {
        if (!SameDrawing(commands_[i], before, before.commands_[i])) return i;
    }
    return count;
}

size_t DrawList::TrianglePieces(size_t count) const {
    size_t pieces = 0;
    for (size_t i = 0; i < count && i < commands_.size(); ++i) pieces += commands_[i].pieceCount;
    return pieces;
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

std::vector<SDL_Rect> DrawList::ChangedRegions(const DrawList& before, const ScaledCopies* cut) const {
    const SDL_Rect output{0, 0, outputWidth_, outputHeight_};
    const std::vector<SDL_Rect> whole{output};
    if (outputWidth_ != before.outputWidth_ || outputHeight_ != before.outputHeight_) return whole;
    if (textureGeneration_ != before.textureGeneration_ && (HasUntagged() || before.HasUntagged()))
        return whole;

    // Each command of this list is matched with the earliest unmatched one of the last that draws
    // the same; what is left unmatched on either side changed. The matched ones must keep their
    // order, or pixels where they overlap could differ.
    // The last list's commands by hash, each hash's in their order, with the place of the first
    // not yet matched kept at the start of its run; kept between frames for their memory.
    static thread_local std::vector<std::pair<uint64_t, uint32_t>> earlier;
    static thread_local std::vector<uint32_t> nextOfRun;
    static thread_local std::vector<uint8_t> matched;
    earlier.clear();
    for (uint32_t i = 0; i < before.commands_.size(); ++i) earlier.emplace_back(before.commands_[i].hash, i);
    std::sort(earlier.begin(), earlier.end());
    nextOfRun.assign(earlier.size(), 0);
    for (size_t i = 0; i < earlier.size(); ++i) {
        if (i == 0 || earlier[i - 1].first != earlier[i].first) nextOfRun[i] = static_cast<uint32_t>(i);
    }
    std::vector<SDL_Rect> regions;
    matched.assign(before.commands_.size(), 0);
    int64_t lastMatch = -1;
    for (const Command& command : commands_) {
        const auto run = std::lower_bound(earlier.begin(), earlier.end(), std::make_pair(command.hash, 0u));
        if (run != earlier.end() && run->first == command.hash) {
            const size_t start = static_cast<size_t>(run - earlier.begin());
            const size_t next = nextOfRun[start];
            if (next < earlier.size() && earlier[next].first == command.hash &&
                SameDrawing(command, before, before.commands_[earlier[next].second])) {
                const uint32_t index = earlier[next].second;
                nextOfRun[start] = static_cast<uint32_t>(next + 1);
                if (static_cast<int64_t>(index) < lastMatch) return whole;
                lastMatch = index;
                matched[index] = 1;
                continue;
            }
        }
        AddRegion(regions, command.bounds);
    }
    for (size_t i = 0; i < before.commands_.size(); ++i) {
        if (matched[i] == 0) AddRegion(regions, before.commands_[i].bounds);
    }

    return Grown(std::move(regions), commands_.size(), cut);
}

std::vector<SDL_Rect> DrawList::Grown(std::vector<SDL_Rect> regions, size_t count,
                                      const ScaledCopies* cut) const {
    const std::vector<SDL_Rect> whole{SDL_Rect{0, 0, outputWidth_, outputHeight_}};
    // A scaled picture is redrawn whole wherever a region touches it.
    // A triangle pair the renderer copies as one rectangle counts as a scaled picture.
    static thread_local std::vector<SDL_Rect> scaled;
    scaled.clear();
    for (size_t c = 0; c < count && c < commands_.size(); ++c) {
        const Command& command = commands_[c];
        if (command.scaled && !Empty(command.bounds) && !Cuts(command, cut)) scaled.push_back(command.bounds);
        if (command.kind != Kind::Triangles) continue;
        for (uint32_t i = 0; i < command.pieceCount; ++i) {
            const Piece& piece = pieces_[command.firstPiece + i];
            if (piece.indexCount == 6 && !Empty(piece.bounds)) scaled.push_back(piece.bounds);
        }
    }
    for (bool grew = !regions.empty(); grew;) {
        grew = false;
        for (const SDL_Rect& bounds : scaled) {
            for (const SDL_Rect& region : regions) {
                if (SDL_HasIntersection(&bounds, &region) == SDL_TRUE && !Inside(bounds, region)) {
                    AddRegion(regions, bounds);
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

std::vector<SDL_Rect> DrawList::RegionsBetween(const DrawList& kept, size_t from, size_t to,
                                               const ScaledCopies* cut) const {
    const std::vector<SDL_Rect> whole{SDL_Rect{0, 0, outputWidth_, outputHeight_}};
    if (outputWidth_ != kept.outputWidth_ || outputHeight_ != kept.outputHeight_) return whole;
    std::vector<SDL_Rect> regions;
    for (size_t i = from; i < to && i < kept.commands_.size(); ++i) {
        AddRegion(regions, kept.commands_[i].bounds);
        if (regions.size() > kMaxRegions) return whole;
    }
    return Grown(std::move(regions), from, cut);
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
