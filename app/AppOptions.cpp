// Command line of the zuvu executable.
#include "app/AppOptions.h"

#include <CLI/CLI.hpp>

namespace app {

std::optional<int> ParseOptions(int argc, char** argv, AppOptions& options) {
    CLI::App cli{"Zuvu, a portrait card game"};
    options.packageDir = ZUVU_PACKAGE_DIR;
    cli.add_flag("--headless", options.headless, "Run without a window");
    cli.add_option("--frames", options.frames, "Headless: run this many frames, then quit")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--frame-time", options.frameTime, "Headless: fixed frame time in seconds")
        ->check(CLI::PositiveNumber);
    cli.add_option("--screenshot", options.screenshot, "Save frame N of --frames as a PNG file");
    cli.add_option("--script", options.script, "Run the steps of this script file, then quit");
    cli.add_option("--deal", options.deal, "Deal this level headless, print the board, quit")
        ->check(CLI::PositiveNumber);
    cli.add_option("--ladder", options.dealLadder, "With --deal: main, expert, event, festival or monthly");
    cli.add_option("--seed", options.seed, "With --deal: the random seed");
    cli.add_option("--package", options.packageDir, "Install package folder (streaming assets below it)");
    cli.add_option("--data-dir", options.dataDir, "User data folder (default: ~/.local/share/zuvu)");
    try {
        cli.parse(argc, argv);
        if (!options.screenshot.empty() && !options.frames) {
            throw CLI::ValidationError("--screenshot", "needs --frames to say which frame to save");
        }
    } catch (const CLI::ParseError& e) {
        return cli.exit(e);
    }
    return std::nullopt;
}

}  // namespace app
