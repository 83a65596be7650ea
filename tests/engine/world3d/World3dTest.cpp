// The 3D pieces: sprites through a perspective camera in drawing order, billboards, the body that
// slides along static boxes, and the follow rig with its eased field of view.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/object/Objects.h"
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

class World3dTest : public testing_support::EngineWorldTest {
  protected:
    void SetUp() override {
        EngineWorldTest::SetUp();
        Screen::SetSize(1080, 1920);
        eye = SceneObject::Create("Camera")->AddComponent<Camera>();
        eye->setFieldOfView(30);
        eye->transform()->setPosition({0, 10, -10});
        eye->transform()->setLocalEulerAngles({45, 0, 0});
    }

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
    SpriteRenderer* ground = Sprite("ground", {0, 0, -2}, -10);
    ground->transform()->setLocalEulerAngles({90, 0, 0});
    Sprite("behind", {0, 10, -20}, 0, true);  // behind the camera
    SpriteRenderer* hidden = Sprite("hidden", {0, 0, 4}, 0, true);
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
    ground->transform()->setLocalScale({20, 20, 1});
    const SpriteRenderer* farOne = Sprite("far", {0.2f, 0, 2}, 0, true);
    const SpriteRenderer* nearOne = Sprite("near", {0, 0, 0}, 0, true);
    // Where both boards stand the nearer is on top; above the far one's reach only the far one;
    // beside them the ground; without it nothing.
    const Vector3 foot = eye->WorldToScreenPoint({0, 0.3f, 0});
    EXPECT_EQ(PickWorldSprite(*eye, {foot.x, foot.y}), nearOne);
    const Vector3 top = eye->WorldToScreenPoint({0.2f, 0.9f, 2});
    EXPECT_EQ(PickWorldSprite(*eye, {top.x, top.y}), farOne);
    const Vector3 aside = eye->WorldToScreenPoint({3, 0, 0});
    EXPECT_EQ(PickWorldSprite(*eye, {aside.x, aside.y}), ground);
    ground->sceneObject()->SetActive(false);
    EXPECT_EQ(PickWorldSprite(*eye, {aside.x, aside.y}), nullptr);
}

TEST_F(World3dTest, ABodySlidesAlongAWallAndStopsAtItsFace) {
    auto* wall = SceneObject::Create("wall")->AddComponent<StaticBox>();
    wall->transform()->setPosition({2, 0, 0});
    wall->size = {1, 4, 20};
    auto* body = SceneObject::Create("body")->AddComponent<KinematicBody>();
    body->size = {0.5f, 0.5f, 0.5f};

    const Vector3 moved = body->Move({5, 0, 1});
    // Stopped on the wall's near face (1.5) less half the body, and slid on along it.
    EXPECT_NEAR(body->transform()->position().x, 1.25f, 1e-4f);
    EXPECT_NEAR(body->transform()->position().z, 1, 1e-4f);
    EXPECT_NEAR(moved.x, 1.25f, 1e-4f);
    // Resting on the face, a push away is free and a push into it goes nowhere.
    EXPECT_NEAR(body->Move({0.5f, 0, 0}).x, 0, 1e-4f);
    EXPECT_NEAR(body->Move({-1, 0, 0}).x, -1, 1e-4f);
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
    EXPECT_NEAR(eye->transform()->position().x, 3, 1e-4f);
    EXPECT_GT(eye->fieldOfView(), 25);
    EXPECT_LT(eye->fieldOfView(), 30);
    RunFrames(120);
    // Settled exactly, so a still farm draws the same picture frame after frame.
    EXPECT_EQ(eye->fieldOfView(), 25);
}

}  // namespace
