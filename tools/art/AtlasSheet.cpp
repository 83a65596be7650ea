// Packing and writing a sprite sheet.
#include "tools/art/AtlasSheet.h"

#include <SDL_image.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

namespace zuvu_art {

namespace {

// The width at which a shelf wraps, not the width of the finished sheet, which is cut to what the
// shelves use.
constexpr int kSheetWidth = 2048;
// Space between frames so that filtering never bleeds a neighbour in.
constexpr int kPadding = 2;

}  // namespace

// Keeps the pictures in the order they were added, which decides the order among equal heights
// when packing. Names are not compared here, so keeping them unique is up to the caller.
void AtlasSheet::Add(std::string spriteName, Painter picture, std::array<int, 4> border) {
    entries_.push_back(Entry{std::move(spriteName), std::move(picture), border});
}

// The folder must exist already, since neither write creates it. The PNG goes first: if it fails,
// no frame list is written, and if the list fails, the new PNG stays behind.
bool AtlasSheet::Write(const std::string& folder, std::string& error) const {
    // Shelves, tallest pictures first, in a stable order so the output is the same every build.
    std::vector<const Entry*> order;
    // Pointers into entries_ spare copying the pictures; they stay valid because nothing is added
    // during the write.
    for (const Entry& e : entries_) order.push_back(&e);
    std::stable_sort(order.begin(), order.end(), [](const Entry* a, const Entry* b) {
        return a->picture.height() > b->picture.height();
    });
    struct Placed {
        const Entry* entry;
        int x, y;
    };
    std::vector<Placed> placed;
    int x = kPadding, y = kPadding, shelf = 0, usedWidth = 0;
    for (const Entry* e : order) {
        // The second condition keeps an over-wide picture from opening a new shelf when it is
        // already first on one. With two pictures 1000 wide and one 100 wide, all 160 high, the
        // first two start at x 2 and 1004; the third would end at 2108 with its padding, so it
        // goes to x 2, y 164.
        if (x + e->picture.width() + kPadding > kSheetWidth && x > kPadding) {
            x = kPadding;
            y += shelf + kPadding;
            shelf = 0;
        }
        placed.push_back(Placed{e, x, y});
        x += e->picture.width() + kPadding;
        // By now x includes the padding after the picture, so the widest shelf already has its
        // right margin.
        usedWidth = std::max(usedWidth, x);
        shelf = std::max(shelf, e->picture.height());
    }
    const int height = y + shelf + kPadding;
    Painter sheet(usedWidth, height);
    nlohmann::json sprites = nlohmann::json::array();
    for (const Placed& p : placed) {
        p.entry->picture.CopyInto(sheet, p.x, p.y);
        const auto& b = p.entry->border;
        sprites.push_back({{"name", p.entry->name},
                           {"x", p.x},
                           {"y", p.y},
                           {"w", p.entry->picture.width()},
                           {"h", p.entry->picture.height()},
                           {"border", {b[0], b[1], b[2], b[3]}}});
    }
    // Sorting by name makes the list's order independent of where the pictures were packed.
    std::sort(sprites.begin(), sprites.end(),
              [](const nlohmann::json& a, const nlohmann::json& b) { return a["name"] < b["name"]; });

    // The surface borrows the sheet's pixels without copying them, so the sheet must live until
    // the surface is freed. A row is width * 4 bytes, and RGBA32 means bytes in the order r, g, b,
    // a on either endianness.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(sheet.pixels().data()), sheet.width(),
                                           sheet.height(), 32, sheet.width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        error = std::string("cannot make the sheet: ") + SDL_GetError();
        return false;
    }
    const std::string png = folder + "/" + textureName() + ".png";
    const bool saved = IMG_SavePNG(surface, png.c_str()) == 0;
    // Freed before the result is looked at, so both outcomes release it. The pixels still belong
    // to the sheet.
    SDL_FreeSurface(surface);
    if (!saved) {
        error = "cannot write " + png + ": " + IMG_GetError();
        return false;
    }
    std::ofstream out(folder + "/" + name_ + ".spriteatlas");
    out << nlohmann::json{{"texture", textureName()}, {"sprites", sprites}}.dump(1) << "\n";
    // One test covers opening and writing: a stream that failed to open ignores the output and
    // stays failed.
    if (!out) {
        error = "cannot write " + folder + "/" + name_ + ".spriteatlas";
        return false;
    }
    return true;
}

}  // namespace zuvu_art
