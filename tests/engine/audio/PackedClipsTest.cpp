// The game's packed audio bundles read back as audio clips whose lengths come from their WAV
// headers, and a source plays each to its end on the silent back end.
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Bundle.h"
#include "engine/audio/Audio.h"
#include "engine/object/Objects.h"
#include "tests/support/EngineWorld.h"

namespace audiotest {
namespace {

class PackedClipsTest : public testing_support::EngineWorldTest {};

TEST_F(PackedClipsTest, EveryClipOfTheSheetIsAnAudioBundleOfItsLength) {
    struct Case {
        const char* file;
        float seconds;
    };
    const Case cases[] = {{"music_home.wav", 4},    {"music_level.wav", 4},     {"click.wav", 0.04f},
                          {"card_slide.wav", 0.3f}, {"loading_open.wav", 1.2f}, {"card_flip.wav", 0.15f}};
    const std::string folder =
        std::string(ZUVU_PACKAGE_DIR) + "/StreamingAssets/android/zuvu_common/assets/vbundles/audio/";
    for (const Case& c : cases) {
        std::string error;
        const auto bundle = engine::Bundle::Open(folder + c.file, &error);
        ASSERT_NE(bundle, nullptr) << c.file << ": " << error;
        auto* clip = dynamic_cast<engine::AudioClip*>(bundle->LoadAsset(bundle->mainAssetName()));
        ASSERT_NE(clip, nullptr) << c.file;
        EXPECT_NEAR(clip->length(), c.seconds, 1e-3) << c.file;

        auto* source = engine::SceneObject::Create("speaker")->AddComponent<engine::AudioSource>();
        source->setClip(clip);
        source->Play();
        const int frames = static_cast<int>(c.seconds / kFrameSeconds) + 2;
        EXPECT_TRUE(RunUntil([&] { return !source->isPlaying(); }, frames)) << c.file;
        bundle->Unload(true);
    }
}

}  // namespace
}  // namespace audiotest
