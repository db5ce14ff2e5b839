#include "scenes/galaxy/map_sprites.h"

#include <map>

#include "engine/base/random.h"
#include "scenes/galaxy/milky_way.h"

namespace Zentara::Scenes {
namespace {

constexpr int Side = 160;

// Gathers light on a square that runs from -1 to 1, y up.
class LightCanvas {
public:
    RandomSource random{7};

    void AddGlow(Vec2 centre, float radius, Color color) {
        // From the square with y up to pixels with y down: (0, 0) lands at (80, 80) and (0.5, 0.5)
        // at (120, 40).
        const Vec2 middle = Vec2(1 + centre.x, 1 - centre.y) * (Side / 2.0f);
        const float pixels = radius * Side / 2;
        // Stops at three radii, where the light is down to e^-9, about 0.0001. A glow wholly
        // outside the canvas gives an empty range, and nothing is drawn.
        const glm::ivec2 from = glm::max(glm::ivec2(middle - 3 * pixels), 0),
                         to = glm::min(glm::ivec2(middle + 3 * pixels), Side - 1);
        for (int y = from.y; y <= to.y; ++y) {
            for (int x = from.x; x <= to.x; ++x) {
                const Vec2 away = (Vec2(x, y) + 0.5f - middle) / pixels;
                // Alpha acts as the strength of the light and not as cover, so callers may pass
                // values above 1.
                light_[y * Side + x] += Vec3(color.r, color.g, color.b) * color.a * std::exp(-glm::dot(away, away));
            }
        }
    }

    void AddStar(Vec2 centre, float radius, Color color) {
        // A strong core, half way to white, under a wider and weaker halo that carries the star's
        // colour.
        AddGlow(centre, radius, Lerp(color, Colors::White, 0.5f).WithAlpha(4 * color.a));
        AddGlow(centre, 2.6f * radius, color.WithAlpha(0.5f * color.a));
    }

    // Braces fix the order of the two draws, x before y. Parentheses would leave it open, and the
    // same seed could then give another picture.
    Vec2 Scatter(float spread) { return Vec2{random.Gaussian(), random.Gaussian()} * spread; }

    Bitmap Develop() const {
        Bitmap bitmap(Side, Side);
        for (int i = 0; i < Side * Side; ++i) {
            // Fades out over the last 15 percent before the inscribed circle, so that no glow ends
            // in a hard edge at the border of the square.
            const float rim = SmoothStep((1 - glm::length(Vec2(i % Side, i / Side) * (2.0f / Side) - 1.0f)) / 0.15f);
            // Works like exposure: any amount of light stays within 1, with 1 giving about 0.63
            // and 4 about 0.98. Overlapping glows therefore brighten without clipping.
            const Vec3 shown = 1.0f - glm::exp(-light_[i]);
            // The brightest channel becomes the alpha and the colour is divided by it, so that
            // their product gives the light back: (0.6, 0.3, 0.15) becomes (1, 0.5, 0.25) at alpha
            // 0.6. The small minimum prevents a division by zero where there is no light.
            const float alpha = std::max({shown.r, shown.g, shown.b, 1e-4f});
            bitmap.Set(i % Side, i / Side, {shown.r / alpha, shown.g / alpha, shown.b / alpha, alpha * rim});
        }
        return bitmap;
    }

private:
    std::vector<Vec3> light_ = std::vector<Vec3>(Side * Side, Vec3(0));
};

// `share` is a part of a full turn, starting at the right: 0.25 is the top.
Vec2 OnCircle(float share) {
    return {std::cos(Radians(360 * share)), std::sin(Radians(360 * share))};
}

void PaintOpenCluster(LightCanvas& canvas) {
    constexpr Color Blue = Color::Rgb(0x6FA8FF);
    canvas.AddGlow({0, 0}, 0.5f, Blue.WithAlpha(0.3f));
    // Steps of 0.382 of a turn, the golden angle, with a root for the distance spread the eight
    // stars evenly without visible rows. They run from 0.06 to 0.53 off the centre while their
    // radius shrinks from 0.05 to 0.03.
    for (int i = 0; i < 8; ++i)
        canvas.AddStar(OnCircle(0.382f * i) * (0.2f * std::sqrt(i + 0.1f)), 0.05f - 0.0028f * i, Blue);
    for (int i = 0; i < 40; ++i) canvas.AddStar(canvas.Scatter(0.36f), 0.011f, Blue.WithAlpha(0.5f));
}

void PaintBall(LightCanvas& canvas, Vec2 shape, Color tint, float core, int stars) {
    canvas.AddGlow({0, 0}, 0.16f, tint.WithAlpha(2.2f * core));
    // Two glows side by side make an oval. A shape of 0.34 by 0.2 puts them at 0.14 to either
    // side; for a round shape both fall on the centre and add up.
    for (const float x : {-1.0f, 1.0f})
        canvas.AddGlow({x * (shape.x - shape.y), 0}, 1.6f * shape.y, tint.WithAlpha(0.22f + 0.15f * core));
    for (int i = 0; i < stars; ++i)
        canvas.AddStar(canvas.Scatter(1) * shape, 0.009f, tint.WithAlpha(canvas.random.Range(0.08f, 0.45f)));
}

void PaintCloud(LightCanvas& canvas, Color outer, Color inner) {
    for (int i = 0; i < 46; ++i) {
        const Vec2 place = canvas.Scatter(0.24f);
        // The colour passes from `inner` at the centre to `outer` at a third of the way to the
        // edge. Only the alpha of `outer` counts, as the strength of the whole cloud: the dark
        // cloud's 0.5 halves it.
        canvas.AddGlow(place, canvas.random.Range(0.08f, 0.24f),
                       Lerp(inner, outer, glm::length(place) * 3).WithAlpha(0.24f * outer.a));
    }
    for (int i = 0; i < 7; ++i) canvas.AddStar(canvas.Scatter(0.26f), 0.013f, Colors::White.WithAlpha(0.6f));
}

void PaintShell(LightCanvas& canvas) {
    canvas.AddGlow({0, 0}, 0.33f, Color::Rgb(0x2FD6C0, 1.1f));
    for (int i = 0; i < 60; ++i) {
        const Vec2 place = OnCircle(i / 60.0f) * Vec2(0.43f, 0.37f) + canvas.Scatter(0.02f);
        canvas.AddGlow(place, 0.1f, Color::Rgb(0x3FD0B8, 0.16f));
        // Uses the same scattered place, a quarter farther out, so the red fringe follows the
        // irregularities of the green shell.
        canvas.AddGlow(place * 1.25f, 0.1f, Color::Rgb(0xFF5A50, 0.14f));
    }
    canvas.AddStar({0, 0}, 0.025f, Colors::White);
}

// The Milky Way from above, the Sun at the bottom, with one of its parts lit.
void PaintMilkyWay(LightCanvas& canvas, const std::string& litPart) {
    const std::vector<Vec3> lit = CourseOf(litPart);
    float reach = 52;
    // Widens the view until the lit part fits in with room to spare: a farthest point at 60 gives
    // a reach of 72, and `unit` then shrinks the rest of the galaxy to 52 / 72.
    for (const Vec3 point : lit) reach = std::max(reach, 1.2f * glm::length(point));
    const auto flat = [reach](Vec3 point) { return Vec2(-point.z, point.x) / reach; };
    // With a part lit, everything else is dimmed to 0.55. A name without a course lights nothing
    // and leaves the galaxy at full strength.
    const float unit = 52 / reach, strength = lit.empty() ? 1 : 0.55f;
    canvas.AddGlow({0, 0}, 0.5f * unit, Color::Rgb(0xB8B4E0, 0.35f * strength));
    canvas.AddGlow({0, 0}, 0.12f * unit, Color::Rgb(0xFFCE96, 2 * strength));
    for (const Vec3 point : CourseOf("Galactic Bar"))
        canvas.AddGlow(flat(point), 0.08f * unit, Color::Rgb(0xFFC080, 0.05f * strength));
    for (const char* arm :
         {"Scutum-Centaurus Arm", "Perseus Arm", "Carina-Sagittarius Arm", "Outer Arm", "Norma Arm"}) {
        for (const Vec3 point : CourseOf(arm))
            canvas.AddGlow(flat(point) + canvas.Scatter(0.01f), 0.04f * unit, Color::Rgb(0x6F9FFF, 0.22f * strength));
    }
    // Not scaled by `unit`, so the lit part stays equally thick however far the view reaches.
    for (const Vec3 point : lit) canvas.AddGlow(flat(point), 0.032f, Color::Rgb(0xFFB030, 1.3f));
}

void Paint(LightCanvas& canvas, MapSymbol symbol) {
    switch (symbol) {
        case MapSymbol::OpenCluster:
            return PaintOpenCluster(canvas);
        case MapSymbol::GlobularCluster:
            return PaintBall(canvas, {0.22f, 0.22f}, Color::Rgb(0xFFC878), 1, 260);
        case MapSymbol::DwarfGalaxy:
            return PaintBall(canvas, {0.34f, 0.2f}, Color::Rgb(0xD8CCF0), 0.05f, 170);
        case MapSymbol::RedNebula:
            return PaintCloud(canvas, Color::Rgb(0xFF3560), Color::Rgb(0xFF8FA8));
        case MapSymbol::BlueNebula:
            return PaintCloud(canvas, Color::Rgb(0x7050FF), Color::Rgb(0x90A8FF));
        case MapSymbol::DarkCloud:
            return PaintCloud(canvas, Color::Rgb(0xB06A38, 0.5f), Color::Rgb(0x402418));
        case MapSymbol::Shell:
            return PaintShell(canvas);
        case MapSymbol::Sun:
            return canvas.AddStar({0, 0}, 0.17f, Colors::White.WithAlpha(1.6f));
        case MapSymbol::Ring:
            // The glows are about 0.021 apart, less than their radius of 0.028, so they merge into
            // an even line.
            for (int i = 0; i < 240; ++i)
                canvas.AddGlow(OnCircle(i / 240.0f) * 0.8f, 0.028f, Colors::White.WithAlpha(1));
    }
}

Sprite Painted(const std::string& name, std::function<void(LightCanvas&)> paint) {
    // Takes its own copy of `paint`, so the sprite does not depend on anything the caller holds.
    return Sprite(name, [paint] {
        LightCanvas canvas;
        paint(canvas);
        return canvas.Develop();
    });
}

}  // namespace

Sprite SymbolSprite(MapSymbol symbol) {
    static std::map<MapSymbol, Sprite> made;
    // A new key starts with an empty sprite, which the next line fills. References into a std::map
    // stay valid when more entries are added.
    Sprite& sprite = made[symbol];
    if (!sprite) sprite = Painted("Symbol", [symbol](LightCanvas& canvas) { Paint(canvas, symbol); });
    return sprite;
}

std::vector<Sprite> CloudSprites() {
    std::vector<Sprite> clouds;
    for (const int seed : {7, 12, 31}) {
        clouds.push_back(Painted("Cloud", [seed](LightCanvas& canvas) {
            // Replaces the canvas's own seed, so that each of the three clouds gets its own shape.
            canvas.random = RandomSource(seed);
            // Painted in grey and white only, because the hue comes from NebulaTint.
            PaintCloud(canvas, Color::Rgb(0xB0B0B0), Colors::White);
        }));
    }
    return clouds;
}

Color NebulaTint(const std::string& type) {
    static const std::map<std::string, std::uint32_t> tints = {{"Emission nebula", 0xFF4A78},
                                                               {"Reflection nebula", 0x8478FF},
                                                               {"Planetary nebula", 0x30D8B8},
                                                               {"Supernova remnant", 0xFF8A38},
                                                               {"Dark nebula", 0x9A6844}};
    const auto found = tints.find(type);
    // White leaves a sprite's own colours as they are.
    return found == tints.end() ? Colors::White : Color::Rgb(found->second);
}

Sprite Illustration(const GalacticObject& structure) {
    static const std::map<std::string, MapSymbol> symbols = {
        {"Open cluster", MapSymbol::OpenCluster},  {"Globular cluster", MapSymbol::GlobularCluster},
        {"Emission nebula", MapSymbol::RedNebula}, {"Reflection nebula", MapSymbol::BlueNebula},
        {"Planetary nebula", MapSymbol::Shell},    {"Supernova remnant", MapSymbol::Shell},
        {"Dark nebula", MapSymbol::DarkCloud}};
    if (structure.TYPE != "Region") {
        const auto found = symbols.find(structure.TYPE);
        // Kinds missing from the table are shown as dwarf galaxies.
        return SymbolSprite(found != symbols.end() ? found->second : MapSymbol::DwarfGalaxy);
    }
    static std::map<std::string, Sprite> regions;
    // Regions are kept by name and not by kind, since each has a different part of the galaxy lit.
    Sprite& sprite = regions[structure.NAME];
    if (!sprite)
        sprite = Painted(structure.NAME, [name = structure.NAME](LightCanvas& canvas) { PaintMilkyWay(canvas, name); });
    return sprite;
}

}  // namespace Zentara::Scenes
