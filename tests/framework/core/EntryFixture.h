// A booted framework entry on a fresh engine world: an in-memory store, an install package
// folder of the test's own with a config.ini, and the entry booted up to its Initialize.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "framework/core/VEntry.h"
#include "framework/core/VModule.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/TempFolder.h"

namespace Lurix {

// An entry whose extra modules a test chooses.
class TestEntry : public VEntry {
    ENGINE_TYPE(TestEntry, VEntry)

    static inline std::function<void(VEntry&)> extraModules;
    static inline bool withLaunchVideo = false;

  protected:
    void AddAllModules() override {
        VEntry::AddAllModules();
        if (extraModules) extraModules(*this);
    }
};

class EntryTest : public testing_support::EngineWorldTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Writes the install package's config.ini.
    void WriteLocalConfig(const std::string& text);
    // Creates the entry object and its entry component (the boot starts with its first frame).
    TestEntry* CreateEntry();
    // Creates the entry and runs frames until its Initialize has run.
    TestEntry* Boot();
    // Runs frames until the condition holds, waiting for real time (web requests) between frames.
    bool RunUntilReal(const std::function<bool()>& condition, double seconds);
    // Destroys the live entry at once (as a quit would).
    void DestroyEntry();

    testing_support::TempFolder temp{"zuvu-entry"};
    std::filesystem::path package;
    std::filesystem::path dataDir;
    TestEntry* entry = nullptr;
};

}  // namespace Lurix
