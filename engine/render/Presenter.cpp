// Drawing a frame: one walk of each root canvas collects what to draw with its world matrix,
// rectangle, clip and sort keys; the items are sorted by pass (camera, then overlays) and sorting
// order, keeping the tree's order within one order, and recorded as rectangles and textured
// triangles into a draw list that is then replayed onto the renderer.
#include "engine/render/Presenter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/core/Log.h"
#include "engine/object/RectTransform.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/particles/Particles.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LineBreaker.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Screen.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

constexpr size_t kTextCacheLimit = 1024;
// Triangle pieces below a change (the farm's ground is some hundreds) that make keeping their
// picture worth a copy of the output's size; a card table's few turned cards do not.
constexpr size_t kPiecesWorthKeeping = 256;
constexpr size_t kPiecesWorthRaising = 8;
// Frames that changed, running, with their change that far above the kept picture before it is
// drawn again higher.
constexpr int kFramesWorthRaising = 30;
constexpr float kDegToRadians = 3.14159265358979f / 180.0f;

SDL_Color ToSdl(const Color& c) {
    auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return SDL_Color{byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{};
    if (SDL_IntersectRect(&a, &b, &out) == SDL_FALSE) return SDL_Rect{0, 0, 0, 0};
    return out;
}

// The component as a T, by the engine's own type record: the frame asks this of every component
// on screen, and a dynamic_cast compares type names as strings.
template <class T>
T* As(Component* c) {
    return c != nullptr && c->GetType().Is(T::StaticType()) ? static_cast<T*>(c) : nullptr;
}

// The texture-space rectangle (0..1, origin top-left) of a sprite.
Rect SpriteUv(const UiSprite* sprite, SDL_Texture* texture) {
    if (sprite == nullptr || texture == nullptr) return Rect(0, 0, 1, 1);
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    if (w <= 0 || h <= 0 || sprite->rect.width <= 0 || sprite->rect.height <= 0) return Rect(0, 0, 1, 1);
    return Rect(sprite->rect.x / static_cast<float>(w), sprite->rect.y / static_cast<float>(h),
                sprite->rect.width / static_cast<float>(w), sprite->rect.height / static_cast<float>(h));
}

}  // namespace

struct Presenter::Item {
    int32_t pass = 0;
    // A sprite of the 3D pass (an index into quads_), drawn in place of a graphic.
    int32_t quad = -1;
    int32_t order = 0;
    int32_t sequence = 0;
    UiGraphic* graphic = nullptr;
    // Local to screen points, or to world points that a perspective camera then projects.
    Matrix4x4 toScreen;
    Camera* perspective = nullptr;
    Rect rect;
    bool clipped = false;
    SDL_Rect clip{};
    // Under a cut-out mask: drawn everywhere in clip but inside hole.
    bool holed = false;
    SDL_Rect hole{};
    float groupAlpha = 1;
};

struct Presenter::Walk {
    Presenter& presenter;
    int32_t pass;
    std::vector<Item>& items;
    // World to screen for an orthographic camera (or none), else null and the camera projects.
    const Matrix4x4* worldToScreen;
    Camera* perspective;

    Item Place(const Matrix4x4& world) const {
        Item item;
        item.toScreen = worldToScreen != nullptr ? *worldToScreen * world : world;
        item.perspective = perspective;
        return item;
    }

    // The target-pixel bounds of a local rectangle.
    SDL_Rect Bounds(const Matrix4x4& world, const Rect& rect) const {
        const Item probe = Place(world);
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        for (const Vector2 corner :
             {rect.min(), rect.max(), Vector2(rect.xMin(), rect.yMax()), Vector2(rect.xMax(), rect.yMin())}) {
            const Vector2 p = presenter.ToTarget(probe, corner);
            x0 = std::min(x0, p.x);
            y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x);
            y1 = std::max(y1, p.y);
        }
        const int left = static_cast<int>(std::lround(x0)), top = static_cast<int>(std::lround(y0));
        return SDL_Rect{left, top, std::max(0, static_cast<int>(std::lround(x1)) - left),
                        std::max(0, static_cast<int>(std::lround(y1)) - top)};
    }

    void Visit(SceneObject* object, const Matrix4x4& parentWorld, const Rect& parentRect, int32_t order,
               bool clipped, SDL_Rect clip, float parentAlpha, bool isRoot, const SDL_Rect* hole = nullptr) {
        if (!object->activeInHierarchy()) return;
        // By the type record: the object's own rectTransform() asks a dynamic_cast.
        RectTransform* rt = As<RectTransform>(object->transform());
        Matrix4x4 world;
        Rect own;
        if (rt != nullptr && isRoot) {
            own = rt->rect();
            world = rt->localToWorldMatrix();
        } else if (rt != nullptr) {
            // The rectangle from the parent's, as the layout would place it, without asking
            // every transform for its world matrix again.
            const Vector2 lo = rt->anchorMin(), hi = rt->anchorMax(), pivot = rt->pivot();
            const Vector2 size = Vector2::Scale(parentRect.size(), hi - lo) + rt->sizeDelta();
            own = Rect(-Vector2::Scale(pivot, size), size);
            const Vector2 reference =
                parentRect.min() + Vector2::Scale(lo + Vector2::Scale(hi - lo, pivot), parentRect.size());
            const Vector3 position(reference + rt->anchoredPosition(), rt->anchoredPosition3D().z);
            world = parentWorld * Matrix4x4::TRS(position, rt->localRotation(), rt->localScale());
        } else {
            const Transform* t = object->transform();
            world = parentWorld * Matrix4x4::TRS(t->localPosition(), t->localRotation(), t->localScale());
        }

        bool masks = false;
        bool cutsOut = false;
        bool hideOwnGraphic = false;
        // Canvas groups multiply down the tree, up to one that ignores its parents.
        float ownAlpha = 1;
        bool ignoresParents = false;
        const Canvas* firstCanvas = nullptr;
        bool hasGraphics = false;
        // The transform is none of these: its type is not asked five times over.
        const Component* transform = object->transform();
        for (int32_t i = 0; i < object->componentCount(); ++i) {
            Component* c = object->GetComponentAt(i);
            if (c == nullptr || c == transform || c->isDestroyed()) continue;
            if (auto* nested = As<Canvas>(c)) {
                if (firstCanvas == nullptr) firstCanvas = nested;
                if (!isRoot && nested->enabled() && nested->overrideSorting()) order = nested->sortingOrder();
            } else if (!c->enabled()) {
                continue;
            } else if (As<UiGraphic>(c) != nullptr) {
                hasGraphics = true;
            } else if (auto* group = As<CanvasGroup>(c)) {
                if (!ignoresParents) ownAlpha *= group->alpha();
                ignoresParents = ignoresParents || group->ignoreParentGroups();
            } else if (auto* mask = As<Mask>(c)) {
                (mask->cutOut() ? cutsOut : masks) = true;
                hideOwnGraphic = !mask->showMaskGraphic();
            } else if (As<RectMask>(c) != nullptr) {
                masks = true;
            }
        }
        // A disabled nested canvas hides its subtree, as it takes no hits either.
        if (!isRoot && firstCanvas != nullptr && !firstCanvas->enabled()) return;

        const float alpha = ignoresParents ? ownAlpha : ownAlpha * parentAlpha;
        for (int32_t i = 0; hasGraphics && i < object->componentCount() && !hideOwnGraphic && alpha > 0;
             ++i) {
            Component* c = object->GetComponentAt(i);
            auto* g = c != transform ? As<UiGraphic>(c) : nullptr;
            if (g == nullptr || g->isDestroyed() || !g->enabled() || rt == nullptr) continue;
            Item item = Place(world);
            item.pass = pass;
            item.order = order;
            item.sequence = static_cast<int32_t>(items.size());
            item.graphic = g;
            // Particles sort by their own order, which the card views move with the card.
            if (const auto* particles = As<ParticleSystemRenderer>(g)) item.order = particles->sortingOrder();
            item.rect = own;
            item.clipped = clipped;
            item.clip = clip;
            item.holed = hole != nullptr;
            if (hole != nullptr) item.hole = *hole;
            item.groupAlpha = alpha;
            items.push_back(item);
        }
        if (masks && rt != nullptr) {
            const SDL_Rect bounds = Bounds(world, own);
            clip = clipped ? Intersect(clip, bounds) : bounds;
            clipped = true;
        }
        SDL_Rect cut{};
        if (cutsOut && rt != nullptr) {
            cut = Bounds(world, own);
            hole = &cut;
        }
        for (int32_t i = 0; i < object->childCount(); ++i) {
            Visit(object->GetChild(i), world, rt != nullptr ? own : Rect(), order, clipped, clip, alpha,
                  false, hole);
        }
    }
};

Presenter::Presenter(SDL_Renderer* renderer) : renderer_(renderer), textures_(renderer) {}

Presenter::~Presenter() {
    DropBelow();
    for (auto& [key, entry] : textCache_) SDL_DestroyTexture(entry.texture);
}

bool Presenter::OpenFonts(const FontPaths& paths, std::string& error) {
    ForgetTexts();
    return fonts_.Open(paths, error);
}

void Presenter::ForgetTexts() {
    // Texts measured and drawn in the fonts open before are forgotten.
    for (auto& [key, entry] : textCache_) SDL_DestroyTexture(entry.texture);
    textCache_.clear();
    sizeCache_.clear();
    layouts_.clear();
    ++textGeneration_;
}

Vector2 Presenter::ToTarget(const Item& item, Vector2 local) const {
    const Vector3 point = item.toScreen.MultiplyPoint3x4(Vector3(local, 0));
    Vector2 screen(point.x, point.y);
    if (item.perspective != nullptr) {
        const Vector3 s = item.perspective->WorldToScreenPoint(point);
        screen = Vector2(s.x, s.y);
    }
    return viewport_.ScreenToTarget(screen);
}

void Presenter::Collect(Canvas* canvas, Camera* camera, int32_t pass, std::vector<Item>& items) {
    // An orthographic camera maps world to screen points affinely: one matrix, found from the
    // camera once for the canvas, instead of asking the camera's transform for every corner.
    Matrix4x4 worldToScreen = Matrix4x4::identity();
    const bool affine = camera == nullptr || camera->orthographic();
    if (camera != nullptr && affine) {
        const Vector3 origin = camera->WorldToScreenPoint(Vector3(0, 0, 0));
        const Vector3 axes[3] = {camera->WorldToScreenPoint(Vector3(1, 0, 0)) - origin,
                                 camera->WorldToScreenPoint(Vector3(0, 1, 0)) - origin,
                                 camera->WorldToScreenPoint(Vector3(0, 0, 1)) - origin};
        for (int column = 0; column < 3; ++column) {
            worldToScreen(0, column) = axes[column].x;
            worldToScreen(1, column) = axes[column].y;
            worldToScreen(2, column) = axes[column].z;
        }
        worldToScreen(0, 3) = origin.x;
        worldToScreen(1, 3) = origin.y;
        worldToScreen(2, 3) = origin.z;
    }
    Walk walk{*this, pass, items, affine ? &worldToScreen : nullptr, affine ? nullptr : camera};
    SceneObject* root = canvas->sceneObject();
    const float aboveAlpha = root->parent() != nullptr ? CanvasGroup::AlphaOf(root->parent()) : 1.0f;
    walk.Visit(root, Matrix4x4::identity(), Rect(), canvas->sortingOrder(), false, SDL_Rect{}, aboveAlpha,
               true);
}

void Presenter::DrawFrame(int frames) {
    Record(frames);
    DropBelow();
    Show();
}

Presenter::RecordedFrom Presenter::RecordedFromNow() const {
    RecordedFrom from;
    from.changes = drawn::version;
    from.textures = textures_.generation() + textGeneration_;
    SDL_GetRendererOutputSize(renderer_, &from.outputWidth, &from.outputHeight);
    from.screenWidth = Screen::width();
    from.screenHeight = Screen::height();
    return from;
}

bool Presenter::NothingChangedSinceRecord() {
    if (stale_ || !(RecordedFromNow() == recordedFrom_) || TextLanguage() != fonts_.language()) return false;
    if (drawn::worldVersion == recordedWorldVersion_) return true;
    if (!SameWorldOnScreen()) return false;
    recordedWorldVersion_ = drawn::worldVersion;
    return true;
}

void Presenter::SpritesOnScreen(const std::vector<WorldQuad>& quads, std::vector<SpriteOnScreen>& out) {
    out.clear();
    // A pixel's margin beyond the screen for the rounding of the edges.
    const float right = static_cast<float>(Screen::width()) + 1,
                top = static_cast<float>(Screen::height()) + 1;
    for (const WorldQuad& quad : quads) {
        float x0 = quad.corners[0].x, x1 = x0, y0 = quad.corners[0].y, y1 = y0;
        for (const Vector2& c : quad.corners) {
            x0 = std::min(x0, c.x);
            x1 = std::max(x1, c.x);
            y0 = std::min(y0, c.y);
            y1 = std::max(y1, c.y);
        }
        // The quads are all in front of the eye, so a projected one lies within its corners' box.
        if (x1 < -1 || y1 < -1 || x0 > right || y0 > top) continue;
        const SpriteRenderer* r = quad.renderer;
        out.push_back(SpriteOnScreen{quad, r->sprite().get(), r->color(), r->flipX(), r->flipY()});
    }
}

Presenter::Eye Presenter::EyeOf(const Camera& camera) {
    const Transform* eye = camera.transform();
    return Eye{eye->position(), eye->rotation()};
}

bool Presenter::SameEyes(const std::vector<Camera*>& cameras) const {
    if (cameras != recordedWorld_.cameras) return false;
    for (size_t ci = 0; ci < cameras.size(); ++ci) {
        if (!(EyeOf(*cameras[ci]) == recordedWorld_.eyes[ci])) return false;
    }
    return true;
}

bool Presenter::SameWorldOnScreen() {
    const RecordedWorld& last = recordedWorld_;
    const std::vector<Camera*> cameras = Camera::AllCameras();
    if (!SameEyes(cameras)) return false;
    // The canvases in the world (or under a moving object) go with their roots.
    size_t canvases = 0;
    for (Canvas* c : Canvas::EnabledCanvases()) {
        if (!c->isRootCanvas() || !c->sceneObject()->activeInHierarchy()) continue;
        if (canvases >= last.canvases.size() || last.canvases[canvases].first != c ||
            !(last.canvases[canvases].second == c->transform()->localToWorldMatrix())) {
            return false;
        }
        ++canvases;
    }
    if (canvases != last.canvases.size()) return false;
    checkedQuads_.resize(cameras.size());
    checkedQuadsHeld_ = false;
    bool same = true;
    for (size_t ci = 0; ci < cameras.size(); ++ci) {
        Camera* camera = cameras[ci];
        CollectWorldSprites(*camera, checkedQuads_[ci], &spriteMemos_[camera]);
        if (!same) continue;
        SpritesOnScreen(checkedQuads_[ci], checkedSprites_);
        same = checkedSprites_ == last.sprites[ci];
    }
    // Each camera's quads are now collected for this frame: a record that follows takes them.
    if (!same) {
        checkedQuadsHeld_ = true;
        checkedVersion_ = drawn::version;
        checkedWorldVersion_ = drawn::worldVersion;
    }
    return same;
}

bool Presenter::DrawFrameIfChanged(int frames) {
    if (NothingChangedSinceRecord()) {
        // The frames still age the textures the picture does not show.
        textures_.EndFrame(static_cast<uint64_t>(std::max(frames, 1)), false);
        stats_.pixelsDrawn = 0;
        stats_.picturesBelowMade = 0;
        return false;
    }
    Record(frames);
    if (stale_) {
        DropBelow();
        Show();
        return true;
    }
    ScaledCopies* cut = outputFormat_ != 0 ? &scaledCopies_ : nullptr;
    std::vector<SDL_Rect> regions = recorded_.ChangedRegions(shown_, cut);
    if (regions.empty()) return false;
    const SDL_Rect& first = regions.front();
    if (regions.size() == 1 && first.x == 0 && first.y == 0 && first.w == recorded_.outputWidth() &&
        first.h == recorded_.outputHeight()) {
        DropBelow();
        Show();
        return true;
    }
    // The picture below holds while everything it was drawn from stays; a change that has begun
    // at the same command twice running, above much of the picture, gets one drawn below it.
    const size_t firstChange = recorded_.FirstDifference(shown_);
    const size_t pieces = recorded_.TrianglePieces(firstChange);
    if (below_ != nullptr && firstChange < belowCount_ && !LowerBelow(firstChange, pieces, cut)) DropBelow();
    // Kept too low, many pieces above it would still be drawn again in every region; but drawing
    // it again costs a whole picture of the farm, so it is raised only for changes that keep
    // beginning higher for a while (a glow above it), not for a label ticking once a second
    // between flights of birds that change below it again.
    if (below_ != nullptr && firstChange == lastFirstChange_ &&
        pieces >= recorded_.TrianglePieces(belowCount_) + kPiecesWorthRaising) {
        if (++framesAbove_ >= kFramesWorthRaising) RaiseBelow(firstChange);
    } else {
        framesAbove_ = 0;
    }
    if (below_ == nullptr && outputFormat_ != 0 && firstChange > 0 && firstChange == lastFirstChange_ &&
        pieces >= kPiecesWorthKeeping) {
        MakeBelow(firstChange);
    }
    lastFirstChange_ = firstChange;
    if (!recorded_.Replay(renderer_, regions, below_, below_ != nullptr ? belowCount_ : 0, cut)) {
        // A cut scaled picture could not be made: only the whole draws those regions right.
        DropBelow();
        Show();
        return true;
    }
    stats_.pixelsDrawn = 0;
    for (const SDL_Rect& r : regions) stats_.pixelsDrawn += static_cast<int64_t>(r.w) * r.h;
    drawnRegions_ = std::move(regions);
    std::swap(recorded_, shown_);
    return true;
}

std::vector<SDL_Rect> Presenter::RecordAndCheckUnnoted() {
    // What it compares is a whole record, which keeps nothing of the last.
    recordsWhole_ = true;
    const bool unnoted = NothingChangedSinceRecord();
    Record();
    std::vector<SDL_Rect> regions;
    if (unnoted) regions = recorded_.ChangedRegions(shown_, nullptr);
    std::swap(recorded_, shown_);
    // Compared with the list, not drawn: the next frame is checked against this one.
    stale_ = false;
    return regions;
}

void Presenter::MakeBelow(size_t count) {
    below_ = SDL_CreateTexture(renderer_, outputFormat_, SDL_TEXTUREACCESS_TARGET, recorded_.outputWidth(),
                               recorded_.outputHeight());
    if (below_ == nullptr) return;
    SDL_SetTextureBlendMode(below_, SDL_BLENDMODE_NONE);
    if (SDL_SetRenderTarget(renderer_, below_) != 0) {
        DropBelow();
        return;
    }
    recorded_.ReplayFirst(renderer_, count);
    SDL_SetRenderTarget(renderer_, nullptr);
    belowCount_ = count;
    ++stats_.picturesBelowMade;
}

bool Presenter::LowerBelow(size_t count, size_t pieces, ScaledCopies* cut) {
    // Kept below a change that begins lower, the picture differs from one of the first count
    // commands only where the commands it holds beyond them drew: those regions are drawn again
    // inside it, not the whole farm.
    if (count == 0 || pieces < kPiecesWorthKeeping) return false;
    const std::vector<SDL_Rect> regions = recorded_.RegionsBetween(shown_, count, belowCount_, cut);
    if (regions.size() == 1 && regions.front().w == recorded_.outputWidth() &&
        regions.front().h == recorded_.outputHeight()) {
        return false;
    }
    if (!regions.empty() && SDL_SetRenderTarget(renderer_, below_) != 0) return false;
    if (!regions.empty()) {
        const bool drawn = recorded_.ReplayFirst(renderer_, count, regions, cut);
        SDL_SetRenderTarget(renderer_, nullptr);
        if (!drawn) return false;
    }
    framesAbove_ = 0;
    belowCount_ = count;
    return true;
}

void Presenter::RaiseBelow(size_t count) {
    // The commands between the old and the new height drawn over the picture make it the picture
    // of the first count commands: what they cost, not a whole picture of the farm.
    framesAbove_ = 0;
    if (SDL_SetRenderTarget(renderer_, below_) != 0) {
        DropBelow();
        return;
    }
    recorded_.ReplayBetween(renderer_, belowCount_, count);
    SDL_SetRenderTarget(renderer_, nullptr);
    belowCount_ = count;
}

void Presenter::DropBelow() {
    framesAbove_ = 0;
    if (below_ != nullptr) SDL_DestroyTexture(below_);
    below_ = nullptr;
    belowCount_ = 0;
}

void Presenter::Show() {
    // A whole picture is drawn on the way to another screen: the cut pictures of this one go
    // with it rather than stay in memory there.
    scaledCopies_.Clear();
    recorded_.Replay(renderer_);
    drawnRegions_.assign(1, SDL_Rect{0, 0, recorded_.outputWidth(), recorded_.outputHeight()});
    stats_.pixelsDrawn = static_cast<int64_t>(recorded_.outputWidth()) * recorded_.outputHeight();
    std::swap(recorded_, shown_);
    stale_ = false;
}

void Presenter::Record(int frames) {
    ++frame_;
    gridsDrawn_ = 0;
    stats_ = {};
    // A language chosen in the settings shows from this frame: its face and its line breaks.
    if (const SystemLanguage language = TextLanguage(); language != fonts_.language()) {
        fonts_.SetLanguage(language);
        ForgetTexts();
    }
    pictureFaults_.clear();
    // With no change noted since the last record but the world's (the birds flew on), the
    // canvases stand as they were placed then and walk to the same items: those are kept.
    RecordedFrom now = RecordedFromNow();
    now.textures = recordedFrom_.textures;
    bool keepCanvases = !recordsWhole_ && canvasItemsKept_ && now == recordedFrom_;
    // A canvas shown by a camera is placed before the camera's eye: one that moved places it anew.
    keepCanvases = keepCanvases && SameEyes(Camera::AllCameras());
    // Canvases and layouts made or changed during the frame are placed before they are drawn, so
    // the picture shows the frame's end state (the event system would place them only next frame).
    if (!keepCanvases) {
        Canvas::UpdateAll();
        LayoutGroup::RebuildAll();
    }
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    viewport_ = Viewport::Fit(static_cast<float>(outW), static_cast<float>(outH),
                              static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    recorded_.Reset(outW, outH, textures_.generation() + textGeneration_);
    if (viewport_.width <= 0 || viewport_.height <= 0) return;

    std::vector<Item>& items = items_;
    items.clear();
    const std::vector<Camera*> cameras = Camera::AllCameras();
    // The quads the world's comparison just collected, with nothing noted since.
    const bool collected = checkedQuadsHeld_ && checkedVersion_ == drawn::version &&
                           checkedWorldVersion_ == drawn::worldVersion &&
                           checkedQuads_.size() == cameras.size();
    checkedQuadsHeld_ = false;
    RecordedWorld& world = recordedWorld_;
    eyes_.resize(cameras.size());
    // Kept canvases were placed nowhere since their eyes were found the same above.
    for (size_t ci = 0; ci < cameras.size(); ++ci) eyes_[ci] = EyeOf(*cameras[ci]);
    world.cameras = cameras;
    world.eyes = eyes_;
    world.sprites.resize(cameras.size());
    rootsNow_.clear();
    // Each root canvas with the camera that shows it (its world camera for one in world space),
    // asked once: the question walks up the tree.
    struct Root {
        Canvas* canvas;
        Camera* camera;
    };
    std::vector<Root> roots;
    for (Canvas* c : Canvas::EnabledCanvases()) {
        if (!c->isRootCanvas() || !c->sceneObject()->activeInHierarchy()) continue;
        roots.push_back(
            Root{c, c->renderMode() == CanvasRenderMode::WorldSpace ? c->worldCamera() : c->renderCamera()});
        rootsNow_.emplace_back(c, c->transform()->localToWorldMatrix());
    }
    keepCanvases = keepCanvases && rootsNow_ == world.canvases;
    std::swap(world.canvases, rootsNow_);
    quads_.clear();
    // A memo for each camera there is; one left by a camera gone goes with it.
    if (spriteMemos_.size() > cameras.size()) spriteMemos_.clear();
    for (size_t ci = 0; ci < cameras.size(); ++ci) {
        Camera* camera = cameras[ci];
        // The camera's sprites first, in depth order, under its canvases.
        if (collected) {
            std::swap(cameraQuads_, checkedQuads_[ci]);
        } else {
            CollectWorldSprites(*camera, cameraQuads_, &spriteMemos_[camera]);
        }
        SpritesOnScreen(cameraQuads_, world.sprites[ci]);
        for (size_t q = 0; q < cameraQuads_.size(); ++q) {
            Item item;
            item.pass = static_cast<int32_t>(ci);
            item.order = std::numeric_limits<int32_t>::min() + static_cast<int32_t>(q);
            item.quad = static_cast<int32_t>(quads_.size());
            item.perspective = camera;
            quads_.push_back(cameraQuads_[q]);
            items.push_back(item);
        }
        for (const Root& root : roots) {
            if (keepCanvases) break;
            if (root.camera == camera && camera->DrawsLayer(root.canvas->sceneObject()->layer())) {
                Collect(root.canvas, camera, static_cast<int32_t>(ci), items);
            }
        }
    }
    // Overlays, and camera canvases that have no camera, over everything.
    for (const Root& root : roots) {
        if (keepCanvases) break;
        if (root.canvas->renderMode() == CanvasRenderMode::WorldSpace) continue;
        if (root.camera == nullptr && root.canvas->worldCamera() == nullptr) {
            Collect(root.canvas, nullptr, static_cast<int32_t>(cameras.size()), items);
        }
    }
    // The canvases' items after every sprite's: they sort by pass and order first, and keep
    // their order among themselves.
    canvasesKeptNow_ = keepCanvases;
    if (keepCanvases) {
        items.insert(items.end(), canvasItems_.begin(), canvasItems_.end());
    } else {
        canvasItems_.clear();
        for (const Item& item : items) {
            if (item.quad < 0) canvasItems_.push_back(item);
        }
        canvasItemsKept_ = true;
    }
    // By pass and sorting order, the tree's order kept within one: a stable sort, of small keys
    // kept between frames rather than of the items (or the temporary copy a stable sort makes),
    // and the items drawn through them where they lie.
    sortedPlaces_.resize(items.size());
    for (uint32_t i = 0; i < sortedPlaces_.size(); ++i) sortedPlaces_[i] = {items[i].pass, items[i].order, i};
    std::sort(sortedPlaces_.begin(), sortedPlaces_.end(), [](const SortKey& a, const SortKey& b) {
        if (a.pass != b.pass) return a.pass < b.pass;
        if (a.order != b.order) return a.order < b.order;
        return a.place < b.place;
    });

    // Nothing drawn spills onto the bars.
    const SDL_Rect screenClip{static_cast<int>(viewport_.x), static_cast<int>(viewport_.y),
                              static_cast<int>(viewport_.width), static_cast<int>(viewport_.height)};
    for (const SortKey& key : sortedPlaces_) {
        Item& item = items_[key.place];
        item.clip = item.clipped ? Intersect(item.clip, screenClip) : screenClip;
        item.clipped = true;
        if (item.clip.w <= 0 || item.clip.h <= 0) continue;
        if (!item.holed) {
            Draw(item);
            continue;
        }
        // Around the hole: the bands above and below it, and beside it in its rows.
        const SDL_Rect& h = item.hole;
        const SDL_Rect& c = item.clip;
        const SDL_Rect bands[4] = {{c.x, c.y, c.w, h.y - c.y},
                                   {c.x, h.y + h.h, c.w, c.y + c.h - (h.y + h.h)},
                                   {c.x, h.y, h.x - c.x, h.h},
                                   {h.x + h.w, h.y, c.x + c.w - (h.x + h.w), h.h}};
        for (const SDL_Rect& band : bands) {
            Item part = item;
            part.clip = Intersect(c, band);
            if (part.clip.w > 0 && part.clip.h > 0) Draw(part);
        }
    }

    textures_.EndFrame(static_cast<uint64_t>(std::max(frames, 1)));
    // Sprites not drawn this frame (gone, hidden or off the screen) drop their cells.
    if (gridsDrawn_ != grids_.size()) {
        std::erase_if(grids_, [this](const auto& entry) { return entry.second.lastFrame != frame_; });
        gridPlaces_.clear();
    }
    if (layouts_.size() > kTextCacheLimit) {
        std::erase_if(layouts_, [this](const auto& entry) { return entry.second.lastFrame != frame_; });
    }
    if (textCache_.size() > kTextCacheLimit) {
        // The next frame's textures may take the addresses of these, and layouts point at them.
        ++textGeneration_;
        layouts_.clear();
        for (auto it = textCache_.begin(); it != textCache_.end();) {
            if (it->second.lastFrame != frame_) {
                SDL_DestroyTexture(it->second.texture);
                it = textCache_.erase(it);
            } else {
                ++it;
            }
        }
    }
    // Last: placing the canvases and layouts above, and making textures, moved the counts.
    recordedFrom_ = RecordedFromNow();
    recordedWorldVersion_ = drawn::worldVersion;
}

void Presenter::Draw(const Item& item) {
    ++stats_.graphics;
    recorded_.SetClip(item.clip);
    if (item.quad >= 0) {
        DrawWorldQuad(static_cast<size_t>(item.quad), quads_[static_cast<size_t>(item.quad)],
                      *item.perspective, eyes_[static_cast<size_t>(item.pass)]);
        return;
    }
    if (const auto* image = As<Image>(item.graphic)) {
        DrawImage(item, *image);
    } else if (const auto* raw = As<RawImage>(item.graphic)) {
        DrawRawImage(item, *raw);
    } else if (const auto* text = As<Text>(item.graphic)) {
        DrawText(item, *text);
    } else if (const auto* particles = As<ParticleSystemRenderer>(item.graphic)) {
        DrawParticles(item, *particles);
    }
}

Presenter::Grid& Presenter::GridAt(size_t place, const SpriteRenderer* renderer) {
    if (place < gridPlaces_.size() && gridPlaces_[place] != nullptr &&
        gridPlaces_[place]->renderer == renderer) {
        return *gridPlaces_[place];
    }
    Grid& grid = grids_[renderer];
    grid.renderer = renderer;
    if (place >= gridPlaces_.size()) gridPlaces_.resize(place + 1, nullptr);
    gridPlaces_[place] = &grid;
    return grid;
}

void Presenter::DrawWorldQuad(size_t place, const WorldQuad& quad, const Camera& camera, const Eye& eye) {
    const SpriteRenderer& renderer = *quad.renderer;
    const UiSprite* sprite = renderer.sprite().get();
    Grid& grid = GridAt(place, quad.renderer);
    if (grid.lastFrame != frame_) ++gridsDrawn_;
    grid.lastFrame = frame_;
    // Sprites are held const and not changed once handed out: the sprite the memo was filled for,
    // held here, still names the same texture.
    const bool sameSprite = grid.sprite == renderer.sprite();
    SDL_Texture* texture =
        sprite != nullptr ? textures_.Get(sprite->textureName, grid.texture, sameSprite) : nullptr;
    if (!sameSprite) grid.sprite = renderer.sprite();
    Rect uv = SpriteUv(sprite, texture);
    float u0 = uv.xMin(), u1 = uv.xMax(), v0 = uv.yMax(), v1 = uv.yMin();
    if (renderer.flipX()) std::swap(u0, u1);
    if (renderer.flipY()) std::swap(v0, v1);
    if (std::memcmp(&grid.tint, &renderer.color(), sizeof(Color)) != 0) {
        grid.tint = renderer.color();
        grid.tintBytes = ToSdl(grid.tint);
    }
    const SDL_Color color = grid.tintBytes;
    // Textured triangles map their picture linearly on the screen: a quad that covers much of it
    // is split into cells, each projected, so the ground follows the perspective; cells wholly
    // off the screen are left out, which also keeps the renderer away from far-off coordinates.
    float extent = 0;
    for (int i = 0; i < 4; ++i) {
        const Vector2 d = quad.corners[i] - quad.corners[(i + 1) % 4];
        extent = std::max(extent, std::max(std::fabs(d.x), std::fabs(d.y)));
    }
    const int cells = std::clamp(static_cast<int>(extent / 160.0f) + 1, 1, 24);
    const float width = camera.pixelWidth(), height = camera.pixelHeight();
    // The cells are a function of the quad, the camera and the viewport alone: a sprite that keeps
    // them keeps its vertices, and the ground's hundreds of projections are not made again.
    GridKey key;
    for (int i = 0; i < 4; ++i) key.world[i] = quad.world[i];
    key.eye = eye.position;
    key.turn = eye.turn;
    key.lens = {camera.orthographic() ? 1.0f : 0.0f,
                camera.orthographicSize(),
                camera.fieldOfView(),
                camera.nearClipPlane(),
                width,
                height};
    key.viewport = {viewport_.x,      viewport_.y,     viewport_.width,
                    viewport_.height, viewport_.scale, viewport_.screenHeight};
    key.uv = {u0, u1, v0, v1};
    key.color = color;
    key.cells = cells;
    if (grid.vertices.empty() || std::memcmp(&grid.key, &key, sizeof(GridKey)) != 0) {
        grid.key = key;
        grid.memo.Clear();
        ProjectGrid(quad, camera, cells, u0, u1, v0, v1, color, grid);
    }
    if (grid.indices.empty()) return;
    recorded_.Triangles(texture, grid.vertices.data(), static_cast<int>(grid.vertices.size()),
                        grid.indices.data(), static_cast<int>(grid.indices.size()), &grid.memo);
    stats_.triangles += static_cast<int32_t>(grid.indices.size() / 3);
}

void Presenter::ProjectGrid(const WorldQuad& quad, const Camera& camera, int cells, float u0, float u1,
                            float v0, float v1, SDL_Color color, Grid& grid) {
    const float width = camera.pixelWidth(), height = camera.pixelHeight();
    const int side = cells + 1;
    std::vector<SDL_Vertex>& vertices = grid.vertices;
    std::vector<int>& indices = grid.indices;
    vertices.clear();
    indices.clear();
    std::vector<uint8_t>& ok = cellOk_;
    ok.assign(static_cast<size_t>(side * side), 0);
    for (int j = 0; j <= cells; ++j) {
        const float fy = static_cast<float>(j) / static_cast<float>(cells);
        for (int i = 0; i <= cells; ++i) {
            const float fx = static_cast<float>(i) / static_cast<float>(cells);
            const Vector3 bottom = quad.world[0] + (quad.world[1] - quad.world[0]) * fx;
            const Vector3 top = quad.world[3] + (quad.world[2] - quad.world[3]) * fx;
            const Vector3 v = camera.WorldToViewportPoint(bottom + (top - bottom) * fy);
            const Vector2 t = viewport_.ScreenToTarget(Vector2(v.x * width, v.y * height));
            ok[static_cast<size_t>(j * side + i)] = v.z >= camera.nearClipPlane() ? 1 : 0;
            vertices.push_back(SDL_Vertex{SDL_FPoint{t.x, t.y}, color,
                                          SDL_FPoint{u0 + (u1 - u0) * fx, v0 + (v1 - v0) * fy}});
        }
    }
    const float left = viewport_.x, right = viewport_.x + viewport_.width;
    const float topEdge = viewport_.y, bottomEdge = viewport_.y + viewport_.height;
    for (int j = 0; j < cells; ++j) {
        for (int i = 0; i < cells; ++i) {
            const int a = j * side + i, b = a + 1, c = a + side + 1, d = a + side;
            float x0 = 1e30f, x1 = -1e30f, y0 = 1e30f, y1 = -1e30f;
            bool front = true;
            for (const int k : {a, b, c, d}) {
                const SDL_FPoint& p = vertices[static_cast<size_t>(k)].position;
                x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y),
                y1 = std::max(y1, p.y);
                front = front && ok[static_cast<size_t>(k)] != 0;
            }
            if (!front || x1 < left || x0 > right || y1 < topEdge || y0 > bottomEdge) continue;
            indices.insert(indices.end(), {a, b, c, a, c, d});
        }
    }
}

void Presenter::DrawParticles(const Item& item, const ParticleSystemRenderer& renderer) {
    const ParticleSystem* system = renderer.system();
    if (system == nullptr) return;
    system->GetParticles(particles_);
    if (particles_.empty()) return;
    const UiSprite* sprite = renderer.sprite().get();
    SDL_Texture* texture = sprite != nullptr ? textures_.Get(sprite->textureName) : nullptr;
    const Rect uv = SpriteUv(sprite, texture);
    const Color tint = renderer.color();
    const Matrix4x4 toWorld =
        renderer.transform() != nullptr ? renderer.transform()->localToWorldMatrix() : Matrix4x4::identity();
    for (const Particle& p : particles_) {
        if (renderer.clipped()) {
            const Vector3 w = toWorld.MultiplyPoint(Vector3(p.position.x, p.position.y, 0));
            if (!renderer.clipRect().Contains(Vector2(w.x, w.y))) continue;
        }
        Color c(tint.r * p.color.r, tint.g * p.color.g, tint.b * p.color.b,
                tint.a * p.color.a * item.groupAlpha);
        const SDL_Color color = ToSdl(c);
        if (color.a == 0 || p.size <= 0) continue;
        const float half = p.size / 2;
        DrawQuad(item, Rect(p.position.x - half, p.position.y - half, p.size, p.size), uv, texture, color);
    }
}

void Presenter::DrawQuad(const Item& item, const Rect& local, const Rect& uv, SDL_Texture* texture,
                         SDL_Color color) {
    if (local.width <= 0 || local.height <= 0) return;
    vertices_.clear();
    const Vector2 corners[4] = {local.min(), Vector2(local.xMax(), local.yMin()), local.max(),
                                Vector2(local.xMin(), local.yMax())};
    // Local y grows upwards, texture v downwards.
    const SDL_FPoint uvs[4] = {
        {uv.xMin(), uv.yMax()}, {uv.xMax(), uv.yMax()}, {uv.xMax(), uv.yMin()}, {uv.xMin(), uv.yMin()}};
    Vector2 target[4];
    for (int i = 0; i < 4; ++i) target[i] = ToTarget(item, corners[i]);
    // An upright, unmirrored quad is copied as a rectangle: the software renderer's textured
    // triangles lose precision when a small atlas region is stretched over a large area.
    constexpr float kEpsilon = 0.01f;
    if (std::fabs(target[0].y - target[1].y) < kEpsilon && std::fabs(target[2].y - target[3].y) < kEpsilon &&
        std::fabs(target[0].x - target[3].x) < kEpsilon && std::fabs(target[1].x - target[2].x) < kEpsilon &&
        target[1].x > target[0].x && target[0].y > target[3].y) {
        // Whole pixels with rounded edges, so that neighbouring slices meet without a gap.
        const int left = static_cast<int>(std::lround(target[3].x)),
                  top = static_cast<int>(std::lround(target[3].y));
        const int right = static_cast<int>(std::lround(target[1].x));
        const int bottom = static_cast<int>(std::lround(target[0].y));
        if (right <= left || bottom <= top) return;
        const SDL_Rect dst{left, top, right - left, bottom - top};
        if (texture == nullptr) {
            recorded_.FillRect(dst, color);
        } else {
            int w = 0, h = 0;
            SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
            // Both edges rounded, not the width: neighbouring slices must meet on the same pixel.
            const int x0 = static_cast<int>(std::lround(uv.xMin() * w));
            const int y0 = static_cast<int>(std::lround(uv.yMin() * h));
            const int x1 = static_cast<int>(std::lround(uv.xMax() * w));
            const int y1 = static_cast<int>(std::lround(uv.yMax() * h));
            const SDL_Rect src{x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
            recorded_.CopyRect(texture, src, dst, color);
        }
        stats_.triangles += 2;
        return;
    }
    for (int i = 0; i < 4; ++i) {
        vertices_.push_back(SDL_Vertex{SDL_FPoint{target[i].x, target[i].y}, color, uvs[i]});
    }
    if (std::fabs(target[0].x - target[1].x) < kEpsilon && std::fabs(target[0].y - target[3].y) < kEpsilon) {
        // A quarter turn: the software renderer takes a quad split along the first diagonal for
        // a rectangle copy and turns it the wrong way; split along the other it draws it right.
        static const int kOtherDiagonal[6] = {0, 1, 3, 1, 2, 3};
        recorded_.Triangles(texture, vertices_.data(), 4, kOtherDiagonal, 6);
        stats_.triangles += 2;
        return;
    }
    static const int kQuad[6] = {0, 1, 2, 0, 2, 3};
    recorded_.Triangles(texture, vertices_.data(), 4, kQuad, 6);
    stats_.triangles += 2;
}

void Presenter::DrawFan(const Item& item, const Rect& local, const Rect& uv, SDL_Texture* texture,
                        SDL_Color color, Vector2 centre, float startDegrees, float sweepDegrees) {
    if (std::fabs(sweepDegrees) < 1e-3f || local.width <= 0 || local.height <= 0) return;
    auto uvAt = [&](Vector2 p) {
        const float fx = (p.x - local.xMin()) / local.width, fy = (p.y - local.yMin()) / local.height;
        return SDL_FPoint{uv.xMin() + fx * uv.width, uv.yMax() - fy * uv.height};
    };
    // Where the ray from the centre leaves the rectangle.
    auto edgePoint = [&](float degrees) {
        const Vector2 d(std::cos(degrees * kDegToRadians), std::sin(degrees * kDegToRadians));
        float t = 1e30f;
        if (d.x > 1e-6f) t = std::min(t, (local.xMax() - centre.x) / d.x);
        if (d.x < -1e-6f) t = std::min(t, (local.xMin() - centre.x) / d.x);
        if (d.y > 1e-6f) t = std::min(t, (local.yMax() - centre.y) / d.y);
        if (d.y < -1e-6f) t = std::min(t, (local.yMin() - centre.y) / d.y);
        return centre + d * std::max(0.0f, t);
    };
    const int steps = std::max(2, static_cast<int>(std::ceil(std::fabs(sweepDegrees) / 5.0f)));
    vertices_.clear();
    indices_.clear();
    const Vector2 c = ToTarget(item, centre);
    vertices_.push_back(SDL_Vertex{SDL_FPoint{c.x, c.y}, color, uvAt(centre)});
    for (int i = 0; i <= steps; ++i) {
        const Vector2 p = edgePoint(startDegrees + sweepDegrees * static_cast<float>(i) / steps);
        const Vector2 t = ToTarget(item, p);
        vertices_.push_back(SDL_Vertex{SDL_FPoint{t.x, t.y}, color, uvAt(p)});
        if (i > 0) {
            indices_.insert(indices_.end(), {0, i, i + 1});
        }
    }
    recorded_.Triangles(texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                        static_cast<int>(indices_.size()));
    stats_.triangles += steps;
}

// The smallest side, in output pixels, of a white box without a sprite that counts as broken:
// smaller ones are rules and dots drawn on purpose.
constexpr float kWhiteBoxPixels = 40;

void Presenter::AddPictureFault(const Item& item, std::string what) {
    std::string path;
    for (const SceneObject* o = item.graphic != nullptr ? item.graphic->sceneObject() : nullptr; o != nullptr;
         o = o->parent()) {
        path = path.empty() ? o->name() : o->name() + "/" + path;
    }
    pictureFaults_.push_back({std::move(path), std::move(what)});
}

void Presenter::DrawImage(const Item& item, const Image& image) {
    Color tint = image.tintedColor();
    tint.a *= item.groupAlpha;
    const SDL_Color color = ToSdl(tint);
    if (color.a == 0) return;
    const UiSprite* sprite = image.sprite().get();
    if (sprite == nullptr && color.r >= 242 && color.g >= 242 && color.b >= 242 && color.a >= 230) {
        const Vector2 a = ToTarget(item, item.rect.min()), b = ToTarget(item, item.rect.max());
        const float w = std::abs(b.x - a.x), h = std::abs(b.y - a.y);
        if (w >= kWhiteBoxPixels && h >= kWhiteBoxPixels) {
            AddPictureFault(item, "a white box of " + std::to_string(static_cast<int>(w)) + " x " +
                                      std::to_string(static_cast<int>(h)) + " px with no sprite");
        }
    }
    SDL_Texture* texture = sprite != nullptr ? textures_.Get(sprite->textureName) : nullptr;
    const Rect uv = SpriteUv(sprite, texture);
    Rect local = item.rect;
    if (image.preserveAspect() && sprite != nullptr && sprite->rect.height > 0 && local.height > 0) {
        const float aspect = sprite->rect.width / sprite->rect.height;
        if (local.width / local.height > aspect) {
            const float w = local.height * aspect;
            local = Rect(local.center().x - w / 2, local.y, w, local.height);
        } else {
            const float h = local.width / aspect;
            local = Rect(local.x, local.center().y - h / 2, local.width, h);
        }
    }

    if (image.type() == ImageType::Sliced && sprite != nullptr && texture != nullptr) {
        // Borders keep their size in canvas units (sprite pixels at the reference density).
        const float unitsPerPixel = 100.0f / (sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit : 100.0f);
        float l = sprite->border.x * unitsPerPixel, b = sprite->border.y * unitsPerPixel;
        float r = sprite->border.z * unitsPerPixel, t = sprite->border.w * unitsPerPixel;
        if (l + r > local.width && l + r > 0) {
            const float k = local.width / (l + r);
            l *= k;
            r *= k;
        }
        if (b + t > local.height && b + t > 0) {
            const float k = local.height / (b + t);
            b *= k;
            t *= k;
        }
        const float xs[4] = {local.xMin(), local.xMin() + l, local.xMax() - r, local.xMax()};
        const float ys[4] = {local.yMin(), local.yMin() + b, local.yMax() - t, local.yMax()};
        const float pw = sprite->rect.width > 0 ? uv.width / sprite->rect.width : 0;
        const float ph = sprite->rect.height > 0 ? uv.height / sprite->rect.height : 0;
        const float us[4] = {uv.xMin(), uv.xMin() + sprite->border.x * pw, uv.xMax() - sprite->border.z * pw,
                             uv.xMax()};
        // v runs from the top of the region; local y from the bottom.
        const float vs[4] = {uv.yMax(), uv.yMax() - sprite->border.y * ph, uv.yMin() + sprite->border.w * ph,
                             uv.yMin()};
        for (int row = 0; row < 3; ++row) {
            for (int col = 0; col < 3; ++col) {
                const Rect part = Rect::MinMax(xs[col], ys[row], xs[col + 1], ys[row + 1]);
                const Rect partUv = Rect::MinMax(us[col], vs[row + 1], us[col + 1], vs[row]);
                DrawQuad(item, part, partUv, texture, color);
            }
        }
        return;
    }

    if (image.type() == ImageType::Tiled && sprite != nullptr && texture != nullptr) {
        // Whole tiles of the sprite's size in canvas units from the bottom-left, the last ones cut.
        const float unitsPerPixel = 100.0f / (sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit : 100.0f);
        const float tileW = sprite->rect.width * unitsPerPixel, tileH = sprite->rect.height * unitsPerPixel;
        if (tileW > 0 && tileH > 0 && local.width / tileW * local.height / tileH <= 4096) {
            for (float y = local.yMin(); y < local.yMax() - 1e-3f; y += tileH) {
                const float h = std::min(tileH, local.yMax() - y);
                for (float x = local.xMin(); x < local.xMax() - 1e-3f; x += tileW) {
                    const float w = std::min(tileW, local.xMax() - x);
                    const float du = uv.width * w / tileW, dv = uv.height * h / tileH;
                    DrawQuad(item, Rect(x, y, w, h), Rect(uv.xMin(), uv.yMax() - dv, du, dv), texture, color);
                }
            }
            return;
        }
    }

    if (image.type() == ImageType::Filled && image.fillAmount() < 1) {
        const float amount = image.fillAmount();
        if (amount <= 0) return;
        const bool fromEnd = image.fillOrigin() != 0;
        switch (image.fillMethod()) {
            case FillMethod::Horizontal: {
                const float w = local.width * amount, du = uv.width * amount;
                const Rect part(fromEnd ? local.xMax() - w : local.xMin(), local.y, w, local.height);
                const Rect partUv(fromEnd ? uv.xMax() - du : uv.xMin(), uv.y, du, uv.height);
                DrawQuad(item, part, partUv, texture, color);
                return;
            }
            case FillMethod::Vertical: {
                const float h = local.height * amount, dv = uv.height * amount;
                const Rect part(local.x, fromEnd ? local.yMax() - h : local.yMin(), local.width, h);
                // Filling from the bottom shows the bottom of the region, the end of v.
                const Rect partUv(uv.x, fromEnd ? uv.yMin() : uv.yMax() - dv, uv.width, dv);
                DrawQuad(item, part, partUv, texture, color);
                return;
            }
            case FillMethod::Radial90:
                DrawFan(item, local, uv, texture, color, local.min(), 90, -90 * amount);
                return;
            case FillMethod::Radial180:
                DrawFan(item, local, uv, texture, color, Vector2(local.center().x, local.yMin()), 180,
                        -180 * amount);
                return;
            case FillMethod::Radial360:
                DrawFan(item, local, uv, texture, color, local.center(), 90, -360 * amount);
                return;
        }
    }
    DrawQuad(item, local, uv, texture, color);
}

void Presenter::DrawRawImage(const Item& item, const RawImage& image) {
    Color tint = image.tintedColor();
    tint.a *= item.groupAlpha;
    const SDL_Color color = ToSdl(tint);
    if (color.a == 0) return;
    SDL_Texture* texture = textures_.Get(image.texture());
    // The uv rectangle has its origin bottom-left; textures top-left.
    const Rect& r = image.uvRect();
    DrawQuad(item, item.rect, Rect(r.x, 1 - r.yMax(), r.width, r.height), texture, color);
}

std::string Presenter::PieceKey(const std::string& text, FontFace face, bool bold, bool italic,
                                int32_t pixelSize) {
    std::string key = text;
    key.push_back('\0');
    key += std::to_string(static_cast<int>(face)) + (bold ? "b" : "r") + (italic ? "i" : "") +
           std::to_string(pixelSize);
    return key;
}

Presenter::PieceSize Presenter::MeasurePiece(const std::string& text, FontFace face, bool bold, bool italic,
                                             int32_t pixelSize) {
    // Shaping a text costs far more than drawing its texture; the sizes are asked every frame.
    std::string key = PieceKey(text, face, bold, italic, pixelSize);
    if (const auto it = sizeCache_.find(key); it != sizeCache_.end()) return it->second;
    if (sizeCache_.size() >= 4 * kTextCacheLimit) sizeCache_.clear();
    PieceSize size;
    TTF_Font* font = fonts_.Get(face, bold, pixelSize, italic);
    int w = 0, h = 0;
    if (font != nullptr) TTF_SizeUTF8(font, text.c_str(), &w, &h);
    size.width = static_cast<float>(w);
    size.height = font != nullptr ? static_cast<float>(TTF_FontLineSkip(font)) : static_cast<float>(h);
    size.ascent = font != nullptr ? static_cast<float>(TTF_FontAscent(font)) : static_cast<float>(h);
    sizeCache_.emplace(std::move(key), size);
    return size;
}

Presenter::TextEntry* Presenter::TextTexture(const std::string& text, FontFace face, bool bold, bool italic,
                                             int32_t pixelSize) {
    const std::string key = PieceKey(text, face, bold, italic, pixelSize);
    if (auto it = textCache_.find(key); it != textCache_.end()) {
        it->second.lastFrame = frame_;
        return &it->second;
    }
    TextEntry entry;
    entry.lastFrame = frame_;
    if (TTF_Font* font = fonts_.Get(face, bold, pixelSize, italic)) {
        if (SDL_Surface* surface =
                TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255})) {
            entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
            DrawList::TagTexture(entry.texture);
            entry.width = surface->w;
            entry.height = surface->h;
            SDL_FreeSurface(surface);
            if (entry.texture != nullptr) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        }
    }
    return &(textCache_[key] = entry);
}

void Presenter::DrawText(const Item& item, const Text& text) {
    if (!fonts_.isOpen() || item.groupAlpha <= 0) return;
    // Texts are laid out upright in output pixels inside the rectangle's bounds. A turned text (a
    // wheel's slot) is laid out in its own upright frame at its true scale, and each piece is then
    // drawn turned with its widget; its screen bounds would shrink it by the turn.
    const Vector2 a = ToTarget(item, item.rect.min()), b = ToTarget(item, item.rect.max());
    const Vector2 alongX = ToTarget(item, Vector2(item.rect.xMax(), item.rect.yMin()));
    const bool turned = std::fabs(alongX.y - a.y) > 0.01f;
    float left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    float boxWidth = std::max(a.x, b.x) - left;
    float boxHeight = std::max(a.y, b.y) - top;
    float unitScale = item.rect.width > 0 ? boxWidth / item.rect.width : 0;
    if (turned && item.rect.width > 0) {
        unitScale = std::hypot(alongX.x - a.x, alongX.y - a.y) / item.rect.width;
        boxWidth = item.rect.width * unitScale;
        boxHeight = item.rect.height * unitScale;
    }
    if (unitScale <= 0) return;
    const float bottom = top + boxHeight;

    // A kept canvas holds the same texts in the same boxes as in the last record: a text laid out
    // then keeps its layout without its signature made again.
    TextLayout* kept = nullptr;
    if (canvasesKeptNow_) {
        const auto it = layouts_.find(&text);
        if (it != layouts_.end() && it->second.lastFrame + 1 == frame_) kept = &it->second;
    }
    TextLayout& layout = kept != nullptr ? *kept : layouts_[&text];
    if (kept == nullptr) {
        // The layout depends on these alone; a text that keeps them keeps its layout, and only moves.
        std::string signature;
        const auto add = [&signature](const auto& value) {
            signature.append(reinterpret_cast<const char*>(&value), sizeof(value));
        };
        add(boxWidth);
        add(bottom - top);
        add(unitScale);
        add(item.groupAlpha);
        add(text.fontSize());
        add(text.lineSpacing());
        add(text.alignment());
        for (const TextRun& run : text.runs()) {
            add(run.style.size);
            add(run.style.bold);
            add(run.style.italic);
            add(run.style.color.r);
            add(run.style.color.g);
            add(run.style.color.b);
            add(run.style.color.a);
            add(run.text.size());
            signature += run.text;
        }
        if (layout.signature != signature) {
            layout.signature = std::move(signature);
            LayOutToFit(text, boxWidth, bottom - top, unitScale, item.groupAlpha, layout.pieces);
        }
    }
    layout.lastFrame = frame_;
    // A line beyond the box by more than a pixel or two shows as text spilling over its widget.
    constexpr float kSlack = 2;
    for (const PlacedPiece& piece : layout.pieces) {
        if (piece.x < -kSlack || piece.y < -kSlack ||
            piece.x + static_cast<float>(piece.entry->width) > boxWidth + kSlack ||
            piece.y + static_cast<float>(piece.entry->height) > (bottom - top) + kSlack) {
            size_t cut = std::min<size_t>(text.text().size(), 60);
            while (cut > 0 && cut < text.text().size() &&
                   (static_cast<unsigned char>(text.text()[cut]) & 0xC0) == 0x80)
                --cut;
            AddPictureFault(item,
                            "the text \"" + text.text().substr(0, cut) + "\" does not fit its rectangle");
            break;
        }
    }
    for (const PlacedPiece& piece : layout.pieces) {
        piece.entry->lastFrame = frame_;
        ++stats_.textPieces;
        if (turned) {
            // Back to the widget's units (y up from the rectangle's top), then through its turn.
            const float w = static_cast<float>(piece.entry->width) / unitScale;
            const float h = static_cast<float>(piece.entry->height) / unitScale;
            const float x = item.rect.xMin() + piece.x / unitScale;
            const float yTop = item.rect.yMax() - piece.y / unitScale;
            DrawQuad(item, Rect(x, yTop - h, w, h), Rect(0, 0, 1, 1), piece.entry->texture, piece.color);
            continue;
        }
        const SDL_FRect dst{left + piece.x, top + piece.y, static_cast<float>(piece.entry->width),
                            static_cast<float>(piece.entry->height)};
        recorded_.CopyWhole(piece.entry->texture, dst, piece.color);
    }
}

bool Presenter::LayOut(const Text& text, float boxWidth, float boxHeight, float unitScale, float groupAlpha,
                       std::vector<PlacedPiece>& placed) {
    placed.clear();
    bool wholeWords = true;

    struct Piece {
        std::string text;
        FontFace face;
        bool bold;
        bool italic;
        int32_t pixelSize;
        SDL_Color color;
        float width = 0;
        float height = 0;
        float ascent = 0;
        bool space = false;
    };
    struct Line {
        std::vector<Piece> pieces;
        float width = 0;
        float height = 0;
        float ascent = 0;
    };
    std::vector<Line> lines(1);
    auto measure = [&](Piece& p) {
        const PieceSize size = MeasurePiece(p.text, p.face, p.bold, p.italic, p.pixelSize);
        p.width = size.width;
        p.height = size.height;
        p.ascent = size.ascent;
    };
    auto newLine = [&]() {
        // A line does not end with the space it broke at.
        Line& line = lines.back();
        while (!line.pieces.empty() && line.pieces.back().space) {
            line.width -= line.pieces.back().width;
            line.pieces.pop_back();
        }
        lines.emplace_back();
    };
    auto add = [&](Piece piece) {
        Line* line = &lines.back();
        if (!piece.space && line->width + piece.width > boxWidth + 0.5f && !line->pieces.empty()) {
            newLine();
            line = &lines.back();
        }
        if (piece.space && line->pieces.empty() && lines.size() > 1) return;
        line->width += piece.width;
        line->height = std::max(line->height, piece.height);
        line->ascent = std::max(line->ascent, piece.ascent);
        line->pieces.push_back(std::move(piece));
    };
    // A piece wider than the whole box goes in character by character, as many on a line as fit.
    auto addSplit = [&](const Piece& piece) {
        wholeWords = false;
        size_t pos = 0;
        Piece part = piece;
        while (pos < piece.text.size()) {
            const size_t start = pos;
            FontLibrary::NextCodePoint(piece.text, pos);
            part.text = piece.text.substr(start, pos - start);
            measure(part);
            add(part);
        }
    };
    // A segment is what lies between two break opportunities: it goes on one line when it fits
    // one, its trailing spaces allowed to hang over the edge.
    auto placeSegment = [&](std::vector<Piece>& segment) {
        float inked = 0, trailing = 0;
        for (Piece& piece : segment) {
            measure(piece);
            if (piece.space) {
                trailing += piece.width;
            } else {
                inked += trailing + piece.width;
                trailing = 0;
            }
        }
        Line& line = lines.back();
        const bool started =
            std::any_of(line.pieces.begin(), line.pieces.end(), [](const Piece& p) { return !p.space; });
        if (started && inked > 0 && line.width + inked > boxWidth + 0.5f) newLine();
        for (Piece& piece : segment) {
            if (!piece.space && piece.width > boxWidth + 0.5f && piece.text.size() > 1) {
                addSplit(piece);
            } else {
                add(std::move(piece));
            }
        }
        segment.clear();
    };

    // The text as one string, so that breaks are found across runs; each character keeps its
    // run's style and the face its run gives it.
    struct Atom {
        size_t end;
        char32_t cp;
        FontFace face;
        size_t run;
    };
    std::string all;
    std::vector<Atom> atoms;
    const auto& runs = text.runs();
    for (size_t r = 0; r < runs.size(); ++r) {
        for (const FacePiece& facePiece : FontLibrary::SplitByFace(runs[r].text)) {
            size_t pos = 0;
            while (pos < facePiece.text.size()) {
                const size_t start = pos;
                const char32_t cp = FontLibrary::NextCodePoint(facePiece.text, pos);
                all.append(facePiece.text, start, pos - start);
                atoms.push_back(Atom{all.size(), cp, facePiece.face, r});
            }
        }
    }
    const std::vector<size_t> breaks = LineBreaker::Breaks(all, SystemLanguageLocale(fonts_.language()));
    auto pieceOf = [&](size_t run, FontFace face, std::string piece) {
        Color c = runs[run].style.color;
        c.a *= groupAlpha;
        const int32_t px = std::max(
            1, static_cast<int32_t>(std::lround(static_cast<float>(runs[run].style.size) * unitScale)));
        return Piece{std::move(piece), face, runs[run].style.bold, runs[run].style.italic, px, ToSdl(c)};
    };

    std::vector<Piece> segment;
    size_t nextBreak = 0, begin = 0;
    // Latin words are drawn whole; Chinese and Japanese characters and spaces one by one.
    std::string word;
    size_t wordRun = 0;
    FontFace wordFace = FontFace::Latin;
    auto flush = [&]() {
        if (!word.empty()) segment.push_back(pieceOf(wordRun, wordFace, std::move(word)));
        word.clear();
    };
    for (const Atom& atom : atoms) {
        const std::string ch = all.substr(begin, atom.end - begin);
        begin = atom.end;
        if (!word.empty() && (atom.run != wordRun || atom.face != wordFace)) flush();
        if (atom.cp == '\n') {
            flush();
            placeSegment(segment);
            const Piece probe = pieceOf(atom.run, atom.face, {});
            lines.back().height = std::max(lines.back().height, static_cast<float>(probe.pixelSize));
            lines.emplace_back();
        } else if (atom.cp == ' ') {
            flush();
            Piece space = pieceOf(atom.run, atom.face, " ");
            space.space = true;
            segment.push_back(std::move(space));
        } else if (FontLibrary::IsCjk(atom.cp)) {
            flush();
            segment.push_back(pieceOf(atom.run, atom.face, ch));
        } else {
            wordRun = atom.run;
            wordFace = atom.face;
            word += ch;
        }
        while (nextBreak < breaks.size() && breaks[nextBreak] < atom.end) ++nextBreak;
        if (nextBreak < breaks.size() && breaks[nextBreak] == atom.end) {
            flush();
            placeSegment(segment);
        }
    }
    flush();
    placeSegment(segment);

    float total = 0;
    for (Line& line : lines) {
        if (line.height <= 0) line.height = static_cast<float>(text.fontSize()) * unitScale;
        line.height *= text.lineSpacing();
        total += line.height;
    }
    const int anchor = static_cast<int>(text.alignment());
    const int column = anchor % 3, row = anchor / 3;
    float y = 0;
    if (row == 1) y = (boxHeight - total) / 2;
    if (row == 2) y = boxHeight - total;
    for (const Line& line : lines) {
        float x = 0;
        if (column == 1) x = (boxWidth - line.width) / 2;
        if (column == 2) x = boxWidth - line.width;
        for (const Piece& piece : line.pieces) {
            TextEntry* entry =
                piece.space ? nullptr
                            : TextTexture(piece.text, piece.face, piece.bold, piece.italic, piece.pixelSize);
            // Pieces of one line share a baseline, whatever face or size each has.
            if (entry != nullptr && entry->texture != nullptr) {
                placed.push_back(PlacedPiece{entry, x, y + line.ascent - piece.ascent, piece.color});
            }
            x += piece.width;
        }
        y += line.height;
    }
    return wholeWords;
}

}  // namespace engine
