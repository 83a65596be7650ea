// Command line of the zuvu executable.
#include "app/AppOptions.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <filesystem>
#include <iostream>
#include <limits>
#include <string>
#include <system_error>

#include "game/play/MWinCheck.h"

namespace app {
namespace {

// The text as it may be printed: at most 40 bytes, bytes that are not printable ASCII as \\xNN.
std::string Shown(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size() && i < 40; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x20 && byte < 0x7f) {
            out += static_cast<char>(byte);
        } else {
            static const char* hex = "0123456789abcdef";
            out += "\\x";
            out += hex[byte >> 4];
            out += hex[byte & 15];
        }
    }
    if (text.size() > 40) out += "...";
    return out;
}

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

// A whole number from low on, said in words when it is not one ("--deal: takes a level number
// from 1; abc is not a number").
CLI::Validator NumberFrom(long long low, const std::string& what) {
    return CLI::Validator(
        [low, what](std::string& text) -> std::string {
            long long value = 0;
            const char* begin = text.data();
            const char* end = begin + text.size();
            const auto [stop, error] = std::from_chars(begin, end, value);
            const std::string takes = "takes " + what + " from " + std::to_string(low) + "; ";
            if (text.empty() || error == std::errc::invalid_argument || stop != end) {
                return takes + Shown(text) + " is not a number";
            }
            if (error == std::errc::result_out_of_range || value > std::numeric_limits<int>::max()) {
                return takes + Shown(text) + " is too large";
            }
            if (value < low) return takes + text + " is below that";
            return {};
        },
        what + " from " + std::to_string(low));
}

}  // namespace

std::optional<int> ParseOptions(int argc, char** argv, AppOptions& options) {
    CLI::App cli{"Zuvu, a portrait card game"};
    options.packageDir = DefaultPackageDir();
    cli.set_version_flag("--version", std::string("zuvu ") + ZUVU_APP_VERSION);
    cli.add_flag("--headless", options.headless, "Run without a window");
    cli.add_option("--frames", options.frames, "Headless: run this many frames, then quit")
        ->check(NumberFrom(0, "a frame count"));
    cli.add_option("--frame-time", options.frameTime, "Headless: fixed frame time in seconds")
        ->check(CLI::PositiveNumber);
    cli.add_flag("--fast", options.fast,
                 "Headless: run frames back to back on the frame clock, not paced to real time");
    cli.add_option("--screenshot", options.screenshot, "Save frame N of --frames as a PNG file");
    cli.add_option("--script", options.script, "Run the steps of this script file, then quit");
    cli.add_option("--deal", options.deal, "Deal this level headless, print the board, quit")
        ->check(NumberFrom(1, "a level number"));
    cli.add_option("--ladder", options.dealLadder, "With --deal: main, expert, event, festival or monthly");
    cli.add_option("--seed", options.seed, "With --deal: the random seed")->check(NumberFrom(0, "a seed"));
    cli.add_option("--policy", options.policy, "With --deal: play the level to its end, greedy or random")
        ->check(CLI::IsMember({"greedy", "random"}));
    cli.add_option("--seeds", options.seeds,
                   "With --policy: play this many seeds from --seed on, print the win rate")
        ->check(NumberFrom(1, "a number of seeds"));
    cli.add_flag("--check-wins", options.checkWins,
                 "Play every level with the greedy policy over --seeds seeds (default " +
                     std::to_string(Lurix::MWinCheck::kCurveSeeds) +
                     "); fail on a level no seed wins or a main level off the difficulty curve");
    cli.add_option("--workers", options.workers,
                   "With --check-wins or --policy: worker processes, each with its share of the levels or "
                   "seeds (default: one a processor, at most 8)")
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
        if (cli.count("--seeds") > 0 && options.policy.empty() && !options.checkWins) {
            throw CLI::ValidationError("--seeds", "needs --policy greedy or random (or --check-wins)");
        }
        if (!options.script.empty()) {
            std::error_code ec;
            if (std::filesystem::is_directory(options.script, ec)) {
                throw CLI::ValidationError("--script", options.script + " is a folder, not a script file");
            }
        }
    } catch (const CLI::Success& e) {
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        // One line that says what is wrong; the exit code of every bad command line is 1.
        std::cerr << "zuvu: " << e.what() << " (zuvu --help lists the options)\n";
        return 1;
    }
    return std::nullopt;
}

}  // namespace app
