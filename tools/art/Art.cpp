/*
 * Draws the buttons, icons and shapes that the sheets share, so that a picture looks the same
 * wherever it appears. The picture functions start a Painter of fixed size, lay shapes on it from
 * back to front and return it by value; the caller then gives it a name and a border. Raised looks
 * come from a dark shape with a lighter one set slightly higher on top. Star returns just points
 * for the caller to fill, and GearTeeth draws onto the caller's Painter. Nothing is kept between
 * calls, so their order is free.
 */
#include "tools/art/Art.h"

#include <array>
#include <cmath>
#include <utility>

namespace zuvu_art {

Painter Button(Rgba main, Rgba dark) {
    Painter p(128, 80);
    // The dark plate reaches y 80 and the face ends at 72, which leaves an 8 pixel lip. The
    // translucent highlight goes last, over the face.
    p.RoundedRect(0, 4, 128, 76, kRadius, dark);
    p.RoundedRect(0, 0, 128, 72, kRadius, main);
    p.RoundedRect(8, 6, 112, 22, kRadius / 2, WithAlpha(kWhite, 60));
    return p;
}

Painter CloseButton() {
    Painter close(72, 72);
    close.Circle(36, 38, 34, kRedDark);
    close.Circle(36, 35, 33, kRed);
    // The cross is one outline of twelve points around (36, 36), not two crossed bars. The four
    // inner corners lie 6 pixels from that centre.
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

// Outer and inner points alternate every 36 degrees, starting straight up because y grows
// downward. Star(48, 48, 42, 18) begins at (48, 6) and goes on to about (58.6, 33.4).
std::vector<Point> Star(float cx, float cy, float outer, float inner) {
    std::vector<Point> points;
    for (int i = 0; i < 10; ++i) {
        const float a = -1.5707963f + i * 3.14159265f / 5;
        const float r = i % 2 == 0 ? outer : inner;
        points.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return points;
}

void GearTeeth(Painter& p, float cx, float cy, float r0, float w0, float r1, float w1, Rgba colour) {
    for (int i = 0; i < 8; ++i) {
        const float a = i * 3.14159265f / 4, c = std::cos(a), s = std::sin(a);
        // Turns a tooth's own measures, along the radius and across it, into picture coordinates.
        // For i = 0, at(r0, -w0) is (cx + r0, cy - w0). The four corners are then given in order
        // around the tooth so that the outline does not cross itself.
        auto at = [&](float along, float across) {
            return Point{cx + c * along - s * across, cy + s * along + c * across};
        };
        p.Polygon({at(r0, -w0), at(r1, -w1), at(r1, w1), at(r0, w0)}, colour);
    }
}

Painter CoinIcon(const Fonts& fonts) {
    Painter coin(96, 96);
    coin.Circle(48, 48, 44, kGoldDark);
    coin.Circle(48, 46, 40, kGold);
    coin.Circle(48, 46, 28, WithAlpha(kGoldDark, 110));
    coin.Text(fonts.label, "$", 48, 46, kCream);
    return coin;
}

Painter OfferIcon(const Fonts& fonts) {
    Painter offer(96, 96);
    offer.Polygon({{8, 40}, {48, 8}, {88, 8}, {88, 48}, {48, 88}}, kRed);
    offer.Circle(70, 26, 8, kWhite);
    offer.Text(fonts.label, "%", 46, 54, kWhite);
    return offer;
}

Painter TicketIcon(const Fonts& fonts) {
    Painter ticket(96, 96);
    ticket.RoundedRect(6, 24, 84, 48, 8, kRedDark);
    ticket.RoundedRect(10, 28, 76, 40, 6, kRed);
    ticket.Text(fonts.label, "T", 48, 48, kWhite);
    return ticket;
}

Painter CoinPile() {
    Painter coins(160, 160);
    // The list order is the stacking order: a coin is finished before the next begins, so the one
    // at (80, 112) lies in front.
    for (const auto& [x, y] :
         std::array<std::pair<float, float>, 4>{{{56, 100}, {104, 100}, {80, 70}, {80, 112}}}) {
        coins.Circle(x, y + 3, 34, kGoldDark);
        coins.Circle(x, y, 32, kGold);
        coins.Circle(x, y, 20, WithAlpha(kWhite, 70));
    }
    return coins;
}

Painter StarIcon() {
    Painter star(96, 96);
    star.Polygon(Star(48, 52, 44, 19), kGoldDark);
    star.Polygon(Star(48, 48, 42, 18), kGold);
    return star;
}

Painter PlusIcon() {
    Painter plus(96, 96);
    plus.Circle(48, 48, 44, kGreenDark);
    plus.Circle(48, 46, 41, kGreen);
    // Both bars are centred on (48, 46), the green disc's centre, so the sign sits in the face and
    // not in the rim.
    plus.RoundedRect(40, 20, 16, 52, 4, kWhite);
    plus.RoundedRect(22, 38, 52, 16, 4, kWhite);
    return plus;
}

}  // namespace zuvu_art
