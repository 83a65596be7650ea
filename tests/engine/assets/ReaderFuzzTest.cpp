// The manifest and template readers on mutations of real inputs: a manifest built like the
// packer's and the shipped templates. Nothing may crash or throw; a template that validates
// builds, and one that does not is refused without building.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/assets/Assets.h"
#include "engine/scene/Scenes.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Mutate.h"

namespace {

using engine::Json;
namespace fs = std::filesystem;

// Feeds mutated JSON to the manifest reader and the template builder and checks that each either
// accepts it or refuses it cleanly. The seeds are real inputs: a manifest serialised in the test,
// and shipped prefabs that ReadText loads unchanged in binary mode. FuzzFor calls the lambda with
// each mutated text and a number that failure messages print as the seed. Text that is no JSON at
// all is skipped, since the readers only take parsed values.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ManifestFuzzTest, MutatedManifestsReadOrAreRefused) {
    testing_support::LogCapture log;
    auto* built = engine::Asset::Create<engine::BundleManifest>(engine::BundleManifest::kAssetName);
    const engine::Hash128 hash(1, 2, 3, 4);
    built->Add("assets/vbundles/uipanels/a.prefab", hash, {"assets/vbundles/uipanels/b.prefab"});
    built->Add("assets/vbundles/uipanels/b.prefab", hash, {});
    built->Add("assets/vbundles/2dtextures/c.png", hash, {});
    const std::string seed = built->ToJson().dump(1);
    // Only the serialised text is needed from here on. Each round reads into a fresh manifest of
    // its own, so nothing carries over between mutations.
    engine::Object::DestroyImmediate(built);

    testing_support::FuzzFor(
        {seed}, testing_support::FuzzSeconds(), [&](const std::string& text, uint64_t n) {
            // With the last argument false the parser does not throw on bad input but returns a
            // discarded value, which is tested next.
            const Json json = Json::parse(text, nullptr, false);
            if (json.is_discarded()) return;
            engine::BundleManifest manifest;
            std::string error;
            if (!manifest.Read(json, &error)) {
                // A refusal without a reason would be of no use to whoever has to find the bad
                // manifest.
                EXPECT_FALSE(error.empty()) << "seed " << n;
                return;
            }
            for (const auto& name : manifest.GetAllAssetBundles()) {
                EXPECT_TRUE(engine::CheckBundleName(name).empty()) << "seed " << n << ": " << name;
                // The result is dropped on purpose: a mutation may list dependencies that do not
                // exist, and the lookup only has to survive that.
                manifest.GetDirectDependencies(name);
            }
            // Clears captured messages so they do not pile up over a long run.
            log.Clear();
        });
}

using TemplateFuzzTest = testing_support::EngineWorldTest;

TEST_F(TemplateFuzzTest, MutatedTemplatesBuildOrAreRefused) {
    testing_support::LogCapture log;
    std::vector<std::string> seeds;
    const fs::path components = fs::path(ZUVU_SOURCE_DIR) / "content/zuvu_ui/assets/vbundles/uicomponents";
    for (const auto& entry : fs::directory_iterator(components)) {
        // At most six prefabs become seeds. The order of a directory iterator is unspecified, so
        // which six are taken can differ between machines.
        if (entry.path().extension() == ".prefab" && seeds.size() < 6)
            seeds.push_back(ReadText(entry.path()));
    }
    // Without this check a moved or empty folder would leave nothing to mutate.
    ASSERT_FALSE(seeds.empty());

    testing_support::FuzzFor(seeds, testing_support::FuzzSeconds(), [&](const std::string& text, uint64_t n) {
        const Json json = Json::parse(text, nullptr, false);
        if (json.is_discarded()) return;
        const std::string fault = engine::TemplateBuilder::Validate(json);
        // Built even if Validate found a fault, since the point is that the two agree: a root
        // exists exactly when the fault is empty.
        const auto built = engine::TemplateBuilder::BuildDetached(json, "fuzz");
        EXPECT_EQ(built.root != nullptr, fault.empty()) << "seed " << n << ": " << fault;
        log.Clear();
    });
}

}  // namespace
