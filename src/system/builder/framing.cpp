/*
 * Picks a camera distance by trying, for the orbits about a centre, the distance at which each
 * just fits the screen and counting the bodies then visible. The overload for a centre collects
 * its orbits from the lists in Scene3Globals, so these must be filled first, and hands them to the
 * overload that chooses.
 */
#include "system/builder/framing.h"

#include <algorithm>

#include "system/scene3_globals.h"

namespace Zentara::SectorScene::S3 {
namespace {

// From this many times its reach, a whole orbit fits the shorter side of the screen.
constexpr float FittingRatio = 2.45f;

int CountSeen(const std::vector<OrbitReach>& orbits, float distance) {
    return static_cast<int>(std::ranges::count_if(orbits, [distance](const OrbitReach& orbit) {
        return !orbit.isStar && orbit.metres * FittingRatio <= distance && orbit.metres >= distance * ClearOfGlare;
    }));
}

}  // namespace

// An empty list gives `preferred`. With no stars, `preferred` 0 and orbits of 1 and 10, the
// distance 24.5 shows both; with 1 and 20, the inner one is lost at 49 (1 < 1.96), so the nearer
// 2.45 wins the tie.
float FramingDistance(const std::vector<OrbitReach>& orbits, float preferred) {
    float widestStar = 0;
    for (const OrbitReach& orbit : orbits) {
        if (orbit.isStar) widestStar = std::max(widestStar, orbit.metres);
    }
    const float least = std::max(preferred, widestStar * FittingRatio);
    float best = least;
    for (const OrbitReach& orbit : orbits) {
        const float distance = std::max(orbit.metres * FittingRatio, least);
        // Backing off this far would shrink the widest star orbit into the glare, however many
        // planets it brought into view.
        const bool mergesStars = widestStar > 0 && widestStar < distance * ClearOfGlare;
        if (mergesStars) continue;
        const int gain = CountSeen(orbits, distance) - CountSeen(orbits, best);
        if (gain > 0 || (gain == 0 && distance < best)) best = distance;
    }
    return best;
}

float FramingDistance(const FloatingPoint& centre, float preferred) {
    std::vector<OrbitReach> reaches;
    for (const auto* orbits : {&Scene3Globals::FloatingOrbits, &Scene3Globals::SubStellarOrbits}) {
        for (const Ref<FloatingOrbit>& orbit : *orbits) {
            if (orbit->parentPoint.Get() != &centre) continue;
            // The centre's shift is added to the radius because the far end of an eccentric orbit
            // must fit too.
            const auto metres = static_cast<float>(orbit->radius.InMetres() + glm::length(DVec3(orbit->offset)));
            reaches.push_back({metres, orbits == &Scene3Globals::FloatingOrbits});
        }
    }
    return FramingDistance(reaches, preferred);
}

}  // namespace Zentara::SectorScene::S3
