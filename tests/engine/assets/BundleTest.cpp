// Bundle files: writing and opening, main assets of each kind, unloading with and without the
// assets taken from them, scenes in place of the open scenes, damaged files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/Assets.h"
#include "engine/object/Objects.h"
#include "engine/scene/Scenes.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using engine::Json;

// Writes small bundles to disk, opens them again and checks what each kind gives back. Bytes turns
// a literal payload into archive content, and the fixture's Write packs it under the bundle's
// asset name and returns the opened bundle. From there the tests load assets or a scene by name,
// unload, and watch which objects survive. The damaged cases go round Write where the file or its
// entries must be wrong from the start.
std::vector<uint8_t> Bytes(const std::string& text) {
    return std::vector<uint8_t>(text.begin(), text.end());
}

class BundleTest : public testing_support::EngineWorldTest {
  protected:
    // The file is named after the asset alone: "assets/vbundles/data/a.asset" is written to dir/a.
    // Two bundles in one test therefore need different asset names, or the second overwrites the
    // first one's file.
    std::shared_ptr<engine::Bundle> Write(const std::string& bundleName, engine::BundleKind kind,
                                          const std::string& payload) {
        const std::string path = (dir / engine::BundleAssetName(bundleName)).string();
        // EXPECT is used because the fatal ASSERT macros need a function that returns void. A
        // failure is recorded and the function still returns, with a null bundle if Open failed.
        EXPECT_TRUE(engine::ZipArchive::WriteAll(
            path, engine::Bundle::MakeEntries(bundleName, engine::BundleAssetName(bundleName), kind,
                                              Bytes(payload))));
        std::string error;
        auto bundle = engine::Bundle::Open(path, &error);
        EXPECT_TRUE(bundle) << error;
        return bundle;
    }
    // Must stay ahead of dir, whose initialiser reads it.
    testing_support::TempFolder temp{"zuvu-bundle"};
    fs::path dir = temp.path();
};

TEST_F(BundleTest, MainAssetOfEachKindLoadsByItsNameOnly) {
    auto table = Write("assets/vbundles/xlsxassets/item.asset", engine::BundleKind::Table,
                       R"({"type":"Lurix.ItemSheetData","name":"Item","rows":[{"key":1},{"key":2}]})");
    EXPECT_EQ(table->LoadAsset("other"), nullptr);
    // The dynamic_cast is part of the check: it gives null if the bundle's kind led to an asset of
    // another class.
    auto* asset = dynamic_cast<engine::TableAsset*>(table->LoadAsset("item"));
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->tableType(), "Lurix.ItemSheetData");
    EXPECT_EQ(asset->tableName(), "Item");
    EXPECT_EQ(asset->rows().size(), 2u);
    EXPECT_EQ(table->LoadAsset("item"), asset) << "a second load gives the same object";

    auto atlas = Write("assets/vbundles/spriteatlas/common.spriteatlas", engine::BundleKind::SpriteAtlas,
                       R"({"texture":"common.png","sprites":[{"name":"coin","x":1,"y":2,"w":3,"h":4}]})");
    auto* sheet = dynamic_cast<engine::SpriteAtlas*>(atlas->LoadAsset("common"));
    ASSERT_NE(sheet, nullptr);
    // Sprites differ from main assets here. Loading the table twice gives one shared object, but
    // each GetSprite call makes a new one, so the pointers must not be compared to recognise a
    // sprite.
    engine::Sprite* first = sheet->GetSprite("coin");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->rect().width, 3);
    EXPECT_NE(sheet->GetSprite("coin"), first) << "an atlas hands out a new sprite each time";
    EXPECT_EQ(sheet->GetSprite("missing"), nullptr);

    // The payload is plain shader source, not JSON. The shader's name comes from the quoted text
    // in it, "Zuvu/Unlit", while the bundle still loads it by its file name, "unlit".
    auto shader =
        Write("assets/vbundles/shaders/unlit.shader", engine::BundleKind::Shader, "Shader \"Zuvu/Unlit\"\n");
    auto* unlit = dynamic_cast<engine::Shader*>(shader->LoadAsset("unlit"));
    ASSERT_NE(unlit, nullptr);
    EXPECT_EQ(unlit->shaderName(), "Zuvu/Unlit");
    // Loading from the bundle is enough to make the shader known to the global lookup.
    EXPECT_EQ(engine::Shader::Find("Zuvu/Unlit"), unlit);
}

TEST_F(BundleTest, TemplateBundleGivesADetachedTreeThatCopiesIntoTheScene) {
    auto bundle =
        Write("assets/vbundles/templates/box.prefab", engine::BundleKind::Template,
              R"({"name":"box","children":[{"name":"lid","active":false},{"name":"body","layer":3}]})");
    auto* box = dynamic_cast<engine::SceneObject*>(bundle->LoadAsset("box"));
    ASSERT_NE(box, nullptr);
    // Nothing in the JSON switches the root off, so the inactive state comes from the tree being
    // detached from any scene. The copy made below is active.
    EXPECT_FALSE(box->activeInHierarchy()) << "a template does not run";
    EXPECT_EQ(box->childCount(), 2);
    engine::SceneObject* copy = engine::Object::Instantiate(box);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "box(Clone)");
    EXPECT_TRUE(copy->activeInHierarchy());
    // The flags set in the template have to survive both building and copying: lid stays switched
    // off under an active parent, and body keeps layer 3.
    EXPECT_FALSE(copy->FindChild("lid")->activeSelf());
    EXPECT_EQ(copy->FindChild("body")->layer(), 3);
}

TEST_F(BundleTest, UnloadDestroysWhatWasTakenUnlessToldToKeepIt) {
    auto kept = Write("assets/vbundles/data/a.asset", engine::BundleKind::Data, R"({"v":1})");
    auto dropped = Write("assets/vbundles/data/b.asset", engine::BundleKind::Data, R"({"v":2})");
    // Handles are used instead of raw pointers because they can be tested after the object is
    // destroyed. A raw pointer to b could not be examined after the unload.
    engine::Handle<engine::Object> a = kept->LoadAsset("a");
    engine::Handle<engine::Object> b = dropped->LoadAsset("b");
    // Both must be live first, or the false handle below would prove nothing.
    ASSERT_TRUE(a && b);
    kept->Unload(false);
    dropped->Unload(true);
    EXPECT_TRUE(a) << "unloaded without its assets";
    EXPECT_FALSE(b);
    EXPECT_TRUE(kept->isUnloaded());
    EXPECT_EQ(kept->LoadAsset("a"), nullptr) << "an unloaded bundle gives nothing";
}

TEST_F(BundleTest, SceneBundleReplacesTheOpenScenes) {
    // Put into the scene that is open beforehand, so that its absence after LoadScene shows that
    // the old scenes were closed and not merely joined by the new one.
    engine::SceneObject::Create("old");
    auto bundle = Write("assets/vbundles/scenes/farm.scene", engine::BundleKind::Scene,
                        R"({"roots":[{"name":"ground"},{"name":"sky"}]})");
    EXPECT_EQ(bundle->LoadAsset("farm"), nullptr) << "a scene is no asset";
    engine::Scene* scene = bundle->LoadScene("farm");
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(engine::ActiveScene(), scene);
    EXPECT_EQ(scene->rootCount(), 2);
    EXPECT_EQ(engine::SceneObject::Find("old"), nullptr);
    EXPECT_NE(engine::SceneObject::Find("ground"), nullptr);
}

TEST_F(BundleTest, DamagedFilesAndBadPayloadsAreRefused) {
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before Open reads it.
    std::ofstream(dir / "junk") << "not a zip";
    std::string error;
    EXPECT_EQ(engine::Bundle::Open((dir / "junk").string(), &error), nullptr);
    EXPECT_FALSE(error.empty());

    // Only the content entry is present, without the entry that describes the bundle, so the
    // refusal has to come from the check for missing entries.
    engine::ZipArchive::Entries noInfo;
    noInfo["asset"] = Bytes("{}");
    EXPECT_EQ(engine::Bundle::FromEntries(noInfo, &error), nullptr);
    EXPECT_NE(error.find("entries missing"), std::string::npos);

    // MakeEntries packs the name as given. The refusal comes on the reading side, in FromEntries,
    // so a bundle built elsewhere meets the same rule.
    auto badName =
        engine::Bundle::MakeEntries("../escape.asset", "escape", engine::BundleKind::Data, Bytes("{}"));
    EXPECT_EQ(engine::Bundle::FromEntries(badName, &error), nullptr);

    testing_support::LogCapture log;
    // Write expects this bundle to open: the archive is sound and its payload is only parsed on
    // LoadAsset. The bad JSON therefore shows up there, as null and a logged error.
    auto broken = Write("assets/vbundles/data/broken.asset", engine::BundleKind::Data, "{ nope");
    EXPECT_EQ(broken->LoadAsset("broken"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no valid JSON"));
}

}  // namespace
