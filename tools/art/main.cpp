// zuvu_art: draws the game's sprite sheets (panel frames, buttons, icons, the card faces and
// backs, the progress bar, the loading windmill) into a content root for the packer:
// <output>/zuvu_ui/assets/vbundles/spriteatlas/<sheet>.spriteatlas and <sheet>_sheet.png (the farm
// scenes' sheets under zuvu_common, beside their scenes).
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

#include "tools/art/Art.h"

namespace {

using zuvu_art::AtlasSheet;
using zuvu_art::Fonts;

// Every frame inside its sheet, none overlapping, none blank; the names the game asks for there.
int Check(const std::string& root) {
    namespace fs = std::filesystem;
    // Many rows share a folder. The set visits each folder once, so its files are not checked
    // again for every row.
    std::set<std::string> folders;
    for (const zuvu_art::SheetMaker& maker : zuvu_art::Sheets()) folders.insert(maker.folder);
    std::set<std::string> seen;
    int faults = 0;
    // Reports and counts but does not stop, so one run can list many faults; the count decides the
    // exit code at the end.
    auto fault = [&](const std::string& what) {
        std::cerr << "zuvu_art: " << what << "\n";
        ++faults;
    };
    std::error_code ec;
    for (const std::string& sub : folders) {
        const fs::path folder = fs::path(root) / sub;
        // With ec, a folder that cannot be opened yields an empty loop instead of an exception.
        for (const auto& entry : fs::directory_iterator(folder, ec)) {
            if (entry.path().extension() != ".spriteatlas") continue;
            std::ifstream in(entry.path());
            // The false turns off exceptions: text that is not JSON comes back as a discarded
            // value, which the next test catches.
            const nlohmann::json atlas = nlohmann::json::parse(in, nullptr, false);
            if (atlas.is_discarded() || !atlas.contains("texture") || !atlas.contains("sprites")) {
                fault(entry.path().string() + ": not a frame list");
                continue;
            }
            const std::string png = (folder / (atlas["texture"].get<std::string>() + ".png")).string();
            SDL_Surface* loaded = IMG_Load(png.c_str());
            // RGBA32 fixes the byte order in memory as red, green, blue, alpha on any machine,
            // which the alpha lookup below relies on. A failed load and a failed conversion both
            // end as a null s.
            SDL_Surface* s =
                loaded != nullptr ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
            if (loaded != nullptr) SDL_FreeSurface(loaded);
            if (s == nullptr) {
                fault(png + ": cannot be read");
                continue;
            }
            std::vector<SDL_Rect> rects;
            // Names are unique within a sheet; sheets of different scenes share theirs.
            std::set<std::string> inSheet;
            for (const auto& frame : atlas["sprites"]) {
                const std::string name = frame.value("name", "");
                seen.insert(name);
                // A missing field reads as 0, so a frame without a width or height is caught by
                // the bounds test.
                const SDL_Rect r{frame.value("x", 0), frame.value("y", 0), frame.value("w", 0),
                                 frame.value("h", 0)};
                if (!inSheet.insert(name).second) fault(name + ": named twice");
                // This must come before the pixel loop, which would otherwise read beyond the
                // surface. A frame that fails is also kept out of the overlap test.
                if (r.w <= 0 || r.h <= 0 || r.x < 0 || r.y < 0 || r.x + r.w > s->w || r.y + r.h > s->h) {
                    fault(name + ": outside its sheet");
                    continue;
                }
                // Comparing with earlier frames alone covers each pair once. Frames that merely
                // touch do not intersect: x 0 with width 10 and x 10 are neighbours.
                for (const SDL_Rect& other : rects) {
                    if (SDL_HasIntersection(&r, &other)) fault(name + ": overlaps another frame");
                }
                rects.push_back(r);
                int opaque = 0;
                for (int y = r.y; y < r.y + r.h; ++y) {
                    // Rows are pitch bytes apart, which can be more than width times 4.
                    const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
                    // Alpha must exceed 128 to count, so a frame made only of fainter pixels is
                    // reported as blank.
                    for (int x = r.x; x < r.x + r.w; ++x) opaque += row[x * 4 + 3] > 128 ? 1 : 0;
                }
                if (opaque == 0) fault(name + ": blank");
            }
            SDL_FreeSurface(s);
        }
    }
    // Runs after all folders are read, because the names found are gathered in one set across the
    // sheets.
    for (const zuvu_art::SheetMaker& maker : zuvu_art::Sheets()) {
        for (const std::string& name : maker.expected()) {
            if (seen.count(name) == 0) fault(name + ": missing");
        }
    }
    // Counts distinct names, so a name shared by several scenes counts once. The total printed
    // after drawing adds up every sheet's sprites and can be higher.
    if (faults == 0) std::cout << "zuvu_art: " << seen.size() << " frames checked\n";
    return faults == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // Handled before the font test and TTF_Init, so a check needs neither the font nor the text
    // library.
    if (argc == 3 && std::string(argv[1]) == "--check") return Check(argv[2]);
    if (argc != 2) {
        std::cerr << "usage: zuvu_art OUTPUT_ROOT | zuvu_art --check OUTPUT_ROOT\n";
        return 2;
    }
    if (!std::filesystem::is_regular_file(zuvu_art::kFontPath)) {
        std::cerr << "zuvu_art: font not found: " << zuvu_art::kFontPath
                  << " (install the package fonts-dejavu-core)\n";
        return 1;
    }
    if (TTF_Init() != 0) {
        std::cerr << "zuvu_art: " << TTF_GetError() << "\n";
        return 1;
    }
    Fonts fonts{TTF_OpenFont(zuvu_art::kFontPath, 40), TTF_OpenFont(zuvu_art::kFontPath, 32),
                TTF_OpenFont(zuvu_art::kFontPath, 96), TTF_OpenFont(zuvu_art::kFontPath, 48)};
    int code = 0;
    size_t sprites = 0;
    for (const zuvu_art::SheetMaker& maker : zuvu_art::Sheets()) {
        const std::string folder = std::string(argv[1]) + "/" + maker.folder;
        std::filesystem::create_directories(folder);
        AtlasSheet sheet(maker.name);
        maker.add(sheet, fonts);
        sprites += sheet.size();
        std::string error;
        // A failed sheet sets the exit code but does not end the loop; the remaining sheets are
        // still drawn. The closing summary is then left out.
        if (!sheet.Write(folder, error)) {
            std::cerr << "zuvu_art: " << error << "\n";
            code = 1;
        }
    }
    // Fonts have to be closed before TTF_Quit shuts the library down.
    for (TTF_Font* f : {fonts.rank, fonts.corner, fonts.pip, fonts.label}) {
        if (f != nullptr) TTF_CloseFont(f);
    }
    TTF_Quit();
    if (code == 0) std::cout << "zuvu_art: " << sprites << " sprites written\n";
    return code;
}
