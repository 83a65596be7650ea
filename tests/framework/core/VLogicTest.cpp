/*
 * Drives small trees of VLogic children and VModule registries, then compares what ran with an
 * exact list. Probe children append their names to a Calls vector shared through Tree, so order,
 * skipped children and repeated runs all show in one comparison. The first tests change the driven
 * list from inside an update, when a pass is already walking it. The later ones use three typed
 * logics, Base, Derived and Other, to check lookup by type, replacement and removal. Being driven
 * and being registered are separate here: a module's logic runs only after AddToDirveList as well
 * as AddLogic.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/VModule.h"
#include "tests/support/LogCapture.h"

namespace Lurix {
namespace {

using Calls = std::vector<std::string>;

// A logic that records its passes and can run an action during its update.
class Probe : public VLogic {
  public:
    Probe(Calls* calls, std::string name) : calls_(calls), name_(std::move(name)) {}
    // The name is recorded before the action runs, so a probe that removes itself or destroys its
    // parent still appears in the list. The base call comes last and passes the update on to the
    // probe's own children.
    void DoUpdate() override {
        calls_->push_back(name_);
        if (onUpdate) onUpdate();
        VLogic::DoUpdate();
    }
    void DoLateUpdate() override {
        calls_->push_back(name_ + ".late");
        VLogic::DoLateUpdate();
    }
    void DoApplicationPause(bool) override { calls_->push_back(name_ + ".pause"); }
    std::function<void()> onUpdate;

  private:
    Calls* calls_;
    std::string name_;
};

// Probes keep a raw pointer to calls. Members are destroyed in reverse order, so parent lets go of
// its children before calls goes away.
struct Tree {
    Calls calls;
    std::shared_ptr<VLogic> parent = std::make_shared<VLogic>();
    std::shared_ptr<Probe> Add(const std::string& name) {
        auto p = std::make_shared<Probe>(&calls, name);
        parent->AddToDirveList(p);
        return p;
    }
};

// In the first pass a runs and takes itself and c out, b adds late, and d still runs, giving a, b,
// d. Removal therefore acts at once on children not yet reached, while an addition waits for the
// next pass. The second pass gives b, d, new, with the newcomer last.
TEST(VLogic, ChildrenRemovedDuringAPassSkipTheRestOfIt) {
    Tree t;
    auto a = t.Add("a");
    auto b = t.Add("b");
    auto c = t.Add("c");
    auto d = t.Add("d");
    // a removes itself and a later sibling; c adds a new child.
    a->onUpdate = [&] { t.parent->RemoveFromDirveList({a, c}, false, false); };
    auto late = std::make_shared<Probe>(&t.calls, "new");
    b->onUpdate = [&] { t.parent->AddToDirveList(late); };
    t.parent->DoUpdate();
    EXPECT_EQ(t.calls, (Calls{"a", "b", "d"}));
    t.calls.clear();
    a->onUpdate = nullptr;
    b->onUpdate = nullptr;
    t.parent->DoUpdate();
    EXPECT_EQ(t.calls, (Calls{"b", "d", "new"}));
}

TEST(VLogic, AChildAddedAndRemovedWithinOnePassNeverRuns) {
    Tree t;
    auto a = t.Add("a");
    auto ghost = std::make_shared<Probe>(&t.calls, "ghost");
    // The addition is still waiting for the next pass when the removal arrives, so the removal has
    // to cancel it. Otherwise ghost would show up in the second update.
    a->onUpdate = [&] {
        t.parent->AddToDirveList(ghost);
        t.parent->RemoveFromDirveList({ghost}, false, false);
    };
    t.parent->DoUpdate();
    t.parent->DoUpdate();
    EXPECT_EQ(t.calls, (Calls{"a", "a"}));
}

TEST(VLogic, DestroyedChildStaysDrivenButStopsRunning) {
    Tree t;
    auto a = t.Add("a");
    auto b = t.Add("b");
    a->DoDestroy();
    t.parent->DoLateUpdate();
    t.parent->DoUpdate();
    EXPECT_EQ(t.calls, (Calls{"b.late", "b"}));
    // DoDestroy on a child does not unlink it from its parent: both entries remain and the pass
    // skips the destroyed one.
    EXPECT_EQ(t.parent->dirveList().size(), 2u);
    EXPECT_FALSE(t.parent->AddToDirveList(a));  // destroyed: refused
    EXPECT_FALSE(t.parent->AddToDirveList(b));  // already driven
}

// The pass holds no reference of its own to each logic it drives: the snapshot does, and keeps
// what it lets go meanwhile until the pass ends.
TEST(VLogic, ALogicThatDestroysItsParentLivesToTheEndOfItsCall) {
    Tree t;
    auto a = t.Add("a");
    auto b = t.Add("b");
    // Weak pointers watch the lifetimes without extending them, as a shared pointer in the test
    // would hide an early release.
    const std::weak_ptr<Probe> weakA = a;
    const std::weak_ptr<Probe> weakB = b;
    bool aliveAfterDestroy = false;
    a->onUpdate = [&t, &weakA, &aliveAfterDestroy] {
        t.parent->DoDestroy();
        aliveAfterDestroy = !weakA.expired();
    };
    // From here the parent's list holds the only lasting references, so DoDestroy inside a's own
    // update drops the last one outside the running pass.
    a.reset();
    b.reset();
    t.parent->DoUpdate();
    EXPECT_TRUE(aliveAfterDestroy);
    EXPECT_EQ(t.calls, (Calls{"a"})) << "the rest of the pass is gone with the parent";
    EXPECT_TRUE(weakA.expired());
    EXPECT_TRUE(weakB.expired());
}

TEST(VLogic, RemoveFromDirveListVariants) {
    testing_support::LogCapture log;
    Tree t;
    auto a = t.Add("a");
    auto b = t.Add("b");
    auto stranger = std::make_shared<Probe>(&t.calls, "x");
    // An empty list without the except flag names nothing to remove, so the call returns false.
    EXPECT_FALSE(t.parent->RemoveFromDirveList({}));
    // except: every driven logic but a; the stranger only warns.
    EXPECT_TRUE(t.parent->RemoveFromDirveList({a, stranger}, true));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "不在驱动列表的对象无法移除！"), 1);
    EXPECT_TRUE(b->isDestroyed());
    EXPECT_FALSE(a->isDestroyed());
    // With the except flag an empty list spares nobody, so a, the last driven logic, is removed
    // and destroyed too.
    EXPECT_TRUE(t.parent->RemoveFromDirveList({}, true));
    EXPECT_TRUE(a->isDestroyed());
    EXPECT_TRUE(t.parent->dirveList().empty());
}

TEST(VLogic, DestroyCascadesOnceAndLogsASecondTime) {
    testing_support::LogCapture log;
    Tree t;
    auto a = t.Add("a");
    t.parent->DoDestroy();
    EXPECT_TRUE(a->isDestroyed());
    EXPECT_TRUE(t.parent->dirveList().empty());
    t.parent->DoDestroy();
    // The second DoDestroy logs one error and does not cascade again.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "对象已经被释放过了！"), 1);
}

// --- module registries ---

class Base : public VLogic {
    ENGINE_TYPE(Base, VLogic)
};
class Derived : public Base {
    ENGINE_TYPE(Derived, Base)
};
class Other : public VLogic {
    ENGINE_TYPE(Other, VLogic)
};
ENGINE_TYPE_DEFINE(Base, "Lurix.Test.Base")
ENGINE_TYPE_DEFINE(Derived, "Lurix.Test.Derived")
ENGINE_TYPE_DEFINE(Other, "Lurix.Test.Other")

TEST(VModule, GetLogicPrefersTheExactTypeThenTheFirstSubtype) {
    VModule m;
    auto other = std::make_shared<Other>();
    auto derived = std::make_shared<Derived>();
    auto base = std::make_shared<Base>();
    m.AddLogic(other);
    m.AddLogic(derived);
    // No exact Base is registered yet, so the search falls back to derived; other is skipped
    // because it is not a Base.
    EXPECT_EQ(m.GetLogic<Base>(), derived);
    m.AddLogic(base, false);
    EXPECT_EQ(m.GetLogic<Base>(), base);
    EXPECT_EQ(m.GetLogic<Derived>(), derived);
    // No logic is registered as plain VLogic, so every entry is a subtype and the earliest
    // registered one, other, wins.
    EXPECT_EQ(m.GetLogic<VLogic>(), other);
    EXPECT_FALSE(m.AddLogic(base, false));
    EXPECT_EQ(m.allLogicList().size(), 3u);
}

TEST(VModule, ReplaceParentDestroysTheBaseTypesLogics) {
    VModule m;
    auto b1 = std::make_shared<Base>();
    auto b2 = std::make_shared<Base>();
    m.AddLogic(b1);
    m.AddLogic(b2);
    // Only b1 is driven, so the replacement below must clear the driven list as well as the
    // registry.
    m.AddToDirveList(b1);
    auto d = std::make_shared<Derived>();
    // With true, adding a Derived removes and destroys each registered Base, and the Base type
    // itself leaves logicTypeList.
    EXPECT_TRUE(m.AddLogic(d, true));
    EXPECT_TRUE(b1->isDestroyed());
    EXPECT_TRUE(b2->isDestroyed());
    EXPECT_EQ(m.logicTypeList(), (std::vector<const engine::TypeInfo*>{&Derived::StaticType()}));
    EXPECT_EQ(m.allLogicList(), (VModule::LogicList{d}));
    EXPECT_TRUE(m.dirveList().empty());
}

TEST(VModule, RemoveOneLogicKeepsTheRegistryConsistent) {
    VModule m;
    auto a = std::make_shared<Base>();
    auto b = std::make_shared<Base>();
    m.AddLogic(a);
    m.AddLogic(b);
    m.AddToDirveList(a);
    // Passing false unregisters a and stops driving it but leaves it alive; the default used for b
    // below destroys the logic.
    m.RemoveOneLogic(a, false);
    EXPECT_FALSE(a->isDestroyed());
    EXPECT_TRUE(m.dirveList().empty());
    EXPECT_EQ(m.GetLogic<Base>(), b);
    m.RemoveOneLogic(b);
    EXPECT_TRUE(b->isDestroyed());
    // When the last logic of a type goes, its type entry goes too, so no empty list is left behind
    // under Base.
    EXPECT_TRUE(m.logicTypeList().empty());
    EXPECT_TRUE(m.type2LogicListDict().empty());
    m.RemoveOneLogic(b);  // not registered: nothing
}

TEST(VModule, PauseAndQuitReachNoChildUnlessForwarded) {
    Calls calls;
    VModule m;
    auto p = std::make_shared<Probe>(&calls, "p");
    m.AddLogic(p);
    m.AddToDirveList(p);
    // The module drives p, yet pause and quit stop at the module. Only DoDestroy cascades by
    // itself.
    m.DoApplicationPause(true);
    m.DoApplicationQuit();
    EXPECT_TRUE(calls.empty());
    m.DoDestroy();
    EXPECT_TRUE(p->isDestroyed());
}

}  // namespace
}  // namespace Lurix
