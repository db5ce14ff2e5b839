#pragma once

#include <vector>

#include "core/records/prelude.h"
#include "engine/space/floating_orbit.h"

// How far the camera must stand for a system's bodies to be seen.
namespace Zentara::SectorScene::S3 {

// An orbit's radius on screen, as shares of the shorter side, at which its body is lost in, and is clear of, the glare
// of its star.
inline constexpr float LostInGlare = 0.018f, ClearOfGlare = 0.04f;

// One orbit about the centre of the view.
struct OrbitReach {
    float metres;  // to its farthest point
    bool isStar;
};

// The camera's distance in metres at which every star is on screen, and as many of the other bodies as can be at once.
// It is never less than `preferred`.
float FramingDistance(const std::vector<OrbitReach>& orbits, float preferred);
// The same for the bodies of the system on show that circle `centre`.
float FramingDistance(const FloatingPoint& centre, float preferred);

}  // namespace Zentara::SectorScene::S3
