// The monetisation tests' device and game.
#include "tests/game/monetisation/MonetisationFixture.h"

#include "engine/device/PurchaseSignature.h"
#include "engine/time/Time.h"
#include "framework/core/V.h"
#include "framework/data/VSheetDataPool.h"
#include "game/base/HalcySDKUtil.h"
#include "game/base/MArchiveModule.h"
#include "game/monetisation/AndroidPaySDk.h"
#include "game/monetisation/HalcyAdCallBack.h"
#include "game/monetisation/HalcySdk.h"

namespace Lurix {

// Notes the method with its arguments and ignores the class name. Apart from hasVideo, which
// follows the test's flag, calls get a null value, which is still an answer and differs from an
// empty optional.
std::optional<engine::Json> TestDevice::CallStatic(const std::string&, const std::string& method,
                                                   const engine::Json& args) {
    calls.push_back(method + args.dump());
    if (method == "hasVideo") return engine::Json(hasVideo);
    return engine::Json();
}

std::optional<engine::Json> TestDevice::CallActivity(const std::string& method, const engine::Json& args) {
    // The prefix keeps activity calls apart from static ones in the shared list; tests search for
    // it.
    calls.push_back("activity." + method + args.dump());
    if (method == "getGAID") return engine::Json("ad-id-123");
    return engine::Json();
}

void MonetisationTest::SetUp() {
    GameTest::SetUp();
    // SignedSuccess() signs with this same key, so results built by the tests pass the signature
    // check.
    engine::PurchaseSignature::SetKey("test-store-key");
    // This flag is static and would otherwise carry over from an earlier test.
    HalcySDKUtil::adsRequested = false;
    Boot();
    device = std::make_shared<TestDevice>();
    engine::DeviceBridge::SetDeviceSide(device);
    // The launch ran without a device; the store hears of the products now.
    HalcySingleton<HalcySdk>::Instance().Init();
    // Drops what Init() sent, so a test counts only its own calls.
    device->calls.clear();
}

void MonetisationTest::TearDown() {
    // The bridge, the pay SDK, the ad callbacks, the key and the clock offset all outlive a test,
    // so each is put back here before the game itself is torn down.
    engine::DeviceBridge::Reset();
    AndroidPaySDk::instance().ResetForTests();
    HalcyAdCallBack::ResetForTests();
    HalcySDKUtil::adsRequested = false;
    engine::PurchaseSignature::SetKey("");
    engine::Clock::SetOffset(0);
    GameTest::TearDown();
}

MArchiveModule& MonetisationTest::a() {
    return *V::ArchiveModule<MArchiveModule>();
}

void MonetisationTest::EmptyPiggyBank() {
    a().setPiggyCurrentStage(1);
    a().setPiggyCoinAmount(0);
    // A clear time of 0 means that no period is running.
    a().setCurrentCoinClearTime(engine::DateTime(0));
}

// The fields are separated by bars, and the signature covers the product, the order and the word
// true, so changing any of them makes it invalid.
std::string MonetisationTest::SignedSuccess(const std::string& productId, const std::string& orderId) {
    return "1,true|" + productId + "|" + orderId + "|" +
           engine::PurchaseSignature::Sign({productId, orderId, "true"});
}

int32_t MonetisationTest::Coins() const {
    return V::ArchiveModule<MArchiveModule>()->GetItemNum(EItem::GOLD);
}

void MonetisationTest::ReplaceTable(const engine::TypeInfo& type, const engine::Json& table) {
    const auto pool = V::Pool<VSheetDataPool>();
    ASSERT_NE(pool, nullptr);
    // A sheet loaded under the same name is unloaded first, so that the new table takes its place.
    if (const auto old = pool->GetSheet(type, table.at("name").get<std::string>())) pool->UnLoadAsset(old);
    ASSERT_NE(pool->LoadFromJson(table), nullptr) << type.fullName();
}

std::vector<std::string> MonetisationTest::CallsStartingWith(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& call : device->calls) {
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // prefix test.
        if (call.rfind(prefix, 0) == 0) out.push_back(call);
    }
    return out;
}

}  // namespace Lurix
