// Tests of scene object trees: sibling order, parenting, layers, lookup, components, messages, handles.
#include <gtest/gtest.h>

#include "engine/object/Objects.h"
#include "engine/scene/Scenes.h"
#include "tests/engine/object/Probe.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/LogCapture.h"

namespace objecttest {
namespace {

using engine::Handle;
using engine::Object;
using engine::SceneObject;
using Strings = std::vector<std::string>;

// Runs its tests in the world that EngineWorldTest sets up. Probe's journal outlives a single
// test, so it is cleared before each one, and only after the base set-up, so that entries from
// there cannot slip in.
class Hierarchy : public testing_support::EngineWorldTest {
  protected:
    void SetUp() override {
        EngineWorldTest::SetUp();
        Probe::Journal().clear();
    }
    // Lists the names by child index, so the result is the sibling order itself and a moved child
    // shows up as a changed list.
    static Strings ChildNames(const SceneObject* o) {
        Strings out;
        for (int32_t i = 0; i < o->childCount(); ++i) out.push_back(o->GetChild(i)->name());
        return out;
    }
};

TEST_F(Hierarchy, SiblingOrderAndChildAccess) {
    SceneObject* p = SceneObject::Create("p");
    // New children go to the end, so index 2 is "c" in the order a, b, c, d.
    for (const char* n : {"a", "b", "c", "d"}) SceneObject::Create(n, p);
    SceneObject* c = p->GetChild(2);
    EXPECT_EQ(c->siblingIndex(), 2);
    c->SetAsFirstSibling();
    EXPECT_EQ(ChildNames(p), (Strings{"c", "a", "b", "d"}));
    c->SetAsLastSibling();
    EXPECT_EQ(ChildNames(p), (Strings{"a", "b", "d", "c"}));
    // The index is the place in the finished list: from a, b, d, c the child moves to 1, which
    // gives a, c, b, d.
    c->SetSiblingIndex(1);
    EXPECT_EQ(ChildNames(p), (Strings{"a", "c", "b", "d"}));
    // An index past the end is clamped to the last place, here 3 of four children, while GetChild
    // answers null for one past either end.
    c->SetSiblingIndex(99);
    EXPECT_EQ(c->siblingIndex(), 3);
    EXPECT_EQ(p->GetChild(4), nullptr);
    EXPECT_EQ(p->GetChild(-1), nullptr);
    // The transforms form the same tree as the objects, in the same order.
    EXPECT_EQ(c->transform()->parent(), p->transform());
    EXPECT_EQ(p->transform()->GetChild(3), c->transform());
    EXPECT_EQ(c->root(), p);

    // Roots of a scene have a sibling order too.
    SceneObject* q = SceneObject::Create("q");
    // "q" was created after "p" and so stood behind it; the move puts it at root 0.
    q->SetAsFirstSibling();
    EXPECT_EQ(engine::ActiveScene()->GetRoot(0), q);
}

TEST_F(Hierarchy, SetParentRefusesLoopsAndNullMakesARoot) {
    testing_support::LogCapture log;
    SceneObject* a = SceneObject::Create("a");
    SceneObject* b = SceneObject::Create("b", a);
    SceneObject* c = SceneObject::Create("c", b);
    // "c" is two levels below "a", so this would close a loop; the next line tries the shortest
    // loop, an object under itself. Both are refused with one error each, and "a" stays a root.
    EXPECT_FALSE(a->SetParent(c));
    EXPECT_FALSE(a->SetParent(a));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "below itself"), 2);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_TRUE(c->IsChildOf(a));
    // IsChildOf counts the object itself, so a test for strict descent has to rule that out
    // separately.
    EXPECT_TRUE(c->IsChildOf(c));

    // "c" moves along below "b". The scene then has the two roots "a" and "b", and "c" still
    // belongs to it.
    EXPECT_TRUE(b->SetParent(nullptr));
    EXPECT_EQ(b->parent(), nullptr);
    EXPECT_EQ(a->childCount(), 0);
    EXPECT_EQ(engine::ActiveScene()->rootCount(), 2);
    EXPECT_EQ(c->scene(), engine::ActiveScene());
}

TEST_F(Hierarchy, LayersTagsAndRenaming) {
    SceneObject* p = SceneObject::Create("p");
    SceneObject* hidden = SceneObject::Create("hidden", p);
    // Deactivated before "deep" is added, so the recursive layer change has to pass through an
    // inactive object to reach its child.
    hidden->SetActive(false);
    SceneObject* deep = SceneObject::Create("deep", hidden);
    p->SetLayerRecursively(5);
    EXPECT_EQ(hidden->layer(), 5);
    EXPECT_EQ(deep->layer(), 5);
    testing_support::LogCapture log;
    // 32 is out of range: the call logs an error and leaves the layer at 5 instead of clamping it.
    p->setLayer(32);
    EXPECT_EQ(p->layer(), 5);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "layer"));

    EXPECT_TRUE(p->CompareTag("Untagged"));
    p->setTag("Player");
    EXPECT_TRUE(p->CompareTag("Player"));
    p->setHideFlags(engine::HideFlags::HideInTree | engine::HideFlags::NotSaved);
    EXPECT_TRUE(engine::HasFlag(p->hideFlags(), engine::HideFlags::NotSaved));
    EXPECT_FALSE(engine::HasFlag(p->hideFlags(), engine::HideFlags::NotEditable));

    auto* probe = p->AddComponent<Probe>();
    // A component has no name of its own. Setting one renames its object, and lookup follows at
    // once: the old name "p" finds nothing.
    probe->setName("renamed");
    EXPECT_EQ(p->name(), "renamed");
    EXPECT_EQ(SceneObject::Find("renamed"), p);
    EXPECT_EQ(SceneObject::Find("p"), nullptr);
}

TEST_F(Hierarchy, FindByNameAndByPath) {
    SceneObject* ui = SceneObject::Create("ui");
    SceneObject* panel = SceneObject::Create("panel", ui);
    SceneObject* button = SceneObject::Create("button", panel);
    SceneObject* closed = SceneObject::Create("closed", ui);
    SceneObject* inside = SceneObject::Create("inside", closed);
    closed->SetActive(false);
    SceneObject* other = SceneObject::Create("other");
    // A second "button" under another root, so that a bare name is ambiguous and a path is needed
    // to pick this one.
    SceneObject* secondButton = SceneObject::Create("button", other);

    EXPECT_EQ(SceneObject::Find("button"), button) << "parents first, in scene order";
    // Without a leading slash the path may begin at any depth: "panel" is a child of "ui", not a
    // root.
    EXPECT_EQ(SceneObject::Find("panel/button"), button);
    EXPECT_EQ(SceneObject::Find("/ui/panel/button"), button);
    EXPECT_EQ(SceneObject::Find("/panel/button"), nullptr) << "a leading slash starts at a root";
    EXPECT_EQ(SceneObject::Find("other/button"), secondButton);
    EXPECT_EQ(SceneObject::Find("inside"), nullptr) << "inactive objects are not found by name";
    EXPECT_EQ(SceneObject::Find("missing"), nullptr);

    // This lookup starts below the given transform and sees inactive objects, unlike
    // SceneObject::Find, which did not find "inside" above.
    EXPECT_EQ(ui->transform()->Find("closed/inside"), inside->transform())
        << "path lookup sees inactive ones";
    EXPECT_EQ(ui->transform()->Find("panel/nothing"), nullptr);
    EXPECT_EQ(ui->FindChild("panel"), panel);
}

TEST_F(Hierarchy, ComponentLookupOnSelfParentsAndChildren) {
    SceneObject* root = SceneObject::Create("root");
    SceneObject* mid = SceneObject::Create("mid", root);
    SceneObject* leaf = SceneObject::Create("leaf", mid);
    SceneObject* off = SceneObject::Create("off", root);
    auto* top = root->AddComponent<Probe>();
    auto* low = leaf->AddComponent<Probe>();
    auto* hidden = off->AddComponent<Probe>();
    off->SetActive(false);
    auto* second = leaf->AddComponent<Probe>();
    // A disabled component on an active object, as opposed to "hidden", which is enabled on an
    // inactive object; the searches below treat the two differently.
    second->setEnabled(false);

    // The search begins with the object itself, and of the two probes on "leaf" the one added
    // first wins.
    EXPECT_EQ(leaf->GetComponentInParent<Probe>(), low);
    EXPECT_EQ(mid->GetComponentInParent<Probe>(), top);
    // "off" has a probe of its own, but being inactive it is passed over and the search goes on to
    // "root". With true, its own probe is found.
    EXPECT_EQ(off->GetComponentInParent<Probe>(), top) << "inactive objects are skipped";
    EXPECT_EQ(off->GetComponentInParent<Probe>(true), hidden);
    EXPECT_EQ(mid->GetComponentInChildren<Probe>(), low);
    EXPECT_EQ(root->GetComponentsInChildren<Probe>(), (std::vector<Probe*>{top, low, second}))
        << "disabled components count, inactive objects do not";
    // The order is that of the tree, a parent before its children and siblings in turn, so
    // "hidden" under "off" comes after all of "mid".
    EXPECT_EQ(root->GetComponentsInChildren<Probe>(true), (std::vector<Probe*>{top, low, second, hidden}));
    EXPECT_EQ(leaf->GetComponents<Probe>(), (std::vector<Probe*>{low, second}));
    EXPECT_EQ(low->GetComponent<engine::Transform>(), leaf->transform());
    // A lookup by a base type accepts derived ones. Every component matches here, so the answer is
    // the first one, the transform.
    EXPECT_EQ(leaf->GetComponent(engine::TypeOf<engine::Component>()), leaf->transform());
    EXPECT_EQ(leaf->GetComponent(engine::TypeOf<Probe>()), low);
}

TEST_F(Hierarchy, AddComponentByTypeName) {
    testing_support::LogCapture log;
    SceneObject* o = SceneObject::Create("o");
    const engine::TypeInfo* type = engine::TypeInfo::Find("Test.Probe");
    ASSERT_NE(type, nullptr);
    engine::Component* made = o->AddComponent(*type);
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->IsA<Probe>());
    EXPECT_EQ(Probe::Journal(), (Strings{"o:Created", "o:Enabled"}));
    // Neither type is a component, so each call returns null and logs one error, which makes the
    // count of 2 below.
    EXPECT_EQ(o->AddComponent(engine::TypeOf<engine::SceneObject>()), nullptr);
    EXPECT_EQ(o->AddComponent(engine::TypeOf<engine::Object>()), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "AddComponent"), 2);
    // A second transform is the first one.
    EXPECT_EQ(o->AddComponent<engine::Transform>(), o->transform());
}

TEST_F(Hierarchy, MessagesReachNamedHandlersOnTheObject) {
    testing_support::LogCapture log;
    SceneObject* bridge = SceneObject::Create("Bridge");
    auto* a = bridge->AddComponent<Probe>();
    auto* b = bridge->AddComponent<Probe>();
    Strings got;
    a->AddMessageHandler("OnResult", [&](const std::string& arg) { got.push_back("a " + arg); });
    b->AddMessageHandler("OnResult", [&](const std::string& arg) { got.push_back("b " + arg); });
    b->AddMessageHandler("OnOther", [&](const std::string&) { got.push_back("other"); });

    // The object is found by name, and each component with a handler of that name gets the
    // argument, in the order the components were added. The result is true because someone
    // received it; "OnOther" must not fire.
    EXPECT_TRUE(SceneObject::SendMessageTo("Bridge", "OnResult", "1|ok"));
    EXPECT_EQ(got, (Strings{"a 1|ok", "b 1|ok"}));
    // Without any handler the result is false and a warning is logged.
    EXPECT_FALSE(bridge->SendMessage("OnMissing"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "OnMissing has no receiver"));
    EXPECT_FALSE(SceneObject::SendMessageTo("Nobody", "OnResult"));
    EXPECT_TRUE(b->HasMessageHandler("OnOther"));
}

TEST_F(Hierarchy, HandlesReadNullOnceTheObjectIsDestroyed) {
    SceneObject* o = SceneObject::Create("o");
    auto* probe = o->AddComponent<Probe>();
    Handle<SceneObject> a = o;
    Handle<SceneObject> b = o;
    // A handle to a derived type converts to one of its base and still refers to the same
    // component.
    Handle<engine::Component> base = Handle<Probe>(probe);
    Handle<SceneObject> empty;
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a == o);
    EXPECT_FALSE(a == empty);
    EXPECT_EQ(base.get(), probe);
    EXPECT_EQ(a->name(), "o");
    EXPECT_EQ(Handle<SceneObject>(std::static_pointer_cast<SceneObject>(o->shared_from_this())), a);

    // From here on the raw pointers "o" and "probe" are not used again; the handles are what may
    // still be asked. The component's handle turns null too, since it goes with its object.
    Object::DestroyImmediate(o);
    EXPECT_FALSE(a);
    EXPECT_EQ(a, nullptr);
    EXPECT_EQ(a, empty) << "a destroyed object equals null";
    EXPECT_FALSE(base);
}

}  // namespace
}  // namespace objecttest
