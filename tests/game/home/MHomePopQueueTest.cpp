// The home pop-up queue: priorities, the duplicate rule, one start per wake-up.
#include "game/home/MHomePopQueue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Lurix {
namespace {

// The queue is static and outlives each test, so it is cleared on both sides. Clearing afterwards
// also matters for lifetime: the entries made here capture the fixture's address and must not
// remain once it is gone.
class MHomePopQueueTest : public testing::Test {
  protected:
    void SetUp() override { MHomePopQueue::Clear(); }
    void TearDown() override { MHomePopQueue::Clear(); }

    // An entry that notes its index when it starts.
    CachePanel Entry(int32_t index) {
        return CachePanel(index, [this, index] { started.push_back(index); });
    }

    std::vector<int32_t> started;
};

// One step of a script: add (index, multi) and expect the result, wake the queue, drain once, or
// restart the game; then the indices started so far.
struct Step {
    // The kind has no default, so each step names it. The other fields are read for Add alone,
    // where added is the result expected from the call.
    enum Kind { Add, Wake, Drain, Restart } kind;
    int32_t index = 0;
    bool multi = false;
    bool added = true;
};

struct QueueCase {
    std::string name;
    std::vector<Step> steps;
    std::vector<int32_t> started;
    // Counts the entries still listed at the end, including a started one that no later wake-up
    // has removed.
    size_t left;
};

TEST_F(MHomePopQueueTest, ScriptedCases) {
    using S = Step;
    // In the first case 8, 3 and 99 are sorted to 3, 8, 99. A wake-up and a drain start 3 and put
    // the queue to sleep, so the next drain does nothing. After the next wake-up one drain removes
    // 3 and stays awake, and another starts 8. In the restart case the one entry left proves the
    // sleep: had the queue stayed awake, 4 would have started a drain earlier and been removed by
    // the last.
    const std::vector<QueueCase> cases = {
        {"index order, one start per wake-up",
         {{S::Add, 8},
          {S::Add, 3},
          {S::Add, 99},
          {S::Wake},
          {S::Drain},
          {S::Drain},
          {S::Wake},
          {S::Drain},
          {S::Drain},
          {S::Wake},
          {S::Drain},
          {S::Drain},
          {S::Wake},
          {S::Drain}},
         {3, 8, 99},
         0},
        {"a non-multi duplicate is refused",
         {{S::Add, 3}, {S::Add, 3, false, false}, {S::Wake}, {S::Drain}},
         {3},
         1},
        {"multi entries stack",
         {{S::Add, 10, true},
          {S::Add, 10, true},
          {S::Wake},
          {S::Drain},
          {S::Drain},
          {S::Wake},
          {S::Drain},
          {S::Drain}},
         {10, 10},
         1},
        {"a started head still refuses its index",
         {{S::Add, 99},
          {S::Wake},
          {S::Drain},
          {S::Add, 99, false, false},
          {S::Wake},
          {S::Drain},
          {S::Add, 99},
          {S::Drain}},
         {99, 99},
         1},
        {"asleep, entries wait", {{S::Add, 2}, {S::Drain}, {S::Drain}}, {}, 1},
        {"a lone started head goes and the queue stays awake",
         {{S::Add, 5}, {S::Wake}, {S::Drain}, {S::Wake}, {S::Drain}, {S::Add, 7}, {S::Drain}},
         {5, 7},
         1},
        {"a restart forgets pending entries and sleeps",
         {{S::Add, 1, true}, {S::Wake}, {S::Restart}, {S::Add, 4}, {S::Drain}, {S::Wake}, {S::Drain}},
         {4},
         1},
    };
    for (const QueueCase& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs once for the whole table, so each case has to reset the queue and the list of
        // started indices itself.
        MHomePopQueue::Clear();
        started.clear();
        for (const Step& step : c.steps) {
            switch (step.kind) {
                case S::Add:
                    EXPECT_EQ(MHomePopQueue::Add(Entry(step.index), step.multi, false), step.added)
                        << step.index;
                    break;
                case S::Wake:
                    MHomePopQueue::awake = true;
                    break;
                case S::Drain:
                    MHomePopQueue::Drain();
                    break;
                case S::Restart:
                    MHomePopQueue::Clear();
                    break;
            }
        }
        EXPECT_EQ(started, c.started);
        EXPECT_EQ(MHomePopQueue::entries().size(), c.left);
    }
}

TEST_F(MHomePopQueueTest, ReplaceRemovesEveryEntryOfTheIndex) {
    MHomePopQueue::Add(Entry(4), true, false);
    MHomePopQueue::Add(Entry(4), true, false);
    MHomePopQueue::Add(Entry(9), false, false);
    // Replacing removes both old entries of index 4 before the duplicate rule applies, so even a
    // non-multi entry is accepted. Three entries become two, and the 9 is untouched.
    EXPECT_TRUE(MHomePopQueue::Add(Entry(4), false, true));
    ASSERT_EQ(MHomePopQueue::entries().size(), 2u);
    EXPECT_EQ(MHomePopQueue::entries()[0].index, 4);
    EXPECT_EQ(MHomePopQueue::entries()[1].index, 9);
}

TEST_F(MHomePopQueueTest, AnActionThatAddsOrWakesDuringItsStartIsSafe) {
    // The started entry queues another and wakes the queue at once, as a screen may.
    MHomePopQueue::Add(CachePanel(2,
                                  [this] {
                                      started.push_back(2);
                                      MHomePopQueue::Add(Entry(1), true, false);
                                      // This wake-up has to survive the end of the running drain,
                                      // since the next drain relies on it to start entry 1.
                                      MHomePopQueue::awake = true;
                                  }),
                       false, false);
    MHomePopQueue::awake = true;
    MHomePopQueue::Drain();
    // The new entry sorts first; the started one is not started again and goes on its turn.
    MHomePopQueue::Drain();
    // Entry 1 did not wake the queue, so this drain finds it asleep and removes nothing: both
    // entries are still listed.
    MHomePopQueue::Drain();
    EXPECT_EQ(started, (std::vector<int32_t>{2, 1}));
    ASSERT_EQ(MHomePopQueue::entries().size(), 2u);
    // Entry 1 now stands before entry 2, which moved back a place while its own action ran. The
    // started mark must still be on it.
    EXPECT_TRUE(MHomePopQueue::entries()[0].isInvoke);
    EXPECT_TRUE(MHomePopQueue::entries()[1].isInvoke);
}

TEST_F(MHomePopQueueTest, AnEmptyActionIsMarkedAndTheQueueWaits) {
    MHomePopQueue::Add(CachePanel(3, nullptr), false, false);
    MHomePopQueue::Add(Entry(4), false, false);
    MHomePopQueue::awake = true;
    MHomePopQueue::Drain();
    // The first drain used up the wake-up on entry 3 although it had nothing to run. The queue is
    // asleep again, so this one neither removes 3 nor starts 4.
    MHomePopQueue::Drain();
    EXPECT_TRUE(started.empty());
    EXPECT_TRUE(MHomePopQueue::entries().front().isInvoke);
}

}  // namespace
}  // namespace Lurix
