#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/LogOnce.h"
#include "framework/core/V.h"
#include "framework/core/VGameMachine.h"
#include "framework/core/VRequiredModule.h"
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

// A grant that cannot be made without the game's UI module: the call site a missing one names.
std::shared_ptr<GameUI> GrantNeedingGameUI() {
    return RequiredModule<GameUI>();
}

TEST_F(VAccessTest, RequiredModuleMissingLogsOncePerCallerNamingIt) {
    TestEntry::extraModules = nullptr;
    Boot();
    engine::LogOnce::Reset();
    testing_support::LogCapture log;
    EXPECT_EQ(GrantNeedingGameUI(), nullptr);
    EXPECT_EQ(GrantNeedingGameUI(), nullptr);  // a frame loop asking again adds no line
    const auto errors = log.Messages(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Lurix.Test.GameUI"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("GrantNeedingGameUI"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("VAccessTest.cpp:"), std::string::npos) << errors[0];

    // Another caller of the same module has work of its own lost: its own line.
    EXPECT_EQ(RequiredModule<GameUI>(), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Lurix.Test.GameUI"), 2);
    // A module that is there is returned without a word, like the plain lookup.
    EXPECT_EQ(RequiredModule<VUIModule>(), V::Module<VUIModule>());
    EXPECT_NE(RequiredModule<VUIModule>(), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, ""), 2);
    engine::LogOnce::Reset();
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
