/*
 * Paints the search's pictures pixel by pixel: stick figures of constellations, read as sky
 * coordinates from a JSON file, and round icons that hold stars or a body's picture. A figure is
 * projected onto a plane, scaled to fit and stroked, while an icon starts as a dark disc and gets
 * its stars or body on top. The two functions at the end give each sprite a name and a function
 * that returns its bitmap.
 */
#include "scenes/system/search/search_pictures.h"

#include <algorithm>
#include <cmath>

#include "engine/base/files.h"
#include "engine/json/json.h"
#include "engine/render/rect.h"
#include "scenes/system/bodies/body_sprites.h"

namespace Zentara::SectorScene::S3 {
namespace {

constexpr int FigurePixels = 192, IconPixels = 64;
constexpr float FigureMargin = 12;
constexpr Color Night = Color::Rgb(0x0B1020), FigureLine = Color::Rgb(0x6CC4FF, 0.7f);

// Blends with alpha that is not premultiplied: the colour moves towards `top` by its share of the
// combined alpha. Over a clear pixel that share is 1, so the colour below does not bleed into a
// soft edge.
void PaintOver(Bitmap& bitmap, int x, int y, Color top) {
    // Also keeps 0 / 0 out of the share below when both colours are clear.
    if (top.a <= 0) return;
    const Color below = bitmap.At(x, y);
    const float alpha = top.a + below.a * (1 - top.a);
    bitmap.Set(x, y, Lerp(below, top, top.a / alpha).WithAlpha(alpha));
}

// A line with round ends, or a dot, whose edge fades over `softness`. All lengths are pixels.
void Stroke(Bitmap& bitmap, Vec2 from, Vec2 to, float radius, Color color, float softness = 1) {
    const Rect box = Rect{glm::min(from, to), glm::max(from, to)}
                         .Grown(radius + 1)
                         .Intersection({{}, {bitmap.width, bitmap.height}});
    const Vec2 along = to - from;
    for (int y = static_cast<int>(box.min.y); y < box.max.y; ++y) {
        for (int x = static_cast<int>(box.min.x); x < box.max.x; ++x) {
            const Vec2 p = Vec2(x, y) + 0.5f - from;
            // Measures to the nearest point of the segment, and the clamp makes the ends round.
            // For a dot `along` is zero, and the lower bound on the divisor leaves the plain
            // distance from its centre.
            const float distance =
                glm::length(p - along * Clamp01(glm::dot(p, along) / std::max(glm::dot(along, along), 1e-6f)));
            PaintOver(bitmap, x, y, color.WithAlpha(color.a * SmoothStep((radius + 0.5f - distance) / softness)));
        }
    }
}

void PaintStar(Bitmap& bitmap, Vec2 at, float radius, Color color) {
    Stroke(bitmap, at, at, 2.6f * radius, color.WithAlpha(0.3f), 2.6f * radius);
    Stroke(bitmap, at, at, radius, color);
}

Vec3 SkyDirection(const Json& point) {
    const float ra = Radians(point[std::size_t{0}].AsFloat()), dec = Radians(point[1].AsFloat());
    return {std::cos(dec) * std::cos(ra), std::cos(dec) * std::sin(ra), std::sin(dec)};
}

// A stereographic view about the figure's middle, which keeps its angles. East is to the left, as seen from inside.
std::vector<std::vector<Vec2>> Projected(const Json& lines) {
    // Adding directions instead of averaging angles finds the middle across the zero of right
    // ascension too, where the mean of 359 and 1 degrees would be 180.
    Vec3 middle{0};
    for (const Json& line : lines.Elements()) {
        for (const Json& point : line.Elements()) middle += SkyDirection(point);
    }
    middle = glm::normalize(middle);
    const Vec3 east = glm::normalize(glm::cross(Vec3(0, 0, 1), middle)), north = glm::cross(middle, east);
    std::vector<std::vector<Vec2>> flat;
    for (const Json& line : lines.Elements()) {
        flat.emplace_back();
        for (const Json& point : line.Elements()) {
            const Vec3 star = SkyDirection(point);
            // The minus puts east on the left and north at the top, since the bitmap's rows run
            // downwards.
            flat.back().push_back(-Vec2(glm::dot(star, east), glm::dot(star, north)) / (1 + glm::dot(star, middle)));
        }
    }
    return flat;
}

Bitmap PaintFigure(const Json& lines) {
    auto figure = Projected(lines);
    Rect bounds = Rect::At(figure.at(0).at(0), {});
    for (const auto& line : figure) {
        for (const Vec2 star : line) bounds = bounds.Union(Rect::At(star, {}));
    }
    const float scale = (FigurePixels - 2 * FigureMargin) / std::max(bounds.Width(), bounds.Height());
    Bitmap bitmap(FigurePixels, FigurePixels);
    std::vector<Vec2> stars;
    for (auto& line : figure) {
        for (std::size_t i = 0; i < line.size(); ++i) {
            line[i] = (line[i] - bounds.Center()) * scale + FigurePixels / 2.0f;
            if (i > 0) Stroke(bitmap, line[i - 1], line[i], 1.1f, FigureLine);
            // Lines share stars, and equal coordinates go through the same arithmetic, so an exact
            // comparison finds the repeats. Painted twice, a star's translucent glow would come
            // out brighter than the others.
            if (std::ranges::count(stars, line[i]) == 0) stars.push_back(line[i]);
        }
    }
    for (const Vec2 star : stars) PaintStar(bitmap, star, 3, Colors::White);
    return bitmap;
}

Bitmap NightDisc() {
    Bitmap bitmap(IconPixels, IconPixels);
    const Vec2 middle{IconPixels / 2.0f};
    Stroke(bitmap, middle, middle, middle.x - 1, Night);
    return bitmap;
}

// Spreads the stars evenly on a ring that starts at the upper left. More stars are smaller and
// further out: two have radius 8 at 12.8 pixels from the middle, five have radius 5 at 17. There
// are five tints, so `count` must not exceed 5.
Bitmap PaintStars(int count) {
    constexpr std::uint32_t Tints[] = {0xFFE9A8, 0xA8C4FF, 0xFF9A62, 0xFFFFFF, 0xFFC878};
    Bitmap bitmap = NightDisc();
    for (int i = 0; i < count; ++i) {
        const float angle = Radians(360.0f * i / count - 145), away = count == 1 ? 0 : 10.0f + 1.4f * count;
        PaintStar(bitmap, IconPixels / 2.0f + away * Vec2(std::cos(angle), std::sin(angle)), 10.0f - count,
                  Color::Rgb(Tints[i]));
    }
    return bitmap;
}

// `share` is the picture's width over the disc's.
Bitmap PaintBody(const Sprite& body, float share) {
    const int side = static_cast<int>(IconPixels * share), corner = (IconPixels - side) / 2;
    const Bitmap small = PremultipliedAtMost(body.Pixels(), side, side);
    Bitmap bitmap = NightDisc();
    for (int y = 0; y < small.height; ++y) {
        for (int x = 0; x < small.width; ++x) {
            const Color top = small.At(x, y), below = bitmap.At(corner + x, corner + y);
            // The picture's colour is already multiplied by its alpha, so it is added without a
            // weight. Keeping the disc's alpha cuts off whatever of the picture lies outside the
            // disc.
            bitmap.Set(corner + x, corner + y, (top + below * (1 - top.a)).WithAlpha(below.a));
        }
    }
    return bitmap;
}

struct BodyIcon {
    const char *code, *body;
    float share = 1;
};

constexpr BodyIcon BodyIcons[] = {
    {"PSR", "Pulsar"},
    {"MSP", "Pulsar"},
    {"HE", "Pulsar"},
    {"RRAT", "Pulsar"},
    {"NS", "Billboard1"},
    {"asteroids", "icon_ceres"},
    {"debris", "icon_debris"},
    {"dust", "EnvelopedStar"},
    {"circumbinary", "icon_debris"},
    {"mercurian", "icon_mercury", 0.6f},
    {"subterran", "icon_mars", 0.75f},
    {"terran", "icon_earth", 0.9f},
    {"superterran", "earthlike"},
    {"neptunian", "icon_neptune"},
    {"jovian", "icon_jupiter"},
};

}  // namespace

std::vector<Sprite> ConstellationPictures() {
    std::vector<Sprite> pictures;
    for (const Json& entry : Json::Parse(ReadFile(ResourcePath("data/sky/constellations.json"))).Elements())
        pictures.emplace_back(entry["name"].AsText(), [entry] { return PaintFigure(entry["lines"]); });
    return pictures;
}

std::vector<Sprite> ChipIcons() {
    std::vector<Sprite> icons;
    // The count is fixed while the list is built, so "single" holds 1 and "multiple" holds 5
    // whenever their pictures are painted.
    int stars = 0;
    for (const char* code : {"single", "binary", "triple", "quaternary", "multiple"})
        icons.emplace_back(code, [count = ++stars] { return PaintStars(count); });
    for (const BodyIcon& icon : BodyIcons)
        icons.emplace_back(icon.code, [icon] { return PaintBody(NamedBodySprite(icon.body), icon.share); });
    return icons;
}

}  // namespace Zentara::SectorScene::S3
