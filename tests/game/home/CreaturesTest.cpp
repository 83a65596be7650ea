// The birds and the facing behaviour of the farm scenes.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/object/Objects.h"
#include "engine/ui/Camera.h"
#include "game/home/Bird2.h"
#include "game/home/MLookAtCamera.h"
#include "game/home/Swarm2.h"
#include "tests/support/EngineWorld.h"

namespace Lurix {
namespace {

using engine::Vector3;

// Checks the flock's formation, its choice of launch points and the camera-facing turn on objects
// built directly in the engine world. MakeSwarm sets up a swarm whose template bird is its first
// child, and launched birds become further children, so the tests count launches through
// childCount.
class CreaturesTest : public testing_support::EngineWorldTest {
  protected:
    Swarm2* MakeSwarm(std::vector<Vector3> points) {
        engine::SceneObject* o = engine::SceneObject::Create("birds");
        engine::SceneObject* bird = engine::SceneObject::Create("bird");
        bird->transform()->SetParent(o->transform(), false);
        // Far longer than the swarm's lifeCycle of 1, so birds of earlier launches are still there
        // when the children are counted.
        bird->AddComponent<Bird2>()->life = 100;
        bird->SetActive(false);
        auto* swarm = o->AddComponent<Swarm2>();
        swarm->bird = bird;
        swarm->birdCount = 5;
        swarm->lifeCycle = 1;
        swarm->amplitudeX = 2;
        swarm->amplitudeZ = 3;
        swarm->bornPosArray = points;
        swarm->bornRotationArray.assign(points.size(), Vector3());
        return swarm;
    }
};

TEST_F(CreaturesTest, TheFlockFliesInAVBehindItsLeader) {
    // Bird i sits 2 * i to the side, odd ones to the left, and 3 further back per pair: bird 3 is
    // at x = -6, z = -6.
    const Vector3 expected[] = {{0, 0, 0}, {-2, 0, -3}, {4, 0, -3}, {-6, 0, -6}, {8, 0, -6}};
    for (int i = 0; i < 5; ++i) {
        const Vector3 at = Swarm2::FormationOffset(i, 2, 0, 3);
        EXPECT_NEAR((at - expected[i]).magnitude(), 0, 1e-5f) << "bird " << i;
    }
}

TEST_F(CreaturesTest, ALaunchNeverReusesThePreviousPointUnlessItIsTheOnlyOne) {
    Swarm2* swarm = MakeSwarm({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}});
    // No valid index, so the first launch passes whichever point it takes.
    int last = -1;
    for (int launch = 0; launch < 40; ++launch) {
        ASSERT_TRUE(swarm->ChangePos());
        EXPECT_NE(swarm->posIndex, last);
        last = swarm->posIndex;
    }
    Swarm2* lonely = MakeSwarm({{5, 0, 0}});
    EXPECT_TRUE(lonely->ChangePos());
    EXPECT_TRUE(lonely->ChangePos());
    EXPECT_EQ(lonely->posIndex, 0);
    // Without points nothing is launched, and the frames go on.
    Swarm2* empty = MakeSwarm({});
    // Long enough for the running swarms to launch by themselves: the lonely one adds a third
    // flock to the two launched by hand, making 16 children with the template.
    RunFrames(130);
    EXPECT_EQ(empty->sceneObject()->childCount(), 1);
    // Each launch adds a flock; the earlier birds live on past the next launch.
    EXPECT_EQ(lonely->sceneObject()->childCount(), 1 + 5 * 3);
}

TEST_F(CreaturesTest, TheFacingTurnsAboutTheVerticalOnly) {
    auto* eye = engine::SceneObject::Create("eye")->AddComponent<engine::Camera>();
    // The height of 8 must not tilt the face: from the origin the flattened direction is (10, 0,
    // 0), which gives the forward (1, 0, 0) expected below.
    eye->transform()->setPosition({10, 8, 0});
    auto* face = engine::SceneObject::Create("face")->AddComponent<MLookAtCamera>();
    face->Face();  // no camera: keeps its rotation
    EXPECT_NEAR((face->transform()->forward() - Vector3(0, 0, 1)).magnitude(), 0, 1e-5f);
    face->targetCamera = eye;
    face->Face();
    EXPECT_NEAR((face->transform()->forward() - Vector3(1, 0, 0)).magnitude(), 0, 1e-4f);
}

}  // namespace
}  // namespace Lurix
