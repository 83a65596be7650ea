// The 3D pass of the window: every enabled sprite renderer that a camera shows, as a quad of
// screen points, farthest first within a sorting order, so nearer sprites cover farther ones
// without a depth buffer.
// A sprite lies in its object's local xy plane (one world unit per pixelsPerUnit pixels, about
// its centre); one with a Billboard stands on its bottom edge in the camera's plane.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera;
class SpriteRenderer;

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
};

// Fills out with the quads the camera shows, in drawing order: by sorting order (the ground below
// what stands on it), then farthest first, then in the order the renderers were enabled. Sprites behind the
// near plane or past the far plane, on layers the camera does not draw, or without a picture are left out.
void CollectWorldSprites(const Camera& camera, std::vector<WorldQuad>& out);

// The sprite drawn on top at a screen point (pixels, origin bottom-left): the last one in drawing
// order whose quad holds the point; null where the camera shows no sprite there.
const SpriteRenderer* PickWorldSprite(const Camera& camera, Vector2 screenPoint);

}  // namespace engine
