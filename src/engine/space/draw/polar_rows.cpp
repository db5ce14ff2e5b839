#include "engine/space/draw/polar_rows.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace Engine {
namespace {

// A photograph is often sharper along its rows near the poles only because it was stretched there: the blur grows
// this many times faster than the columns crowd together.
constexpr double Breadth = 2;

// How many columns, an odd count, to blur row `y` over: one at the equator, and at most the whole row.
int ColumnsOfRow(const Bitmap& map, int y) {
    const double crowding = 1 / std::max(std::cos(RowLatitude(y, map.height)), 1e-6);
    const double columns = map.width / (2.0 * map.height) * (Breadth * crowding - (Breadth - 1));
    return std::min(static_cast<int>(std::lround((columns - 1) / 2)) * 2 + 1, (map.width - 1) | 1);
}

// The box mean of one row over `span` columns, round the wrap.
void BlurRow(std::uint8_t* row, int width, int span) {
    const std::vector<std::uint8_t> original(row, row + static_cast<std::size_t>(width) * 4);
    const auto at = [&](int x, int channel) {
        return original[static_cast<std::size_t>((x % width + width) % width) * 4 + channel];
    };
    const int half = span / 2;
    std::array<int, 4> sum{};
    for (int x = -half; x <= half; ++x)
        for (int c = 0; c < 4; ++c) sum[c] += at(x, c);
    for (int x = 0; x < width; ++x) {
        for (int c = 0; c < 4; ++c) {
            row[static_cast<std::size_t>(x) * 4 + c] = static_cast<std::uint8_t>((sum[c] + span / 2) / span);
            sum[c] += at(x + half + 1, c) - at(x - half, c);
        }
    }
}

}  // namespace

Bitmap EvenOutPolarRows(Bitmap map) {
    for (int y = 0; y < map.height; ++y) {
        const int span = ColumnsOfRow(map, y);
        if (span > 1) BlurRow(&map.bytes[static_cast<std::size_t>(y) * map.width * 4], map.width, span);
    }
    return map;
}

}  // namespace Engine
