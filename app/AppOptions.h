// Command-line options of the zuvu executable.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct AppOptions {
    bool headless = false;
    // Headless: frames to run, then quit. Unset runs until the game quits.
    std::optional<int> frames;
    // Fixed frame time of a headless run, in seconds.
    double frameTime = 1.0 / 60.0;
    // Headless: frames follow each other at once instead of at the frame time's pace.
    bool fast = false;
    // Writes the last frame run (frame N of --frames) to this PNG file; headless runs draw it off-screen.
    std::string screenshot;
    // Runs the steps of this script file, then quits; a failed step makes the exit code non-zero.
    std::string script;
    // Deals this position of a ladder headless and prints the board.
    std::optional<int> deal;
    std::string dealLadder = "main";
    uint32_t seed = 1;
    // With --deal: plays the level to its end with this policy (greedy or random), over this
    // many seeds from --seed on.
    std::string policy;
    int seeds = 1;
    // Plays every level of the package with the greedy policy over --seeds seeds (200 unless
    // given) and fails on a level no seed wins or a main level off the difficulty curve.
    bool checkWins = false;
    // With --check-wins or --policy: worker processes to share the levels or seeds out to; 0 is
    // one a processor.
    int workers = 0;
    std::string packageDir;
    std::string dataDir;
    // Runs as this application version in place of the build's (what an update would bring).
    std::string appVersion;
};

// Parses argv; returns the exit code to stop with (0 after --help), or nullopt to run.
std::optional<int> ParseOptions(int argc, char** argv, AppOptions& options);

}  // namespace app
