#include "engine/space/draw/painted_ice.h"

#include <algorithm>
#include <array>
#include <cmath>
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

// How icy some ground is, and the colour of what is not ice there, weighted by how much is not.
using Tally = std::array<float, 5>;

Tally operator+(Tally sum, const Tally& more) {
    for (std::size_t i = 0; i < sum.size(); ++i) sum[i] += more[i];
    return sum;
}
Tally operator-(Tally sum, const Tally& less) {
    for (std::size_t i = 0; i < sum.size(); ++i) sum[i] -= less[i];
    return sum;
}
Tally operator*(Tally sum, float factor) {
    for (float& value : sum) value *= factor;
    return sum;
}

// Adds a pixel's tally, of `weight`, to `sum`.
void AddPixel(Tally& sum, const std::uint8_t* pixel, float weight) {
    const Color c(pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f);
    // Most of a map is too dark in some colour to be ice.
    const float ice = std::min({pixel[0], pixel[1], pixel[2]}) < 0.3f * 255 ? 0 : Icy(c), bare = (1 - ice) * weight;
    sum[0] += ice * weight, sum[1] += c.r * bare, sum[2] += c.g * bare, sum[3] += c.b * bare, sum[4] += bare;
}

// The share of ice over the disc about a point, and the colour of what is not ice there.
struct Around {
    float share = 0;
    Color bare;
};

Around Mix(const Around& a, const Around& b, float t) {
    return {Lerp(a.share, b.share, t), Lerp(a.bare, b.bare, t)};
}

// The disc about each cell of a coarser copy of the map, some four cells to its radius: the disc is wide, and the
// share of ice changes little from one pixel to the next. A cell is a square of pixels, a power of two wide, of which
// the maps' widths are multiples.
class IceField {
public:
    explicit IceField(const Bitmap& map) : cell_(CellOf(map)), width_(map.width / cell_), height_(map.height / cell_) {
        ShareAbout(RowSums(Cells(map)));
        MarkNear();
    }

    // Between the middles of the cells.
    Around At(int x, int y) const {
        const float fx = (x + 0.5f) / cell_ - 0.5f, fy = std::max((y + 0.5f) / cell_ - 0.5f, 0.0f);
        const int i = static_cast<int>(std::floor(fx)), j = static_cast<int>(fy);
        const float tx = fx - i, ty = fy - j;
        const auto cell = [&](int di, int dj) -> const Around& {
            return around_[Index(((i + di) % width_ + width_) % width_, std::min(j + dj, height_ - 1))];
        };
        return Mix(Mix(cell(0, 0), cell(1, 0), tx), Mix(cell(0, 1), cell(1, 1), tx), ty);
    }
    // No ice lies near the pixel.
    bool Bare(int x, int y) const { return !near_[Index(x / cell_, y / cell_)]; }

private:
    static int CellOf(const Bitmap& map) {
        const int reach = static_cast<int>(Reach / (Pi / map.height));
        int cell = 1;
        while (cell * 8 <= reach) cell *= 2;
        return cell;
    }
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }
    // Where the running sum up to column `x` of row `y` is kept; each row holds one more than its cells.
    std::size_t SumIndex(int x, int y) const { return static_cast<std::size_t>(y) * (width_ + 1) + x; }

    // Running sums along each row of cells, round the wrap.
    std::vector<Tally> RowSums(const std::vector<Tally>& cells) const {
        std::vector<Tally> sums(static_cast<std::size_t>(width_ + 1) * height_);
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) sums[SumIndex(x + 1, y)] = sums[SumIndex(x, y)] + cells[Index(x, y)];
        }
        return sums;
    }

    // How far the disc reaches, in rows of cells; how many cells it reaches across from its middle on each of its
    // rows, at the equator; how much ground a cell of each row of the map covers.
    struct Disc {
        int reach = 0;
        std::vector<double> across, ground;
    };

    Disc DiscOnTheMap() const {
        const double rowAngle = Pi / height_, columnAngle = 2 * Pi / width_;
        Disc disc{static_cast<int>(Reach / rowAngle), {}, {}};
        for (int dy = -disc.reach; dy <= disc.reach; ++dy) {
            disc.across.push_back(std::sqrt(std::max(Reach * Reach - dy * rowAngle * dy * rowAngle, 0.0)) /
                                  columnAngle);
        }
        for (int y = 0; y < height_; ++y) disc.ground.push_back(std::max(std::cos(RowLatitude(y, height_)), 1e-6));
        return disc;
    }

    // The share of ice over the disc about each cell, and the colour of what is not ice there.
    void ShareAbout(const std::vector<Tally>& sums) {
        const Disc disc = DiscOnTheMap();
        around_.resize(static_cast<std::size_t>(width_) * height_);
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) around_[Index(x, y)] = OverDisc(sums, x, y, disc);
        }
    }

    // Row by row, each weighted by the ground that one of its cells covers.
    Around OverDisc(const std::vector<Tally>& sums, int x, int y, const Disc& disc) const {
        Tally sum{};
        float area = 0;
        for (int dy = -disc.reach; dy <= disc.reach; ++dy) {
            const int row = std::clamp(y + dy, 0, height_ - 1);
            const double ground = disc.ground[static_cast<std::size_t>(row)];
            const int half =
                static_cast<int>(std::min(disc.across[static_cast<std::size_t>(dy + disc.reach)] / ground, 1e6));
            sum = sum + Over(sums, x, row, half) * static_cast<float>(ground);
            area += static_cast<float>(std::min(2 * half + 1, width_) * ground);
        }
        const float bare = std::max(sum[4], 1e-9f);
        return {sum[0] / area, Color(sum[1] / bare, sum[2] / bare, sum[3] / bare)};
    }

    // A cell is near ice when it or one of the cells about it has some.
    void MarkNear() {
        near_.resize(around_.size());
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                if (around_[Index(x, y)].share == 0) continue;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        near_[Index((x + dx + width_) % width_, std::clamp(y + dy, 0, height_ - 1))] = true;
                    }
                }
            }
        }
    }

    // The mean tally of each cell.
    std::vector<Tally> Cells(const Bitmap& map) const {
        std::vector<Tally> cells(static_cast<std::size_t>(width_) * height_);
        const float share = 1.0f / static_cast<float>(cell_ * cell_);
        for (int y = 0; y < height_ * cell_; ++y) {
            const std::uint8_t* pixel = &map.bytes[static_cast<std::size_t>(y) * map.width * 4];
            for (int x = 0; x < width_ * cell_; ++x, pixel += 4)
                AddPixel(cells[Index(x / cell_, y / cell_)], pixel, share);
        }
        return cells;
    }

    // The sums over the cells from `x - half` to `x + half` of a row, round the wrap; the whole row at most.
    Tally Over(const std::vector<Tally>& sums, int x, int y, int half) const {
        if (2 * half + 1 >= width_) return sums[SumIndex(width_, y)];
        const int from = x - half, to = x + half + 1;
        const auto between = [&](int a, int b) { return sums[SumIndex(b, y)] - sums[SumIndex(a, y)]; };
        if (from < 0) return between(from + width_, width_) + between(0, to);
        if (to > width_) return between(from, width_) + between(0, to - width_);
        return between(from, to);
    }

    int cell_, width_, height_;
    std::vector<Around> around_;
    std::vector<bool> near_;
};

}  // namespace

Bitmap MarkPaintedIce(Bitmap map) {
    const IceField field(map);
    for (int y = 0; y < map.height; ++y) {
        const double polarness = std::abs(std::sin(RowLatitude(y, map.height)));
        const float polar = SmoothStep(InverseLerp(0.75f, 0.85f, static_cast<float>(polarness)));
        for (int x = 0; x < map.width; ++x) {
            std::uint8_t* pixel = &map.bytes[(static_cast<std::size_t>(y) * map.width + x) * 4];
            if (field.Bare(x, y)) {
                pixel[3] = 0;
                continue;
            }
            const Around around = field.At(x, y);
            const float band = SmoothStep(InverseLerp(0.15f, 0.35f, around.share)) *
                               (1 - SmoothStep(InverseLerp(0.6f, 0.8f, around.share))) * polar;
            if (band > 0) {
                Color c = map.At(x, y);
                c = Lerp(c, around.bare, SmoothStep(InverseLerp(0, 0.5f, Icy(c))) * band);
                map.Set(x, y, c);
            }
            pixel[3] = static_cast<std::uint8_t>(Clamp01(around.share) * 255 + 0.5f);
        }
    }
    return map;
}

}  // namespace Engine
