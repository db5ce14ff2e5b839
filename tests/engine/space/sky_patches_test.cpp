/*
 * Checks that SkyPatches sorts directions so that a view can draw them in a few whole runs:
 * nothing in view may be left out, while the surplus is merely kept within bounds. Order gives the
 * index of the direction at each place, and Within answers with runs of such places.
 */
#include "engine/space/sky_patches.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/base/random.h"

namespace Engine {
namespace {

// A run includes its first place and ends just before first plus count.
bool Drawn(const std::vector<SkyPatches::Run>& runs, int place) {
    return std::ranges::any_of(
        runs, [&](SkyPatches::Run run) { return place >= run.first && place < run.first + run.count; });
}

TEST(SkyPatches, AViewDrawsEveryDirectionWithinItsReachAndFewOthers) {
    RandomSource random(3);
    std::vector<Vec3> directions(4000);
    for (Vec3& direction : directions) direction = random.OnUnitSphere();
    directions.insert(directions.end(), {{1, 0, 0}, {0, -1, 0}, {0, 0, 1}, glm::normalize(Vec3(1, 1, 1))});
    const SkyPatches patches(directions);

    std::vector<int> order = patches.Order();
    std::ranges::sort(order);
    // Once sorted, the order must read 0, 1, 2 and so on, so no direction is lost or listed twice.
    for (int i = 0; i < static_cast<int>(directions.size()); ++i) ASSERT_EQ(order[i], i);

    for (const float angle : {0.2f, 0.6f, 0.9f}) {
        for (int view = 0; view < 50; ++view) {
            // The first four views look straight along the four directions added after the 4000
            // random ones.
            const Vec3 ahead = view < 4 ? directions[4000 + view] : random.OnUnitSphere();
            const std::vector<SkyPatches::Run> runs = patches.Within(ahead, angle);
            int drawn = 0;
            for (int place = 0; place < static_cast<int>(directions.size()); ++place) {
                const bool inView = glm::dot(directions[patches.Order()[place]], ahead) >= std::cos(angle);
                ASSERT_TRUE(!inView || Drawn(runs, place)) << "angle " << angle << ", view " << view;
                drawn += Drawn(runs, place);
            }
            // A view of 0.2 radians covers about 1% of the sphere and one of 0.9 about 19%, so the
            // limits leave room for patches that are only partly in view.
            EXPECT_LT(drawn, directions.size() * (angle < 0.5f ? 0.15 : 0.6));
        }
    }
}

}  // namespace
}  // namespace Engine
