// Draw lists replayed by regions onto SDL's software renderer: a perspective grid of textured
// triangles (some cells exact rectangles, which the renderer copies as pictures, recorded afresh
// or through the memo a world sprite keeps), a bird of two triangles over it and a label above
// both, changed one way after another. Whatever a change
// redraws, by pieces of the grid or from the picture kept below it, the target then holds what a
// whole replay gives, pixel for pixel.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/OffscreenTarget.h"

namespace {

using engine::DrawList;
using engine::OffscreenTarget;

constexpr int kSize = 160;

struct Scene {
    // Moves the grid's inner corners off their columns, or leaves every cell a rectangle.
    float bend = 0.37f;
    float birdX = 40.25f, birdY = 30.5f;
    SDL_Color birdColor{255, 255, 255, 255};
    int labelX = 90;
    SDL_Rect groundClip{0, 0, kSize, kSize};
};

// What the ground's vertices give, kept by the caller as the presenter keeps each world sprite's,
// cleared when they change.
struct GroundMemo {
    DrawList::TriangleMemo memo;
    float bend = -1;
};

// A texture of 16 x 16 pixels, each its own colour, half of them half transparent.
SDL_Texture* MakeTexture(SDL_Renderer* renderer) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            SDL_Rect pixel{x, y, 1, 1};
            SDL_FillRect(s, &pixel,
                         SDL_MapRGBA(s->format, static_cast<Uint8>(16 * x), static_cast<Uint8>(16 * y),
                                     static_cast<Uint8>(255 - 8 * x), (x + y) % 2 == 0 ? 255 : 128));
        }
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, s);
    SDL_FreeSurface(s);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    DrawList::TagTexture(texture);
    return texture;
}

void Record(DrawList& list, const Scene& scene, SDL_Texture* texture, GroundMemo* ground = nullptr) {
    list.Reset(kSize, kSize, 1);
    list.SetClip(scene.groundClip);
    if (ground != nullptr && ground->bend != scene.bend) {
        ground->memo.Clear();
        ground->bend = scene.bend;
    }
    // The ground: 6 x 6 cells over the target; the left half's cells stay upright rectangles.
    constexpr int kCells = 6;
    std::vector<SDL_Vertex> grid;
    for (int j = 0; j <= kCells; ++j) {
        for (int i = 0; i <= kCells; ++i) {
            const bool inner = i > kCells / 2 && i < kCells && j > 0 && j < kCells;
            const float x =
                4.0f + 25.0f * static_cast<float>(i) + (inner ? scene.bend * static_cast<float>(j) : 0);
            const float y = 4.0f + 25.0f * static_cast<float>(j) + (inner ? scene.bend : 0);
            grid.push_back(
                SDL_Vertex{SDL_FPoint{x, y}, SDL_Color{255, 255, 255, 255},
                           SDL_FPoint{static_cast<float>(i) / kCells, static_cast<float>(j) / kCells}});
        }
    }
    std::vector<int> cells;
    for (int j = 0; j < kCells; ++j) {
        for (int i = 0; i < kCells; ++i) {
            const int a = j * (kCells + 1) + i, b = a + 1, c = a + kCells + 2, d = a + kCells + 1;
            cells.insert(cells.end(), {a, b, c, a, c, d});
        }
    }
    list.Triangles(texture, grid.data(), static_cast<int>(grid.size()), cells.data(),
                   static_cast<int>(cells.size()), ground != nullptr ? &ground->memo : nullptr);
    list.SetClip(SDL_Rect{0, 0, kSize, kSize});
    // The bird: a slanted quad of two triangles.
    const float x = scene.birdX, y = scene.birdY;
    const SDL_Vertex bird[4] = {{{x, y}, scene.birdColor, {0, 0}},
                                {{x + 14.5f, y + 1.25f}, scene.birdColor, {1, 0}},
                                {{x + 13.75f, y + 9.5f}, scene.birdColor, {1, 1}},
                                {{x - 0.5f, y + 8.25f}, scene.birdColor, {0, 1}}};
    const int quad[6] = {0, 1, 2, 0, 2, 3};
    list.Triangles(texture, bird, 4, quad, 6);
    // A label, scaled from part of the texture.
    list.CopyRect(texture, SDL_Rect{2, 2, 6, 3}, SDL_Rect{scene.labelX, 120, 36, 14},
                  SDL_Color{250, 240, 60, 255});
}

std::vector<uint32_t> Pixels(const OffscreenTarget& target) {
    std::vector<uint32_t> out;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const engine::Pixel p = target.PixelAt(x, y);
            out.push_back(static_cast<uint32_t>(p.r) << 16 | static_cast<uint32_t>(p.g) << 8 | p.b);
        }
    }
    return out;
}

TEST(DrawListTest, RegionsRedrawnByPiecesOrFromThePictureBelowMatchAWholeReplay) {
    OffscreenTarget target, whole;
    std::string error;
    ASSERT_TRUE(target.Create(kSize, kSize, error)) << error;
    ASSERT_TRUE(whole.Create(kSize, kSize, error)) << error;
    SDL_Texture* texture = MakeTexture(target.renderer());
    SDL_Texture* wholeTexture = MakeTexture(whole.renderer());

    struct Change {
        const char* what;
        std::function<void(Scene&)> apply;
    };
    const std::vector<Change> changes = {
        {"a bird a fraction of a pixel on", [](Scene& s) { s.birdX += 0.4f; }},
        {"a bird onto the upright cells", [](Scene& s) { s.birdX = 21.6f, s.birdY = 52.3f; }},
        {"a bird along a cell's edge", [](Scene& s) { s.birdX = 28.9f, s.birdY = 75.0f; }},
        {"a bird over the bent cells", [](Scene& s) { s.birdX = 101.3f, s.birdY = 60.7f; }},
        {"a bird faded", [](Scene& s) { s.birdColor.a = 90; }},
        {"a label moved", [](Scene& s) { s.labelX = 97; }},
        {"the label and the bird", [](Scene& s) { s.labelX = 12, s.birdX = 60.1f; }},
        {"the ground bent", [](Scene& s) { s.bend = 1.9f; }},
        {"the ground straight", [](Scene& s) { s.bend = 0; }},
        {"the ground clipped to its left half",
         [](Scene& s) {
             s.groundClip = SDL_Rect{0, 0, kSize / 2, kSize};
         }},
        {"a bird over the clipped ground", [](Scene& s) { s.birdX = 70.3f; }},
        {"the ground whole again",
         [](Scene& s) {
             s.groundClip = SDL_Rect{0, 0, kSize, kSize};
         }},
        {"the ground clipped to a band",
         [](Scene& s) {
             s.groundClip = SDL_Rect{0, 40, kSize, 50};
         }},
        {"the ground bent under its clip", [](Scene& s) { s.bend = 0.8f; }},
    };
    for (const auto& [below, memo] : {std::pair{false, false}, {true, false}, {false, true}, {true, true}}) {
        Scene scene;
        DrawList shown, next, wholeList;
        GroundMemo ground;
        GroundMemo* kept = memo ? &ground : nullptr;
        Record(shown, scene, texture, kept);
        shown.Replay(target.renderer());
        for (const Change& change : changes) {
            const std::string what =
                std::string(change.what) + (below ? ", from below" : "") + (memo ? ", through a memo" : "");
            change.apply(scene);
            Record(next, scene, texture, kept);
            const std::vector<SDL_Rect> regions = next.ChangedRegions(shown);
            ASSERT_FALSE(regions.empty()) << what;
            // The ground is the first command: the picture below it holds while it stays.
            const bool groundStays = next.FirstDifference(shown) >= 1;
            if (below && groundStays) {
                SDL_Texture* picture = SDL_CreateTexture(target.renderer(), target.pixelFormat(),
                                                         SDL_TEXTUREACCESS_TARGET, kSize, kSize);
                SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
                ASSERT_EQ(SDL_SetRenderTarget(target.renderer(), picture), 0) << SDL_GetError();
                next.ReplayFirst(target.renderer(), 1);
                SDL_SetRenderTarget(target.renderer(), nullptr);
                next.Replay(target.renderer(), regions, picture, 1);
                SDL_DestroyTexture(picture);
            } else {
                next.Replay(target.renderer(), regions);
            }
            target.Flush();
            Record(wholeList, scene, wholeTexture);
            wholeList.Replay(whole.renderer());
            whole.Flush();
            const std::vector<uint32_t> a = Pixels(target), b = Pixels(whole);
            int differing = 0, first = -1;
            for (size_t i = 0; i < a.size(); ++i) {
                if (a[i] != b[i] && differing++ == 0) first = static_cast<int>(i);
            }
            EXPECT_EQ(differing, 0) << what << ": first at " << first % kSize << "," << first / kSize;
            std::swap(shown, next);
        }
    }
    SDL_DestroyTexture(texture);
    SDL_DestroyTexture(wholeTexture);
}

// The software renderer copies two triangles in a row that make an upright rectangle as one
// picture; a region that touches such a pair grows to hold it whole, as it does for any scaled
// copy, and a bird moving a fraction of a pixel over slanted cells redraws only near itself.
TEST(DrawListTest, OnlyTheGridsRectangleCellsGrowARegion) {
    OffscreenTarget target;
    std::string error;
    ASSERT_TRUE(target.Create(kSize, kSize, error)) << error;
    SDL_Texture* texture = MakeTexture(target.renderer());
    Scene scene;
    DrawList before, after;
    scene.birdX = 110.2f, scene.birdY = 80.4f;
    Record(before, scene, texture);
    scene.birdX += 0.5f;
    Record(after, scene, texture);
    int64_t area = 0;
    for (const SDL_Rect& r : after.ChangedRegions(before)) area += static_cast<int64_t>(r.w) * r.h;
    EXPECT_GT(area, 0);
    EXPECT_LT(area, 30 * 20) << "over the bent cells: the bird's own box";
    scene.birdX = 30.2f, scene.birdY = 30.4f;
    Record(before, scene, texture);
    scene.birdX += 0.5f;
    Record(after, scene, texture);
    area = 0;
    for (const SDL_Rect& r : after.ChangedRegions(before)) area += static_cast<int64_t>(r.w) * r.h;
    EXPECT_GE(area, 27 * 27) << "over an upright cell: the cell whole";
    SDL_DestroyTexture(texture);
}

// A bar's stretched slice over a bird that moves beneath it: with scaled copies cut, a region
// redraws only the part of the slice it reaches, from the slice's doubled picture, and the target
// then holds what the whole copy gives, pixel for pixel, for slices stretched and shrunk, along
// one axis and both, tinted, faded, opaque and over the output's edge.
TEST(DrawListTest, ScaledSlicesCutToARegionMatchTheWholeCopy) {
    OffscreenTarget target, whole;
    std::string error;
    ASSERT_TRUE(target.Create(kSize, kSize, error)) << error;
    ASSERT_TRUE(whole.Create(kSize, kSize, error)) << error;
    SDL_Texture* textures[2] = {MakeTexture(target.renderer()), MakeTexture(whole.renderer())};
    SDL_Texture* opaque[2] = {MakeTexture(target.renderer()), MakeTexture(whole.renderer())};
    for (SDL_Texture* t : opaque) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);

    struct Case {
        const char* what;
        SDL_Rect src, dst;
        SDL_Color color;
        bool blended;
        // The bird's two places, the second's region cutting the slice.
        SDL_Rect from, to;
        // Whether the slice is cut, or drawn whole as before.
        bool cut;
    };
    const SDL_Color white{255, 255, 255, 255};
    const std::vector<Case> cases = {
        {"stretched wide",
         {3, 1, 5, 4},
         {10, 20, 137, 23},
         white,
         true,
         {40, 25, 7, 6},
         {47, 27, 7, 6},
         true},
        {"stretched across its left edge",
         {3, 1, 5, 4},
         {10, 20, 137, 23},
         white,
         true,
         {2, 30, 9, 9},
         {5, 31, 9, 9},
         true},
        {"shrunk", {0, 0, 16, 16}, {30, 60, 11, 9}, white, true, {33, 62, 3, 2}, {36, 65, 3, 2}, true},
        {"stretched along one axis",
         {2, 5, 7, 1},
         {5, 100, 150, 1},
         white,
         true,
         {60, 98, 4, 4},
         {91, 98, 4, 4},
         true},
        {"tall", {5, 0, 3, 16}, {120, 10, 17, 140}, white, true, {118, 70, 6, 5}, {125, 93, 6, 5}, true},
        {"tinted and faded",
         {1, 2, 13, 11},
         {20, 40, 121, 97},
         {200, 120, 255, 140},
         true,
         {50, 50, 10, 8},
         {77, 91, 10, 8},
         true},
        {"opaque", {1, 2, 13, 11}, {20, 40, 121, 97}, white, false, {50, 50, 10, 8}, {77, 91, 10, 8}, true},
        {"opaque and tinted",
         {4, 4, 9, 3},
         {0, 130, 160, 29},
         {90, 250, 30, 255},
         false,
         {100, 140, 6, 6},
         {131, 150, 6, 6},
         true},
        {"over the output's edge, whole as before",
         {3, 1, 5, 4},
         {-7, 20, 137, 23},
         white,
         true,
         {40, 25, 7, 6},
         {47, 27, 7, 6},
         false},
    };
    for (const Case& c : cases) {
        const auto record = [&c](DrawList& list, SDL_Texture* texture, SDL_Texture* opaqueTexture,
                                 const SDL_Rect& bird) {
            list.Reset(kSize, kSize, 1);
            list.SetClip(SDL_Rect{0, 0, kSize, kSize});
            list.FillRect(SDL_Rect{0, 0, kSize, kSize}, SDL_Color{30, 90, 40, 255});
            list.FillRect(bird, SDL_Color{240, 240, 250, 200});
            list.CopyRect(c.blended ? texture : opaqueTexture, c.src, c.dst, c.color);
        };
        engine::ScaledCopies cut;
        DrawList shown, next, wholeList;
        record(shown, textures[0], opaque[0], c.from);
        shown.Replay(target.renderer());
        record(next, textures[0], opaque[0], c.to);
        const std::vector<SDL_Rect> regions = next.ChangedRegions(shown, &cut);
        ASSERT_FALSE(regions.empty()) << c.what;
        int64_t area = 0;
        for (const SDL_Rect& r : regions) area += static_cast<int64_t>(r.w) * r.h;
        SDL_Rect visible{};
        const SDL_Rect output{0, 0, kSize, kSize};
        SDL_IntersectRect(&c.dst, &output, &visible);
        EXPECT_EQ(area < static_cast<int64_t>(visible.w) * visible.h, c.cut)
            << c.what << ": " << area << " pixels";
        ASSERT_TRUE(next.Replay(target.renderer(), regions, &cut)) << c.what;
        EXPECT_EQ(cut.made(), c.cut ? 1u : 0u) << c.what;
        target.Flush();
        record(wholeList, textures[1], opaque[1], c.to);
        wholeList.Replay(whole.renderer());
        whole.Flush();
        const std::vector<uint32_t> a = Pixels(target), b = Pixels(whole);
        int differing = 0, first = -1;
        for (size_t i = 0; i < a.size(); ++i) {
            if (a[i] != b[i] && differing++ == 0) first = static_cast<int>(i);
        }
        EXPECT_EQ(differing, 0) << c.what << ": first at " << first % kSize << "," << first / kSize;
    }
    for (SDL_Texture* t : {textures[0], textures[1], opaque[0], opaque[1]}) SDL_DestroyTexture(t);
}

}  // namespace
