/*
 * Samples a navigation mesh that reaches 5 units from the origin, first near its edge and then
 * from a point far outside it, where each function has its own fallback.
 */
#include "core/util/NavMeshUtils.h"

#include "engine/navigation/NavMesh.h"
#include "support/Matchers.h"
#include "support/TestApp.h"

namespace ironhold {
namespace {

using namespace NavMeshUtils;

TEST(NavMeshUtils, SamplesAtGroundHeightAndFallsBackEachInItsOwnWay) {
    TestApp app;
    Object::Create("mesh").Add<NavMesh>(Rect{Vec2{-5}, Vec2{5}});

    EXPECT_THAT(GetNavMeshPoint({5.5f, 9, 0}), IsNear(Vec3{5, 0, 0}));
    for (int i = 0; i < 20; ++i) {
        const Vec3 point = GetNavMeshRandomPointSphere({5, 9, 0}, 2);
        EXPECT_THAT(point, IsWithin(2.0f, Vec3{5, 0, 0}));
        EXPECT_LE(point.x, 5.001f);
    }

    // Lies 45 units beyond the edge, so no mesh point is in reach for the three calls.
    const Vec3 far{50, 3, 0};
    EXPECT_EQ(GetNavMeshPoint(far), Flat(far));
    EXPECT_EQ(GetNavMeshRandomPointSphere(far, 2), far);
    EXPECT_EQ(GetNavMeshPointAwayFromTarget(far, 2), Vec3{});
}

} // namespace
} // namespace ironhold
