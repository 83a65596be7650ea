// One sprite sheet: named pictures packed in shelves onto a PNG, with the frame list beside it
// ({"texture": name, "sprites": [{"name", "x", "y", "w", "h", "border": [l, b, r, t]}]}, x and y
// from the top-left of the sheet).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "tools/art/Painter.h"

namespace zuvu_art {

class AtlasSheet {
  public:
    explicit AtlasSheet(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    // The name the sheet's texture goes by (its PNG's file name without extension).
    std::string textureName() const { return name_ + "_sheet"; }
    // Border: left, bottom, right, top in pixels, for nine-slicing.
    void Add(std::string spriteName, Painter picture, std::array<int, 4> border = {0, 0, 0, 0});
    size_t size() const { return entries_.size(); }

    // Writes <folder>/<name>.spriteatlas and <folder>/<name>_sheet.png; false with the error.
    bool Write(const std::string& folder, std::string& error) const;

  private:
    struct Entry {
        std::string name;
        Painter picture;
        std::array<int, 4> border;
    };

    std::string name_;
    std::vector<Entry> entries_;
};

}  // namespace zuvu_art
