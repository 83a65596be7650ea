// zuvu: sets up the engine (user data folder, key-value store, log file), creates the entry
// object, and runs the main loop headless for a number of frames or until the game quits.
#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <thread>

#include "app/AppOptions.h"
#include "engine/core/Log.h"
#include "engine/net/Net.h"
#include "engine/object/Objects.h"
#include "engine/platform/Platform.h"
#include "engine/storage/Storage.h"
#include "engine/world/World.h"
#include "game/shell/MEntry.h"

namespace {

std::atomic<bool> g_stopSignal{false};

void OnStopSignal(int) { g_stopSignal = true; }

bool ShouldStop() { return g_stopSignal || engine::Application::quitRequested(); }

int RunHeadless(const app::AppOptions& options) {
    engine::World world;
    world.setGuiPassEnabled(true);
    auto entryObject = engine::SceneObject::Create("Lurix");
    entryObject->AddComponent<Lurix::MEntry>();

    // Frames keep the frame rate by sleeping, never by spinning, so that work outside the frame
    // (file and web requests) runs at the pace it would in play.
    const auto frame = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(options.frameTime));
    auto next = std::chrono::steady_clock::now();
    for (int i = 0; !ShouldStop() && (!options.frames || i < *options.frames); ++i) {
        world.RunFrame(options.frameTime);
        next += frame;
        std::this_thread::sleep_until(next);
    }
    world.RaiseQuit();
    world.RunFrame(options.frameTime);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    app::AppOptions options;
    if (auto code = app::ParseOptions(argc, argv, options)) return *code;
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);

    engine::Application::setStreamingAssetsPath(options.packageDir + "/StreamingAssets");
    if (!options.dataDir.empty()) engine::Application::setPersistentDataPath(options.dataDir);
    const std::string data = engine::Application::persistentDataPath();
    std::filesystem::create_directories(data);
    engine::Log::OpenFile(data + "/zuvu.log");
    if (!engine::KeyValueStore::UseSqlite(data + "/prefs.sqlite")) {
        std::cerr << "zuvu: cannot open the key-value store under " << data << "\n";
        return 1;
    }

    const int code = RunHeadless(options);
    engine::KeyValueStore::Close();
    engine::Net::Shutdown();
    return code;
}
