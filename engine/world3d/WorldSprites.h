// The 3D pass of the window: every enabled sprite renderer that a camera shows, as a quad of
// screen points, farthest first within a sorting order, so nearer sprites cover farther ones
// without a depth buffer.
// A sprite lies in its object's local xy plane (one world unit per pixelsPerUnit pixels, about
// its centre); one with a Billboard stands on its bottom edge in the camera's plane.
#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Billboard;
class Camera;
class SpriteRenderer;
class Transform;
struct UiSprite;

struct WorldQuad {
    const SpriteRenderer* renderer = nullptr;
    // Screen points (origin bottom-left) of the sprite's corners: bottom-left, bottom-right,
    // top-right, top-left of the sprite's picture.
    Vector2 corners[4];
    // The same corners in the world, for a drawer that splits a large quad so its picture follows
    // the perspective.
    Vector3 world[4];
    // Distance of the sprite's centre along the camera's view.
    float depth = 0;
    bool operator==(const WorldQuad&) const = default;
};

// What CollectWorldSprites worked out for each sprite through one camera, kept between calls: a
// sprite keeps its quad while the camera's place and lens, the position, rotation and scale of
// every transform up its chain (and the chain itself), its picture's size and whether it stands as
// a billboard all stay, so a farm of which only the birds move projects only the birds; a chain
// none of whose transforms moved since it was last looked at is not walked. Sprites under a rect
// transform (placed by rectangles as well) are projected every time.
class WorldSpriteMemo {
  public:
    // One transform up a sprite's chain, with what its placement was worked out from.
    struct Link {
        const Transform* transform = nullptr;
        std::array<float, 10> pose{};
    };
    // Sprites projected afresh by the last call that used the memo.
    int32_t projected() const { return projected_; }
    void Clear() {
        entries_.clear();
        renderers_.clear();
        shown_.clear();
        sorted_.clear();
        cameraKnown_ = false;
    }

  private:
    friend void CollectWorldSprites(const Camera& camera, std::vector<WorldQuad>& out, WorldSpriteMemo* memo);

    struct Entry {
        std::vector<Link> chain;
        // Transform::moves() when the chain was last compared: while the sprite's transform has
        // not moved since (Transform::movedAt), nor any above it, the chain is the same.
        uint64_t comparedAt = 0;
        // Null while nothing is kept (a sprite skipped, or under a rectangle).
        const UiSprite* sprite = nullptr;
        std::array<float, 3> size{};
        bool billboard = false;
        // The object's billboard as last looked for, good while the tree's count of marked
        // changes (a billboard added, enabled, disabled or destroyed among them) stays.
        const Billboard* billboardFound = nullptr;
        uint64_t billboardVersion = 0;
        // Whether the sprite lay between the near and far planes; quad holds it then.
        bool visible = false;
        WorldQuad quad;
    };
    // Where a quad stands in drawing order, sorted in place of the quads themselves.
    struct SortKey {
        int32_t order = 0;
        float depth = 0;
        uint32_t place = 0;
    };
    // Lines entries_ up with the renderers' list: kept in place while the list stays, moved
    // by renderer once when it changed (a renderer enabled or gone).
    void Align(const std::vector<SpriteRenderer*>& renderers);
    // Eye position and turn, orthographic, its size, field of view, near and far planes, pixels.
    using CameraKey = std::array<float, 14>;
    // By place in the renderers' list, which renderers_ holds as it was last seen.
    std::vector<Entry> entries_;
    std::vector<const SpriteRenderer*> renderers_;
    // The last call's drawing order: the renderers shown with their sorting orders, and their
    // places among them in drawing order. A call that projected nothing afresh shows the same
    // quads; with the same renderers in the same orders, it draws in that order again.
    std::vector<std::pair<const SpriteRenderer*, int32_t>> shown_;
    std::vector<uint32_t> sorted_;
    CameraKey camera_{};
    bool cameraKnown_ = false;
    int32_t projected_ = 0;
};

// Fills out with the quads the camera shows, in drawing order: by sorting order (the ground below
// what stands on it), then farthest first, then in the order the renderers were enabled. Sprites behind the
// near plane or past the far plane, on layers the camera does not draw, or without a picture are left out.
// With a memo (one per camera), sprites that did not move are not projected again; the quads are
// the same either way.
void CollectWorldSprites(const Camera& camera, std::vector<WorldQuad>& out, WorldSpriteMemo* memo = nullptr);

// The sprite drawn on top at a screen point (pixels, origin bottom-left): the last one in drawing
// order whose quad holds the point; null where the camera shows no sprite there.
const SpriteRenderer* PickWorldSprite(const Camera& camera, Vector2 screenPoint);

}  // namespace engine
