/*
 * Paints the small pictures of stars and planets from formulas, without image files except for the
 * photographed globes. A Shade gives the premultiplied colour at a point, and a Skin gives the
 * colour of a globe in a direction; Globe lights a skin, and Glow and Over add light and layers.
 * Shades pairs the names with their shades, Atlas wraps them once into sprites, and Paint runs a
 * shade over the pixels when a sprite calls for it. The order of the list matters to look-ups by
 * part of a name.
 */
#include "scenes/system/bodies/body_sprites.h"

#include <cmath>

#include "scenes/system/bodies/body_maps.h"

namespace Zentara {
namespace {

constexpr int SpriteSize = 128;
// The width of a pixel in picture coordinates: 2 / 128 = 0.015625. Edges are softened over this
// distance.
constexpr float Pixel = 2.0f / SpriteSize;

// The colour at a point of the picture, from -1 to 1 with y up; premultiplied by its alpha.
using Shade = std::function<Vec4(Vec2 p)>;
// The colour of a globe in a direction.
using Skin = std::function<Vec3(Vec3 n)>;

Vec3 Hex(std::uint32_t rrggbb) {
    const Color color = Color::Rgb(rrggbb);
    return {color.r, color.g, color.b};
}

// Works only on colours already multiplied by their alpha; where the front is opaque, nothing of
// the back remains.
Vec4 Over(Vec4 front, Vec4 back) {
    return front + back * (1 - front.a);
}

// Is 1 at x = 0 and about 0.37 at one width to either side. The width must not be 0.
float Bell(float x, float width) {
    return std::exp(-x * x / (width * width));
}

// Turning the sampled point turns the drawn shape the opposite way.
Vec2 Turned(Vec2 p, float degrees) {
    return AngleAxis(degrees, {0, 0, 1}) * Vec3(p, 0);
}

// Light that rolls off towards full strength and is gone at the picture's edge.
Vec4 Glow(Vec2 p, Vec3 color, float light) {
    // However large the light, alpha stays below 1: light 6 at full falloff gives 1 - exp(-6) =
    // 0.998. Colours can therefore be driven hard without clipping.
    return Vec4(color, 1) * (1 - std::exp(-light * SmoothStep((1 - glm::length(p)) * 2)));
}

// Blotches from 0 to 1.
float Mottle(Vec3 p) {
    float sum = 0.5f;
    // Runs four times, with weights 0.2, 0.12, 0.072 and 0.043; the next, 0.026, is below the
    // limit.
    for (float weight = 0.2f; weight > 0.03f; weight *= 0.6f) {
        sum += weight * glm::dot(Vec3(std::sin(p.x), std::sin(p.y), std::sin(p.z)),
                                 Vec3(std::cos(p.y), std::cos(p.z), std::cos(p.x)));
        // Mixing the axes keeps the finer layer from lining up with the one before.
        p = Vec3(p.y + p.z * 0.8f, p.z - p.x * 0.9f, p.x + p.y * 0.7f) * 1.5f + 1.7f;
    }
    return sum;
}

Bitmap Paint(const Shade& shade) {
    Bitmap bitmap(SpriteSize, SpriteSize);
    for (int y = 0; y < SpriteSize; ++y) {
        for (int x = 0; x < SpriteSize; ++x) {
            const Vec4 c = shade({(x + 0.5f) * Pixel - 1, 1 - (y + 0.5f) * Pixel});
            // The bitmap takes colours not multiplied by alpha, hence the division. Points with no
            // alpha are left out, which also avoids dividing by zero.
            if (c.a > 0) bitmap.Set(x, y, {c.r / c.a, c.g / c.a, c.b / c.a, c.a});
        }
    }
    return bitmap;
}

Vec4 Globe(Vec2 p, float radius, const Skin& skin, float ownLight = 0.16f) {
    // The edge fades over one pixel: alpha is 0.5 exactly at the radius, 1 half a pixel inside and
    // 0 half a pixel outside.
    const float alpha = Clamp01((radius - glm::length(p)) / Pixel + 0.5f);
    if (alpha == 0) return Vec4(0);
    // The viewer looks along +z, so the near side has negative z. The max is for the soft edge,
    // where p lies just beyond the radius and the root would be of a negative number.
    const Vec3 n = glm::normalize(Vec3(p / radius, -std::sqrt(std::max(1 - glm::dot(p, p) / (radius * radius), 0.0f))));
    // The light comes from the upper left, in front of the globe.
    const float lit = std::pow(Clamp01(glm::dot(n, {-0.5f, 0.35f, -0.79f})), 0.7f);
    // The unlit side keeps ownLight of the skin's brightness and the fully lit side gets 1.15 of
    // it, cut off at 1.
    return Vec4(glm::min(skin(n) * (ownLight + (1.15f - ownLight) * lit), 1.0f), 1) * alpha;
}

Skin Blotched(std::uint32_t low, std::uint32_t high, float edge = 0.5f, float softness = 0.6f) {
    // The blend is half way where the mottle equals edge and takes softness to run from low to
    // high. The earthlike globe, with 0.54 and 0.05, goes from sea at 0.515 to land at 0.565,
    // which gives a crisp coast.
    return [=](Vec3 n) { return Lerp(Hex(low), Hex(high), (Mottle(n * 3.5f) - edge) / softness + 0.5f); };
}

Skin Banded(std::uint32_t dark, std::uint32_t bright) {
    return [=](Vec3 n) {
        // The pattern changes much faster with y than with x and z, which stretches the blotches
        // into belts.
        return Lerp(Hex(dark), Hex(bright), Mottle({n.x * 0.9f + 1, n.y * 7, 2 + n.z * 0.5f}) * 1.5f - 0.2f);
    };
}

// The map is read when the picture is first painted.
Skin Photograph(const std::string& file, float exposure) {
    // Copies of the skin share one bitmap through the pointer, so the picture is loaded once for
    // all of them.
    return [file, exposure, map = std::make_shared<Bitmap>()](Vec3 n) {
        if (map->width == 0) *map = SectorScene::S3::LoadPlanetPicture(file);
        // The middle of the globe shows u = 0.53. The visible half reaches a quarter of the map to
        // either side, 0.28 to 0.78, so u does not run off the picture.
        const Vec2 uv{0.53f + std::atan2(n.x, -n.z) / (2 * Pi), std::acos(n.y) / Pi};
        const Color c = map->At(static_cast<int>(uv.x * (map->width - 1)), static_cast<int>(uv.y * (map->height - 1)));
        return Vec3(c.r, c.g, c.b) * exposure;
    };
}

Shade Planet(Skin skin, float radius = 0.62f) {
    return [=](Vec2 p) { return Globe(p, radius, skin); };
}

// A globe in a halo of its own air or heat.
Shade Haloed(Skin skin, std::uint32_t halo, float radius, float ownLight) {
    return [=](Vec2 p) {
        // The halo has light 0.9 at the globe's rim and fades outwards: 0.1 beyond it, 0.9 *
        // exp(-0.6) = 0.49 is left.
        return Over(Globe(p, radius, skin, ownLight),
                    Glow(p, Hex(halo), 0.9f * std::exp((radius - glm::length(p)) * 6)));
    };
}

Shade Ringed(Skin skin) {
    return [=](Vec2 point) {
        const Vec2 p = Turned(point, -20);
        // Dividing y by 0.36 makes circles of r into flat ellipses, a ring seen at a slant.
        const float r = std::hypot(p.x, p.y / 0.36f);
        // The ring starts at 0.6, is full from about 0.67 to 0.94 and ends at 0.98, with a darker
        // gap at 0.85 where the density drops from 0.9 to 0.3.
        const float density =
            Clamp01((0.98f - r) * 25) * Clamp01((r - 0.6f) * 14) * (0.9f - 0.6f * Bell(r - 0.85f, 0.025f));
        const Vec4 ring = Vec4(Hex(0xe0cca4), 1) * density, globe = Globe(p, 0.47f, skin);
        // The lower half of the ring passes in front of the globe, the upper half behind it.
        return p.y < 0 ? Over(ring, globe) : Over(globe, ring);
    };
}

Vec4 Tailed(Vec2 p) {
    // The shift puts the origin of q on the globe, whose centre (-0.25, 0.17) turns to about
    // (-0.3, 0). The tail then runs along positive q.x.
    const Vec2 q = Turned(p, 35) + Vec2(0.3f, 0);
    const float tail = Bell(q.y, 0.36f) * (q.x > 0 ? std::exp(-q.x * 1.2f) : Bell(q.x, 0.3f));
    return Over(Globe(p + Vec2(0.25f, -0.17f), 0.42f, Banded(0xa8500e, 0xffd27a)), Glow(p, Hex(0x8cc4ff), tail * 2.2f));
}

Vec4 Debris(Vec2 p) {
    // This runs anew for every pixel, so the fixed seed is what makes all pixels see the same
    // pieces.
    RandomSource random(4);
    Vec4 picture{0};
    for (int i = 0; i < 13; ++i) {
        const float angle = static_cast<float>(2 * Pi) * (i + random.Value() * 0.6f) / 13;
        const Vec2 centre = Turned(Vec2(std::cos(angle), std::sin(angle) * 0.62f) * random.Range(0.55f, 0.8f), 20);
        const float radius = random.Range(0.07f, 0.16f);
        // The test comes after all the draws of a piece. Skipping a piece before them would shift
        // the random numbers and scatter the others differently from pixel to pixel.
        if (glm::length(p - centre) < radius + Pixel)
            picture = Over(Globe(p - centre, radius, Blotched(0x8a7a68, 0xd6c6ae)), picture);
    }
    return picture;
}

float Starlight(Vec2 p, float core, float halo, float spikes) {
    const float r = glm::length(p);
    // Two thin bars along the axes, which the last term below fades out with distance as the
    // star's spikes.
    const float cross = Bell(p.x, 0.016f) + Bell(p.y, 0.016f);
    return 6 * Bell(r, core) + halo * (1.6f * std::exp(-r * 6) + 0.16f * (1 - r)) +
           spikes * cross * std::exp(-r * 3.2f);
}

Shade Star(float core, float halo, float spikes) {
    return [=](Vec2 p) { return Glow(p, Vec3(1), Starlight(p, core, halo, spikes)); };
}

Vec4 EnvelopedStar(Vec2 p) {
    const float wisps = std::max(Mottle(Vec3(p * 4.5f, 1)) - 0.2f, 0.0f) * Bell(glm::length(p), 0.65f);
    return Glow(p, Vec3(1), Starlight(p, 0.13f, 0.7f, 0) + wisps * 1.5f);
}

Vec4 UnknownStar(Vec2 p) {
    return Glow(p, Vec3(1), Starlight(p, 0.12f, 0.6f, 0) + 0.45f * Bell(glm::length(p) - 0.42f, 0.035f));
}

Vec4 Pulsar(Vec2 p) {
    const Vec2 q = Turned(p, 25);
    // The beams widen away from the star: 0.03 at the centre, 0.085 at a distance of 0.5.
    const float beams = 3.5f * Bell(q.x, 0.03f + std::abs(q.y) * 0.11f) * std::exp(-std::abs(q.y) * 1.6f);
    return Over(Glow(p, Vec3(1), 6 * Bell(glm::length(p), 0.11f)),
                Glow(p, Hex(0x7cbcff), beams + Starlight(p, 0.16f, 0.9f, 0)));
}

Vec4 Magnetar(Vec2 p) {
    const Vec2 q = Turned(p, 15);
    float lines = 0;
    // Loops centred at plus and minus size with that same radius all pass through the star, like
    // field lines leaving and entering it.
    for (const float size : {0.24f, 0.4f}) lines += Bell(std::hypot(std::abs(q.x) - size, q.y * 1.15f) - size, 0.028f);
    return Over(Glow(p, Vec3(1), 6 * Bell(glm::length(p), 0.14f)),
                Glow(p, Hex(0xc084ff), lines * 1.8f + Starlight(p, 0.2f, 1, 0)));
}

Vec4 BlackHole(Vec2 point) {
    const Vec2 p = Turned(point, -14);
    const auto fire = [&p](float light) { return Glow(p, Lerp(Hex(0xff6a1a), Hex(0xffe8c0), light / 3.5f), light); };
    const float r = glm::length(p), alongDisk = std::hypot(p.x, p.y / 0.22f);
    const Vec4 disk = fire(4 * Bell(alongDisk - 0.52f, 0.22f));
    // A black disk of radius 0.3 covers the inside of a bright rim that peaks at 0.32.
    const Vec4 hole = Over({0, 0, 0, Clamp01((0.3f - r) / Pixel)}, fire(3.5f * std::exp(-std::abs(r - 0.32f) * 12)));
    return p.y < 0 ? Over(disk, hole) : Over(hole, disk);
}

// A look-up takes the first name that contains what it seeks: "icon_earth" stands before "earthlike", and "unknown"
// before "UnknownStar".
std::vector<std::pair<const char*, Shade>> Shades() {
    return {
        {"Billboard4", Star(0.13f, 1.3f, 0.55f)},
        {"Billboard1", Star(0.085f, 0.7f, 1.1f)},
        {"icon_mercury", Planet(Photograph("mercury.jpg", 1.7f))},
        {"icon_venus", Planet(Photograph("venus.jpg", 1))},
        {"icon_earth", Planet(Photograph("earth_with_clouds.jpg", 1.35f))},
        {"icon_mars", Planet(Photograph("mars.jpg", 1.25f))},
        {"icon_ceres", Planet(Photograph("ceres.jpg", 2), 0.45f)},
        {"icon_jupiter", Planet(Photograph("jupiter.jpg", 1), 0.78f)},
        {"icon_saturn", Ringed(Photograph("saturn.jpg", 1))},
        {"icon_uranus", Planet(Photograph("uranus.jpg", 1.25f), 0.68f)},
        {"icon_neptune", Planet(Photograph("neptune.jpg", 1.25f), 0.68f)},
        {"icon_pluto", Planet(Photograph("pluto.jpg", 1.4f), 0.48f)},
        {"icon_haumea", [](Vec2 p) { return Globe(p * Vec2(1, 1.6f), 0.55f, Blotched(0xa8a4a4, 0xf0f2f4)); }},
        {"icon_makemake", Planet(Blotched(0xa46a4c, 0xe0b898), 0.45f)},
        {"icon_eris", Planet(Blotched(0xb8b6b2, 0xf4f4f2), 0.48f)},
        {"icon_debris", Debris},
        {"icon_jovian", Planet(Banded(0x9a6238, 0xf2e2c0), 0.7f)},
        {"icon_ring", Ringed(Banded(0xa88a56, 0xf0e2b8))},
        {"icon_dark", Haloed(Banded(0x1e0a0c, 0x7c2018), 0x802010, 0.62f, 0.4f)},
        {"hotjovian", Haloed(Banded(0x8c2410, 0xffb048), 0xff5a20, 0.62f, 0.35f)},
        {"coldjovian", Planet(Banded(0x2450b0, 0x9cccf4), 0.68f)},
        {"joviantail", Tailed},
        {"puffy", Haloed(Banded(0xc8b4d0, 0xece0ec), 0xdcc8e8, 0.6f, 0.3f)},
        {"earthlike", Planet(Blotched(0x1c5cc0, 0x5a9440, 0.54f, 0.05f))},
        {"waterworld", Planet(Blotched(0x1470d0, 0xf0f8ff, 0.75f, 0.35f))},
        {"frozenworld", Planet(Blotched(0x8fbbd6, 0xffffff))},
        {"lavaworld", Haloed(Blotched(0xff7a14, 0x38201a, 0.38f, 0.16f), 0xc02808, 0.58f, 0.6f)},
        {"chthonian", Haloed(Blotched(0xe03c10, 0x54463f, 0.44f, 0.3f), 0x802010, 0.58f, 0.5f)},
        {"hotbarren", Planet(Blotched(0x85502e, 0xdcae78))},
        {"pplanet", Haloed(Blotched(0x33296a, 0x7c9cc8), 0x38c0e0, 0.56f, 0.25f)},
        {"unknown", Planet(Blotched(0x66615c, 0xb8b0a4))},
        {"UnknownStar", UnknownStar},
        {"EnvelopedStar", EnvelopedStar},
        {"Ldwarf", Haloed(Blotched(0xb82c14, 0xff7838), 0xe03818, 0.24f, 0.9f)},
        {"Tdwarf", Haloed(Banded(0x701858, 0xe050b0), 0xb02888, 0.22f, 0.8f)},
        {"Ydwarf", Haloed(Banded(0x302890, 0x8078f0), 0x5044d0, 0.2f, 0.8f)},
        {"BlackHole", BlackHole},
        {"Magnetar", Magnetar},
        {"Pulsar", Pulsar},
    };
}

const SpriteAtlas& Atlas() {
    static const SpriteAtlas atlas = [] {
        // The list from Shades is gone after the loop, so the sprites' painters hold their own
        // copies of the shades. The static is built at the first call and shared from then on.
        SpriteAtlas made{"Bodies"};
        for (const auto& named : Shades())
            made.sprites.emplace_back(named.first, [shade = named.second] { return Paint(shade); });
        return made;
    }();
    return atlas;
}

}  // namespace

Sprite NamedBodySprite(std::string_view name) {
    return Atlas().GetSprite(name);
}

void SetBillboardSprites(CommonGlobals& globals) {
    // Handed over in the order of Shades, on which look-ups by part of a name depend.
    globals.BillboardSprites = Atlas().sprites;
    globals.DefaultSprite = NamedBodySprite("unknown");
}

}  // namespace Zentara
