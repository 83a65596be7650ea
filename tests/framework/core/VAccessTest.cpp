#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/V.h"
#include "framework/core/VGameMachine.h"
#include "framework/ui/VUIModule.h"
#include "tests/framework/core/EntryFixture.h"
#include "tests/support/LogCapture.h"

namespace Lurix {
namespace {

class GameUI : public VUIModule {
    ENGINE_TYPE(GameUI, VUIModule)
};
ENGINE_TYPE_DEFINE(GameUI, "Lurix.Test.GameUI")

using VAccessTest = EntryTest;

TEST_F(VAccessTest, CachedModulesFollowTheLiveEntry) {
    TestEntry::extraModules = nullptr;
    EXPECT_EQ(V::GameMachine(), nullptr);
    Boot();
    EXPECT_NE(V::GameMachine(), nullptr);
    auto first = V::UIModule();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(V::UIModule<GameUI>(), nullptr);  // the plain framework module is registered
    DestroyEntry();
    EXPECT_EQ(V::UIModule(), nullptr);
    EXPECT_EQ(V::GameConfig(), nullptr);

    TestEntry::extraModules = [](VEntry& e) { e.AddModule(std::make_shared<GameUI>()); };
    Boot();
    auto second = V::UIModule();
    EXPECT_NE(second, first);
    EXPECT_NE(V::UIModule<GameUI>(), nullptr);
    EXPECT_EQ(V::Module<VUIModule>(), second);
}

// A sink like the log file: it sees only what passes the filter.
struct FilteredSink : engine::LogSink {
    std::vector<std::string> lines;
    void Write(const engine::LogEntry& e) override { lines.push_back(e.message); }
};

TEST(VLog, OnlyErrorLinesReachTheLog) {
    auto sink = std::make_shared<FilteredSink>();
    engine::Log::AddSink(sink);
    V::Log("info line");
    V::LogWarning("warning line");
    V::LogError("error line");
    engine::Log::RemoveSink(sink);
    EXPECT_EQ(sink->lines, (std::vector<std::string>{"error line"}));
}

}  // namespace
}  // namespace Lurix
