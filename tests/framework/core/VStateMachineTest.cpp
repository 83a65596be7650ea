/*
 * Runs a state machine inside a booted entry and checks when its results become visible, frame by
 * frame. Enter and Leave change the state at once and return whether they succeeded, but argument
 * callbacks and enter or leave events arrive in later frames. The fixture writes both kinds into
 * one calls list, so their relative order is checked too. Tests therefore clear the list, make a
 * request, run a counted number of frames and compare. The state switches finishWith, merge and
 * stubborn choose how the running state answers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/V.h"
#include "framework/core/VStateMachine.h"
#include "tests/framework/core/EntryFixture.h"
#include "tests/support/LogCapture.h"

namespace Lurix {
namespace {

using Calls = std::vector<std::string>;

class Stroll : public VState {
    ENGINE_TYPE(Stroll, VState)
    using VState::VState;
    void DoUpdate() override {
        // The phase check lets the switch act only while the state is running, so a finished phase
        // is not set again on later updates.
        if (finishWith != EStatePhase::Doing && phase() == EStatePhase::Doing) SetPhase(finishWith);
        VState::DoUpdate();
    }
    bool DoMerge(const std::shared_ptr<VStateArgs>&) override { return merge; }
    // A stubborn state returns false before the base DoLeave runs, so nothing of the leave has
    // happened when the change is refused.
    bool DoLeave(const std::shared_ptr<VState>& next) override { return !stubborn && VState::DoLeave(next); }
    EStatePhase finishWith = EStatePhase::Doing;
    bool merge = false;
    bool stubborn = false;
};
class Sprint : public Stroll {
    ENGINE_TYPE(Sprint, Stroll)
    using Stroll::Stroll;
};
class Idle : public VState {
    ENGINE_TYPE(Idle, VState)
    using VState::VState;
};
ENGINE_TYPE_DEFINE(Stroll, "Lurix.Test.Stroll")
ENGINE_TYPE_DEFINE(Sprint, "Lurix.Test.Sprint")
ENGINE_TYPE_DEFINE(Idle, "Lurix.Test.Idle")

class TestMachine : public VStateMachine {
    ENGINE_TYPE(TestMachine, VStateMachine)
    int idleCalls = 0;

  protected:
    // Counts the machine's updates that find no trunk state, which shows in which frame the state
    // was really gone.
    void WhileThunkStateIsNull() override { ++idleCalls; }
};
ENGINE_TYPE_DEFINE(TestMachine, "Lurix.Test.TestMachine")

// A machine registered as a module of a booted entry, so that it and the scheduler sprint each frame.
class StateMachineTest : public EntryTest {
  protected:
    void SetUp() override {
        EntryTest::SetUp();
        // Boot comes first because the machine is added to the running entry. That also puts it
        // behind the scheduler in update order, on which the frame counts in the tests depend.
        Boot();
        machine = std::make_shared<TestMachine>();
        entry->AddModule(machine);
        sprint = std::make_shared<Sprint>(machine.get());
        idle = std::make_shared<Idle>(machine.get());
        machine->RegistState(sprint);
        machine->RegistState(idle);
        machine->onEnterState +=
            [this](const engine::TypeInfo* t) { calls.push_back("enter " + t->fullName()); };
        machine->onLeaveState +=
            [this](const engine::TypeInfo* t) { calls.push_back("leave " + t->fullName()); };
    }
    // The callback receives true when the state completed and false when it was left, refused or
    // unknown, recorded as "name ok" or "name fail".
    std::shared_ptr<VStateArgs> Args(const std::string& name) {
        return std::make_shared<VStateArgs>(
            [this, name](bool ok) { calls.push_back(name + (ok ? " ok" : " fail")); });
    }
    std::shared_ptr<TestMachine> machine;
    std::shared_ptr<Sprint> sprint;
    std::shared_ptr<Idle> idle;
    Calls calls;
};

// This machine is registered after the scheduler, so a completion it schedules arrives in the
// next frame, before that frame's announcements.
TEST_F(StateMachineTest, CompletionIsDeferredAndAnnouncedAfterTheLeave) {
    EXPECT_TRUE(machine->Enter<Sprint>(Args("sprint")));
    EXPECT_TRUE(calls.empty());  // nothing inside the request
    RunFrames(1);
    EXPECT_EQ(calls, (Calls{"enter Lurix.Test.Sprint"}));
    sprint->finishWith = EStatePhase::Complete;
    RunFrames(1);  // the state completes during its own update
    calls.clear();
    // The state completed one frame ago. In this frame the machine drops it and schedules the
    // callback, but the scheduler has already had its turn, so the list is still empty.
    RunFrames(1);  // the machine leaves it and has no trunk state
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(machine->trunkState(), nullptr);
    EXPECT_EQ(machine->idleCalls, 1);
    RunFrames(1);
    EXPECT_EQ(calls, (Calls{"sprint ok", "leave Lurix.Test.Sprint"}));
}

TEST_F(StateMachineTest, ReenteringWithoutAMergeLeavesAndEntersAgain) {
    machine->Enter<Sprint>(Args("first"));
    RunFrames(1);
    calls.clear();
    // This request is made between frames, so the scheduler sees it at the start of the next one
    // and all three entries arrive within a single frame.
    machine->Enter<Sprint>(Args("second"));
    RunFrames(1);
    EXPECT_EQ(calls, (Calls{"first fail", "leave Lurix.Test.Sprint", "enter Lurix.Test.Sprint"}));

    calls.clear();
    // When DoMerge returns true the running state takes the request in: no leave, no new enter and
    // no callback for either set of arguments, while Enter still returns true.
    sprint->merge = true;
    EXPECT_TRUE(machine->Enter<Sprint>(Args("merged")));
    RunFrames(2);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(sprint->phase(), EStatePhase::Doing);
}

TEST_F(StateMachineTest, LeaveByBaseTypeAnnouncesTheTypeAskedFor) {
    machine->Enter<Sprint>(Args("sprint"));
    RunFrames(1);
    calls.clear();
    // Stroll itself is not registered; the request matches the running Sprint through its base
    // type. The second call finds no trunk state and returns false.
    EXPECT_TRUE(machine->Leave<Stroll>());
    EXPECT_FALSE(machine->Leave<Stroll>());
    RunFrames(1);
    EXPECT_EQ(calls, (Calls{"sprint fail", "leave Lurix.Test.Stroll"}));
}

TEST_F(StateMachineTest, AStateThatRefusesToLeaveBlocksTheChange) {
    machine->Enter<Sprint>(Args("sprint"));
    sprint->stubborn = true;
    EXPECT_FALSE(machine->Enter<Idle>(Args("idle")));
    RunFrames(1);
    EXPECT_EQ(machine->trunkState(), sprint);
    EXPECT_NE(std::find(calls.begin(), calls.end(), "idle fail"), calls.end());
    // Lets the state be left again before the fixture tears the machine down.
    sprint->stubborn = false;
}

TEST_F(StateMachineTest, UnregisteredStatesWarnAndFailLater) {
    testing_support::LogCapture log;
    // A type that was never registered warns with or without arguments, but only the second call
    // has a callback to fail, and that one is deferred like the others.
    EXPECT_FALSE(machine->Enter(TestMachine::StaticType(), nullptr));
    EXPECT_FALSE(machine->Enter(TestMachine::StaticType(), Args("unknown")));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "进入一个未注册的状态!"), 2);
    EXPECT_TRUE(calls.empty());
    RunFrames(1);
    EXPECT_EQ(calls, (Calls{"unknown fail"}));
}

TEST_F(StateMachineTest, IsInStateLooksForTheRegisteredTypeOrItsFirstSubtype) {
    machine->Enter<Sprint>();
    EXPECT_TRUE(machine->isInState<Sprint>());
    EXPECT_TRUE(machine->isInState<Stroll>());
    EXPECT_FALSE(machine->isInState<Idle>());
    EXPECT_FALSE(machine->isInState<TestMachine>());
}

TEST_F(StateMachineTest, DestroyLeavesTheTrunkAndForgetsListeners) {
    machine->Enter<Sprint>(Args("sprint"));
    RunFrames(1);
    calls.clear();
    // The trunk state is left with a failure, but the listeners are dropped before the next
    // announcements, so "sprint fail" arrives without a leave event.
    machine->DoDestroy();
    EXPECT_TRUE(sprint->isDestroyed());
    EXPECT_EQ(sprint->machine(), nullptr);
    EXPECT_TRUE(machine->onEnterState.empty());
    RunFrames(1);
    EXPECT_EQ(calls, (Calls{"sprint fail"}));
}

}  // namespace
}  // namespace Lurix
