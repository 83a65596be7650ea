// The overlay test fixture.
#include "tests/engine/device/OverlayFixture.h"

#include <sstream>

#include "engine/device/Device.h"
#include "engine/object/Objects.h"
#include "engine/platform/Platform.h"
#include "engine/ui/UI.h"

namespace devicetest {

using namespace engine;

// The base class builds the world first. Screen and input are static, so they are reset lest a
// test start with the size or clicks of the last one.
void OverlayTest::SetUp() {
    EngineWorldTest::SetUp();
    Application::setPersistentDataPath(dir.string());
    Screen::Reset();
    Input::Reset();
}

void OverlayTest::TearDown() {
    // The services close their overlays while the world still stands.
    Ads::SetCurrent(nullptr);
    StoreBilling::SetCurrent(nullptr);
    SocialLogin::SetCurrent(nullptr);
    DeviceBridge::Reset();
    EngineWorldTest::TearDown();
    Input::Reset();
    Application::Reset();
}

// Clicks the middle of the object's rectangle and runs the frame that handles it. False means no
// object or no rectangle was found; true does not say that the object took the click, since
// another may lie above it or let it pass.
bool OverlayTest::Tap(const std::string& path) {
    SceneObject* object = SceneObject::Find(path);
    if (object == nullptr || object->rectTransform() == nullptr) return false;
    auto* canvas = object->GetComponentInParent<Canvas>();
    const auto corners = object->rectTransform()->GetWorldCorners();
    Input::QueueClick(RectUtility::WorldToScreen(canvas ? canvas->renderCamera() : nullptr,
                                                 (corners[0] + corners[2]) * 0.5f));
    RunFrames(1);
    return true;
}

std::string OverlayTest::TextAt(const std::string& path) const {
    SceneObject* object = SceneObject::Find(path);
    const Text* text = object != nullptr ? object->GetComponent<Text>() : nullptr;
    // The marker keeps a missing label apart from one whose text is empty.
    return text != nullptr ? text->text() : "<none>";
}

// Only asks whether the path leads to an object; colour, size and what covers it play no part.
bool OverlayTest::Shown(const std::string& path) const {
    return SceneObject::Find(path) != nullptr;
}

std::vector<Json> OverlayTest::Records(const std::string& service) const {
    std::vector<Json> lines;
    // A service that has recorded nothing may have no file, which then reads as an empty list.
    std::istringstream in(Files::ReadAllText(DeviceRecord::PathOf(service)).value_or(""));
    for (std::string line; std::getline(in, line);) lines.push_back(Json::parse(line));
    return lines;
}

std::vector<std::string> OverlayTest::Calls(const std::string& service) const {
    std::vector<std::string> calls;
    // A line without a call field gives an empty string, so positions here match those in Records.
    for (const Json& line : Records(service)) calls.push_back(line.value("call", ""));
    return calls;
}

// Files go directly into the data folder. Write them before the service reads its settings, or use
// a fresh service afterwards.
void OverlayTest::WriteSetting(const std::string& file, const std::string& json) const {
    Files::WriteAllText((dir / file).string(), json);
}

}  // namespace devicetest
