// What the game benchmarks share: a fresh user data folder over the install package, and frames
// of a world run until a condition holds.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "engine/core/Fields.h"
#include "engine/platform/Application.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/world/World.h"
#include "framework/core/V.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MScene.h"
#include "game/guide/MGuideModule.h"
#include "game/home/MHomeScene.h"
#include "game/home/panels/MHomePanel.h"
#include "game/shell/panels/MFirstLoadingPanel.h"
#include "game/startup/MEntryTemplate.h"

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
    // The benchmarks measure a player past the tutorial.
    Lurix::MGuideModule::archiveAllAtLaunch = true;
    return data;
}

// Starts the game in world and brings a returning player (next level 5, and the archive members
// given) to the home screen over the farm, past the first loading screen, with two seconds to
// settle. Empty, or what did not come.
inline std::string BootToHome(engine::World& world, const engine::Json& members = engine::Json::object()) {
    using Lurix::V;
    Lurix::StartGame();
    if (!RunUntil(
            world, [] { return V::ArchiveModule<Lurix::MArchiveModule>() != nullptr; }, 600)) {
        return "no archive";
    }
    V::ArchiveModule<Lurix::MArchiveModule>()->setNextLevel(5);
    if (!members.empty()) V::ArchiveModule<Lurix::MArchiveModule>()->ReadMembers(members);
    const bool home = RunUntil(
        world,
        [] {
            const auto panel = V::Panel<Lurix::MHomePanel>();
            const auto first = V::Panel<Lurix::MFirstLoadingPanel>();
            return Lurix::MScene::Current<Lurix::MHomeScene>() && panel && panel->isOpened() && first &&
                   first->hasShowButtons();
        },
        3000);
    if (!home) return "the home screen did not come up";
    V::Panel<Lurix::MFirstLoadingPanel>()->OnPlay();
    RunUntil(
        world, [] { return V::Panel<Lurix::MFirstLoadingPanel>()->isClosed(); }, 600);
    RunUntil(
        world, [] { return false; }, 120);
    return {};
}

// Once the game's world is gone: the store closed and the folder removed.
inline void ReleaseGameData(const std::filesystem::path& data) {
    engine::KeyValueStore::Close();
    Lurix::MHomePanel::ClearCachePanels();
    std::filesystem::remove_all(data);
}

}  // namespace bench_support
