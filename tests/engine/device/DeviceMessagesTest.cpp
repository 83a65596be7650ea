// The device's typed messages and the store's purchase signatures.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/device/DeviceBridge.h"
#include "engine/device/PurchaseSignature.h"

namespace {

class PostingSide : public engine::DeviceSide {
  public:
    std::optional<engine::Json> CallStatic(const std::string&, const std::string&,
                                           const engine::Json&) override {
        return std::nullopt;
    }
    std::optional<engine::Json> CallActivity(const std::string&, const engine::Json&) override {
        return std::nullopt;
    }
    void Send(std::string text) const { Post(engine::DeviceMessageKind::PurchaseResult, std::move(text)); }
};

TEST(DeviceMessages, OnlyTheInstalledSidePostsAndMessagesWaitForTheNextPoll) {
    engine::DeviceBridge::Reset();
    std::vector<std::string> received;
    engine::DeviceBridge::SetMessageReceiver([&](const engine::DeviceMessage& m) {
        received.push_back(std::string(engine::DeviceMessageKindName(m.kind)) + ":" + m.text);
    });
    const auto installed = std::make_shared<PostingSide>();
    const auto other = std::make_shared<PostingSide>();
    engine::DeviceBridge::SetDeviceSide(installed);
    other->Send("forged");
    installed->Send("first");
    EXPECT_TRUE(received.empty());
    // One posted while the poll runs its UI calls waits for the poll after.
    engine::DeviceBridge::RunOnUiThread([&] { installed->Send("from the ui thread"); });
    engine::DeviceBridge::Poll();
    EXPECT_EQ(received, std::vector<std::string>{"PlatformCallBack:first"});
    engine::DeviceBridge::Poll();
    EXPECT_EQ(received,
              (std::vector<std::string>{"PlatformCallBack:first", "PlatformCallBack:from the ui thread"}));
    // A side that was replaced speaks for no device.
    engine::DeviceBridge::SetDeviceSide(other);
    installed->Send("late");
    engine::DeviceBridge::Poll();
    EXPECT_EQ(received.size(), 2u);
    // A UI call alone, with no message queued, still runs in the next poll.
    bool ran = false;
    engine::DeviceBridge::RunOnUiThread([&] { ran = true; });
    engine::DeviceBridge::Poll();
    EXPECT_TRUE(ran);
    engine::DeviceBridge::Reset();
    engine::DeviceBridge::SetMessageReceiver(nullptr);
}

TEST(PurchaseSignature, ARecordChecksOnlyWithItsOwnFieldsAndKey) {
    engine::PurchaseSignature::SetKey("k1");
    const engine::PurchaseRecord record{"zuvu.coins.1", "ORDER.1", "true"};
    const std::string signature = engine::PurchaseSignature::Sign(record);
    EXPECT_EQ(signature.size(), 64u);
    EXPECT_TRUE(engine::PurchaseSignature::Verify(record, signature));
    for (const engine::PurchaseRecord& changed :
         {engine::PurchaseRecord{"zuvu.coins.6", "ORDER.1", "true"},
          engine::PurchaseRecord{"zuvu.coins.1", "ORDER.2", "true"},
          engine::PurchaseRecord{"zuvu.coins.1", "ORDER.1", "false"},
          // The parts cannot be shifted into one another.
          engine::PurchaseRecord{"zuvu.coins.1ORDER.1", "", "true"}}) {
        EXPECT_FALSE(engine::PurchaseSignature::Verify(changed, signature))
            << changed.productId << changed.orderId;
    }
    EXPECT_FALSE(engine::PurchaseSignature::Verify(record, ""));
    engine::PurchaseSignature::SetKey("k2");
    EXPECT_FALSE(engine::PurchaseSignature::Verify(record, signature));
    // Without a setting the key is drawn at random, never empty.
    engine::PurchaseSignature::SetKey("");
    EXPECT_EQ(engine::PurchaseSignature::key().size(), 64u);
    engine::PurchaseSignature::SetKey("");
}

}  // namespace
