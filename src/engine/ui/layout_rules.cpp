/*
 * Divides a length among claims by bisection on one level that all claims share. ShareSpace
 * decides what the level means, a cap when room is short and a share of growth otherwise, and
 * FillTo finds the highest one that fits.
 */
#include "engine/ui/layout_rules.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr int BisectionSteps = 28;

// The sizes at the highest level, from 0 to `top`, at which they still fit the room.
template <class SizeAt>
std::vector<float> FillTo(std::span<const SpaceClaim> claims, float room, float top, SizeAt sizeAt) {
    // `low` holds 0 or a level found to fit, so the sizes exceed the room only if they already do
    // at level 0.
    float low = 0, high = top;
    for (int step = 0; step < BisectionSteps; ++step) {
        const float level = (low + high) / 2;
        float total = 0;
        for (const SpaceClaim& claim : claims) total += sizeAt(claim, level);
        (total <= room ? low : high) = level;
    }
    std::vector<float> sizes;
    for (const SpaceClaim& claim : claims) sizes.push_back(sizeAt(claim, low));
    return sizes;
}

}  // namespace

float AlignOffset(Align align, float spare) {
    return align == Align::Center ? spare / 2 : align == Align::End ? spare : 0;
}

std::vector<float> ShareSpace(std::span<const SpaceClaim> claims, float room) {
    float wanted = 0, leastGrow = Unbounded;
    for (const SpaceClaim& claim : claims) {
        wanted += claim.preferred;
        if (claim.grow > 0) leastGrow = std::min(leastGrow, claim.grow);
    }
    if (wanted > room)
        return FillTo(claims, room, wanted, [](const SpaceClaim& claim, float cap) {
            // With preferred sizes 50 and 200 in a room of 150, the cap settles near 100 and gives
            // 50 and 100.
            return std::min(claim.preferred, std::max(claim.least, cap));
        });
    // At this top the slowest grower alone could take all the spare room. When nothing grows the
    // divisor is infinite, the top is 0 and the preferred sizes stand.
    return FillTo(claims, room, (room - wanted) / leastGrow, [](const SpaceClaim& claim, float share) {
        return std::max(claim.preferred, std::min(claim.preferred + claim.grow * share, claim.most));
    });
}

}  // namespace Engine
