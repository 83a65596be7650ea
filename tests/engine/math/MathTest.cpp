// Tests of the math types: quaternion conventions and interpolation, matrices, helpers, rects, colours.
#include <gtest/gtest.h>

#include "engine/math/Math.h"

namespace {

using namespace engine;

TEST(Quaternion, EulerRoundTripsAndRotatesInTheStatedOrder) {
    const Vector3 cases[] = {{0, 0, 0},  {30, 45, 60}, {350, 10, 200},
                             {89, 0, 0}, {0, 270, 15}, {300, 120, 330}};
    for (const auto& e : cases) {
        const Quaternion q = Quaternion::Euler(e);
        const Vector3 back = q.eulerAngles();
        // Different angle triples can name one rotation; compare rotations, and angles where unique.
        EXPECT_TRUE(Approximately(Quaternion::Euler(back), q)) << e.x << "," << e.y << "," << e.z;
        if (e.x < 80) {
            EXPECT_TRUE(Approximately(back, e, 0.01f)) << back.x << "," << back.y << "," << back.z;
        }
    }
    // z first, then x, then y.
    const Quaternion composed = Quaternion::AngleAxis(40, Vector3::up()) *
                                Quaternion::AngleAxis(20, Vector3::right()) *
                                Quaternion::AngleAxis(70, Vector3::forward());
    EXPECT_TRUE(Approximately(Quaternion::Euler(20, 40, 70), composed));
    EXPECT_TRUE(Approximately(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right()));
    EXPECT_TRUE(Approximately(Quaternion::Euler(90, 0, 0) * Vector3::forward(), Vector3::down()));
    EXPECT_TRUE(Approximately(Quaternion::Euler(0, 0, 90) * Vector3::right(), Vector3::up()));
}

TEST(Quaternion, LookRotationAngleAxisAndInverse) {
    const Vector3 dir = Vector3(1, 2, -3).normalized();
    const Quaternion look = Quaternion::LookRotation(dir);
    EXPECT_TRUE(Approximately(look * Vector3::forward(), dir));
    // Up stays in the vertical plane through the direction.
    EXPECT_NEAR(Vector3::Dot(look * Vector3::right(), Vector3::up()), 0.0f, 1e-5f);
    EXPECT_TRUE(Approximately(Quaternion::LookRotation(Vector3::up()) * Vector3::forward(), Vector3::up()));

    float angle;
    Vector3 axis;
    Quaternion::AngleAxis(75, Vector3(0, 0, 2)).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 75, 1e-3f);
    EXPECT_TRUE(Approximately(axis, Vector3::forward()));

    const Quaternion q = Quaternion::Euler(10, 20, 30);
    EXPECT_TRUE(Approximately(Quaternion::Inverse(q) * q, Quaternion::identity()));
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0, 90, 0)), 90, 1e-3f);
    EXPECT_TRUE(Approximately(Quaternion::FromToRotation(Vector3::up(), Vector3::right()) * Vector3::up(),
                              Vector3::right()));
}

TEST(Quaternion, SlerpTakesTheShortWayRound) {
    const Quaternion a = Quaternion::Euler(0, 350, 0);
    const Quaternion b = Quaternion::Euler(0, 10, 0);
    EXPECT_TRUE(Approximately(Quaternion::Slerp(a, b, 0.5f), Quaternion::identity()));
    EXPECT_TRUE(Approximately(Quaternion::Lerp(a, b, 0.5f), Quaternion::identity()));
    EXPECT_TRUE(Approximately(Quaternion::Slerp(a, b, 2.0f), b));
    EXPECT_TRUE(Approximately(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 30, 0)));
    EXPECT_TRUE(
        Approximately(Quaternion::Slerp(Quaternion::identity(), Quaternion::Euler(0, 90, 0), 1.0f / 3),
                      Quaternion::Euler(0, 30, 0)));
}

TEST(Matrix4x4, TrsMapsPointsAndInverseUndoesIt) {
    const Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
    // Scale, then rotate forward onto right, then translate.
    EXPECT_TRUE(Approximately(m.MultiplyPoint({0, 0, 1}), Vector3(3, 2, 3)));
    EXPECT_TRUE(Approximately(m.MultiplyVector({0, 0, 1}), Vector3(2, 0, 0)));
    const Vector3 p(-4, 5, 0.5f);
    EXPECT_TRUE(Approximately(m.inverse().MultiplyPoint(m.MultiplyPoint(p)), p));
    EXPECT_TRUE(Approximately((m * m.inverse()).MultiplyPoint(p), p));
    EXPECT_NEAR(m.determinant(), 8.0f, 1e-4f);
    EXPECT_EQ(Matrix4x4::Scale({0, 1, 1}).inverse(), Matrix4x4::zero());
}

TEST(MathHelpers, ScalarsRectsAndColours) {
    EXPECT_EQ(Clamp(5, 0, 3), 3);
    EXPECT_FLOAT_EQ(Lerp(2, 4, 1.5f), 4);
    EXPECT_FLOAT_EQ(LerpUnclamped(2, 4, 1.5f), 5);
    EXPECT_FLOAT_EQ(InverseLerp(2, 4, 3), 0.5f);
    EXPECT_FLOAT_EQ(InverseLerp(2, 2, 3), 0);
    EXPECT_FLOAT_EQ(Repeat(-1, 360), 359);
    EXPECT_FLOAT_EQ(DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(DeltaAngle(10, 350), -20);
    EXPECT_FLOAT_EQ(LerpAngle(350, 10, 0.5f), 360);
    EXPECT_FLOAT_EQ(PingPong(3, 2), 1);
    EXPECT_TRUE(Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Approximately(1.0f, 1.001f));

    const Rect r = Rect::MinMax(-1, -2, 3, 4);
    EXPECT_EQ(r.size(), Vector2(4, 6));
    EXPECT_EQ(r.center(), Vector2(1, 1));
    EXPECT_TRUE(r.Contains({-1, -2}));
    EXPECT_FALSE(r.Contains({3, 0}));
    EXPECT_TRUE(r.Overlaps(Rect(2.5f, 3.5f, 5, 5)));
    EXPECT_FALSE(r.Overlaps(Rect(3, 0, 1, 1)));

    Color c;
    ASSERT_TRUE(Color::FromHex("#FF800040", c));
    EXPECT_TRUE(Approximately(c, Color(1, 128 / 255.0f, 0, 64 / 255.0f)));
    ASSERT_TRUE(Color::FromHex("0f0", c));
    EXPECT_EQ(c, Color::green());
    EXPECT_EQ(Color(1, 0.5f, 0, 1).ToHex(), "FF8000FF");
    EXPECT_FALSE(Color::FromHex("#12345", c));
    EXPECT_FALSE(Color::FromHex("zz0000", c));
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
}

}  // namespace
