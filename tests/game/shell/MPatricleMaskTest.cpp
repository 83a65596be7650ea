// The particle-clipping mask keeps its world bounds after its start and after a change of size, and
// gives them to the particle renderers below it.
#include <gtest/gtest.h>

#include "engine/object/Objects.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "game/base/MPatricleMask.h"
#include "tests/support/EngineWorld.h"

namespace Lurix {
namespace {

class MPatricleMaskTest : public testing_support::EngineWorldTest {};

TEST_F(MPatricleMaskTest, BoundsFollowTheRectangle) {
    engine::SceneObject* object = engine::SceneObject::CreateUI("scroll");
    object->rectTransform()->setSizeDelta({200, 100});
    object->rectTransform()->setAnchoredPosition({50, 20});
    engine::SceneObject* fx = engine::SceneObject::CreateUI("fx");
    fx->transform()->SetParent(object->transform(), false);
    auto* particles = fx->AddComponent<engine::ParticleSystemRenderer>();
    auto* mask = object->AddComponent<MPatricleMask>();
    RunFrames(1);
    EXPECT_FLOAT_EQ(mask->minX, -50);
    EXPECT_FLOAT_EQ(mask->minY, -30);
    EXPECT_FLOAT_EQ(mask->maxX, 150);
    EXPECT_FLOAT_EQ(mask->maxY, 70);

    object->rectTransform()->setSizeDelta({400, 100});
    RunFrames(1);
    EXPECT_FLOAT_EQ(mask->minX, -150);
    EXPECT_FLOAT_EQ(mask->maxX, 250);
    // The effects below clip against the same bounds.
    ASSERT_TRUE(particles->clipped());
    EXPECT_FLOAT_EQ(particles->clipRect().xMin(), -150);
    EXPECT_FLOAT_EQ(particles->clipRect().yMax(), 70);
}

}  // namespace
}  // namespace Lurix
