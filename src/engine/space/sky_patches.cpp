/*
 * Sorts directions by the cube-face patch they fall in, so that a patch is one unbroken run of the
 * sorted list. The constructor also gives each filled patch a bounding cone, and Within tests only
 * these cones, not the single directions. Its answer may therefore hold directions outside the
 * angle asked for.
 */
#include "engine/space/sky_patches.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Engine {
namespace {

// Each face of a cube about the eye is cut into so many rows and as many columns of patches.
constexpr int Cuts = 3;
constexpr int PatchCount = 6 * Cuts * Cuts;

// Maps a ratio from -1 to 1 onto a cell: 0.5 gives 2.25 and so cell 2. A ratio of exactly 1 gives
// 3, which the clamp brings back to 2.
int CellOf(float along, float across) {
    return std::clamp(static_cast<int>((along / across + 1) / 2 * Cuts), 0, Cuts - 1);
}

int PatchOf(Vec3 direction) {
    const Vec3 size = glm::abs(direction);
    const int axis = size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
    const int face = axis * 2 + (direction[axis] < 0 ? 1 : 0);
    const float across = std::max(size[axis], 1e-30f);
    // Face 3 with cells 2 and 1 is patch (3 * 3 + 2) * 3 + 1 = 34, of 0 to 53.
    return (face * Cuts + CellOf(direction[(axis + 1) % 3], across)) * Cuts + CellOf(direction[(axis + 2) % 3], across);
}

}  // namespace

SkyPatches::SkyPatches(const std::vector<Vec3>& directions) : order_(directions.size()), patches_(PatchCount) {
    std::vector<int> patchOf(directions.size());
    for (std::size_t i = 0; i < directions.size(); ++i) patchOf[i] = PatchOf(directions[i]);
    std::iota(order_.begin(), order_.end(), 0);
    std::ranges::stable_sort(order_, {}, [&](int i) { return patchOf[i]; });
    for (int place = 0; place < static_cast<int>(order_.size()); ++place) {
        Patch& patch = patches_[patchOf[order_[place]]];
        // The patch's first place is noted once; the sort guarantees that the rest follow without
        // a gap.
        if (patch.run.count++ == 0) patch.run.first = place;
        patch.centre += directions[order_[place]];
    }
    for (Patch& patch : patches_) {
        if (patch.run.count == 0) continue;
        patch.centre = glm::length(patch.centre) > 0 ? glm::normalize(patch.centre) : Vec3(0, 0, 1);
        for (int place = patch.run.first; place < patch.run.first + patch.run.count; ++place) {
            // Rounding can carry the dot product of unit vectors just past 1, where acos has no
            // value.
            const float cosine = std::clamp(glm::dot(patch.centre, directions[order_[place]]), -1.0f, 1.0f);
            patch.radius = std::max(patch.radius, std::acos(cosine));
        }
    }
}

std::vector<SkyPatches::Run> SkyPatches::Within(Vec3 ahead, float angle) const {
    std::vector<Run> runs;
    for (const Patch& patch : patches_) {
        if (patch.run.count == 0) continue;
        const float apart = std::acos(std::clamp(glm::dot(patch.centre, ahead), -1.0f, 1.0f));
        // Two cones can only meet when their centres are no farther apart than both angles
        // together.
        if (apart > angle + patch.radius) continue;
        // Patches lie one after another in the sorted list, so neighbours on it join into one stretch.
        if (!runs.empty() && runs.back().first + runs.back().count == patch.run.first) {
            // The runs {0, 5} and {5, 3} become {0, 8}.
            runs.back().count += patch.run.count;
        } else {
            runs.push_back(patch.run);
        }
    }
    return runs;
}

}  // namespace Engine
