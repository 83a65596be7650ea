/*
 * Runs the toolkit's pools, referee, boundary group, trigger zone and singleton base through small
 * scenes built in code. A test creates scene objects, sets public fields on their components,
 * drives them by direct calls and RunFrames, and reads the outcome from public state, captured log
 * lines or received messages. Settings must be in place before the call or activation that uses
 * them, and a log capture is opened before the step that is expected to log. The singleton test
 * needs no engine world and so uses no fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "framework/toolkit/BoxCollider.h"
#include "framework/toolkit/Group.h"
#include "framework/toolkit/Pool.h"
#include "framework/toolkit/PoolController.h"
#include "framework/toolkit/PooledItem.h"
#include "framework/toolkit/RefereeManager.h"
#include "framework/toolkit/XSingleton.h"
#include "framework/toolkit/Zone.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/LogCapture.h"

namespace Qel::Wyx {
namespace {

using Pooling::Pool;
using Pooling::PoolController;
using testing_support::LogCapture;

class ToolkitTest : public testing_support::EngineWorldTest {
  protected:
    engine::SceneObject* Template(const std::string& name) {
        auto* t = engine::SceneObject::Create(name);
        t->SetActive(false);
        return t;
    }
    // Only fills in the fields: the pool still has to be initialized, by a direct call or through
    // a controller above it. A null templ is allowed and gives a pool the controller has to
    // reject.
    Pool* MakePool(engine::SceneObject* parent, engine::SceneObject* templ, int size) {
        auto* object = engine::SceneObject::Create("pool", parent);
        auto* pool = object->AddComponent<Pool>();
        pool->templateObject = templ;
        pool->size = size;
        return pool;
    }
    static int ActiveCount(const Pool& pool) {
        int n = 0;
        // The && binds tighter than +=, so each entry adds 0 or 1, and an empty entry is never
        // dereferenced.
        for (const auto& o : pool.pooledObjects) n += o && o->activeSelf();
        return n;
    }
};

// Three takes from a pool of two. Without a limit the third grows the pool to 3; with limitSize 2
// it returns null, the size stays 2, and one error is logged unless suppressed.
TEST_F(ToolkitTest, PoolGrowsToItsLimitAndShrinksBackByOneAFrame) {
    struct Case {
        const char* name;
        bool limit;
        bool suppress;
        bool expectInstance;
        int expectedSize;
        int expectedErrors;
    };
    const Case cases[] = {
        {"no limit grows", false, false, true, 3, 0},
        {"at the limit", true, false, false, 2, 1},
        {"at the limit, quiet", true, true, false, 2, 0},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps the error of the second case out of the count for the
        // third.
        LogCapture log;
        Pool* pool = MakePool(nullptr, Template("Enemy"), 2);
        pool->limit = c.limit;
        pool->limitSize = 2;
        pool->suppressLimitErrors = c.suppress;
        // Must come after the fields are set; it also renames the object from "pool" to "pool-"
        // plus the template's name.
        pool->Initialize();
        EXPECT_EQ(pool->sceneObject()->name(), "pool-Enemy") << c.name;
        ASSERT_NE(pool->GetNext(true), nullptr) << c.name;
        ASSERT_NE(pool->GetNext(true), nullptr) << c.name;
        engine::SceneObject* third = pool->GetNext(true);
        EXPECT_EQ(third != nullptr, c.expectInstance) << c.name;
        EXPECT_EQ(pool->size, c.expectedSize) << c.name;
        EXPECT_EQ(
            log.Count(engine::LogLevel::Error, "POOL: Unable to increase pool size.  All instances used"),
            c.expectedErrors)
            << c.name;
    }
}

// The pool starts at 2 and the third take makes it 3, so exactly one copy is surplus. Having c
// idle is not enough to shrink; once a is idle too, a is the one removed.
TEST_F(ToolkitTest, ShrinkingRemovesAnIdleCopyAmongAllButTheLast) {
    Pool* pool = MakePool(nullptr, Template("Enemy"), 2);
    pool->Initialize();
    auto* a = pool->GetNext(true);
    pool->GetNext(true);
    auto* c = pool->GetNext(true);
    ASSERT_EQ(pool->size, 3);
    pool->Destroy(c);  // the last one is idle, but it is never the one removed
    RunFrames(1);
    EXPECT_EQ(pool->size, 3);
    pool->Destroy(a);
    RunFrames(1);
    EXPECT_EQ(pool->size, 2);
    EXPECT_EQ(pool->pooledObjects.size(), 2u);
    // c is still idle here, so these frames show that the initial size is a floor. The one active
    // copy left is the second, which was never given back.
    RunFrames(3);
    EXPECT_EQ(pool->size, 2);  // back at its initial size
    EXPECT_EQ(ActiveCount(*pool), 1);
}

TEST_F(ToolkitTest, ControllerFindsPoolsByTemplateNameAndDestroysByFullName) {
    LogCapture log;
    auto* root = engine::SceneObject::Create("controller");
    // Kept inactive while the pools are added, so that both are already children when the
    // controller wakes up on activation.
    root->SetActive(false);
    MakePool(root, Template("Enemy"), 1);
    MakePool(root, nullptr, 1);  // no template: dropped
    auto* controller = root->AddComponent<PoolController>();
    root->SetActive(true);
    ASSERT_EQ(PoolController::Instance(), controller);
    ASSERT_EQ(controller->pools.size(), 1u);

    auto* enemy = controller->GetNext("Enemy", true);
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->GetComponent<Pooling::PooledItem>()->sourcePool, "pool-Enemy");
    // GetNext puts "pool-" in front of what it is given, so a full pool name gets the prefix twice
    // and is not found.
    EXPECT_EQ(controller->GetNext("pool-Enemy", true), nullptr);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "POOL: Pool doesn't exist. [poolName: 'pool-pool-Enemy']"));

    controller->Destroy(enemy);
    EXPECT_FALSE(enemy->activeSelf());
    // This object did not come from a pool and has no PooledItem to name its source, so the
    // controller reports it.
    controller->Destroy(engine::SceneObject::Create("stranger"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "POOL: PoolItem doesn't exist on stranger"));

    auto* again = controller->GetNext("Enemy", true);
    // The delay runs in world time. The two checks hold for a frame step between about 0.0125 and
    // 0.025 seconds: 20 frames stay below the half second and 40 reach it.
    controller->Destroy(again, 0.5f);
    RunFrames(20);
    EXPECT_TRUE(again->activeSelf());
    RunFrames(20);
    EXPECT_FALSE(again->activeSelf());

    // Unlike GetNext, DestroyPool adds no prefix, so the template name misses and the full name
    // matches. The pool keeps its place in the list afterwards, only its copies are gone.
    controller->DestroyPool("Enemy");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[poolName: 'Enemy']"));
    controller->DestroyPool("pool-Enemy");
    EXPECT_TRUE(controller->pools.front()->pooledObjects.empty());

    // A second controller does not take over while the first is active; deactivating the first
    // then clears the instance.
    auto* second = engine::SceneObject::Create("second")->AddComponent<PoolController>();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "There can only be one PoolController"));
    EXPECT_EQ(PoolController::Instance(), controller);
    root->SetActive(false);
    EXPECT_EQ(PoolController::Instance(), nullptr);
    (void)second;
}

// Has no behaviour of its own: it is the element type for the referee test and, in the zone test,
// the component that message handlers are attached to.
class Tagged : public engine::Component {
    ENGINE_TYPE(Tagged, engine::Component)

  public:
    Tagged() = default;
};
ENGINE_TYPE_DEFINE(Tagged, "Qel.Wyx.Test.Tagged")

class TaggedManager : public Referee::RefereeManager<Tagged> {
    ENGINE_TYPE(TaggedManager, Referee::RefereeManager<Tagged>)

  public:
    TaggedManager() = default;
};
ENGINE_TYPE_DEFINE(TaggedManager, "Qel.Wyx.Test.TaggedManager")

TEST_F(ToolkitTest, RefereeFindsByTagAndNameExactlyOrIgnoringCase) {
    auto* manager = engine::SceneObject::Create("referee")->AddComponent<TaggedManager>();
    ASSERT_EQ(Referee::RefereeManager<Tagged>::Instance(), manager);
    std::vector<Tagged*> t;
    for (const char* name : {"Hero", "hero", "Villain"}) {
        auto* o = engine::SceneObject::Create(name);
        // Hero and hero share a tag and differ only in case, so both kinds of search have
        // something to tell apart.
        o->setTag(std::string(name) == "Villain" ? "Enemy" : "Player");
        t.push_back(o->AddComponent<Tagged>());
        manager->Add(t.back());
    }
    manager->Add(t[0]);  // duplicates are kept
    struct Case {
        bool byTag;
        const char* key;
        bool ignoreCase;
        std::vector<Tagged*> expected;
    };
    // Results come in the order of adding, so t[0] stands on both sides of t[1] whenever case is
    // ignored. An exact search for "player" misses the tag "Player".
    const Case cases[] = {
        {true, "player", false, {}},
        {true, "player", true, {t[0], t[1], t[0]}},
        {true, "Enemy", false, {t[2]}},
        {false, "HERO", false, {}},
        {false, "HERO", true, {t[0], t[1], t[0]}},
        {false, "hero", false, {t[1]}},
    };
    for (const Case& c : cases) {
        const auto all = c.byTag ? manager->FindAllByTag(c.key, c.ignoreCase)
                                 : manager->FindAllByName(c.key, c.ignoreCase);
        EXPECT_EQ(all, c.expected) << c.key << c.ignoreCase;
        Tagged* first =
            c.byTag ? manager->FindByTag(c.key, c.ignoreCase) : manager->FindByName(c.key, c.ignoreCase);
        // The single search must agree with the list search: its first entry, or null when the
        // list is empty.
        EXPECT_EQ(first, c.expected.empty() ? nullptr : c.expected.front()) << c.key;
    }
    // Removes one entry, not every entry for the object, so the duplicate is still found once.
    manager->Remove(t[0]);
    EXPECT_EQ(manager->FindAllByName("Hero", false), (std::vector<Tagged*>{t[0]}));
}

TEST_F(ToolkitTest, AClosedGroupConnectsIntoALoopAndGetsOneWallASegment) {
    auto* object = engine::SceneObject::Create("fence");
    auto* group = object->AddComponent<Boundaries::Group>();
    EXPECT_FLOAT_EQ(group->height, 20);
    group->isClosed = true;
    group->depth = 2;
    group->depthAnchor = Boundaries::DepthAnchorTypes::Left;
    // The ends are deliberately wrong. Connect replaces each with the start of the next segment
    // and, because the group is closed, the last with the start of the first.
    group->segments = {
        {"a", {0, 0, 0}, {9, 0, 9}}, {"b", {10, 0, 0}, {1, 1, 1}}, {"c", {10, 3, 10}, {5, 5, 5}}};
    group->Connect();
    EXPECT_EQ(group->segments[0].end, (engine::Vector3{10, 0, 0}));
    EXPECT_EQ(group->segments[1].end, (engine::Vector3{10, 3, 10}));
    EXPECT_EQ(group->segments[2].end, (engine::Vector3{0, 0, 0}));
    // Moves the whole loop, so segment c now runs from (11, 3, 10) to (1, 0, 0).
    group->Translate({1, 0, 0});
    EXPECT_EQ(group->segments[0].start, (engine::Vector3{1, 0, 0}));

    // Makes a child object for a segment, named after the group's object and the segment.
    group->Generate();
    auto* wall = object->FindChild("fence-c");
    ASSERT_NE(wall, nullptr);
    auto* collider = wall->GetComponent<BoxCollider>();
    // Measured with both ends at the lower height: from (11, 0, 10) to (1, 0, 0).
    EXPECT_NEAR(collider->size.x, std::sqrt(200.0f), 1e-4);
    EXPECT_FLOAT_EQ(collider->size.y, 20);
    // The centre is half the height of 20 up, and half the depth of 2 to one side because of the
    // Left anchor.
    EXPECT_EQ(collider->center, (engine::Vector3{0, 10, 1}));
    // The midpoint is (6, 1.5, 5): the wall is placed at the mean height even though its length
    // ignores the height difference.
    const engine::Vector3 mid = group->segments[2].Midpoint();
    EXPECT_NEAR(wall->transform()->position().x, mid.x, 1e-4);
    EXPECT_NEAR(wall->transform()->position().y, mid.y, 1e-4);
    // The mean of the segment midpoints (6, 0, 0), (11, 1.5, 5) and (6, 1.5, 5), not of the
    // corners.
    EXPECT_EQ(group->Centroid(),
              (group->segments[0].Midpoint() + group->segments[1].Midpoint() + mid) / 3.0f);
}

TEST_F(ToolkitTest, ZonesSendEnterAndExitToTheirReceiver) {
    std::vector<std::string> heard;
    auto* receiver = engine::SceneObject::Create("receiver");
    auto* ear = receiver->AddComponent<Tagged>();
    ear->AddMessageHandler("Entered", [&heard](const std::string& who) { heard.push_back("in " + who); });
    ear->AddMessageHandler("Left", [&heard](const std::string& who) { heard.push_back("out " + who); });

    auto* zoneObject = engine::SceneObject::Create("zone");
    auto* box = zoneObject->AddComponent<BoxCollider>();
    box->isTrigger = true;
    // With the zone at the origin, the box reaches from -1 to 1 on each axis; the walker's reaches
    // 0.5 either side of its position.
    box->size = {2, 2, 2};
    auto* zone = zoneObject->AddComponent<Zones::Zone>();
    zone->triggerType = Zones::TriggerType::SendMessage;
    zone->messageReceiver = receiver;
    zone->MessageEnterHandler = "Entered";
    zone->MessageExitHandler = "Left";

    auto* walker = engine::SceneObject::Create("walker");
    walker->AddComponent<BoxCollider>()->size = {1, 1, 1};
    walker->transform()->setPosition({5, 0, 0});
    RunFrames(1);
    EXPECT_TRUE(heard.empty());
    walker->transform()->setPosition({1, 0, 0});  // faces at 0.5 and 1: overlapping
    // Two frames of overlap must still give a single enter message.
    RunFrames(2);
    walker->transform()->setPosition({1.5f, 0, 0});  // touching faces only
    RunFrames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"in walker", "out walker"}));

    LogCapture log;
    // In Local mode the receiver hears nothing, so walking in again leaves the two earlier
    // messages as they were.
    zone->triggerType = Zones::TriggerType::Local;
    walker->transform()->setPosition({0, 0, 0});
    RunFrames(1);
    EXPECT_EQ(heard.size(), 2u);
    zone->triggerType = Zones::TriggerType::SendMessage;
    // The walker is still inside, so its next move causes an exit with nobody to send it to, which
    // must be logged as an error.
    zone->messageReceiver = nullptr;
    walker->transform()->setPosition({9, 0, 0});
    RunFrames(1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "zone"));
}

class Lonely : public XSingleton<Lonely> {
    // The constructor is private, so the base needs friendship to build the one instance; made
    // counts how often that happens.
    friend class XSingleton<Lonely>;
    Lonely() { ++made; }

  public:
    static inline int made = 0;
};

TEST(XSingleton, MadeOnceOnFirstRead) {
    // Holds only if nothing in the process has read the instance before, so other tests must leave
    // Lonely alone.
    EXPECT_FALSE(XSingleton<Lonely>::isActive);
    Lonely& a = Lonely::Instance();
    Lonely& b = Lonely::Instance();
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(Lonely::made, 1);
    EXPECT_TRUE(XSingleton<Lonely>::isActive);
}

}  // namespace
}  // namespace Qel::Wyx
