// The 3D pieces: sprites through a perspective camera in drawing order, billboards, the body that
// slides along static boxes, and the follow rig with its eased field of view.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/object/Objects.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Screen.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/world3d/Billboard.h"
#include "engine/world3d/FollowCamera.h"
#include "engine/world3d/KinematicBody.h"
#include "engine/world3d/StaticBox.h"
#include "engine/world3d/WorldSprites.h"
#include "tests/support/EngineWorld.h"

namespace {

using namespace engine;

// Every test starts with one camera at {0, 10, -10}, pitched 45 degrees down so that it looks at
// the origin. A point on the floor at x = 0 gains about 0.71 of view depth for each unit of z:
// 12.7 at z = -2, 14.1 at z = 0 and 19.8 at z = 8. The drawing orders expected below follow from
// these depths, so moving the camera here can change which sprites count as near or far.
class World3dTest : public testing_support::EngineWorldTest {
  protected:
    void SetUp() override {
        // The base set-up comes first, since the camera is created in the world it prepares. The
        // memo tests run this method again for each of their cases.
        EngineWorldTest::SetUp();
        Screen::SetSize(1080, 1920);
        eye = SceneObject::Create("Camera")->AddComponent<Camera>();
        eye->setFieldOfView(30);
        eye->transform()->setPosition({0, 10, -10});
        eye->transform()->setLocalEulerAngles({45, 0, 0});
    }

    // The position is set while the object has no parent. Tests that then call SetParent(...,
    // false) count on the same numbers serving as its local position. Each sprite gets a picture
    // object of its own, so giving one renderer another picture leaves the others as they were.
    SpriteRenderer* Sprite(const char* name, Vector3 at, int32_t order = 0, bool billboard = false) {
        SceneObject* o = SceneObject::Create(name);
        o->transform()->setPosition(at);
        auto* r = o->AddComponent<SpriteRenderer>();
        auto picture = std::make_shared<UiSprite>();
        picture->rect = Rect(0, 0, 100, 100);
        r->setSprite(picture);
        r->setSortingOrder(order);
        if (billboard) o->AddComponent<Billboard>();
        return r;
    }

    // Passes no memo, so each call projects from scratch; the memo tests use the result as their
    // reference.
    std::vector<WorldQuad> Collect() {
        std::vector<WorldQuad> quads;
        CollectWorldSprites(*eye, quads);
        return quads;
    }

    Camera* eye = nullptr;
};

TEST_F(World3dTest, SpritesDrawByOrderThenFarthestFirst) {
    const SpriteRenderer* nearOne = Sprite("near", {0, 0, 0}, 0, true);
    const SpriteRenderer* farOne = Sprite("far", {0, 0, 8}, 0, true);
    // Laid flat and, at a depth of 12.7, the closest of the three sprites that get drawn. Its
    // order of -10 against 0 still puts it first, because order is compared before depth.
    SpriteRenderer* ground = Sprite("ground", {0, 0, -2}, -10);
    ground->transform()->setLocalEulerAngles({90, 0, 0});
    Sprite("behind", {0, 10, -20}, 0, true);  // behind the camera
    SpriteRenderer* hidden = Sprite("hidden", {0, 0, 4}, 0, true);
    // At z = 4 this sprite would be in view; only the cleared bit 3 of the culling mask keeps it
    // out. With the one behind the camera gone too, three of the five remain.
    hidden->sceneObject()->setLayer(3);
    eye->setCullingMask(~(1u << 3));

    const std::vector<WorldQuad> quads = Collect();
    ASSERT_EQ(quads.size(), 3u);
    // The ground is nearer than the far sprite yet lies under everything that stands on it.
    EXPECT_EQ(quads[0].renderer, ground);
    EXPECT_EQ(quads[1].renderer, farOne);
    EXPECT_EQ(quads[2].renderer, nearOne);
    EXPECT_GT(quads[1].depth, quads[2].depth);
}

TEST_F(World3dTest, ABillboardFacesTheCameraAndStandsOnItsFoot) {
    SpriteRenderer* board = Sprite("board", {0, 0, 0}, 0, true);
    // Turned away: a billboard ignores its rotation.
    board->transform()->setLocalEulerAngles({0, 70, 0});
    const std::vector<WorldQuad> quads = Collect();
    ASSERT_EQ(quads.size(), 1u);
    const WorldQuad& q = quads[0];
    // Corners 0 and 1 are the bottom edge, 2 and 3 the top one, and screen y grows upwards. Level
    // edges show that the 70 degree turn had no effect: in perspective a board turned that way has
    // one side farther off, so its edges would slope.
    EXPECT_NEAR(q.corners[0].y, q.corners[1].y, 0.01f);
    EXPECT_NEAR(q.corners[2].y, q.corners[3].y, 0.01f);
    EXPECT_GT(q.corners[3].y, q.corners[0].y);
    // Its foot is the object's own position on the screen.
    const Vector3 foot = eye->WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR((q.corners[0].x + q.corners[1].x) / 2, foot.x, 0.5f);
    EXPECT_NEAR(q.corners[0].y, foot.y, 0.5f);
}

TEST_F(World3dTest, APickFindsTheSpriteDrawnOnTopAtAPoint) {
    SpriteRenderer* ground = Sprite("ground", {0, 0, 0}, -10);
    ground->transform()->setLocalEulerAngles({90, 0, 0});
    // Scaled up so that the ground reaches the point {3, 0, 0}, which neither board covers.
    ground->transform()->setLocalScale({20, 20, 1});
    const SpriteRenderer* farOne = Sprite("far", {0.2f, 0, 2}, 0, true);
    const SpriteRenderer* nearOne = Sprite("near", {0, 0, 0}, 0, true);
    // Where both boards stand the nearer is on top; above the far one's reach only the far one;
    // beside them the ground; without it nothing.
    const Vector3 foot = eye->WorldToScreenPoint({0, 0.3f, 0});
    // The points are world positions sent through the camera, so no pixel numbers need changing
    // with the screen or the lens. This one lies over the ground as well, which loses by its order
    // of -10.
    EXPECT_EQ(PickWorldSprite(*eye, {foot.x, foot.y}), nearOne);
    const Vector3 top = eye->WorldToScreenPoint({0.2f, 0.9f, 2});
    EXPECT_EQ(PickWorldSprite(*eye, {top.x, top.y}), farOne);
    const Vector3 aside = eye->WorldToScreenPoint({3, 0, 0});
    EXPECT_EQ(PickWorldSprite(*eye, {aside.x, aside.y}), ground);
    ground->sceneObject()->SetActive(false);
    EXPECT_EQ(PickWorldSprite(*eye, {aside.x, aside.y}), nullptr);
}

// A memo kept across collections gives the quads a fresh collection gives after each kind of
// change, and projects again only the sprites a change reaches.
TEST_F(World3dTest, AMemoKeepsOnlyTheQuadsNothingChangedAndMatchesAFreshCollection) {
    struct Case {
        const char* what;
        std::function<void()> change;
        // Sprites projected afresh after the change; -1: all of them.
        int projected;
    };
    // The cases capture these variables by reference. The list is built while they are still null,
    // and each pass of the loop fills them before it calls change(), so a change reaches the
    // sprites of its own pass.
    SceneObject* holder = nullptr;
    SceneObject* other = nullptr;
    SpriteRenderer* bird = nullptr;
    SpriteRenderer* board = nullptr;
    SpriteRenderer* framed = nullptr;
    const std::vector<Case> cases = {
        {"nothing", [&] {}, 0},
        {"moved",
         [&] {
             bird->transform()->setLocalPosition({0.5f, 0, 1});
         },
         1},
        {"set where it already is",
         [&] {
             // The bird already has this local position, so the call alters nothing. The memo has
             // to go by the value, not by the setter having been called.
             bird->transform()->setLocalPosition({0, 0, 1});
         },
         0},
        {"turned",
         [&] {
             bird->transform()->setLocalEulerAngles({0, 30, 0});
         },
         1},
        {"scaled",
         [&] {
             bird->transform()->setLocalScale({2, 2, 2});
         },
         1},
        {"its parent moved",
         [&] {
             // Nothing is set on the bird itself: its local position stays {0, 0, 1} while its
             // place in the world goes from {0, 0, 1} to {1, 0, 3}.
             holder->transform()->setPosition({1, 0, 2});
         },
         1},
        {"its parent turned in the world",
         [&] {
             holder->transform()->setRotation(Quaternion::Euler({0, 20, 0}));
         },
         1},
        {"reparented", [&] { bird->sceneObject()->SetParent(other, false); }, 1},
        {"recoloured", [&] { bird->setColor(Color(1, 0, 0, 1)); }, 0},
        {"retextured, same size",
         [&] {
             // A copy under a new pointer with the same rect. The corners come out the same, yet
             // one projection is expected, because a different picture object was set.
             auto picture = std::make_shared<UiSprite>(*bird->sprite());
             picture->textureName = "other";
             bird->setSprite(picture);
         },
         1},
        {"given a picture of another size",
         [&] {
             auto picture = std::make_shared<UiSprite>(*board->sprite());
             picture->rect = Rect(0, 0, 50, 200);
             board->setSprite(picture);
         },
         1},
        {"made a billboard", [&] { bird->sceneObject()->AddComponent<Billboard>(); }, 1},
        {"its billboard gone",
         [&] { Object::DestroyImmediate(board->sceneObject()->GetComponent<Billboard>()); }, 1},
        {"disabled", [&] { bird->setEnabled(false); }, 0},
        {"its object hidden", [&] { bird->sceneObject()->SetActive(false); }, 0},
        {"its parent hidden, moved and shown between two looks",
         [&] {
             // No collection runs while the holder is hidden, so the memo never sees the bird
             // missing. It has to notice the new position by itself.
             holder->SetActive(false);
             holder->transform()->setPosition({1, 0, 2});
             holder->SetActive(true);
         },
         1},
        {"destroyed and another made",
         [&] {
             // The new bird stands exactly where the old one stood, but it is another renderer, so
             // its quad must be projected and not taken over from the destroyed one.
             Object::DestroyImmediate(bird->sceneObject());
             bird = Sprite("new bird", {0, 0, 1});
         },
         1},
        {"a rectangle above it resized",
         [&] {
             // The two parent() steps lead from the sprite to the corner and on to the frame. The
             // count is 0 because the framed sprite is already covered by the 1 that the final
             // check adds.
             framed->sceneObject()->parent()->parent()->rectTransform()->setSizeDelta({2, 1});
         },
         0},
        {"camera moved",
         [&] {
             eye->transform()->setPosition({0, 11, -10});
         },
         -1},
        {"camera's lens", [&] { eye->setFieldOfView(35); }, -1},
        {"camera's far plane", [&] { eye->setFarClipPlane(12); }, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a new world, since the changes move, hide or destroy what the next one
        // uses. The first pass drops the world gtest has just set up; the last pass leaves its own
        // for gtest to tear down.
        TearDown();
        SetUp();
        holder = SceneObject::Create("holder");
        other = SceneObject::Create("other");
        other->transform()->setPosition({-2, 0, 3});
        bird = Sprite("bird", {0, 0, 1});
        bird->sceneObject()->SetParent(holder, false);
        board = Sprite("board", {1, 0, 4}, 0, true);
        SpriteRenderer* ground = Sprite("ground", {0, 0, 0}, -10);
        ground->transform()->setLocalEulerAngles({90, 0, 0});
        // A plain sprite held at the corner of a rectangle: the rectangle's size places it.
        SceneObject* frame = SceneObject::CreateUI("frame");
        frame->rectTransform()->setSizeDelta({1, 1});
        SceneObject* corner = SceneObject::CreateUI("corner", frame);
        // Both anchors at {1, 1} tie this object to the frame's far corner, so resizing the frame
        // moves the sprite without its own transform being set.
        corner->rectTransform()->setAnchorMin({1, 1});
        corner->rectTransform()->setAnchorMax({1, 1});
        framed = Sprite("framed", {0, 1, 2});
        framed->sceneObject()->SetParent(corner, false);
        WorldSpriteMemo memo;
        std::vector<WorldQuad> kept;
        // The memo is still empty, so this projects every sprite. projected() speaks for the
        // latest collection alone, so the full count is saved before the next one replaces it.
        CollectWorldSprites(*eye, kept, &memo);
        const int all = memo.projected();
        c.change();
        CollectWorldSprites(*eye, kept, &memo);
        const std::vector<WorldQuad> fresh = Collect();
        ASSERT_EQ(kept.size(), fresh.size());
        for (size_t i = 0; i < fresh.size(); ++i) {
            EXPECT_EQ(kept[i].renderer, fresh[i].renderer) << i;
            // Compared byte for byte, without a tolerance: a kept quad has to be identical to a
            // fresh one, and even 0 against -0 would fail.
            EXPECT_EQ(std::memcmp(kept[i].corners, fresh[i].corners, sizeof(fresh[i].corners)), 0) << i;
            EXPECT_EQ(std::memcmp(kept[i].world, fresh[i].world, sizeof(fresh[i].world)), 0) << i;
            EXPECT_EQ(kept[i].depth, fresh[i].depth) << i;
        }
        // The sprite under the rectangle is projected every time.
        EXPECT_EQ(memo.projected(), c.projected < 0 ? all : c.projected + 1);
    }
}

TEST_F(World3dTest, AMemoDrawsInAFreshCollectionsOrderWhenOnlyTheOrderOrTheListChanges) {
    // Nothing moves in these, so nothing is projected afresh: the order must still follow.
    struct Case {
        const char* what;
        std::function<void(SpriteRenderer* nearOne, SpriteRenderer* farOne)> change;
    };
    // All three sprites start at order 0 and draw as far, beside, near. Order -5 takes the near
    // one from last to first; order 5 takes the far one to the end, after the near one.
    const std::vector<Case> cases = {
        {"the near one raised in sorting order",
         [](SpriteRenderer* n, SpriteRenderer*) { n->setSortingOrder(-5); }},
        {"the far one raised above it", [](SpriteRenderer*, SpriteRenderer* f) { f->setSortingOrder(5); }},
        {"the near one enabled again after the far one",
         [](SpriteRenderer* n, SpriteRenderer*) {
             n->setEnabled(false);
             n->setEnabled(true);
         }},
        {"both enabled again, the far one first",
         [](SpriteRenderer* n, SpriteRenderer* f) {
             // The far sprite shares its depth with "beside", so the renderers' order alone
             // decides which of the two is drawn first, and switching both off and on may change
             // it.
             n->setEnabled(false);
             f->setEnabled(false);
             f->setEnabled(true);
             n->setEnabled(true);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        SpriteRenderer* nearOne = Sprite("near", {0, 0, 0});
        SpriteRenderer* farOne = Sprite("far", {0, 0, 8});
        // Two at one depth keep the renderers' order.
        Sprite("beside", {0, 0, 8});
        WorldSpriteMemo memo;
        std::vector<WorldQuad> kept;
        CollectWorldSprites(*eye, kept, &memo);
        // This second collection already works from kept quads, so the change meets a memo that
        // has been reused, not one just filled.
        CollectWorldSprites(*eye, kept, &memo);
        c.change(nearOne, farOne);
        CollectWorldSprites(*eye, kept, &memo);
        EXPECT_EQ(memo.projected(), 0);
        const std::vector<WorldQuad> fresh = Collect();
        ASSERT_EQ(kept.size(), fresh.size());
        for (size_t i = 0; i < fresh.size(); ++i) {
            EXPECT_EQ(kept[i].renderer, fresh[i].renderer) << i;
            EXPECT_EQ(std::memcmp(kept[i].corners, fresh[i].corners, sizeof(fresh[i].corners)), 0) << i;
        }
    }
}

TEST_F(World3dTest, ABodySlidesAlongAWallAndStopsAtItsFace) {
    auto* wall = SceneObject::Create("wall")->AddComponent<StaticBox>();
    wall->transform()->setPosition({2, 0, 0});
    // Centred at x = 2 and 1 wide, the wall spans x from 1.5 to 2.5. Along z it runs from -10 to
    // 10, so the body cannot get round its end.
    wall->size = {1, 4, 20};
    auto* body = SceneObject::Create("body")->AddComponent<KinematicBody>();
    body->size = {0.5f, 0.5f, 0.5f};

    // The whole step would end at x = 5, beyond the far face at 2.5, so a test for overlap at the
    // end position alone would miss the wall. Move returns the distance really covered, which
    // equals the position here because the body starts at the origin.
    const Vector3 moved = body->Move({5, 0, 1});
    // Stopped on the wall's near face (1.5) less half the body, and slid on along it.
    EXPECT_NEAR(body->transform()->position().x, 1.25f, 1e-4f);
    EXPECT_NEAR(body->transform()->position().z, 1, 1e-4f);
    EXPECT_NEAR(moved.x, 1.25f, 1e-4f);
    // Resting on the face, a push away is free and a push into it goes nowhere.
    EXPECT_NEAR(body->Move({0.5f, 0, 0}).x, 0, 1e-4f);
    EXPECT_NEAR(body->Move({-1, 0, 0}).x, -1, 1e-4f);
    // The body is back at x = 0.25. With the box disabled it passes through the wall's place to
    // 3.25.
    wall->setEnabled(false);
    EXPECT_NEAR(body->Move({3, 0, 0}).x, 3, 1e-4f);
}

TEST_F(World3dTest, TheRigFollowsItsTargetAndEasesTheFieldOfViewToRest) {
    SceneObject* target = SceneObject::Create("target");
    auto* rig = SceneObject::Create("rig")->AddComponent<FollowCamera>();
    rig->target = target;
    rig->camera = eye;
    rig->offset = {0, 10, -12};
    rig->fieldOfView = 30;
    RunFrames(1);
    EXPECT_FLOAT_EQ(eye->fieldOfView(), 30);
    EXPECT_NEAR((eye->transform()->position() - Vector3(0, 10, -12)).magnitude(), 0, 1e-4f);
    // Looking back along the offset: the target is in the middle of the view.
    const Vector3 centre = eye->WorldToViewportPoint({0, 0, 0});
    EXPECT_NEAR(centre.x, 0.5f, 1e-3f);
    EXPECT_NEAR(centre.y, 0.5f, 1e-3f);

    target->transform()->setPosition({3, 0, 4});
    rig->fieldOfView = 25;
    RunFrames(1);
    // The position follows at once, to {3, 10, -8} within one frame, while the field of view is
    // still on its way from 30 to 25.
    EXPECT_NEAR(eye->transform()->position().x, 3, 1e-4f);
    EXPECT_GT(eye->fieldOfView(), 25);
    EXPECT_LT(eye->fieldOfView(), 30);
    RunFrames(120);
    // Settled exactly, so a still farm draws the same picture frame after frame.
    EXPECT_EQ(eye->fieldOfView(), 25);
}

}  // namespace
