// Hand drawing into pixel buffers.
#include "tools/art/Painter.h"

#include <algorithm>
#include <cmath>

namespace zuvu_art {

// Starts fully transparent. Pixels are stored row by row, so (x, y) is at y * width + x.
Painter::Painter(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width * height), Rgba{0, 0, 0, 0}) {}

// Replaces every pixel, alpha included, where the other drawing methods blend.
void Painter::Fill(Rgba colour) {
    std::fill(pixels_.begin(), pixels_.end(), colour);
}

// Source-over blending with colours that are not premultiplied. On an empty pixel the result keeps
// the source colour and takes only its alpha, so gold at alpha 22 is stored as pure gold at 22 and
// not as a darkened gold.
void Painter::Blend(int x, int y, Rgba c, float coverage) {
    // The clipping here lets shapes run over the edge of the canvas, as the scenes' hills do.
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || coverage <= 0) return;
    Rgba& d = pixels_[static_cast<size_t>(y * width_ + x)];
    const float sa = c.a / 255.0f * std::min(coverage, 1.0f);
    const float da = d.a / 255.0f;
    const float oa = sa + da * (1 - sa);
    // Both layers are transparent, and the division below would be by zero.
    if (oa <= 0) return;
    auto mix = [&](uint8_t s, uint8_t t) {
        return static_cast<uint8_t>(std::lround((s * sa + t * da * (1 - sa)) / oa));
    };
    d = Rgba{mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), static_cast<uint8_t>(std::lround(oa * 255))};
}

void Painter::RoundedRect(float x, float y, float w, float h, float radius, Rgba colour) {
    // A radius over half the shorter side would turn the straight parts negative; a 7 pixel high
    // bar asked for 4 gets 3.5.
    radius = std::min({radius, w / 2, h / 2});
    const int x0 = static_cast<int>(std::floor(x)), x1 = static_cast<int>(std::ceil(x + w));
    const int y0 = static_cast<int>(std::floor(y)), y1 = static_cast<int>(std::ceil(y + h));
    for (int py = y0; py < y1; ++py) {
        for (int px = x0; px < x1; ++px) {
            // Signed distance from the pixel centre to the rounded rectangle.
            const float cx = px + 0.5f - (x + w / 2), cy = py + 0.5f - (y + h / 2);
            const float qx = std::fabs(cx) - (w / 2 - radius), qy = std::fabs(cy) - (h / 2 - radius);
            const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
            // The first term counts beyond the straight sides, the second inside them, so the
            // distance is negative within the shape.
            const float distance = outside + std::min(std::max(qx, qy), 0.0f) - radius;
            // Coverage falls from 1 to 0 across one pixel round the edge. A side on a whole
            // coordinate stays sharp, as the nearest centres lie half a pixel to either side of
            // it.
            Blend(px, py, colour, std::clamp(0.5f - distance, 0.0f, 1.0f));
        }
    }
}

void Painter::FramedRect(float x, float y, float w, float h, float radius, float stroke, Rgba outer,
                         Rgba inner) {
    RoundedRect(x, y, w, h, radius, outer);
    // The inner radius shrinks by the stroke to keep the band even round the corners: 24 with a
    // stroke of 6 gives 18. The inside is blended over the outer colour, so a translucent one lets
    // that show through.
    RoundedRect(x + stroke, y + stroke, w - 2 * stroke, h - 2 * stroke, std::max(0.0f, radius - stroke),
                inner);
}

void Painter::Circle(float cx, float cy, float radius, Rgba colour) {
    RoundedRect(cx - radius, cy - radius, 2 * radius, 2 * radius, radius, colour);
}

void Painter::Ring(float cx, float cy, float radius, float thickness, Rgba colour, float startDegrees,
                   float sweepDegrees) {
    // The band is measured from its middle line: radius 56 and thickness 3 give 54.5, covering 53
    // to 56.
    const float mid = radius - thickness / 2;
    for (int py = static_cast<int>(cy - radius) - 1; py <= static_cast<int>(cy + radius) + 1; ++py) {
        for (int px = static_cast<int>(cx - radius) - 1; px <= static_cast<int>(cx + radius) + 1; ++px) {
            const float dx = px + 0.5f - cx, dy = py + 0.5f - cy;
            // Angles start at the right and grow clockwise, since y points down. With start 200
            // and sweep 60, a pixel at 230 degrees becomes 30 and is drawn, while one at 270
            // becomes 70 and is skipped.
            float angle = std::atan2(dy, dx) * 57.29578f - startDegrees;
            while (angle < 0) angle += 360;
            if (angle > sweepDegrees) continue;
            const float distance = std::fabs(std::hypot(dx, dy) - mid) - thickness / 2;
            Blend(px, py, colour, std::clamp(0.5f - distance, 0.0f, 1.0f));
        }
    }
}

void Painter::Polygon(const std::vector<Point>& points, Rgba colour) {
    if (points.size() < 3) return;
    float minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
    for (const Point& p : points) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    auto inside = [&](float x, float y) {
        bool in = false;
        for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const Point& a = points[i];
            const Point& b = points[j];
            // Flips for each edge crossed to the right of the point. The first test fails for
            // horizontal edges, so the division never meets a zero height.
            if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
        }
        return in;
    };
    for (int py = static_cast<int>(minY); py <= static_cast<int>(maxY); ++py) {
        for (int px = static_cast<int>(minX); px <= static_cast<int>(maxX); ++px) {
            int hits = 0;
            for (int sy = 0; sy < 4; ++sy) {
                for (int sx = 0; sx < 4; ++sx) {
                    if (inside(px + (sx + 0.5f) / 4, py + (sy + 0.5f) / 4)) ++hits;
                }
            }
            // Sixteen samples per pixel, so 8 hits mean half coverage.
            Blend(px, py, colour, hits / 16.0f);
        }
    }
}

void Painter::Text(TTF_Font* font, const std::string& text, float cx, float cy, Rgba colour) {
    if (font == nullptr || text.empty()) return;
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (rendered == nullptr) return;
    // A fixed byte order puts alpha in the fourth byte of each pixel. Only that byte is used, as
    // coverage, and the colour comes from the argument.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (s == nullptr) return;
    const int left = static_cast<int>(std::lround(cx - s->w / 2.0f));
    const int top = static_cast<int>(std::lround(cy - s->h / 2.0f));
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x) Blend(left + x, top + y, colour, row[x * 4 + 3] / 255.0f);
    }
    SDL_FreeSurface(s);
}

// Overwrites the target, transparent pixels included, and leaves out what falls outside it.
void Painter::CopyInto(Painter& sheet, int x, int y) const {
    for (int py = 0; py < height_; ++py) {
        for (int px = 0; px < width_; ++px) {
            const int tx = x + px, ty = y + py;
            if (tx < 0 || ty < 0 || tx >= sheet.width_ || ty >= sheet.height_) continue;
            sheet.pixels_[static_cast<size_t>(ty * sheet.width_ + tx)] = At(px, py);
        }
    }
}

}  // namespace zuvu_art
