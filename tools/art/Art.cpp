#include "tools/art/Art.h"

#include <cmath>

namespace zuvu_art {

Painter Button(Rgba main, Rgba dark) {
    Painter p(128, 80);
    p.RoundedRect(0, 4, 128, 76, kRadius, dark);
    p.RoundedRect(0, 0, 128, 72, kRadius, main);
    p.RoundedRect(8, 6, 112, 22, kRadius / 2, WithAlpha(kWhite, 60));
    return p;
}

Painter CloseButton() {
    Painter close(72, 72);
    close.Circle(36, 38, 34, kRedDark);
    close.Circle(36, 35, 33, kRed);
    close.Polygon({{22, 16},
                   {36, 30},
                   {50, 16},
                   {56, 22},
                   {42, 36},
                   {56, 50},
                   {50, 56},
                   {36, 42},
                   {22, 56},
                   {16, 50},
                   {30, 36},
                   {16, 22}},
                  kWhite);
    return close;
}

std::vector<Point> Star(float cx, float cy, float outer, float inner) {
    std::vector<Point> points;
    for (int i = 0; i < 10; ++i) {
        const float a = -1.5707963f + i * 3.14159265f / 5;
        const float r = i % 2 == 0 ? outer : inner;
        points.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return points;
}

}  // namespace zuvu_art
