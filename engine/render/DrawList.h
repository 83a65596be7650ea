// What one frame draws, recorded as plain commands before any of it reaches the renderer. Two
// lists are equal exactly when replaying them puts the same pixels on the same output, so a
// frame that would draw what the last presented one drew need not be drawn or presented again.
// Textures are compared by address and by the serial number TagTexture gave them when they were
// made, so a new texture at an old address never looks the same; a list naming an untagged
// texture is compared whole, and only under the texture generation it was recorded with.
// Two lists can also be compared piece by piece: the rectangles where their pixels may differ
// are then the only ones redrawn and shown.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// Scaled copies cut to the part of them a region reaches. SDL's software renderer samples a
// clipped scaled copy afresh from a source cut to match, which picks other source pixels than
// the whole copy did; so the whole copy's sampling is made once, into a picture of its output
// size with every column doubled, which a copy at exactly half its width maps back pixel for
// pixel through the same blending as the whole copy. Kept for the software renderer only, within
// a budget of memory, the least recently used let go first.
class ScaledCopies {
  public:
    explicit ScaledCopies(size_t budgetBytes = kDefaultBudget) : budget_(budgetBytes) {}
    ~ScaledCopies() { Clear(); }
    ScaledCopies(const ScaledCopies&) = delete;
    ScaledCopies& operator=(const ScaledCopies&) = delete;

    // Lets every kept picture go (before the renderer that made them goes).
    void Clear();
    size_t bytes() const { return bytes_; }
    // Pictures made so far.
    size_t made() const { return made_; }

    static constexpr size_t kDefaultBudget = size_t{6} << 20;

  private:
    friend class DrawList;
    struct Entry {
        SDL_Texture* source = nullptr;
        uint64_t serial = 0;
        SDL_Rect src{};
        int width = 0, height = 0;
        SDL_Texture* doubled = nullptr;
        size_t bytes = 0;
        uint64_t used = 0;
    };
    static size_t BytesFor(int width, int height) { return size_t{8} * width * height; }
    bool Fits(int width, int height) const { return BytesFor(width, height) <= budget_; }
    // The doubled picture of the source's src pixels scaled to width x height, made on the
    // renderer unless kept; null when it cannot be made.
    SDL_Texture* Find(SDL_Renderer* renderer, SDL_Texture* source, uint64_t serial, const SDL_Rect& src,
                      int width, int height);

    size_t budget_;
    size_t bytes_ = 0;
    size_t made_ = 0;
    uint64_t clock_ = 0;
    std::vector<Entry> entries_;
};

class DrawList {
  public:
    // Starts an empty list for an output of that size.
    void Reset(int outputWidth, int outputHeight, uint64_t textureGeneration);
    // Commands added from here on draw inside the clip rectangle.
    void SetClip(const SDL_Rect& clip) { clip_ = clip; }

    void FillRect(const SDL_Rect& dst, SDL_Color color);
    // The texture's src pixels into dst, tinted.
    void CopyRect(SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst, SDL_Color color);
    // The whole texture into dst, at sub-pixel positions, tinted.
    void CopyWhole(SDL_Texture* texture, const SDL_FRect& dst, SDL_Color color);
    // What a triangles command's vertices and indices alone give (its pieces and their hash),
    // kept by a caller that draws the same vertices frame after frame. Cleared, it is filled by
    // the next Triangles given it; the caller clears it when the vertices or indices change.
    struct TriangleMemo {
        bool filled = false;
        uint64_t hash = 0;
        // Relative to the command's first index; bounds not yet met with a clip.
        std::vector<uint32_t> pieceStarts;
        std::vector<uint32_t> pieceCounts;
        std::vector<SDL_Rect> pieceBounds;
        // The same bounds met with the clip and output they were last drawn under, and the
        // rectangle that holds them all, while the command keeps that clip and output.
        bool met = false;
        SDL_Rect metClip{};
        int metWidth = 0;
        int metHeight = 0;
        std::vector<SDL_Rect> metBounds;
        SDL_Rect metUnion{};
        void Clear() {
            filled = false;
            met = false;
            hash = 0;
        }
    };
    // Triangles; indices count from the first of these vertices.
    void Triangles(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                   int indexCount, TriangleMemo* memo = nullptr);

    size_t commandCount() const { return commands_.size(); }
    int outputWidth() const { return outputWidth_; }
    int outputHeight() const { return outputHeight_; }

    // Gives a texture made for drawing its serial number (kept in SDL's user data of the texture).
    static void TagTexture(SDL_Texture* texture);

    // Clears the output to black and draws every command, leaving no clip set.
    void Replay(SDL_Renderer* renderer) const;
    // The output rectangles where replaying this list may leave other pixels than replaying
    // `before` left: empty when none, the whole output when the two cannot be compared piece by
    // piece. A rectangle holds whole every scaled picture it touches, since the renderer samples
    // a clipped scaled copy differently from a whole one.
    // With `cut`, a scaled copy those can cut (see CanCut) does not grow a region: the replay
    // given the same `cut` draws only the part a region reaches.
    std::vector<SDL_Rect> ChangedRegions(const DrawList& before, const ScaledCopies* cut = nullptr) const;
    // Draws inside the regions only, each cleared to black and then drawn by the commands that
    // touch it: where they lie, the pixels of a whole replay. False, having drawn nothing, when a
    // scaled copy's picture for `cut` could not be made: then only a whole replay draws right.
    bool Replay(SDL_Renderer* renderer, const std::vector<SDL_Rect>& regions,
                ScaledCopies* cut = nullptr) const;
    // The same from command `from` on, each region first copied from below, a target of the
    // output's size and pixel format holding what the commands before `from` drew (ReplayFirst).
    bool Replay(SDL_Renderer* renderer, const std::vector<SDL_Rect>& regions, SDL_Texture* below, size_t from,
                ScaledCopies* cut = nullptr) const;
    // Clears the renderer's target to black and draws the first count commands.
    void ReplayFirst(SDL_Renderer* renderer, size_t count) const;
    // The same inside the regions only (as Replay draws them).
    bool ReplayFirst(SDL_Renderer* renderer, size_t count, const std::vector<SDL_Rect>& regions,
                     ScaledCopies* cut = nullptr) const;
    // Draws commands [from, to) over what the target holds: a picture of the commands before
    // `from` becomes one of those before `to`.
    void ReplayBetween(SDL_Renderer* renderer, size_t from, size_t to) const;
    // Where a picture of `kept`'s first `to` commands differs from one of this list's first
    // `from` (the two lists drawing alike before `from`): the regions of kept's commands
    // [from, to), grown as ChangedRegions grows them; the whole output when that is cheaper.
    std::vector<SDL_Rect> RegionsBetween(const DrawList& kept, size_t from, size_t to,
                                         const ScaledCopies* cut = nullptr) const;
    // The index of the first command that draws otherwise than `before`'s at that index (the
    // smaller count where one list is the other's start).
    size_t FirstDifference(const DrawList& before) const;
    // The triangle pieces among the first count commands: what they cost to draw again.
    size_t TrianglePieces(size_t count) const;

    bool operator==(const DrawList& other) const;

  private:
    enum class Kind : uint8_t { Fill, Copy, CopyWhole, Triangles };
    struct Command {
        Kind kind = Kind::Fill;
        SDL_Texture* texture = nullptr;
        SDL_Color color{};
        SDL_Rect clip{};
        SDL_Rect src{};
        SDL_Rect dst{};
        SDL_FRect dstF{};
        uint32_t firstVertex = 0;
        uint32_t vertexCount = 0;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
        // Triangles: its pieces, in pieces_.
        uint32_t firstPiece = 0;
        uint32_t pieceCount = 0;
        uint64_t serial = 0;
        // The output pixels it may touch, and whether it scales a picture.
        SDL_Rect bounds{};
        bool scaled = false;
        // A scaled copy of a tagged picture wholly inside its clip and the output, sampled
        // nearest, in a format whose doubled picture keeps every bit.
        bool cuttable = false;
        // Of what it draws, wherever its vertices sit in the list.
        uint64_t hash = 0;

        bool operator==(const Command& other) const;
    };

    // Of a Triangles command, what the software renderer draws as one: two triangles it takes
    // for an upright rectangle and copies as one picture, or a triangle alone. Pieces are drawn
    // one by one whatever else the command holds, so a region redraws only those that reach it.
    struct Piece {
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
        SDL_Rect bounds{};
    };

    Command& Add(Kind kind, SDL_Texture* texture, SDL_Color color);
    // Adds the command's pieces; returns the rectangle that holds their bounds met with its clip.
    SDL_Rect AddPieces(Command& command, TriangleMemo* memo);
    // Bounds and hash, once the command's fields are set.
    void Finish(Command& command, TriangleMemo* memo = nullptr);
    bool SameDrawing(const Command& mine, const DrawList& other, const Command& theirs) const;
    bool HasUntagged() const;
    // The regions grown to hold whole every scaled picture among the first count commands they
    // touch (but those `cut` cuts); the whole output when too many or too large.
    std::vector<SDL_Rect> Grown(std::vector<SDL_Rect> regions, size_t count, const ScaledCopies* cut) const;
    bool ReplayRange(SDL_Renderer* renderer, const std::vector<SDL_Rect>& regions, SDL_Texture* below,
                     size_t from, size_t to, ScaledCopies* cut) const;
    bool Cuts(const Command& command, const ScaledCopies* cut) const {
        return cut != nullptr && command.cuttable && cut->Fits(command.dst.w, command.dst.h);
    }
    void DrawOne(SDL_Renderer* renderer, const Command& command) const;
    // The command's pieces that reach the region.
    void DrawPieces(SDL_Renderer* renderer, const Command& command, const SDL_Rect& region) const;

    int outputWidth_ = 0;
    int outputHeight_ = 0;
    uint64_t textureGeneration_ = 0;
    SDL_Rect clip_{};
    std::vector<Command> commands_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Piece> pieces_;
};

}  // namespace engine
