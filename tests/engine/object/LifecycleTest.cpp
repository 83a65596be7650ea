// Tests of component lifecycle order: add, activate, enable, frames, destroy, and hooks that change things.
#include <gtest/gtest.h>

#include "engine/object/Objects.h"
#include "tests/engine/object/Probe.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/LogCapture.h"

namespace objecttest {
namespace {

using engine::Handle;
using engine::Object;
using engine::SceneObject;
using Strings = std::vector<std::string>;

// Checks lifecycle order by comparing the journal, in which a probe writes "label:Hook" for each
// hook, with the exact list expected. The label is the object's name unless a test sets another.
class Lifecycle : public testing_support::EngineWorldTest {
  protected:
    void SetUp() override {
        EngineWorldTest::SetUp();
        Probe::Journal().clear();
    }
    // Returns the entries and leaves the journal empty, so a check covers just what happened since
    // the last call. A call with its result unused serves to drop the entries of the set-up.
    static Strings Take() { return std::exchange(Probe::Journal(), {}); }
};

TEST_F(Lifecycle, AddingToAnActiveObjectRunsCreatedAndEnabledAtOnceAndStartedBeforeTheFirstFrame) {
    SceneObject* o = SceneObject::Create("a");
    o->AddComponent<Probe>();
    EXPECT_EQ(Take(), (Strings{"a:Created", "a:Enabled"}));
    // Started waits for the first frame and runs right before that frame's Frame hook.
    RunFrames(1);
    EXPECT_EQ(Take(), (Strings{"a:Started", "a:Frame", "a:LateFrame"}));
    // 2/60 s reaches the first 0.02 s fixed step.
    RunFrames(1);
    EXPECT_EQ(Take(), (Strings{"a:Frame", "a:FixedStep", "a:LateFrame"}));
    world().setGuiPassEnabled(true);
    // The third frame ends at 3/60 = 0.05 s, past the second fixed step at 0.04 s, so there is one
    // FixedStep again. GuiPass appears only because the line above turned it on.
    RunFrames(1);
    EXPECT_EQ(Take(), (Strings{"a:Frame", "a:FixedStep", "a:LateFrame", "a:GuiPass"}));
}

TEST_F(Lifecycle, ActivityAndTheEnabledFlagDriveEnableAndDisable) {
    // A fixed step of 10 s is never reached in these few frames, which keeps FixedStep out of the
    // expected lists.
    engine::Time::setFixedDeltaTime(10);
    SceneObject* parent = SceneObject::Create("p");
    SceneObject* child = SceneObject::Create("c", parent);
    parent->SetActive(false);
    auto* probe = child->AddComponent<Probe>();
    EXPECT_TRUE(Take().empty()) << "nothing runs on an inactive object";
    // The child's own flag stays true; it is inactive only through its parent, which is why
    // activating the parent is enough below.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());

    parent->SetActive(true);
    EXPECT_EQ(Take(), (Strings{"c:Created", "c:Enabled"}));
    parent->SetActive(false);
    EXPECT_EQ(Take(), (Strings{"c:Disabled"}));
    RunFrames(2);
    EXPECT_TRUE(Take().empty());

    parent->SetActive(true);
    probe->setEnabled(false);
    // Setting the same value again must not run Disabled a second time.
    probe->setEnabled(false);
    EXPECT_EQ(Take(), (Strings{"c:Enabled", "c:Disabled"})) << "Created runs only once";
    RunFrames(1);
    EXPECT_TRUE(Take().empty()) << "a disabled component neither starts nor runs";
    // The earlier frame passed while the probe was disabled, so Started is still due and comes
    // with the first frame after this.
    probe->setEnabled(true);
    RunFrames(1);
    EXPECT_EQ(Take(), (Strings{"c:Enabled", "c:Started", "c:Frame", "c:LateFrame"}));

    // A disabled component on an active object is still created.
    SceneObject* other = SceneObject::Create("d");
    other->SetActive(false);
    other->AddComponent<Probe>()->setEnabled(false);
    other->SetActive(true);
    EXPECT_EQ(Take(), (Strings{"d:Created"}));
}

TEST_F(Lifecycle, AComponentAddedDuringAFrameFirstRunsInTheNextFrame) {
    SceneObject* a = SceneObject::Create("a");
    auto* adder = a->AddComponent<Probe>();
    SceneObject* b = SceneObject::Create("b");
    adder->action = [&](std::string_view hook) {
        // The action runs in each frame, so the check for an existing probe keeps it from adding
        // another one every time.
        if (hook == "Frame" && b->GetComponent<Probe>() == nullptr) b->AddComponent<Probe>();
    };
    RunFrames(1);
    // Drops the frame in which b's probe was added; the test looks at the one after it.
    Take();
    RunFrames(1);
    // In its first full frame "b" gets Started before any Frame hook runs, then takes its turn
    // after "a" in each phase.
    EXPECT_EQ(Take(), (Strings{"b:Started", "a:Frame", "b:Frame", "a:FixedStep", "b:FixedStep", "a:LateFrame",
                               "b:LateFrame"}));
}

TEST_F(Lifecycle, PhasesRunInTheOrderComponentsBecameEnabled) {
    std::vector<Probe*> probes;
    for (const char* name : {"a", "b", "c"})
        probes.push_back(SceneObject::Create(name)->AddComponent<Probe>());
    // Enabling again moves a component to the end: a, b, c becomes b, c, a. Switching b's object
    // off and on below does the same to "b", which gives c, a, b.
    probes[0]->setEnabled(false);
    probes[0]->setEnabled(true);
    probes[1]->sceneObject()->SetActive(false);
    probes[1]->sceneObject()->SetActive(true);
    Take();
    RunFrames(1);
    EXPECT_EQ(Probe::Entries(":Frame"), (Strings{"c:Frame", "a:Frame", "b:Frame"}));
}

TEST_F(Lifecycle, DestroyWaitsForTheEndOfTheFrameAndDestroyImmediateDoesNot) {
    SceneObject* doomed = SceneObject::Create("doomed");
    doomed->AddComponent<Probe>();
    SceneObject* killer = SceneObject::Create("killer");
    Handle<SceneObject> handle = doomed;
    killer->AddComponent<Probe>()->action = [&](std::string_view hook) {
        // Called in the Frame phase, yet "doomed" still gets its LateFrame; only then do Disabled
        // and Destroyed run.
        if (hook == "Frame") Object::Destroy(handle.get());
    };
    RunFrames(1);
    const Strings journal = Take();
    // Compares the last four entries only, because Started and the Frame hooks come before them in
    // the same frame.
    EXPECT_EQ(Strings(journal.end() - 4, journal.end()),
              (Strings{"doomed:LateFrame", "killer:LateFrame", "doomed:Disabled", "doomed:Destroyed"}));
    EXPECT_EQ(handle, nullptr);
    EXPECT_EQ(SceneObject::Find("doomed"), nullptr);

    // Between frames Destroy waits for the end of the next frame.
    SceneObject* later = SceneObject::Create("later");
    Handle<SceneObject> laterHandle = later;
    Object::Destroy(later);
    EXPECT_TRUE(laterHandle);
    RunFrames(1);
    EXPECT_FALSE(laterHandle);

    SceneObject* now = SceneObject::Create("now");
    auto* probe = now->AddComponent<Probe>();
    Handle<Probe> probeHandle = probe;
    Take();
    Object::DestroyImmediate(now);
    EXPECT_EQ(Take(), (Strings{"now:Disabled", "now:Destroyed"}));
    EXPECT_FALSE(probeHandle);
    // The raw pointer may be read here only because no frame has ended since DestroyImmediate; a
    // RunFrames in between would make it dangle.
    EXPECT_TRUE(probe->isDestroyed()) << "the memory stays valid until the frame ends";
    EXPECT_EQ(probe->sceneObject(), nullptr);
}

TEST_F(Lifecycle, ChildrenGoWithTheirParentDisabledFirstThenDestroyed) {
    SceneObject* parent = SceneObject::Create("p");
    SceneObject* child = SceneObject::Create("c", parent);
    SceneObject* grandchild = SceneObject::Create("g", child);
    for (SceneObject* o : {parent, child, grandchild}) o->AddComponent<Probe>();
    // A second probe on the same object, labelled so that the two can be told apart in the
    // journal.
    child->AddComponent<Probe>()->label = "c2";
    Handle<SceneObject> g = grandchild;
    Take();
    Object::DestroyImmediate(parent);
    // Two passes over the tree, both from the parent down: the first disables every component, and
    // only then does the second destroy them. A Destroyed hook thus runs when nothing in the tree
    // is enabled any more.
    EXPECT_EQ(Take(), (Strings{"p:Disabled", "c:Disabled", "c2:Disabled", "g:Disabled", "p:Destroyed",
                               "c:Destroyed", "c2:Destroyed", "g:Destroyed"}));
    EXPECT_FALSE(g);
    EXPECT_EQ(world().enabledComponentCount(), 0u);
    // A component never created is destroyed without hooks.
    SceneObject* dormant = SceneObject::Create("dormant");
    dormant->SetActive(false);
    dormant->AddComponent<Probe>();
    Object::DestroyImmediate(dormant);
    EXPECT_TRUE(Take().empty());
}

TEST_F(Lifecycle, ASingleComponentCanGoButTheTransformCannot) {
    testing_support::LogCapture log;
    SceneObject* o = SceneObject::Create("o");
    auto* first = o->AddComponent<Probe>();
    first->label = "first";
    o->AddComponent<Probe>()->label = "second";
    Take();
    Object::Destroy(first);
    // Destroy only marks the component; until the frame ends it is still found on its object and
    // gets that frame's hooks.
    EXPECT_EQ(o->GetComponent<Probe>(), first);
    RunFrames(1);
    EXPECT_EQ(Probe::Entries("first"), (Strings{"first:Started", "first:Frame", "first:LateFrame",
                                                "first:Disabled", "first:Destroyed"}));
    EXPECT_EQ(o->GetComponent<Probe>()->label, "second");
    // What remains is the transform and the second probe, since the transform counts as a
    // component.
    EXPECT_EQ(o->componentCount(), 2);

    // Refused with an error, since an object keeps its transform for as long as it lives.
    Object::DestroyImmediate(o->transform());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "transform"));
    EXPECT_FALSE(o->transform()->isDestroyed());
}

TEST_F(Lifecycle, AComponentCanDestroyItsOwnObjectInsideItsHooks) {
    SceneObject* a = SceneObject::Create("a");
    SceneObject* b = SceneObject::Create("b");
    a->AddComponent<Probe>()->action = [a](std::string_view hook) {
        if (hook == "Frame") Object::DestroyImmediate(a);
    };
    a->AddComponent<Probe>()->label = "a2";
    b->AddComponent<Probe>();
    Take();
    RunFrames(2);
    // "a2" was due in the same Frame phase but has gone before its turn, so it has Started and no
    // Frame. The loop must go on to "b" although entries vanished while it ran.
    EXPECT_EQ(Take(), (Strings{"a:Started", "a2:Started", "b:Started", "a:Frame", "a:Disabled", "a2:Disabled",
                               "a:Destroyed", "a2:Destroyed", "b:Frame", "b:LateFrame", "b:Frame",
                               "b:FixedStep", "b:LateFrame"}));

    // Destroyed hooks that destroy more, and hooks that try to rebuild a dying object.
    SceneObject* c = SceneObject::Create("c");
    SceneObject* d = SceneObject::Create("d");
    d->AddComponent<Probe>();
    c->AddComponent<Probe>()->action = [c, d](std::string_view hook) {
        if (hook != "Destroyed") return;
        // This Destroy comes while the frame's destroy queue is being worked off, and "d" must
        // still go in the same frame: just one frame is run below.
        Object::Destroy(d);
        // A dying object takes neither a new component nor a new child; both calls give null.
        EXPECT_EQ(c->AddComponent<Probe>(), nullptr);
        EXPECT_FALSE(SceneObject::Create("orphan", c));
    };
    Take();
    testing_support::LogCapture log;
    Object::Destroy(c);
    RunFrames(1);
    EXPECT_EQ(Probe::Entries("Destroyed"), (Strings{"c:Destroyed", "d:Destroyed"}));
    EXPECT_EQ(SceneObject::Find("orphan"), nullptr);
}

TEST_F(Lifecycle, HooksMayDeactivateOrDestroyTheirObjectWhileItIsBeingSetUp) {
    // Probes get their action only after they are added, so these run from the object's own hooks.
    SceneObject* shy = SceneObject::Create("shy");
    shy->SetActive(false);
    shy->AddComponent<Probe>()->action = [shy](std::string_view hook) {
        // Switching the object off inside Created stops its activation there, so Enabled does not
        // follow.
        if (hook == "Created") shy->SetActive(false);
    };
    shy->SetActive(true);
    EXPECT_EQ(Take(), (Strings{"shy:Created"}));
    // Created has already run and is not repeated, so the action stays quiet and this activation
    // gets as far as Enabled.
    shy->SetActive(true);
    EXPECT_EQ(Take(), (Strings{"shy:Enabled"}));

    SceneObject* brief = SceneObject::Create("brief");
    brief->SetActive(false);
    auto* probe = brief->AddComponent<Probe>();
    probe->action = [brief](std::string_view hook) {
        // Destroys the object in the middle of its own activation. Enabled has already run, so
        // Disabled comes before Destroyed as usual.
        if (hook == "Enabled") Object::DestroyImmediate(brief);
    };
    brief->SetActive(true);
    EXPECT_EQ(Take(), (Strings{"brief:Created", "brief:Enabled", "brief:Disabled", "brief:Destroyed"}));
    EXPECT_TRUE(probe->isDestroyed());
    RunFrames(1);
    // "brief" leaves nothing behind to run, and "shy" gets its first frame, with Started first.
    EXPECT_EQ(Take(), (Strings{"shy:Started", "shy:Frame", "shy:LateFrame"}));
}

TEST_F(Lifecycle, AnExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    testing_support::LogCapture log;
    SceneObject* a = SceneObject::Create("a");
    a->AddComponent<Probe>()->action = [](std::string_view hook) {
        // The probe writes its journal entry before it calls the action, so "a:Frame" is listed
        // although the hook throws.
        if (hook == "Frame") throw std::runtime_error("boom");
    };
    SceneObject::Create("b")->AddComponent<Probe>();
    Take();
    RunFrames(1);
    EXPECT_EQ(Probe::Entries(":Frame"), (Strings{"a:Frame", "b:Frame"}));
    // Exactly one entry is required, which also makes sure that the list is not empty when back()
    // is read below. The context names the object whose hook threw.
    ASSERT_EQ(log.Count(engine::LogLevel::Exception, "boom"), 1);
    EXPECT_EQ(log.entries().back().context, "a");
}

}  // namespace
}  // namespace objecttest
