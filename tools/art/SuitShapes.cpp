// Suit outlines from circles and polygons.
#include "tools/art/SuitShapes.h"

#include <cmath>
#include <vector>

namespace zuvu_art {

namespace {

// A heart pointing down (or up when flipped) in a box of size s around (cx, cy).
void Heart(Painter& p, float cx, float cy, float s, Rgba c, float dir) {
    const float r = s * 0.26f;
    p.Circle(cx - r * 0.95f, cy - dir * s * 0.16f, r, c);
    p.Circle(cx + r * 0.95f, cy - dir * s * 0.16f, r, c);
    p.Polygon({{cx - s * 0.49f, cy - dir * s * 0.08f},
               {cx + s * 0.49f, cy - dir * s * 0.08f},
               {cx, cy + dir * s * 0.46f}},
              c);
}

}  // namespace

void SuitShape(Painter& p, int suit, float cx, float cy, float size, Rgba colour, bool upsideDown) {
    const float s = size;
    // Screen y grows downwards: dir 1 draws the point of a heart at the bottom.
    const float dir = upsideDown ? -1.0f : 1.0f;
    switch (suit) {
        case 1: {  // spade: a heart the other way up, with a stem
            Heart(p, cx, cy - dir * s * 0.06f, s * 0.92f, colour, -dir);
            p.Polygon({{cx - s * 0.05f, cy + dir * s * 0.1f},
                       {cx + s * 0.05f, cy + dir * s * 0.1f},
                       {cx + s * 0.2f, cy + dir * s * 0.48f},
                       {cx - s * 0.2f, cy + dir * s * 0.48f}},
                      colour);
            break;
        }
        case 2:
            Heart(p, cx, cy, s, colour, dir);
            break;
        case 3: {  // club: three leaves and a stem
            const float r = s * 0.22f;
            p.Circle(cx, cy - dir * s * 0.24f, r, colour);
            p.Circle(cx - s * 0.24f, cy + dir * s * 0.06f, r, colour);
            p.Circle(cx + s * 0.24f, cy + dir * s * 0.06f, r, colour);
            p.Circle(cx, cy, r * 0.6f, colour);
            p.Polygon({{cx - s * 0.05f, cy},
                       {cx + s * 0.05f, cy},
                       {cx + s * 0.2f, cy + dir * s * 0.48f},
                       {cx - s * 0.2f, cy + dir * s * 0.48f}},
                      colour);
            break;
        }
        default:
            p.Polygon({{cx, cy - s * 0.5f}, {cx + s * 0.38f, cy}, {cx, cy + s * 0.5f}, {cx - s * 0.38f, cy}},
                      colour);
            break;
    }
}

}  // namespace zuvu_art
