#include "engine/space/floating_position.h"

#include <cmath>

namespace Engine {

void FloatingPosition::Normalize() {
    constexpr double MostCells = 1e18;
    for (int axis = 0; axis < 3; ++axis) {
        const double cells = std::trunc(local[axis] / CellSize);
        if (!(std::abs(cells) < MostCells)) continue;
        cell[axis] += static_cast<std::int64_t>(cells);
        local[axis] -= cells * CellSize;
    }
}

bool FloatingPosition::IsFinite() const {
    return std::isfinite(local.x + local.y + local.z);
}

FloatingPosition FloatingPosition::operator+(DVec3 metres) const {
    // The step is split first, so that a long one does not round away the offset within the cell.
    FloatingPosition sum{cell, metres};
    sum.Normalize();
    sum.local += local;
    sum.Normalize();
    return sum;
}

DVec3 FloatingPosition::operator-(const FloatingPosition& other) const {
    return DVec3(cell - other.cell) * CellSize + (local - other.local);
}

double SquaredDistance(const FloatingPosition& a, const FloatingPosition& b) {
    const DVec3 way = a - b;
    return glm::dot(way, way);
}

}  // namespace Engine
