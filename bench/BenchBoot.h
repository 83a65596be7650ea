// What the game benchmarks share: a fresh user data folder over the install package, and frames
// of a world run until a condition holds.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "engine/platform/Application.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/world/World.h"
#include "game/home/panels/MHomePanel.h"

namespace bench_support {

// Runs frames of 1/60 s until done holds, at most frames of them, paced at real time: the boot
// waits for file and web work on other threads, which a frame run at once would outpace.
inline bool RunUntil(engine::World& world, const std::function<bool()>& done, int frames) {
    auto next = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) {
        if (done()) return true;
        world.RunFrame(1.0 / 60);
        next += std::chrono::microseconds(16667);
        std::this_thread::sleep_until(next);
    }
    return done();
}

// An empty user data folder of that name under the temporary folder, the build's install package
// and a store in memory, for a game started next.
inline std::filesystem::path PrepareGameData(const std::string& name) {
    const auto data = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    engine::Application::setStreamingAssetsPath(std::string(ZUVU_PACKAGE_DIR) + "/StreamingAssets");
    engine::Application::setPersistentDataPath(data.string());
    engine::KeyValueStore::UseMemory();
    Lurix::MHomePanel::ClearCachePanels();
    return data;
}

// Once the game's world is gone: the store closed and the folder removed.
inline void ReleaseGameData(const std::filesystem::path& data) {
    engine::KeyValueStore::Close();
    Lurix::MHomePanel::ClearCachePanels();
    std::filesystem::remove_all(data);
}

}  // namespace bench_support
