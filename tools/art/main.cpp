// zuvu_art: draws the game's sprite sheets (panel frames, buttons, icons, the card faces and
// backs, the progress bar, the loading windmill) into a content root for the packer:
// <output>/zuvu_ui/assets/vbundles/spriteatlas/<sheet>.spriteatlas and <sheet>_sheet.png.
// One palette and one corner radius throughout. --check reads an output back and verifies it.
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "tools/art/AtlasSheet.h"
#include "tools/art/Painter.h"

namespace {

using zuvu_art::AtlasSheet;
using zuvu_art::Painter;
using zuvu_art::Point;
using zuvu_art::Rgba;

constexpr float kRadius = 16;
constexpr const char* kAtlasFolder = "zuvu_ui/assets/vbundles/spriteatlas";
constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// The palette.
constexpr Rgba kInk{45, 49, 66};
constexpr Rgba kCream{255, 248, 236};
constexpr Rgba kPaper{255, 253, 248};
constexpr Rgba kWood{122, 82, 56};
constexpr Rgba kGold{242, 179, 61};
constexpr Rgba kGoldDark{191, 128, 28};
constexpr Rgba kRed{214, 69, 69};
constexpr Rgba kRedDark{158, 40, 46};
constexpr Rgba kGreen{63, 163, 77};
constexpr Rgba kGreenDark{36, 112, 52};
constexpr Rgba kBlue{60, 125, 217};
constexpr Rgba kBlueDark{36, 80, 156};
constexpr Rgba kPurple{128, 84, 191};
constexpr Rgba kPurpleDark{84, 52, 138};
constexpr Rgba kGray{154, 160, 166};
constexpr Rgba kGrayDark{100, 106, 112};
constexpr Rgba kWhite{255, 255, 255};
constexpr Rgba kLine{185, 178, 166};

Rgba WithAlpha(Rgba c, uint8_t a) {
    return Rgba{c.r, c.g, c.b, a};
}

struct Fonts {
    TTF_Font* rank = nullptr;
    TTF_Font* corner = nullptr;
    TTF_Font* pip = nullptr;
    TTF_Font* label = nullptr;
};

Painter Button(Rgba main, Rgba dark) {
    Painter p(128, 80);
    p.RoundedRect(0, 4, 128, 76, kRadius, dark);
    p.RoundedRect(0, 0, 128, 72, kRadius, main);
    p.RoundedRect(8, 6, 112, 22, kRadius / 2, WithAlpha(kWhite, 60));
    return p;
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

void AddCommon(AtlasSheet& sheet, const Fonts& fonts) {
    const std::array<int, 4> frameBorder{28, 28, 28, 28};
    Painter white(8, 8);
    white.Fill(kWhite);
    sheet.Add("white", white, {2, 2, 2, 2});
    Painter dim(8, 8);
    dim.Fill(WithAlpha(kInk, 170));
    sheet.Add("dim", dim, {2, 2, 2, 2});

    Painter panel(96, 96);
    panel.FramedRect(0, 0, 96, 96, kRadius, 6, kWood, kCream);
    sheet.Add("panel_frame", panel, frameBorder);
    Painter dialog(96, 96);
    dialog.FramedRect(0, 0, 96, 96, kRadius, 6, kInk, kPaper);
    sheet.Add("dialog_frame", dialog, frameBorder);
    Painter header(96, 64);
    header.FramedRect(0, 0, 96, 64, kRadius, 4, kGoldDark, kGold);
    sheet.Add("panel_header", header, {28, 24, 28, 24});
    Painter slot(64, 64);
    slot.FramedRect(0, 0, 64, 64, kRadius, 3, kLine, WithAlpha(kInk, 30));
    sheet.Add("slot_frame", slot, {20, 20, 20, 20});

    const std::array<int, 4> buttonBorder{28, 28, 28, 28};
    sheet.Add("button_green", Button(kGreen, kGreenDark), buttonBorder);
    sheet.Add("button_blue", Button(kBlue, kBlueDark), buttonBorder);
    sheet.Add("button_red", Button(kRed, kRedDark), buttonBorder);
    sheet.Add("button_yellow", Button(kGold, kGoldDark), buttonBorder);
    sheet.Add("button_gray", Button(kGray, kGrayDark), buttonBorder);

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
    sheet.Add("button_close", close);

    Painter coin(96, 96);
    coin.Circle(48, 48, 44, kGoldDark);
    coin.Circle(48, 46, 40, kGold);
    coin.Circle(48, 46, 28, WithAlpha(kGoldDark, 110));
    coin.Text(fonts.label, "$", 48, 46, kCream);
    sheet.Add("icon_coin", coin);

    Painter star(96, 96);
    star.Polygon(Star(48, 52, 44, 19), kGoldDark);
    star.Polygon(Star(48, 48, 42, 18), kGold);
    sheet.Add("icon_star", star);

    Painter heart(96, 96);
    heart.Circle(30, 34, 22, kRed);
    heart.Circle(66, 34, 22, kRed);
    heart.Polygon({{9, 40}, {87, 40}, {48, 88}}, kRed);
    heart.Circle(28, 30, 7, WithAlpha(kWhite, 90));
    sheet.Add("icon_heart", heart);

    Painter gear(96, 96);
    for (int i = 0; i < 8; ++i) {
        const float a = i * 3.14159265f / 4, c = std::cos(a), s = std::sin(a);
        auto at = [&](float along, float across) {
            return Point{48 + c * along - s * across, 48 + s * along + c * across};
        };
        gear.Polygon({at(20, -9), at(44, -7), at(44, 7), at(20, 9)}, kGrayDark);
    }
    gear.Circle(48, 48, 32, kGrayDark);
    gear.Circle(48, 48, 14, kCream);
    sheet.Add("icon_settings", gear);

    Painter back(96, 96);
    back.Polygon({{12, 48}, {48, 14}, {48, 34}, {84, 34}, {84, 62}, {48, 62}, {48, 82}}, kInk);
    sheet.Add("icon_back", back);

    Painter check(96, 96);
    check.Polygon({{10, 50}, {24, 36}, {40, 52}, {74, 16}, {88, 30}, {40, 80}}, kGreen);
    sheet.Add("icon_check", check);

    Painter plus(96, 96);
    plus.Circle(48, 48, 44, kGreenDark);
    plus.Circle(48, 46, 41, kGreen);
    plus.RoundedRect(40, 20, 16, 52, 4, kWhite);
    plus.RoundedRect(22, 38, 52, 16, 4, kWhite);
    sheet.Add("icon_plus", plus);

    Painter lock(96, 96);
    lock.Ring(48, 38, 24, 9, kGrayDark, 180, 180);
    lock.RoundedRect(24, 36, 9, 10, 0, kGrayDark);
    lock.RoundedRect(63, 36, 9, 10, 0, kGrayDark);
    lock.RoundedRect(14, 40, 68, 50, kRadius, kGold);
    lock.Circle(48, 60, 7, kGoldDark);
    lock.RoundedRect(45, 62, 6, 16, 3, kGoldDark);
    sheet.Add("icon_lock", lock);

    Painter gift(96, 96);
    gift.RoundedRect(12, 40, 72, 50, 6, kRed);
    gift.RoundedRect(8, 28, 80, 18, 6, kRedDark);
    gift.RoundedRect(42, 28, 12, 62, 2, kGold);
    gift.Circle(36, 22, 10, kGold);
    gift.Circle(60, 22, 10, kGold);
    sheet.Add("icon_gift", gift);

    Painter hint(96, 96);
    hint.Circle(48, 40, 30, kGold);
    hint.RoundedRect(36, 64, 24, 22, 6, kGrayDark);
    hint.Circle(40, 32, 8, WithAlpha(kWhite, 140));
    sheet.Add("icon_hint", hint);

    Painter undo(96, 96);
    undo.Ring(50, 52, 34, 12, kBlue, 200, 250);
    undo.Polygon({{4, 40}, {36, 40}, {20, 62}}, kBlue);
    sheet.Add("icon_undo", undo);

    Painter barBack(64, 32);
    barBack.RoundedRect(0, 0, 64, 32, kRadius, WithAlpha(kInk, 200));
    sheet.Add("progress_bg", barBack, {16, 16, 16, 16});
    Painter barFill(64, 32);
    barFill.RoundedRect(0, 0, 64, 32, kRadius, kGreen);
    barFill.RoundedRect(6, 4, 52, 10, 5, WithAlpha(kWhite, 80));
    sheet.Add("progress_fill", barFill, {16, 16, 16, 16});

    Painter blades(192, 192);
    for (int i = 0; i < 4; ++i) {
        const float a = i * 3.14159265f / 2, c = std::cos(a), s = std::sin(a);
        auto at = [&](float along, float across) {
            return Point{96 + c * along - s * across, 96 + s * along + c * across};
        };
        blades.Polygon({at(10, -6), at(92, -4), at(92, 26), at(24, 20)}, kCream);
        blades.Polygon({at(10, -6), at(92, -4), at(92, 2), at(10, 2)}, kWood);
    }
    blades.Circle(96, 96, 14, kWood);
    blades.Circle(96, 96, 6, kGold);
    sheet.Add("windmill_blades", blades);
    Painter tower(128, 192);
    tower.Polygon({{34, 0}, {94, 0}, {124, 192}, {4, 192}}, kRed);
    tower.RoundedRect(48, 136, 32, 56, kRadius, kWood);
    tower.Circle(64, 70, 12, kCream);
    sheet.Add("windmill_tower", tower);
}

// Suits 1..4: spades, hearts, clubs, diamonds; ranks 1..13 from ace to king.
const char* const kSuitGlyph[4] = {"\u2660", "\u2665", "\u2663", "\u2666"};
const char* const kRankText[13] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};

void AddCards(AtlasSheet& sheet, const Fonts& fonts) {
    constexpr int w = 150, h = 210;
    for (int suit = 1; suit <= 4; ++suit) {
        const Rgba colour = suit % 2 == 0 ? kRed : kInk;
        for (int rank = 1; rank <= 13; ++rank) {
            Painter face(w, h);
            face.FramedRect(0, 0, w, h, kRadius, 3, kLine, kPaper);
            face.Text(fonts.rank, kRankText[rank - 1], 32, 34, colour);
            face.Text(fonts.corner, kSuitGlyph[suit - 1], 32, 74, colour);
            face.Text(fonts.rank, kRankText[rank - 1], w - 32, h - 34, colour);
            face.Text(fonts.pip, kSuitGlyph[suit - 1], w / 2.0f + 12, h / 2.0f + 14, colour);
            sheet.Add(std::to_string(suit * 100 + rank), face);
        }
    }
    const Rgba backs[5][2] = {{kBlue, kBlueDark},
                              {kRed, kRedDark},
                              {kGreen, kGreenDark},
                              {kPurple, kPurpleDark},
                              {kGold, kGoldDark}};
    for (int i = 0; i < 5; ++i) {
        Painter back(w, h);
        back.FramedRect(0, 0, w, h, kRadius, 8, kPaper, backs[i][1]);
        back.RoundedRect(14, 14, w - 28, h - 28, kRadius / 2, backs[i][0]);
        for (int y = 0; y < 7; ++y) {
            for (int x = 0; x < 5; ++x) {
                const float cx = 25 + x * 25.0f, cy = 27 + y * 26.0f;
                back.Polygon({{cx, cy - 8}, {cx + 8, cy}, {cx, cy + 8}, {cx - 8, cy}}, WithAlpha(kWhite, 50));
            }
        }
        back.Circle(w / 2.0f, h / 2.0f, 30, kPaper);
        back.Polygon(Star(w / 2.0f, h / 2.0f + 2, 22, 9), backs[i][0]);
        sheet.Add(std::to_string(1000 + i), back);
    }
}

std::set<std::string> ExpectedNames() {
    std::set<std::string> names{"panel_frame", "button_green", "progress_bg", "progress_fill",
                                "windmill_blades"};
    for (int suit = 1; suit <= 4; ++suit) {
        for (int rank = 1; rank <= 13; ++rank) names.insert(std::to_string(suit * 100 + rank));
    }
    for (int i = 0; i < 5; ++i) names.insert(std::to_string(1000 + i));
    return names;
}

// Every frame inside its sheet, none overlapping, none blank; the names the game asks for there.
int Check(const std::string& root) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(root) / kAtlasFolder;
    std::set<std::string> seen;
    int faults = 0;
    auto fault = [&](const std::string& what) {
        std::cerr << "zuvu_art: " << what << "\n";
        ++faults;
    };
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (entry.path().extension() != ".spriteatlas") continue;
        std::ifstream in(entry.path());
        const nlohmann::json atlas = nlohmann::json::parse(in, nullptr, false);
        if (atlas.is_discarded() || !atlas.contains("texture") || !atlas.contains("sprites")) {
            fault(entry.path().string() + ": not a frame list");
            continue;
        }
        const std::string png = (folder / (atlas["texture"].get<std::string>() + ".png")).string();
        SDL_Surface* loaded = IMG_Load(png.c_str());
        SDL_Surface* s =
            loaded != nullptr ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        if (loaded != nullptr) SDL_FreeSurface(loaded);
        if (s == nullptr) {
            fault(png + ": cannot be read");
            continue;
        }
        std::vector<SDL_Rect> rects;
        for (const auto& frame : atlas["sprites"]) {
            const std::string name = frame.value("name", "");
            const SDL_Rect r{frame.value("x", 0), frame.value("y", 0), frame.value("w", 0),
                             frame.value("h", 0)};
            if (!seen.insert(name).second) fault(name + ": named twice");
            if (r.w <= 0 || r.h <= 0 || r.x < 0 || r.y < 0 || r.x + r.w > s->w || r.y + r.h > s->h) {
                fault(name + ": outside its sheet");
                continue;
            }
            for (const SDL_Rect& other : rects) {
                if (SDL_HasIntersection(&r, &other)) fault(name + ": overlaps another frame");
            }
            rects.push_back(r);
            int opaque = 0;
            for (int y = r.y; y < r.y + r.h; ++y) {
                const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
                for (int x = r.x; x < r.x + r.w; ++x) opaque += row[x * 4 + 3] > 128 ? 1 : 0;
            }
            if (opaque == 0) fault(name + ": blank");
        }
        SDL_FreeSurface(s);
    }
    for (const std::string& name : ExpectedNames()) {
        if (seen.count(name) == 0) fault(name + ": missing");
    }
    if (faults == 0) std::cout << "zuvu_art: " << seen.size() << " frames checked\n";
    return faults == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--check") return Check(argv[2]);
    if (argc != 2) {
        std::cerr << "usage: zuvu_art OUTPUT_ROOT | zuvu_art --check OUTPUT_ROOT\n";
        return 2;
    }
    if (!std::filesystem::is_regular_file(kFontPath)) {
        std::cerr << "zuvu_art: font not found: " << kFontPath
                  << " (install the package fonts-dejavu-core)\n";
        return 1;
    }
    if (TTF_Init() != 0) {
        std::cerr << "zuvu_art: " << TTF_GetError() << "\n";
        return 1;
    }
    Fonts fonts{TTF_OpenFont(kFontPath, 40), TTF_OpenFont(kFontPath, 32), TTF_OpenFont(kFontPath, 96),
                TTF_OpenFont(kFontPath, 48)};
    const std::string folder = std::string(argv[1]) + "/" + kAtlasFolder;
    std::filesystem::create_directories(folder);
    AtlasSheet common("common");
    AddCommon(common, fonts);
    AtlasSheet cards("cards");
    AddCards(cards, fonts);
    int code = 0;
    for (const AtlasSheet* sheet : {&common, &cards}) {
        std::string error;
        if (!sheet->Write(folder, error)) {
            std::cerr << "zuvu_art: " << error << "\n";
            code = 1;
        }
    }
    for (TTF_Font* f : {fonts.rank, fonts.corner, fonts.pip, fonts.label}) {
        if (f != nullptr) TTF_CloseFont(f);
    }
    TTF_Quit();
    if (code == 0) std::cout << "zuvu_art: " << common.size() + cards.size() << " sprites written\n";
    return code;
}
