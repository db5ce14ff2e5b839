#include "engine/space/draw/painted_ice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/base/math.h"
#include "engine/space/draw/polar_rows.h"

namespace Engine {
namespace {

// The radius of the disc, in radians of the ground.
constexpr double Reach = 0.06;

// How much a colour may be ice: bright, greyer than any sea even where the ice is thin and blue, and no warmer than
// snow, which bare rock and tundra are.
float Icy(const Color& c) {
    const float least = std::min({c.r, c.g, c.b}), most = std::max({c.r, c.g, c.b});
    return SmoothStep(InverseLerp(0.3f, 0.5f, least)) *
           SmoothStep(InverseLerp(0.45f, 0.65f, least / std::max(most, 1e-3f))) *
           SmoothStep(InverseLerp(-0.1f, -0.02f, c.b - c.r));
}

// Running sums along each row, round the wrap, of how icy its pixels are and of the colour of those that are not.
struct RowSums {
    int width;
    // Per row, width + 1 entries of {ice, bare red, bare green, bare blue, bare}.
    std::vector<std::array<double, 5>> sums;

    explicit RowSums(const Bitmap& map) : width(map.width), sums(static_cast<std::size_t>(map.width + 1) * map.height) {
        for (int y = 0; y < map.height; ++y) {
            for (int x = 0; x < map.width; ++x) {
                const Color c = map.At(x, y);
                const float ice = Icy(c), bare = 1 - ice;
                const std::array<double, 5> here{ice, c.r * bare, c.g * bare, c.b * bare, bare};
                for (std::size_t i = 0; i < here.size(); ++i) At(x + 1, y)[i] = At(x, y)[i] + here[i];
            }
        }
    }
    std::array<double, 5>& At(int x, int y) { return sums[static_cast<std::size_t>(y) * (width + 1) + x]; }

    // The sums over the columns from `x - half` to `x + half`, round the wrap; the whole row at most.
    std::array<double, 5> Over(int x, int y, int half) {
        if (2 * half + 1 >= width) return At(width, y);
        const auto between = [&](int from, int to) {  // Columns from..to - 1, within the row.
            std::array<double, 5> sum{};
            for (std::size_t i = 0; i < sum.size(); ++i) sum[i] = At(to, y)[i] - At(from, y)[i];
            return sum;
        };
        const int from = x - half, to = x + half + 1;
        if (from >= 0 && to <= width) return between(from, to);
        std::array<double, 5> first = from < 0 ? between(from + width, width) : between(from, width);
        const std::array<double, 5> second = from < 0 ? between(0, to) : between(0, to - width);
        for (std::size_t i = 0; i < first.size(); ++i) first[i] += second[i];
        return first;
    }
};

// The share of ice over the disc about a pixel, and the colour of what is not ice there.
struct Around {
    float share = 0;
    Color bare;
};

class Disc {
public:
    explicit Disc(const Bitmap& map)
        : rows_(map),
          height_(map.height),
          rowAngle_(std::numbers::pi / map.height),
          columnAngle_(2 * std::numbers::pi / map.width) {}

    Around At(int x, int y) {
        // Row by row, each weighted by the ground that one of its pixels covers.
        const int reach = static_cast<int>(Reach / rowAngle_);
        std::array<double, 5> sum{};
        double area = 0;
        for (int dy = -reach; dy <= reach; ++dy) {
            const int row = std::clamp(y + dy, 0, height_ - 1);
            const double across = std::sqrt(std::max(Reach * Reach - dy * rowAngle_ * dy * rowAngle_, 0.0));
            const double shrink = std::max(std::cos(RowLatitude(row, height_)), 1e-6);
            const int half =
                static_cast<int>(std::min(across / (columnAngle_ * shrink), static_cast<double>(rows_.width)));
            const std::array<double, 5> part = rows_.Over(x, row, half);
            for (std::size_t i = 0; i < sum.size(); ++i) sum[i] += part[i] * shrink;
            area += std::min(2 * half + 1, rows_.width) * shrink;
        }
        const double bare = std::max(sum[4], 1e-9);
        return {static_cast<float>(sum[0] / area),
                Color(static_cast<float>(sum[1] / bare), static_cast<float>(sum[2] / bare),
                      static_cast<float>(sum[3] / bare))};
    }

private:
    RowSums rows_;
    int height_;
    double rowAngle_, columnAngle_;
};

// The disc is wide: it is worked out on a coarse grid, and between its points it is interpolated.
constexpr int GridStep = 4;

class AroundGrid {
public:
    explicit AroundGrid(const Bitmap& map)
        : columns_((map.width + GridStep - 1) / GridStep), rows_((map.height - 1) / GridStep + 2) {
        Disc disc(map);
        for (int j = 0; j < rows_; ++j) {
            for (int i = 0; i < columns_; ++i)
                points_.push_back(disc.At(i * GridStep, std::min(j * GridStep, map.height - 1)));
        }
    }

    Around At(int x, int y) const {
        const int i = x / GridStep, j = y / GridStep;
        const float tx = static_cast<float>(x % GridStep) / GridStep, ty = static_cast<float>(y % GridStep) / GridStep;
        const auto point = [&](int di, int dj) -> const Around& {
            return points_[static_cast<std::size_t>(std::min(j + dj, rows_ - 1)) * columns_ + (i + di) % columns_];
        };
        const auto mix = [](const Around& a, const Around& b, float t) {
            return Around{Lerp(a.share, b.share, t), Lerp(a.bare, b.bare, t)};
        };
        return mix(mix(point(0, 0), point(1, 0), tx), mix(point(0, 1), point(1, 1), tx), ty);
    }

private:
    int columns_, rows_;
    std::vector<Around> points_;
};

}  // namespace

Bitmap MarkPaintedIce(Bitmap map) {
    const AroundGrid grid(map);
    for (int y = 0; y < map.height; ++y) {
        const double polarness = std::abs(std::sin(RowLatitude(y, map.height)));
        const float polar = SmoothStep(InverseLerp(0.75f, 0.85f, static_cast<float>(polarness)));
        for (int x = 0; x < map.width; ++x) {
            const Around around = grid.At(x, y);
            const float band = SmoothStep(InverseLerp(0.15f, 0.35f, around.share)) *
                               (1 - SmoothStep(InverseLerp(0.6f, 0.8f, around.share)));
            Color c = map.At(x, y);
            c = Lerp(c, around.bare, SmoothStep(InverseLerp(0, 0.5f, Icy(c))) * band * polar);
            c.a = around.share;
            map.Set(x, y, c);
        }
    }
    return map;
}

}  // namespace Engine
