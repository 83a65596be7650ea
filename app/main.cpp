// zuvu: sets up the engine (user data folder, key-value store, log file), creates the entry
// object, and runs the main loop in the window, or headless for a number of frames or until the
// game quits (optionally saving the last frame as a PNG drawn off-screen), or for as long as a
// script of steps takes.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <thread>
#include <utility>

#include "app/AppOptions.h"
#include "app/Deal.h"
#include "app/Script.h"
#include "engine/assets/PackageCheck.h"
#include "engine/audio/Audio.h"
#include "engine/audio/window/MixerAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/device/DesktopDeviceSide.h"
#include "engine/device/DeviceOpener.h"
#include "engine/gui/Gui.h"
#include "engine/net/Net.h"
#include "engine/object/Objects.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/Platform.h"
#include "engine/platform/UserFolders.h"
#include "engine/render/Render.h"
#include "engine/storage/SqliteKeyValueBackend.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Screen.h"
#include "engine/world/World.h"
#include "framework/core/VLaunchManager.h"
#include "game/monetisation/HalcySdk.h"
#include "game/startup/MEntryTemplate.h"

namespace {

std::atomic<bool> g_stopSignal{false};

void OnStopSignal(int) {
    g_stopSignal = true;
}

bool ShouldStop() {
    return g_stopSignal || engine::Application::quitRequested();
}

// Draws the current frame into an off-screen image of the screen's size and saves it.
bool DrawScreenshot(const std::string& file, std::string& error) {
    engine::OffscreenTarget target;
    if (!target.Create(engine::Screen::width(), engine::Screen::height(), error)) return false;
    engine::Presenter presenter(target.renderer());
    if (!presenter.OpenFonts(engine::FontPaths{}, error)) return false;
    presenter.DrawFrame();
    // What looks broken in the picture is an error line, which a scripted run must declare.
    for (const engine::PictureFault& fault : presenter.pictureFaults()) {
        engine::Log::Error("picture " + file + ": " + fault.path + ": " + fault.what);
    }
    return target.SavePng(file, error);
}

bool SaveScreenshot(const std::string& file) {
    std::string error;
    if (DrawScreenshot(file, error)) return true;
    std::cerr << "zuvu: screenshot failed: " << error << "\n";
    return false;
}

// With $ZUVU_CHECK_PICTURE set (the scripted runs' tests set it), every frame is recorded again
// off-screen, and a frame whose picture changed while no change was noted is an error line: the
// window would have gone on showing the frame before it.
class UnnotedChangeCheck {
  public:
    static std::unique_ptr<UnnotedChangeCheck> FromEnvironment() {
        const char* on = std::getenv("ZUVU_CHECK_PICTURE");
        if (on == nullptr || *on == '\0') return nullptr;
        auto check = std::make_unique<UnnotedChangeCheck>();
        std::string error;
        if (!check->target_.Create(engine::Screen::width(), engine::Screen::height(), error)) {
            engine::Log::Error("picture check: " + error);
            return nullptr;
        }
        check->presenter_ = std::make_unique<engine::Presenter>(check->target_.renderer());
        if (!check->presenter_->OpenFonts(engine::FontPaths{}, error)) {
            engine::Log::Error("picture check: " + error);
            return nullptr;
        }
        return check;
    }

    void AfterFrame(int frame) {
        const std::vector<SDL_Rect> regions = presenter_->RecordAndCheckUnnoted();
        if (regions.empty() || reported_ >= kReports) return;
        ++reported_;
        const SDL_Rect& r = regions.front();
        engine::Log::Error("picture check: frame " + std::to_string(frame) + " changed at " +
                           std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.w) + "x" +
                           std::to_string(r.h) + " with no change noted");
    }

  private:
    static constexpr int kReports = 5;
    engine::OffscreenTarget target_;
    std::unique_ptr<engine::Presenter> presenter_;
    int reported_ = 0;
};

// The screen of $ZUVU_DEVICE_PROFILE, when set: resolution, safe area and orientation.
void ApplyDeviceProfile() {
    const auto profile = engine::DeviceProfile::FromEnvironment();
    if (!profile) return;
    engine::Screen::SetSize(profile->width, profile->height);
    engine::Screen::setSafeArea(
        engine::Rect(static_cast<float>(profile->safeX()), static_cast<float>(profile->safeY()),
                     static_cast<float>(profile->safeWidth()), static_cast<float>(profile->safeHeight())));
    engine::Screen::setOrientation(static_cast<engine::ScreenOrientation>(profile->orientation));
}

// The script's player for this run, or null without --script.
std::unique_ptr<app::ScriptRunner> MakeRunner(const app::AppOptions& options, engine::World& world,
                                              app::ParsedScript& parsed) {
    if (options.script.empty()) return nullptr;
    app::ScriptHost host;
    host.setPaused = [&world](bool paused) {
        engine::Application::setPaused(paused);
        world.RaisePause(paused);
    };
    host.screenshot = DrawScreenshot;
    // Flushed at once: whoever watches the run (a measuring script) reacts to the line.
    host.print = [](const std::string& line) { std::cout << line << std::endl; };
    host.relaunch = [] {
        Lurix::VLaunchManager* launcher = Lurix::VLaunchManager::instance();
        if (launcher == nullptr) return false;
        launcher->ReStart(true);
        return true;
    };
    return std::make_unique<app::ScriptRunner>(std::move(parsed.steps), std::move(host));
}

// Gives the script's verdict once the loop has ended: 1 and the failed line, or 0.
int ScriptResult(app::ScriptRunner* runner, int ran) {
    if (runner == nullptr) return 0;
    if (!runner->finished()) {
        runner->Abort(ShouldStop() ? "the game quit before the script ended"
                                   : "the run stopped after " + std::to_string(ran) + " frames");
    }
    if (!runner->failed()) return 0;
    std::cerr << runner->error()->ToString() << "\n";
    return 1;
}

// A scripted run's log holds no error line the script did not declare with expect-log, and each
// expect-log saw its line; what differs is written to standard error.
bool CheckRunLog(const std::string& path, uintmax_t from, const std::vector<std::string>& expected) {
    engine::Log::OpenFile("");
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << "zuvu: the log " << path << " cannot be read\n";
        return false;
    }
    // A log that was rotated when this run opened it holds only this run's lines.
    std::error_code sizeError;
    const auto size = std::filesystem::file_size(path, sizeError);
    if (sizeError || size < from) from = 0;
    in.seekg(static_cast<std::streamoff>(from));
    std::ostringstream text;
    text << in.rdbuf();
    const app::LogCheck check = app::CheckLog(text.str(), expected);
    if (check.ok()) return true;
    std::cerr << check.ToString() << "\n";
    return false;
}

std::chrono::steady_clock::duration Seconds(double seconds) {
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(seconds));
}

int RunHeadless(const app::AppOptions& options, app::ParsedScript& script) {
    engine::World world;
    world.setGuiPassEnabled(true);
    const auto runner = MakeRunner(options, world, script);
    Lurix::StartGame();

    // Paced, frames keep the frame rate by sleeping, never by spinning, so that work outside the
    // frame (file and web requests) runs at the pace it would in play. Fast, they follow each
    // other at once, except that a frame with requests in flight waits for one to finish, up to
    // a frame's time: the frame clock never runs ahead of the network thread's work.
    const auto frame = Seconds(options.frameTime);
    auto next = std::chrono::steady_clock::now();
    int ran = 0;
    const auto check = UnnotedChangeCheck::FromEnvironment();
    for (int i = 0; !ShouldStop() && (!options.frames || i < *options.frames); ++i) {
        if (runner && !runner->Advance()) break;
        world.RunFrame(options.frameTime);
        ++ran;
        if (check) check->AfterFrame(ran);
        if (options.fast) {
            if (engine::Net::runningCount() > 0) engine::Net::Wait(options.frameTime);
            continue;
        }
        next += frame;
        std::this_thread::sleep_until(next);
    }
    bool saved = true;
    if (!options.screenshot.empty() && options.frames && ran == *options.frames) {
        saved = SaveScreenshot(options.screenshot);
    }
    const int scriptCode = ScriptResult(runner.get(), ran);
    world.RaiseQuit();
    world.RunFrame(options.frameTime);
    return saved ? scriptCode : 1;
}

int RunWindow(const app::AppOptions& options, app::ParsedScript& script) {
    engine::Window window;
    std::string error;
    if (!window.Open("Zuvu", error)) {
        std::cerr << "zuvu: " << error << " (use --headless to run without a display)\n";
        return 1;
    }
    if (!window.SetIcon(options.packageDir + "/org.zuvu.Zuvu.svg")) {
        engine::Log::Info("Window: no icon at " + options.packageDir + "/org.zuvu.Zuvu.svg");
    }
    // A person at the window gets the store page and the mail program; headless runs only record.
    engine::DeviceOpener::SetOpensDesktop(true);
    engine::Presenter presenter(window.renderer());
    if (!presenter.OpenFonts(engine::FontPaths{}, error)) {
        std::cerr << "zuvu: " << error << "\n";
        return 1;
    }
    // Birds and labels over the farm redraw from a kept picture of what lies below them.
    presenter.KeepPictureBelowChanges(window.softwarePixelFormat());
    // The sound device; without one the game plays on silently.
    auto mixer = std::make_shared<engine::MixerAudioBackend>();
    if (mixer->Open(error)) {
        engine::AudioSystem::SetBackend(mixer);
    } else {
        // The framework narrows the log to errors, so the warning is also shown on standard error.
        const std::string warning = "zuvu: " + error + "; the game runs without sound";
        engine::Log::Warning(warning);
        std::cerr << warning << "\n";
    }
    // The mixer closes after the world's sources are gone and before the window quits SDL.
    struct SilenceAtEnd {
        ~SilenceAtEnd() { engine::AudioSystem::SetBackend(nullptr); }
    } silenceAtEnd;
    // The developer tools' GUI pass; without it they draw nothing.
    auto gui = std::make_shared<engine::ImGuiPass>();
    if (gui->Open(window.sdlWindow(), window.renderer(), engine::FontPaths{}.cjk, error)) {
        engine::Gui::SetBackend(gui);
    } else {
        engine::Log::Warning("zuvu: " + error);
        gui.reset();
    }
    struct GuiAtEnd {
        ~GuiAtEnd() { engine::Gui::SetBackend(nullptr); }
    } guiAtEnd;
    engine::World world;
    world.setGuiPassEnabled(true);
    const auto runner = MakeRunner(options, world, script);
    Lurix::StartGame();

    engine::FramePacer pacer(std::chrono::steady_clock::now());
    const auto check = UnnotedChangeCheck::FromEnvironment();
    int ran = 0;
    int code = 0;
    int unchanged = 0;
    // Frames run since the picture was last checked: the textures not drawn age by them.
    int sinceCheck = 0;
    bool stopped = false;
    while (!stopped && !ShouldStop() && (!options.frames || ran < *options.frames)) {
        const int rate =
            engine::Application::targetFrameRate() > 0 ? engine::Application::targetFrameRate() : 60;
        // Unfocused, the game is paused: a few frames a second keep it going.
        const double frameSeconds = window.input().paused() ? 0.1 : 1.0 / rate;
        const auto start = std::chrono::steady_clock::now();
        const bool input = window.PollEvents(&world);
        // After a rest, the frames slept through run now, back to back.
        const auto wake = pacer.Begin(start, frameSeconds);
        bool guiShown = false;
        int run = 0;
        while (run < wake.frames && !guiShown && (!options.frames || ran < *options.frames)) {
            if (runner && !runner->Advance()) {
                stopped = true;
                break;
            }
            if (gui) gui->NewFrame();
            world.RunFrame(wake.frameSeconds);
            ++ran;
            ++run;
            if (check) check->AfterFrame(ran);
            // While the GUI pass shows something the picture is drawn every frame, with it on top.
            guiShown = gui && gui->EndFrame();
            if (!options.screenshot.empty() && options.frames && ran == *options.frames) {
                if (!SaveScreenshot(options.screenshot)) code = 1;
            }
        }
        if (run == 0) break;
        sinceCheck += run;
        // The logic keeps its frame clock; the window is drawn and presented only where the
        // picture changed, so an idle screen costs the frame's logic and little more. At rest the
        // picture is checked once a wake-up, every 8th frame, so a change without input shows at
        // most seven frames late; input or a lost picture has it checked at once, and a change
        // brings back the check every frame until a burst's length of frames has drawn nothing new.
        const bool lost = window.TakeLostPicture();
        if (lost) presenter.Invalidate();
        if (guiShown) {
            presenter.DrawFrame(std::exchange(sinceCheck, 0));
            gui->Render();
            window.Present();
            unchanged = 0;
        } else if (lost || input || unchanged < engine::FramePacer::kFramesBeforeRest || run > 1 ||
                   ran % engine::FramePacer::kRestingBurst == 0) {
            if (presenter.DrawFrameIfChanged(std::exchange(sinceCheck, 0))) {
                window.Present(presenter.drawnRegions());
                unchanged = 0;
            } else {
                unchanged += run;
            }
        }
        // Sleeping, never spinning, waits for the next frame; at rest for several, ending early
        // when input comes.
        const bool resting = !guiShown && !input && unchanged >= engine::FramePacer::kFramesBeforeRest;
        const auto now = std::chrono::steady_clock::now();
        const auto next = pacer.End(now, frameSeconds, resting);
        if (!resting) {
            std::this_thread::sleep_until(next);
        } else if (window.WaitForEvent(std::chrono::duration<double>(next - now).count())) {
            pacer.Restart(std::chrono::steady_clock::now());
        }
    }
    if (ScriptResult(runner.get(), ran) != 0) code = 1;
    world.RaiseQuit();
    world.RunFrame(1.0 / 60.0);
    return code;
}

// Makes the user data folder; what is wrong with it, empty when it is usable.
std::string PrepareDataFolder(const std::string& data) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(data, ec);
    if (ec) return "cannot be created: " + ec.message();
    if (!fs::is_directory(data, ec)) return "is not a folder";
    return {};
}

// $ZUVU_STORE_PAGE_LIMIT caps the store file at that many pages, as a full disk would: a way to
// try the game's handling of failed saves on any machine, as root too.
void LimitStoreFromEnvironment() {
    const char* text = std::getenv("ZUVU_STORE_PAGE_LIMIT");
    if (text == nullptr || *text == '\0') return;
    const int pages = std::atoi(text);
    if (auto* sqlite = dynamic_cast<engine::SqliteKeyValueBackend*>(engine::KeyValueStore::backend().get())) {
        if (pages > 0) sqlite->LimitPages(pages);
    }
}

}  // namespace

int main(int argc, char** argv) {
    app::AppOptions options;
    if (auto code = app::ParseOptions(argc, argv, options)) return *code;
    if (options.deal) return app::RunDeal(options);
    if (options.checkWins) return app::RunCheckWins(options);
    // A bad script stops the run before the game starts.
    app::ParsedScript script;
    if (!options.script.empty()) {
        script = app::ParseScriptFile(options.script);
        if (script.error) {
            std::cerr << script.error->ToString() << "\n";
            return 1;
        }
    }
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
    ApplyDeviceProfile();

    engine::Application::setStreamingAssetsPath(options.packageDir + "/StreamingAssets");
    // A damaged package stops the start with its file named, rather than a screen that never loads.
    if (const std::string fault =
            engine::CheckInstalledBundles(engine::Application::streamingAssetsPath() + "/android");
        !fault.empty()) {
        std::cerr << "zuvu: the installed package is damaged (" << fault << "); install the game again\n";
        return 1;
    }
    if (!options.dataDir.empty()) engine::Application::setPersistentDataPath(options.dataDir);
    if (!options.appVersion.empty()) engine::Application::setVersion(options.appVersion);
    const std::string data = engine::Application::persistentDataPath();
    if (const std::string why = PrepareDataFolder(data); !why.empty()) {
        std::cerr << "zuvu: the user data folder " << data << " " << why << "\n";
        return 1;
    }
    // A scripted run checks the lines this run adds to the log, not those of runs before it.
    const std::string logPath = engine::UserStatePath() + "/zuvu.log";
    std::error_code sizeError;
    const auto logStart = std::filesystem::file_size(logPath, sizeError);
    engine::Log::OpenFile(logPath);
    // One copy of the game at a time on a data folder: a second would save over the first.
    bool inUse = false;
    std::shared_ptr<engine::KeyValueBackend> store =
        engine::SqliteKeyValueBackend::Open(data + "/prefs.sqlite", true, &inUse);
    if (!store) {
        if (inUse) {
            std::cerr << "zuvu: another copy of the game is using the data folder " << data
                      << "; close it first\n";
            return 3;
        }
        std::cerr << "zuvu: cannot open the key-value store under " << data << "\n";
        return 1;
    }
    engine::KeyValueStore::UseBackend(std::move(store));
    LimitStoreFromEnvironment();

    // The phone's SDK is stood in for by the desktop services.
    engine::DeviceBridge::SetDeviceSide(
        std::make_shared<engine::DesktopDeviceSide>(Lurix::HalcySdk::kAgentClass));
    const std::vector<std::string> expectedLog = app::ExpectedLogLines(script.steps);
    int code = options.headless ? RunHeadless(options, script) : RunWindow(options, script);
    if (engine::KeyValueStore::lastSaveFailed()) {
        // The log said why, once; the player's last progress is not on disk.
        std::cerr << "zuvu: the last save failed; the store keeps the save before it\n";
        if (code == 0) code = 1;
    }
    engine::DeviceBridge::Reset();
    engine::KeyValueStore::Close();
    engine::Net::Shutdown();
    if (!options.script.empty() && !CheckRunLog(logPath, sizeError ? 0 : logStart, expectedLog)) code = 1;
    return code;
}
