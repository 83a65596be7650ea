// A picture drawn by hand into an RGBA pixel buffer: antialiased rounded rectangles, circles,
// polygons and text (through SDL_ttf), blended over what is there.
#pragma once

#include <SDL_ttf.h>

#include <cstdint>
#include <string>
#include <vector>

namespace zuvu_art {

struct Rgba {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 255;
};

struct Point {
    float x = 0;
    float y = 0;
};

class Painter {
  public:
    Painter(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<Rgba>& pixels() const { return pixels_; }
    Rgba At(int x, int y) const { return pixels_[static_cast<size_t>(y * width_ + x)]; }

    void Fill(Rgba colour);
    // Corner radius in pixels; coverage-antialiased edges.
    void RoundedRect(float x, float y, float w, float h, float radius, Rgba colour);
    // A rounded frame: the outer rounded rectangle in one colour, the inside inset by stroke in another.
    void FramedRect(float x, float y, float w, float h, float radius, float stroke, Rgba outer, Rgba inner);
    void Circle(float cx, float cy, float radius, Rgba colour);
    // A circular band of that thickness inside the radius, from startDegrees clockwise over sweepDegrees.
    void Ring(float cx, float cy, float radius, float thickness, Rgba colour, float startDegrees = 0,
              float sweepDegrees = 360);
    // A convex or concave polygon, even-odd filled, 4x4 supersampled.
    void Polygon(const std::vector<Point>& points, Rgba colour);
    // Text centred on (cx, cy).
    void Text(TTF_Font* font, const std::string& text, float cx, float cy, Rgba colour);

    // This picture copied into another at (x, y).
    void CopyInto(Painter& sheet, int x, int y) const;

  private:
    void Blend(int x, int y, Rgba colour, float coverage);

    int width_;
    int height_;
    std::vector<Rgba> pixels_;
};

}  // namespace zuvu_art
