// Tests of copying object trees: names, fields, inner references, templates and placement.
#include <gtest/gtest.h>

#include "engine/object/Objects.h"
#include "engine/scene/Scenes.h"
#include "tests/engine/object/Probe.h"
#include "tests/support/EngineWorld.h"

namespace objecttest {
namespace {

using engine::Object;
using engine::SceneObject;
using engine::Vector3;
using Strings = std::vector<std::string>;

// Uses the same journal of hook calls as the other object tests, cleared after the base set-up so
// that a test compares only the entries it causes itself.
class Instantiate : public testing_support::EngineWorldTest {
  protected:
    void SetUp() override {
        EngineWorldTest::SetUp();
        Probe::Journal().clear();
    }
};

TEST_F(Instantiate, CopiesTheTreeWithItsComponentsAndPointsInnerReferencesAtTheCopy) {
    SceneObject* outside = SceneObject::Create("outside");
    SceneObject* card = SceneObject::Create("card");
    card->setLayer(3);
    card->setTag("Card");
    card->transform()->setLocalPosition({1, 2, 3});
    SceneObject* face = SceneObject::Create("face", card);
    SceneObject* back = SceneObject::Create("back", card);
    back->SetActive(false);
    auto* probe = card->AddComponent<Probe>();
    probe->value = 7;
    // One reference points inside the copied tree and the one set below on faceProbe points
    // outside it, since copying must treat them differently.
    probe->target = face;
    // Disabled on purpose: the flag has to be copied, and the copy must then show Created without
    // Enabled.
    probe->setEnabled(false);
    auto* faceProbe = face->AddComponent<Probe>();
    faceProbe->target = outside;
    // Drops the entries made while building the original, so that the journal holds those of the
    // copy alone.
    Probe::Journal().clear();

    SceneObject* copy = Object::Instantiate(card);
    ASSERT_NE(copy, nullptr);
    // Only the top of the tree gets "(Clone)"; the children keep their names, so paths below the
    // top still work in the copy.
    EXPECT_EQ(copy->name(), "card(Clone)");
    ASSERT_EQ(copy->childCount(), 2);
    EXPECT_EQ(copy->GetChild(0)->name(), "face");
    EXPECT_EQ(copy->GetChild(1)->name(), "back");
    EXPECT_FALSE(copy->GetChild(1)->activeSelf());
    EXPECT_EQ(copy->layer(), 3);
    EXPECT_EQ(copy->tag(), "Card");
    EXPECT_EQ(copy->transform()->localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(copy->scene(), engine::ActiveScene());

    auto* copied = copy->GetComponent<Probe>();
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, probe);
    EXPECT_EQ(copied->value, 7);
    EXPECT_FALSE(copied->enabled());
    EXPECT_EQ(copied->target.get(), copy->GetChild(0)) << "a reference inside the tree follows the copy";
    EXPECT_EQ(copy->GetChild(0)->GetComponent<Probe>()->target.get(), outside) << "one outside stays";
    // Hooks run once the whole copy exists: the disabled component is only created.
    EXPECT_EQ(Probe::Journal(), (Strings{"card(Clone):Created", "face:Created", "face:Enabled"}));
    EXPECT_EQ(probe->target.get(), face) << "the original is untouched";

    // Given a component, Instantiate copies the whole object that holds it and returns the
    // matching component of the copy. "face" is the top of this copy and so gets the suffix.
    Probe* viaComponent = Object::Instantiate(faceProbe);
    ASSERT_NE(viaComponent, nullptr);
    EXPECT_EQ(viaComponent->sceneObject()->name(), "face(Clone)");
    EXPECT_NE(viaComponent, faceProbe);
}

TEST_F(Instantiate, ATemplateInADetachedSceneDoesNotRunUntilCopiedIntoAnOpenOne) {
    auto templates = engine::Scene::CreateDetached("templates");
    SceneObject* prefab = SceneObject::CreateIn(templates.get(), "Panel", engine::TransformKind::Rect);
    SceneObject::Create("Button", prefab);
    // Button's probe is added before Panel's, yet the copies report Panel first: hooks follow the
    // tree from the top, not the order of adding.
    prefab->GetChild(0)->AddComponent<Probe>();
    prefab->AddComponent<Probe>()->label = "panel";
    EXPECT_TRUE(Probe::Journal().empty());
    // Nothing was deactivated here; being in a detached scene is enough to make an object count as
    // inactive.
    EXPECT_FALSE(prefab->activeInHierarchy());
    EXPECT_EQ(SceneObject::Find("Panel"), nullptr);

    // The copy goes to the open scene and runs its hooks within this call. They are logged as
    // "panel" because the label is copied with the other fields.
    SceneObject* a = Object::Instantiate(prefab);
    SceneObject* b = Object::Instantiate(prefab);
    EXPECT_EQ(Probe::Journal(),
              (Strings{"panel:Created", "panel:Enabled", "Button:Created", "Button:Enabled", "panel:Created",
                       "panel:Enabled", "Button:Created", "Button:Enabled"}));
    EXPECT_NE(a->rectTransform(), nullptr);
    // Both copies have this path; the one made first comes first in scene order and is found.
    EXPECT_EQ(SceneObject::Find("Panel(Clone)/Button"), a->GetChild(0));
    EXPECT_NE(a, b);

    // An inactive template makes inactive copies; activating one creates its components.
    prefab->SetActive(false);
    Probe::Journal().clear();
    SceneObject* sleeping = Object::Instantiate(prefab);
    // The copy takes over the inactive state, so not even Created has run until SetActive below.
    EXPECT_TRUE(Probe::Journal().empty());
    sleeping->SetActive(true);
    EXPECT_EQ(Probe::Entries("Created"), (Strings{"panel:Created", "Button:Created"}));
    // Destroys the detached scene with the template in it.
    templates.reset();
    EXPECT_FALSE(sleeping->isDestroyed()) << "copies do not depend on their template";
}

TEST_F(Instantiate, UnderAParentKeepsLocalValuesOrWorldValues) {
    SceneObject* original = SceneObject::Create("o");
    original->transform()->setPosition({5, 0, 0});
    original->transform()->setLocalScale({2, 2, 2});
    SceneObject* parent = SceneObject::Create("parent");
    parent->transform()->setPosition({0, 10, 0});
    parent->transform()->setLocalScale({2, 2, 2});

    // The local position (5, 0, 0) is kept and then goes through the parent: 5 * 2 + 0 = 10 and 0
    // * 2 + 10 = 10, which gives (10, 10, 0) in the world.
    SceneObject* local = Object::Instantiate(original, parent);
    EXPECT_EQ(local->parent(), parent);
    EXPECT_TRUE(engine::Approximately(local->transform()->localPosition(), {5, 0, 0}));
    EXPECT_TRUE(engine::Approximately(local->transform()->position(), {10, 10, 0}));

    // With true the world values are kept and the local ones are worked out from them: a world
    // scale of 2 below a parent of scale 2 leaves 1, and the position becomes (2.5, -5, 0)
    // locally.
    SceneObject* world = Object::Instantiate(original, parent, true);
    EXPECT_TRUE(engine::Approximately(world->transform()->position(), {5, 0, 0}));
    EXPECT_TRUE(engine::Approximately(world->transform()->lossyScale(), {2, 2, 2}));
    EXPECT_TRUE(engine::Approximately(world->transform()->localScale(), {1, 1, 1}));
}

}  // namespace
}  // namespace objecttest
