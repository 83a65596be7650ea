/*
 * Checks the VTools helpers against real scene objects, a real material and real folders on disk.
 * The scene tests need the engine world from the VToolsScene fixture, while the material, mail and
 * file tests run without it. Several helpers change something for a while or build on earlier
 * state, so the tests also check what is left afterwards: restored transforms, switched-off
 * keywords and folders that must not exist. Null or absent targets are passed on purpose and must
 * be accepted quietly.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/assets/Material.h"
#include "engine/assets/UiSprite.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/ui/SpriteRenderer.h"
#include "framework/core/VTools.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/TempFolder.h"

namespace Lurix {
namespace {

namespace fs = std::filesystem;
using testing_support::TempFolder;

class VToolsScene : public testing_support::EngineWorldTest {};

TEST_F(VToolsScene, SetLayerReachesInactiveChildrenOnlyWhenRecursive) {
    auto* root = engine::SceneObject::Create("root");
    auto* child = engine::SceneObject::Create("child", root);
    // The child is inactive so that the recursive call proves it visits hidden objects as well.
    child->SetActive(false);
    VTools::SetLayer(root, 5, false);
    EXPECT_EQ(root->layer(), 5);
    EXPECT_EQ(child->layer(), 0);
    // Recursion is the default: without the third argument the child changes along with the root.
    VTools::SetLayer(root, 7);
    EXPECT_EQ(child->layer(), 7);
    // A null object is ignored; the test passes simply by getting past this call.
    VTools::SetLayer(nullptr, 3);
}

TEST_F(VToolsScene, HierarchyInfoJoinsNamesFromTheTop) {
    auto* a = engine::SceneObject::Create("a");
    auto* b = engine::SceneObject::Create("b", a);
    auto* c = engine::SceneObject::Create("c", b);
    EXPECT_EQ(VTools::GetHierarchyInfo(c->transform()), "a/b/c");
    EXPECT_EQ(VTools::GetHierarchyInfo(a->transform()), "a");
    EXPECT_EQ(VTools::GetHierarchyInfo(nullptr), "");
}

TEST_F(VToolsScene, BoundsIgnoreTheParentsRotationAndScaleAndRestoreThem) {
    auto sprite = std::make_shared<engine::UiSprite>();
    sprite->rect = {0, 0, 200, 100};  // 2 x 1 units
    auto* parent = engine::SceneObject::Create("parent");
    auto* left = engine::SceneObject::Create("left", parent);
    auto* right = engine::SceneObject::Create("right", parent);
    auto* hidden = engine::SceneObject::Create("hidden", parent);
    for (auto* o : {left, right, hidden}) o->AddComponent<engine::SpriteRenderer>()->setSprite(sprite);
    left->transform()->setLocalPosition({-2, 0, 0});
    right->transform()->setLocalPosition({2, 0, 0});
    // Far outside the others, so if the inactive sprite were counted the width would grow well
    // beyond 6.
    hidden->transform()->setLocalPosition({50, 0, 0});
    hidden->SetActive(false);
    parent->transform()->setPosition({10, 5, 0});
    parent->transform()->setLocalEulerAngles({0, 0, 90});
    parent->transform()->setLocalScale({3, 3, 3});

    // In the parent's unrotated, unscaled frame the left sprite spans -3 to -1 and the right one 1
    // to 3, giving a size of 6 by 1 around the parent's position (10, 5). With the 90 degree turn
    // and the scale of 3 left in, it would be 3 by 18.
    const engine::Bounds bounds = VTools::GetBounds(parent->transform());
    EXPECT_NEAR(bounds.center.x, 10, 1e-4);
    EXPECT_NEAR(bounds.center.y, 5, 1e-4);
    EXPECT_NEAR(bounds.size.x, 6, 1e-4);
    EXPECT_NEAR(bounds.size.y, 1, 1e-4);
    // Scale, position and rotation must read as before the call, because the measurement must not
    // leave the parent altered.
    EXPECT_NEAR(parent->transform()->localScale().x, 3, 1e-6);
    EXPECT_NEAR(parent->transform()->position().x, 10, 1e-4);
    EXPECT_NEAR(parent->transform()->localEulerAngles().z, 90, 1e-3);

    auto* empty = engine::SceneObject::Create("empty");
    empty->transform()->setPosition({4, 4, 4});
    // Without renderers the result is a default Bounds, not an empty box at the object's position
    // (4, 4, 4).
    EXPECT_EQ(VTools::GetBounds(empty->transform()), engine::Bounds{});
    EXPECT_EQ(VTools::GetBounds(nullptr), engine::Bounds{});
}

TEST(VToolsMaterial, RenderingModesSetTheBlendTable) {
    struct Case {
        ERenderingMode mode;
        int src, dst, zWrite;
        bool test, blend, premultiply;
        int queue;
    };
    const Case cases[] = {
        {ERenderingMode::Opaque, 1, 0, 1, false, false, false, -1},
        {ERenderingMode::Cutout, 1, 0, 1, true, false, false, 2450},
        {ERenderingMode::Fade, 5, 10, 0, false, true, false, 3000},
        {ERenderingMode::Transparent, 1, 10, 0, false, false, true, 3000},
    };
    // One material goes through all the modes in turn. Cutout switches on the alpha test keyword,
    // for example, and the Fade case then fails unless that keyword is switched off again.
    engine::Material material;
    // Each case starts from the one before, so keywords are switched off as well as on.
    for (const Case& c : cases) {
        VTools::SetMaterialRenderingMode(material, c.mode);
        EXPECT_EQ(material.GetInt("_SrcBlend"), c.src);
        EXPECT_EQ(material.GetInt("_DstBlend"), c.dst);
        EXPECT_EQ(material.GetInt("_ZWrite"), c.zWrite);
        EXPECT_EQ(material.IsKeywordEnabled("_ALPHATEST_ON"), c.test);
        EXPECT_EQ(material.IsKeywordEnabled("_ALPHABLEND_ON"), c.blend);
        EXPECT_EQ(material.IsKeywordEnabled("_ALPHAPREMULTIPLY_ON"), c.premultiply);
        EXPECT_EQ(material.renderQueue(), c.queue);
    }
    // 9 matches none of the enum's modes used above; the queue still reads 3000, the value the
    // Transparent case left.
    VTools::SetMaterialRenderingMode(material, static_cast<ERenderingMode>(9));
    EXPECT_EQ(material.renderQueue(), 3000);
}

TEST(VToolsMail, SubjectAndBodyAreEscaped) {
    std::string opened;
    // The opener captures the URL instead of opening a mail program. It refers to a local
    // variable, so it is replaced by an empty one before the test ends.
    engine::Application::SetUrlOpener([&opened](const std::string& url) {
        opened = url;
        return true;
    });
    VTools::GotoEmail("help@zuvu.example", "My save & coins", "line one\nline?two");
    engine::Application::SetUrlOpener({});
    // Escaping keeps the text from breaking the URL's structure: a raw & in the subject would
    // start a new parameter. It becomes %26, spaces become %20, the line break %0A and the
    // question mark %3F.
    EXPECT_EQ(opened,
              "mailto:help@zuvu.example?subject=My%20save%20%26%20coins&body=line%20one%0Aline%3Ftwo");
}

TEST(VToolsFiles, CreateDirectoryDropsOnlyTheTrailingFileName) {
    TempFolder temp;
    // The file's name also appears as a folder higher up; that folder stays in the path.
    const std::string root = temp.path().string();
    // Mixed and doubled separators are folded into single ones, then the last segment is dropped,
    // leaving a.txt/b/c. Removing the file name by searching for its text would also hit the first
    // a.txt.
    VTools::CreateDirectory(root + "\\a.txt\\b\\\\c/a.txt");
    EXPECT_TRUE(fs::is_directory(temp.path() / "a.txt" / "b" / "c"));
    EXPECT_FALSE(fs::exists(temp.path() / "a.txt" / "b" / "c" / "a.txt"));
    // The last segment here has no extension, so it counts as a folder and is created too.
    VTools::CreateDirectory(root + "/plain/folder");
    EXPECT_TRUE(fs::is_directory(temp.path() / "plain" / "folder"));
}

TEST(VToolsFiles, CopyDirectoryCopiesTheTreeAndCleanDirectoryRemovesIt) {
    TempFolder temp;
    const std::string source = temp.File("src");
    const std::string dest = temp.File("dst");
    ASSERT_TRUE(engine::Files::WriteAllText(source + "/top.txt", "top"));
    ASSERT_TRUE(engine::Files::WriteAllText(source + "/sub/deep/leaf.txt", "leaf"));
    // An older file of the same name is already at the destination, so the copy has to overwrite
    // it and not skip it.
    ASSERT_TRUE(engine::Files::WriteAllText(dest + "/top.txt", "old"));

    VTools::CopyDirectory(source, dest);
    EXPECT_EQ(engine::Files::ReadAllText(dest + "/top.txt"), "top");
    EXPECT_EQ(engine::Files::ReadAllText(dest + "/sub/deep/leaf.txt"), "leaf");
    // Where a backslash is an ordinary character in file names, a path joined with one would
    // create an oddly named file instead of a folder. The walk over the whole tree would find it.
    for (const auto& entry : fs::recursive_directory_iterator(temp.path())) {
        EXPECT_EQ(entry.path().string().find('\\'), std::string::npos) << entry.path();
    }

    VTools::CleanDirectory(dest);
    EXPECT_FALSE(fs::exists(dest));
    VTools::CleanDirectory(dest);  // already gone: nothing to do
}

}  // namespace
}  // namespace Lurix
