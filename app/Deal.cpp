// The deal command.
#include "app/Deal.h"

#include <unistd.h>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/object/Objects.h"
#include "engine/platform/Platform.h"
#include "engine/storage/Storage.h"
#include "engine/world/World.h"
#include "framework/core/V.h"
#include "framework/core/VGameMachine.h"
#include "framework/data/VSheetDataPool.h"
#include "game/play/MDealEntry.h"
#include "game/play/MPlayGame.h"

namespace app {

namespace {

std::optional<Lurix::ELevel> LadderByName(const std::string& name) {
    if (name == "main") return Lurix::ELevel::AllLevels;
    if (name == "expert") return Lurix::ELevel::ExpertLevels;
    if (name == "event") return Lurix::ELevel::ActivityLevels;
    if (name == "festival") return Lurix::ELevel::FestivalLevels;
    if (name == "monthly") return Lurix::ELevel::MonthlyLevels;
    return std::nullopt;
}

}  // namespace

int RunDeal(const AppOptions& options) {
    const auto ladder = LadderByName(options.dealLadder);
    if (!ladder) {
        std::cerr << "zuvu: --ladder is main, expert, event, festival or monthly\n";
        return 1;
    }
    const std::string streaming = options.packageDir + "/StreamingAssets";
    // Nothing of the player's own data is read or written.
    const auto scratch = std::filesystem::temp_directory_path() / ("zuvu-deal-" + std::to_string(::getpid()));
    std::filesystem::create_directories(scratch);
    engine::Application::setStreamingAssetsPath(streaming);
    engine::Application::setPersistentDataPath(scratch.string());
    engine::KeyValueStore::UseMemory();
    engine::Random::SetSeed(options.seed);

    int code = 1;
    {
        engine::World world;
        auto* object = engine::SceneObject::Create("Lurix");
        object->AddComponent<Lurix::MDealEntry>();
        constexpr double kFrame = 1.0 / 60.0;
        // This entry has no panels: the boot's complaints about the missing screens are no news.
        // The deal itself says what went wrong.
        engine::Log::SetStandardError(false);
        // The boot reads config.ini through a web request on a worker thread: wait in real time.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The boot has started and its loading states (the packed tables among them) are done.
        auto booted = [] { return Lurix::V::GameMachine() && !Lurix::V::GameMachine()->trunkState(); };
        while (!booted() && std::chrono::steady_clock::now() < deadline) {
            world.RunFrame(kFrame);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // The launch then files the packed tables over a few frames: wait until no more arrive.
        auto filed = [] {
            const auto pool = Lurix::V::Pool<Lurix::VSheetDataPool>();
            size_t count = 0;
            if (pool) {
                for (const auto& entry : pool->classes()) count += entry.list.size();
            }
            return count;
        };
        for (int quiet = 0; quiet < 30 && std::chrono::steady_clock::now() < deadline;) {
            const size_t before = filed();
            world.RunFrame(kFrame);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            quiet = filed() == before && before > 0 ? quiet + 1 : 0;
        }
        engine::Log::SetStandardError(true);
        std::string error;
        std::shared_ptr<Lurix::MPlayGame> game;
        if (!Lurix::V::GameMachine()) {
            error = "the entry did not start";
        } else if (Lurix::MDealEntry::LoadPackedLevels(streaming, error)) {
            game = Lurix::MDealEntry::Deal(*ladder, *options.deal, error);
        }
        if (game) {
            world.RunUntil([&] { return game->playPhase() == Lurix::EPlayPhase::Gaming; }, 600, kFrame);
            if (game->playPhase() == Lurix::EPlayPhase::Gaming) {
                std::cout << "seed " << options.seed << ", ";
                std::cout << Lurix::MDealEntry::PrintBoard(*game);
                code = 0;
            } else {
                error = "the deal did not reach play";
            }
        }
        if (code != 0) std::cerr << "zuvu: " << error << "\n";
        Lurix::MPlayGame::ResetHooks();
        engine::Object::DestroyImmediate(object);
        world.RunFrame(kFrame);
    }
    std::filesystem::remove_all(scratch);
    return code;
}

}  // namespace app
