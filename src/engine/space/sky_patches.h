#pragma once

#include <vector>

#include "engine/base/math.h"

namespace Engine {

// Directions on the sky, kept patch by patch, so that a view can draw only the patches that it may see.
class SkyPatches {
public:
    // A stretch of the sorted directions.
    struct Run {
        int first = 0;
        int count = 0;
    };

    // Sorts unit vectors by patch; `Order` then gives, for each place in the sorted list, the index it came from.
    explicit SkyPatches(const std::vector<Vec3>& directions);

    const std::vector<int>& Order() const { return order_; }
    // Stretches of the sorted directions that hold every one within `angle` radians of `ahead`, a unit vector.
    std::vector<Run> Within(Vec3 ahead, float angle) const;

private:
    struct Patch {
        Vec3 centre{0};
        float radius = 0;  // Radians, from the centre to the farthest of its directions.
        Run run;
    };

    std::vector<int> order_;
    std::vector<Patch> patches_;
};

}  // namespace Engine
