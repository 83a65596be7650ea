// zuvu_sound: writes the clips that the Audio sheet names, synthesised, under an output folder
// that the packer takes as one more content root. With --check it verifies such a folder instead.
//   zuvu_sound AUDIO_CSV OUT_DIR
//   zuvu_sound --check AUDIO_CSV OUT_DIR
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "tools/sound/Synth.h"
#include "tools/sound/WavFile.h"

namespace fs = std::filesystem;

namespace {

// Reads the clip paths from the sheet, then goes through them once, either making each clip from
// the recipe for its stem or checking the file already there. Both modes share the path test and
// the recipe lookup, so a sheet row without a recipe fails in either. The first failure ends the
// run with exit code 1, and clips written before it stay on disk.
std::vector<std::string> SplitCells(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream in(line);
    std::string cell;
    while (std::getline(in, cell, ',')) cells.push_back(cell);
    // std::getline gives no cell after a final comma, so "a,b," would yield two cells; this adds
    // the empty third.
    if (!line.empty() && line.back() == ',') cells.emplace_back();
    for (auto& c : cells) {
        // With Windows line endings the last cell keeps a '\r', which would stop a header cell
        // from matching "path".
        if (!c.empty() && c.back() == '\r') c.pop_back();
    }
    return cells;
}

// The path column of the sheet, in row order; false with the reason.
bool ReadPaths(const fs::path& sheet, std::vector<std::string>& paths, std::string& error) {
    std::ifstream in(sheet);
    if (!in) {
        error = "cannot read " + sheet.string();
        return false;
    }
    std::string line;
    if (!std::getline(in, line)) {
        error = sheet.string() + " is empty";
        return false;
    }
    const auto header = SplitCells(line);
    // The header's size stands for "not found". When several columns are called path, the last one
    // is taken.
    size_t column = header.size();
    for (size_t i = 0; i < header.size(); ++i) {
        if (header[i] == "path") column = i;
    }
    if (column == header.size()) {
        error = sheet.string() + " has no path column";
        return false;
    }
    // Counts lines of the file with the header as 1, blank ones included, so an error names the
    // line an editor shows.
    int row = 1;
    while (std::getline(in, line)) {
        ++row;
        if (line.empty() || line == "\r") continue;
        const auto cells = SplitCells(line);
        if (column >= cells.size() || cells[column].empty()) {
            error = sheet.string() + ":" + std::to_string(row) + ": no path";
            return false;
        }
        paths.push_back(cells[column]);
    }
    return true;
}

// A clip path stays inside the output folder and names a WAV file there.
bool SafeClipPath(const std::string& path) {
    const fs::path p(path);
    // The extension is compared exactly, so "click.WAV" is refused.
    if (p.is_absolute() || p.extension() != ".wav") return false;
    // Refuses a dot part anywhere in the path, even in "a/../b.wav", which would end up inside the
    // folder again.
    for (const auto& part : p) {
        if (part == ".." || part == ".") return false;
    }
    return true;
}

int Fail(const std::string& message) {
    std::cerr << "zuvu_sound: " << message << "\n";
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // The switch counts only as the first argument; elsewhere it is taken as a path and upsets the
    // count below.
    const bool check = !args.empty() && args[0] == "--check";
    if (check) args.erase(args.begin());
    if (args.size() != 2) return Fail("usage: zuvu_sound [--check] AUDIO_CSV OUT_DIR");
    const fs::path sheet = args[0];
    const fs::path out = args[1];

    std::vector<std::string> paths;
    std::string error;
    if (!ReadPaths(sheet, paths, error)) return Fail(error);
    if (paths.empty()) return Fail(sheet.string() + " names no clips");

    if (!check) {
        // Clips the sheet no longer names must not reach the package.
        std::error_code ec;
        // The write loop passes over files that exist, so without this clearing an old clip would
        // also never be made anew. Only .wav files go; other files and the folders stay.
        if (fs::exists(out, ec)) {
            for (const auto& entry : fs::recursive_directory_iterator(out)) {
                if (entry.is_regular_file() && entry.path().extension() == ".wav")
                    fs::remove(entry.path(), ec);
            }
        }
    }

    int written = 0;
    for (const std::string& path : paths) {
        if (!SafeClipPath(path)) return Fail(path + ": not a relative .wav path inside the content");
        // The recipe depends on the file name alone: "ui/click.wav" and "click.wav" both use
        // "click".
        const std::string stem = fs::path(path).stem().string();
        const sound::Recipe* recipe = sound::FindRecipe(stem);
        if (recipe == nullptr) return Fail(path + ": no sound is made for \"" + stem + "\"");
        const fs::path file = out / path;
        if (check) {
            // A file that cannot be opened gives no bytes, which ReadWavInfo refuses, so one
            // message covers both cases.
            std::ifstream in(file, std::ios::binary);
            const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                             std::istreambuf_iterator<char>());
            sound::WavInfo info;
            if (!sound::ReadWavInfo(bytes, info)) return Fail(file.string() + ": missing or not a WAV file");
            if (info.format != 1 || info.bitsPerSample != 16 || info.channels != 1 ||
                info.sampleRate != sound::kSampleRate) {
                return Fail(file.string() + ": not 16-bit mono PCM at the tool's rate");
            }
            // A clip without samples fails for any recipe, and a music loop must also last at
            // least 2 seconds.
            if (info.seconds() <= 0 || (recipe->music && info.seconds() < 2)) {
                return Fail(file.string() + ": too short");
            }
        } else {
            // The old clips were cleared above, so a file found here normally comes from an
            // earlier row of this run. It is not counted again, whereas --check counts each row.
            if (fs::exists(file)) continue;  // a clip named by several rows
            // An output stream creates the file but not its folders.
            fs::create_directories(file.parent_path());
            const auto bytes = sound::EncodeWav(recipe->make(), sound::kSampleRate);
            std::ofstream o(file, std::ios::binary);
            o.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
            // A failed open also shows up here, since writing to such a stream leaves it in error.
            if (!o) return Fail("cannot write " + file.string());
        }
        ++written;
    }
    std::cout << written << (check ? " clips checked" : " clips written") << "\n";
    return 0;
}
