// The art tool's shared look (one palette, one corner radius, the fonts) and the list of sheets
// it draws. Each sheet is one function in a file of its own, registered in Sheets.cpp.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "tools/art/AtlasSheet.h"
#include "tools/art/Painter.h"

namespace zuvu_art {

inline constexpr float kRadius = 16;
inline constexpr const char* kAtlasFolder = "zuvu_ui/assets/vbundles/spriteatlas";
// The farm scenes' sheets sit beside their scenes.
inline constexpr const char* kSceneAtlasFolder = "zuvu_common/assets/vbundles/spriteatlas";
// Whole-picture textures (the level backgrounds), loaded by their PNG's path.
inline constexpr const char* kTextureFolder = "zuvu_ui/assets/vbundles/2dtextures";
inline constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// The palette.
inline constexpr Rgba kInk{45, 49, 66};
inline constexpr Rgba kCream{255, 248, 236};
inline constexpr Rgba kPaper{255, 253, 248};
inline constexpr Rgba kWood{122, 82, 56};
inline constexpr Rgba kGold{242, 179, 61};
inline constexpr Rgba kGoldDark{191, 128, 28};
inline constexpr Rgba kRed{214, 69, 69};
inline constexpr Rgba kRedDark{158, 40, 46};
inline constexpr Rgba kGreen{63, 163, 77};
inline constexpr Rgba kGreenDark{36, 112, 52};
inline constexpr Rgba kBlue{60, 125, 217};
inline constexpr Rgba kBlueDark{36, 80, 156};
inline constexpr Rgba kPurple{128, 84, 191};
inline constexpr Rgba kPurpleDark{84, 52, 138};
inline constexpr Rgba kGray{154, 160, 166};
inline constexpr Rgba kGrayDark{100, 106, 112};
inline constexpr Rgba kWhite{255, 255, 255};
inline constexpr Rgba kLine{185, 178, 166};

inline Rgba WithAlpha(Rgba c, uint8_t a) {
    return Rgba{c.r, c.g, c.b, a};
}

struct Fonts {
    TTF_Font* rank = nullptr;
    TTF_Font* corner = nullptr;
    TTF_Font* pip = nullptr;
    TTF_Font* label = nullptr;
};

// A raised button face, 128 x 80.
Painter Button(Rgba main, Rgba dark);
// The round red close button with its white cross, 72 x 72.
Painter CloseButton();
// The points of a five-pointed star around (cx, cy).
std::vector<Point> Star(float cx, float cy, float outer, float inner);
// Eight gear teeth around (cx, cy), each from radius r0 (half width w0) out to r1 (half width w1).
void GearTeeth(Painter& p, float cx, float cy, float r0, float w0, float r1, float w1, Rgba colour);
// The coin, star and plus icons, 96 x 96, drawn alike on every sheet that shows them.
Painter CoinIcon(const Fonts& fonts);
Painter StarIcon();
// Four coins in a heap, 160 x 160: the big coin rewards and the coin offers.
Painter CoinPile();
// The level ticket: a red plate with a "T".
Painter TicketIcon(const Fonts& fonts);
Painter PlusIcon();
// A sale's tag: a red label with a "%", for the win panel and the in-play drawer's sale card.
Painter OfferIcon(const Fonts& fonts);

// The tool basket's pictures of its levels 1 to 4, "basket_1" to "basket_4", 160 x 160: on the
// result sheet and on the card sheet the level's start flies the basket's cards from.
void AddBaskets(AtlasSheet& sheet);

// The card backs "1000" to "1004", on the card sheet and on the event sheet whose shops sell them.
inline constexpr int kFirstCardBack = 1000;
inline constexpr int kCardBacks = 5;
void AddCardBacks(AtlasSheet& sheet);

// The Item table's pictures: at 96 pixels under their names, at 48 under "<name>_small".
void AddItemPictures(AtlasSheet& sheet, const Fonts& fonts, bool big, bool small);
// The big picture of one item by its sprite name.
void AddItemPicture(AtlasSheet& sheet, const Fonts& fonts, const std::string& name);
std::set<std::string> ItemPictureNames(bool big, bool small);

struct SheetMaker {
    const char* name;
    void (*add)(AtlasSheet& sheet, const Fonts& fonts);
    // The frame names the game asks for from this sheet; --check fails when one is missing.
    std::set<std::string> (*expected)();
    // Where the sheet goes below the output root.
    const char* folder = kAtlasFolder;
};

// Every sheet the tool draws, in drawing order.
const std::vector<SheetMaker>& Sheets();

}  // namespace zuvu_art
