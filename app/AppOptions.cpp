// Command line of the zuvu executable.
#include "app/AppOptions.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <string>
#include <system_error>

#include "game/play/MWinCheck.h"

namespace app {
namespace {

// An installed game reads the package installed beside it (<prefix>/bin/zuvu and
// <prefix>/share/zuvu); a game run from its build folder reads the build's package
// (<build>/app/zuvu and <build>/package). Both are found from the program's own place, so a
// moved install or build keeps working and no build folder's path is built in.
std::string DefaultPackageDir() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return "../share/zuvu";
    const auto installed = (exe.parent_path() / ".." / "share" / "zuvu").lexically_normal();
    const auto built = (exe.parent_path() / ".." / "package").lexically_normal();
    for (const auto& folder : {installed, built}) {
        if (std::filesystem::is_directory(folder / "StreamingAssets", ec)) return folder.string();
    }
    return installed.string();
}

}  // namespace

std::optional<int> ParseOptions(int argc, char** argv, AppOptions& options) {
    CLI::App cli{"Zuvu, a portrait card game"};
    options.packageDir = DefaultPackageDir();
    cli.set_version_flag("--version", std::string("zuvu ") + ZUVU_APP_VERSION);
    cli.add_flag("--headless", options.headless, "Run without a window");
    cli.add_option("--frames", options.frames, "Headless: run this many frames, then quit")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--frame-time", options.frameTime, "Headless: fixed frame time in seconds")
        ->check(CLI::PositiveNumber);
    cli.add_flag("--fast", options.fast,
                 "Headless: run frames back to back on the frame clock, not paced to real time");
    cli.add_option("--screenshot", options.screenshot, "Save frame N of --frames as a PNG file");
    cli.add_option("--script", options.script, "Run the steps of this script file, then quit");
    cli.add_option("--deal", options.deal, "Deal this level headless, print the board, quit")
        ->check(CLI::PositiveNumber);
    cli.add_option("--ladder", options.dealLadder, "With --deal: main, expert, event, festival or monthly");
    cli.add_option("--seed", options.seed, "With --deal: the random seed");
    cli.add_option("--policy", options.policy, "With --deal: play the level to its end, greedy or random")
        ->check(CLI::IsMember({"greedy", "random"}));
    cli.add_option("--seeds", options.seeds,
                   "With --policy: play this many seeds from --seed on, print the win rate")
        ->check(CLI::PositiveNumber);
    cli.add_flag("--check-wins", options.checkWins,
                 "Play every level with the greedy policy over --seeds seeds (default " +
                     std::to_string(Lurix::MWinCheck::kCurveSeeds) +
                     "); fail on a level no seed wins or a main level off the difficulty curve");
    cli.add_option("--workers", options.workers,
                   "With --check-wins: worker processes, one level each at a time (default: one a processor, "
                   "at most 8)")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--package", options.packageDir, "Install package folder (streaming assets below it)")
        ->capture_default_str();
    cli.add_option("--data-dir", options.dataDir, "User data folder (default: ~/.local/share/zuvu)");
    cli.add_option("--app-version", options.appVersion,
                   "Run as this application version, as after an update (default: the build's)")
        ->check([](const std::string& v) {
            const bool ok =
                !v.empty() && v.size() <= 32 &&
                v.find_first_not_of("0123456789.abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ-") ==
                    std::string::npos;
            return ok ? std::string() : std::string("a version of letters, digits, dots and dashes");
        });
    try {
        cli.parse(argc, argv);
        if (!options.screenshot.empty() && !options.frames) {
            throw CLI::ValidationError("--screenshot", "needs --frames to say which frame to save");
        }
        // A win rate needs many games to tell; one seed would name most levels unwinnable.
        if (options.checkWins && cli.count("--seeds") == 0) options.seeds = Lurix::MWinCheck::kCurveSeeds;
        if (options.fast && !options.headless) {
            throw CLI::ValidationError("--fast", "goes with --headless: the window keeps real time");
        }
    } catch (const CLI::ParseError& e) {
        return cli.exit(e);
    }
    return std::nullopt;
}

}  // namespace app
