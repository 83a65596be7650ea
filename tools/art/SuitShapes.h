// The four suits drawn as shapes of any size, so pips, corners and large suits share one outline.
#pragma once

#include "tools/art/Painter.h"

namespace zuvu_art {

// Suits 1..4: spades, hearts, clubs, diamonds. The shape fits a box of size x size centred on
// (cx, cy); upside down for the lower half of a pip layout.
void SuitShape(Painter& p, int suit, float cx, float cy, float size, Rgba colour, bool upsideDown = false);

}  // namespace zuvu_art
