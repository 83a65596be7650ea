// The booted game with a test device side installed: it records the game's calls into the device
// and posts device messages the way the device does, through the bridge's typed queue.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/device/DeviceBridge.h"
#include "tests/game/shell/GameFixture.h"

namespace Lurix {
class MArchiveModule;
}  // namespace Lurix

namespace Lurix {

class TestDevice : public engine::DeviceSide {
  public:
    std::optional<engine::Json> CallStatic(const std::string& className, const std::string& method,
                                           const engine::Json& args) override;
    std::optional<engine::Json> CallActivity(const std::string& method, const engine::Json& args) override;

    // As the device sends it.
    void Send(engine::DeviceMessageKind kind, std::string text) const { Post(kind, std::move(text)); }

    // "method[args]" for agent calls, "activity.method[args]" for the activity's.
    std::vector<std::string> calls;
    bool hasVideo = true;
};

class MonetisationTest : public GameTest {
  protected:
    void SetUp() override;
    void TearDown() override;
    // The game as the test needs it: booted to the home screen (a returning player).
    virtual void Boot() { BootGame(); }

    // A purchase result as the store signs it.
    static std::string SignedSuccess(const std::string& productId, const std::string& orderId);
    int32_t Coins() const;
    static MArchiveModule& a();
    // An empty bank at stage 1, no saving period running.
    static void EmptyPiggyBank();
    // Files the table in place of the one of its class and name (a JSON table asset).
    static void ReplaceTable(const engine::TypeInfo& type, const engine::Json& table);
    // Calls of the device that start with the prefix.
    std::vector<std::string> CallsStartingWith(const std::string& prefix) const;

    std::shared_ptr<TestDevice> device;
};

}  // namespace Lurix
