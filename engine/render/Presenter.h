// The presenter: draws a frame of the UI into an SDL renderer (the window's, or a software one
// on an off-screen image). Cameras in depth order, each with the canvases it shows in sorting
// order, then the overlay canvases; images (simple, sliced, tiled, filled), raw images and texts, clipped
// by masks, faded by canvas groups. The screen keeps its aspect inside the output, letterboxed.
// A frame is first recorded as a draw list, so that one showing what the last drew can be skipped.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/UiSprite.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/DrawList.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/TextureLibrary.h"
#include "engine/render/Viewport.h"
#include "engine/world3d/WorldSprites.h"

namespace engine {

class Camera;
class SpriteRenderer;
class Canvas;
class Image;
class ParticleSystemRenderer;
class RawImage;
class SceneObject;
class Text;
class UiGraphic;

struct PresenterStats {
    int32_t graphics = 0;
    int32_t triangles = 0;
    int32_t textPieces = 0;
    // Output pixels the frame drew: the regions that changed, or the whole output.
    int64_t pixelsDrawn = 0;
    // Pictures of what lies below the changes the frame drew afresh (each a whole draw of it).
    int32_t picturesBelowMade = 0;
};

// What the last frame drew that a person would see as broken, each with the widget's path: a
// large flat white box where an image has no sprite (a sprite that did not bind), or a text whose
// laid-out lines do not fit its rectangle.
struct PictureFault {
    std::string path;
    std::string what;
};

class Presenter {
  public:
    // The renderer is not owned and must outlive the presenter.
    explicit Presenter(SDL_Renderer* renderer);
    Presenter(const Presenter&) = delete;
    Presenter& operator=(const Presenter&) = delete;
    ~Presenter();

    // Texts draw only once the fonts are open; the error says which file is missing.
    bool OpenFonts(const FontPaths& paths, std::string& error);
    TextureLibrary& textures() { return textures_; }
    FontLibrary& fonts() { return fonts_; }

    // Places the canvases and rebuilds pending layouts, clears the output to black and draws the
    // frame; the caller presents or reads it. frames: the frames of the game this picture stands
    // for (more than one where the window checks the picture only now and then), by which the
    // textures not drawn age.
    void DrawFrame(int frames = 1);
    // The same, but only where the frame would differ from the one drawn last (or whole when that
    // one was lost); true when it drew, and the caller then presents drawnRegions(). Nothing
    // reaches the renderer otherwise.
    // Nothing is recorded while no change that can alter the picture was noted since the last
    // record (engine/object/DrawnVersion.h) and the output, screen, language and textures are
    // the same: an idle screen costs a comparison of counts.
    bool DrawFrameIfChanged(int frames = 1);
    // For the scripted runs' check of those notes: records the frame whatever was noted, and
    // gives the output rectangles where it differs from the frame recorded last although
    // DrawFrameIfChanged would not have looked (empty as it should be). Draws nothing.
    std::vector<SDL_Rect> RecordAndCheckUnnoted();
    // With the software renderer: keeps, in a target of the output's size and that pixel format,
    // the picture of the commands that stayed put below the ones that change (the farm under its
    // birds and labels), and redraws a changed region from it; a scaled picture a region reaches
    // (a bar's stretched slice over a bird) is then redrawn only where the region cuts it
    // (ScaledCopies). Off (0) by default.
    void KeepPictureBelowChanges(uint32_t outputFormat) { outputFormat_ = outputFormat; }
    bool keepsPictureBelow() const { return below_ != nullptr; }
    // The output rectangles the last frame drew.
    const std::vector<SDL_Rect>& drawnRegions() const { return drawnRegions_; }
    // The output lost what was drawn (exposed, reset): the next frame draws whatever it shows.
    void Invalidate() { stale_ = true; }
    // Where the screen was drawn in the output by the last frame.
    const Viewport& viewport() const { return viewport_; }
    const PresenterStats& stats() const { return stats_; }
    const std::vector<PictureFault>& pictureFaults() const { return pictureFaults_; }

  private:
    struct Item;
    struct Walk;
    struct TextEntry {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        uint64_t lastFrame = 0;
    };
    // A drawn piece of a laid-out text, from the top-left of its box.
    struct PlacedPiece {
        TextEntry* entry = nullptr;
        float x = 0;
        float y = 0;
        SDL_Color color{};
    };
    // A text's pieces and what they were laid out from.
    struct TextLayout {
        std::string signature;
        std::vector<PlacedPiece> pieces;
        uint64_t lastFrame = 0;
    };
    // A piece of text's advance and its font's line height and ascent, in output pixels.
    struct PieceSize {
        float width = 0;
        float height = 0;
        float ascent = 0;
    };

    // What a world sprite's cells are projected from, compared byte for byte (no padding).
    struct GridKey {
        Vector3 world[4];
        Vector3 eye;
        Quaternion turn;
        std::array<float, 6> lens{};
        std::array<float, 6> viewport{};
        std::array<float, 4> uv{};
        SDL_Color color{};
        int32_t cells = 0;
    };
    static_assert(sizeof(GridKey) == 4 * (3 * 4 + 3 + 4 + 6 + 6 + 4 + 1 + 1), "GridKey has padding");
    // A world sprite's projected cells, kept while it is drawn frame after frame.
    struct Grid {
        const SpriteRenderer* renderer = nullptr;
        GridKey key;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        DrawList::TriangleMemo memo;
        TextureLibrary::Lookup texture;
        // The sprite the texture was looked up for, held so that no other takes its address.
        UiSpritePtr sprite;
        // The renderer's colour as last turned into bytes.
        Color tint = Color(-1, -1, -1, -1);
        SDL_Color tintBytes{};
        uint64_t lastFrame = 0;
    };

    void AddPictureFault(const Item& item, std::string what);
    void ProjectGrid(const WorldQuad& quad, const Camera& camera, int cells, float u0, float u1, float v0,
                     float v1, SDL_Color color, Grid& grid);
    void Collect(Canvas* canvas, Camera* camera, int32_t pass, std::vector<Item>& items);
    void Draw(const Item& item);
    void DrawImage(const Item& item, const Image& image);
    void DrawRawImage(const Item& item, const RawImage& image);
    void DrawText(const Item& item, const Text& text);
    void DrawParticles(const Item& item, const ParticleSystemRenderer& renderer);
    // Where a camera's eye was this frame, asked once for all its sprites.
    struct Eye {
        Vector3 position;
        Quaternion turn;
        bool operator==(const Eye&) const = default;
    };
    void DrawWorldQuad(size_t place, const WorldQuad& quad, const Camera& camera, const Eye& eye);
    // The grid of the sprite drawn at that place among the frame's quads: the one drawn there
    // last frame when it is the same sprite's, which it is while the farm's order stays.
    Grid& GridAt(size_t place, const SpriteRenderer* renderer);
    void DrawQuad(const Item& item, const Rect& local, const Rect& uv, SDL_Texture* texture, SDL_Color color);
    void DrawFan(const Item& item, const Rect& local, const Rect& uv, SDL_Texture* texture, SDL_Color color,
                 Vector2 centre, float startDegrees, float sweepDegrees);
    Vector2 ToTarget(const Item& item, Vector2 local) const;
    void ForgetTexts();
    // Lays the frame out into recorded_; Show replays it onto the renderer.
    void Record(int frames = 1);
    // Nothing the last record was drawn from has changed since (see DrawFrameIfChanged).
    bool NothingChangedSinceRecord();
    // A world sprite as the screen shows it.
    struct SpriteOnScreen {
        WorldQuad quad;
        const UiSprite* sprite = nullptr;
        Color color;
        bool flipX = false;
        bool flipY = false;
        bool operator==(const SpriteOnScreen&) const = default;
    };
    // The quads that reach the screen, with what they draw: a quad wholly beside it draws nothing.
    static void SpritesOnScreen(const std::vector<WorldQuad>& quads, std::vector<SpriteOnScreen>& out);
    // With only the world's changes noted since the last record: whether the screen shows the same
    // sprites, through the same eyes, with the root canvases where they were.
    bool SameWorldOnScreen();
    static Eye EyeOf(const Camera& camera);
    // The same cameras as the last record's, each with its eye where it was.
    bool SameEyes(const std::vector<Camera*>& cameras) const;
    void Show();
    void MakeBelow(size_t count);
    void DropBelow();
    // Moves the kept picture to hold the first count commands of the frame being drawn, which
    // draws like the shown one up to there. Lowering redraws only where the commands it drops
    // drew (false when a whole picture is cheaper, or it could not: then it is dropped).
    bool LowerBelow(size_t count, size_t pieces, ScaledCopies* cut);
    void RaiseBelow(size_t count);
    static std::string PieceKey(const std::string& text, FontFace face, bool bold, bool italic,
                                int32_t pixelSize);
    PieceSize MeasurePiece(const std::string& text, FontFace face, bool bold, bool italic, int32_t pixelSize);
    // The cached texture of a piece, made when first asked for; its texture may be null.
    TextEntry* TextTexture(const std::string& text, FontFace face, bool bold, bool italic, int32_t pixelSize);
    // Breaks a text into lines inside a box of that size in output pixels and places its pieces;
    // false when a word no line could hold had to be broken.
    bool LayOut(const Text& text, float boxWidth, float boxHeight, float unitScale, float groupAlpha,
                std::vector<PlacedPiece>& placed);
    // LayOut, shrinking the text in steps (down to half its size) until its pieces stay inside
    // the box, so a text longer in one language than another still fits its rectangle.
    void LayOutToFit(const Text& text, float boxWidth, float boxHeight, float unitScale, float groupAlpha,
                     std::vector<PlacedPiece>& placed);
    static bool PiecesInside(const std::vector<PlacedPiece>& pieces, float boxWidth, float boxHeight);

    SDL_Renderer* renderer_;
    TextureLibrary textures_;
    FontLibrary fonts_;
    Viewport viewport_;
    std::vector<PictureFault> pictureFaults_;
    PresenterStats stats_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Particle> particles_;
    // Rendered text pieces by text, face, weight and size; white, tinted when drawn.
    std::unordered_map<std::string, TextEntry> textCache_;
    std::unordered_map<std::string, PieceSize> sizeCache_;
    // By text component; a new one at a dead one's address is laid out again unless it reads the same.
    std::unordered_map<const Text*, TextLayout> layouts_;
    // Raised whenever text textures are destroyed.
    uint64_t textGeneration_ = 0;
    // The frame's graphics, kept between frames for their memory.
    std::vector<Item> items_;
    // An item's place in items_ with what it sorts by.
    struct SortKey {
        int32_t pass = 0;
        int32_t order = 0;
        uint32_t place = 0;
    };
    std::vector<SortKey> sortedPlaces_;
    std::vector<WorldQuad> quads_;
    std::vector<WorldQuad> cameraQuads_;
    std::vector<uint8_t> cellOk_;
    std::unordered_map<const SpriteRenderer*, Grid> grids_;
    // Grids by the place of their quad in the frame they were last drawn; each points into
    // grids_, and all are let go whenever a grid is.
    std::vector<Grid*> gridPlaces_;
    // Grids drawn this frame (each counted once).
    size_t gridsDrawn_ = 0;
    // Each camera's sprites as they were last projected, and the eye of each pass.
    std::unordered_map<const Camera*, WorldSpriteMemo> spriteMemos_;
    std::vector<Eye> eyes_;
    DrawList recorded_;
    DrawList shown_;
    std::vector<SDL_Rect> drawnRegions_;
    // The picture of the first belowCount_ commands of shown_, or null.
    uint32_t outputFormat_ = 0;
    SDL_Texture* below_ = nullptr;
    size_t belowCount_ = 0;
    // With the software renderer (outputFormat_ set).
    ScaledCopies scaledCopies_;
    // Where the last frame that changed first differed from the one before it.
    size_t lastFirstChange_ = 0;
    // Changed frames in a row whose changes began well above the kept picture.
    int framesAbove_ = 0;
    bool stale_ = true;
    uint64_t frame_ = 0;
    // What the last record was drawn from, beyond the objects' notes of change.
    struct RecordedFrom {
        uint64_t changes = 0;
        uint64_t textures = 0;
        int outputWidth = 0;
        int outputHeight = 0;
        int32_t screenWidth = 0;
        int32_t screenHeight = 0;
        bool operator==(const RecordedFrom&) const = default;
    };
    RecordedFrom RecordedFromNow() const;
    RecordedFrom recordedFrom_;
    uint64_t recordedWorldVersion_ = 0;
    // What the last record showed of the world.
    struct RecordedWorld {
        std::vector<Camera*> cameras;
        std::vector<Eye> eyes;
        std::vector<std::vector<SpriteOnScreen>> sprites;
        std::vector<std::pair<const Canvas*, Matrix4x4>> canvases;
    };
    RecordedWorld recordedWorld_;
    // The quads SameWorldOnScreen collected, for a record that follows it with nothing noted
    // between: each camera's are collected once a frame.
    std::vector<std::vector<WorldQuad>> checkedQuads_;
    std::vector<SpriteOnScreen> checkedSprites_;
    bool checkedQuadsHeld_ = false;
    uint64_t checkedVersion_ = 0;
    uint64_t checkedWorldVersion_ = 0;
    std::vector<std::pair<const Canvas*, Matrix4x4>> rootsNow_;
    // The last record's items of the canvases, kept for one with only the world's changes noted
    // since; never for the check of the notes, whose records are whole.
    std::vector<Item> canvasItems_;
    bool canvasItemsKept_ = false;
    // This record took the last one's canvas items.
    bool canvasesKeptNow_ = false;
    bool recordsWhole_ = false;
};

}  // namespace engine
