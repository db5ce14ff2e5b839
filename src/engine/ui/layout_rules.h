#pragma once

#include <limits>
#include <span>
#include <vector>

namespace Engine {

inline constexpr float Unbounded = std::numeric_limits<float>::infinity();

enum class Align { Start, Center, End, Stretch };

// How far from the start something stands that leaves `spare` room unused.
float AlignOffset(Align align, float spare);

// What one child asks for along a row or column.
struct SpaceClaim {
    float preferred = 0;
    float least = 0;
    float most = Unbounded;
    float grow = 0;  // its share of the room left over
};

// Spare room goes to those that grow. When room is short the largest give way first, so short labels stay whole.
std::vector<float> ShareSpace(std::span<const SpaceClaim> claims, float room);

}  // namespace Engine
