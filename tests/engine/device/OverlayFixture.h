// A world for the device stand-ins' overlays: a user data folder of the test's own, taps on
// widgets by scene path through the input queue, texts by path and the JSON-lines record.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/TempFolder.h"

namespace devicetest {

class OverlayTest : public testing_support::EngineWorldTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Queues a click at the centre of the active object at that path and runs the frame that
    // delivers it; false when there is no such object.
    bool Tap(const std::string& path);
    // The text of the Text at that path, or "<none>" when no active object there has one.
    std::string TextAt(const std::string& path) const;
    bool Shown(const std::string& path) const;
    // The record lines of a service, and only their "call" fields.
    std::vector<engine::Json> Records(const std::string& service) const;
    std::vector<std::string> Calls(const std::string& service) const;
    void WriteSetting(const std::string& file, const std::string& json) const;

    testing_support::TempFolder temp{"zuvu-overlay"};
    std::filesystem::path dir = temp.path();
};

}  // namespace devicetest
