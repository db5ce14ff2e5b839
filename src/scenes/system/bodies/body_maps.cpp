/*
 * Turns tables of painter settings and a set of photographs into the maps and materials that the
 * close-ups draw from. A MapRow passes through Painted into a MapRecipe, while Photographed wraps
 * a loader that runs GlobeOfPhotograph once the pixels are asked for. Ground joins colour, relief
 * and detail maps into one material. MakeBodyMaps puts it all together in a fixed order, because
 * the materials pick maps out of lists that have to be filled first. The first rows of the barren
 * and relief tables serve as defaults, so their places count.
 */
#include "scenes/system/bodies/body_maps.h"

#include <algorithm>
#include <cmath>

#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "engine/space/draw/painted_ice.h"
#include "engine/space/draw/polar_rows.h"
#include "scenes/system/bodies/jupiter_map.h"
#include "system/builder/planet_looks.h"

namespace Zentara::SectorScene::S3 {
namespace {

using Painter = MapRecipe::Painter;

// One painted map. The painter's shader says what the shape means; the palette runs from low or dark to high or bright.
struct MapRow {
    // Maps are picked by this name elsewhere, as AddJovian does with "Jovian 4", so a row is
    // renamed together with the code that asks for it.
    const char* name;
    int seed;
    Vec4 shape;
    // Written as 0xRRGGBB. The reliefs, details, spots and vapours leave it out, and their recipes
    // then get five zeros.
    std::array<std::uint32_t, 5> palette{};
};
using MapRows = std::initializer_list<MapRow>;

// Shapes of ground: frequency of the land masses, ridges, craters, cracks.
constexpr Vec4 Continents{1.5f, 0.35f, 0, 0};
constexpr Vec4 Islands{2.3f, 0.5f, 0, 0};
constexpr Vec4 Cratered{1.5f, 0.1f, 1, 0};

// Seeds 1 to 6 and 8 come back in the ground tables below with the same frequency and ridges, so
// that the colours follow the heights. Change such a pair together, or the painted land no longer
// matches its relief.
const MapRows Reliefs = {
    {"Moon_relief", 1, Cratered},
    {"Terra_relief", 2, Continents},
    {"Isles_relief", 3, Islands},
    {"Steppe_relief", 4, Continents},
    {"Lava1_relief", 5, {2, 0.5f, 0, 0}},
    {"Lava2_relief", 6, {1.7f, 0.7f, 0.3f, 0}},
    {"Basin_relief", 7, {1.9f, 0.3f, 0.8f, 0}},
    {"Crust_relief", 8, {2.6f, 0.8f, 0.4f, 0}},
};
// SolarGrounds asks for PlanetDetail1, PlanetDetail4 and PlanetDetail5 by name.
const MapRows Details = {
    {"PlanetDetail1", 11, {3, 0.1f, 1, 0}},    {"PlanetDetail2", 12, {4, 0.9f, 0.2f, 0}},
    {"PlanetDetail4", 13, {5, 0.6f, 0, 0}},    {"PlanetDetail5", 14, {4, 0.3f, 0.8f, 0}},
    {"PlanetDetail6", 15, {2.4f, 0.5f, 1, 0}}, {"PlanetDetail8", 16, {6, 0.2f, 0, 0}},
    {"PlanetDetail12", 17, {5, 1, 0, 0}},      {"PlanetDetail14", 18, {7, 0.8f, 0.3f, 0}},
};
// The Moon row has to stay first: the plain ground takes barren.front() and reliefs.front(), and
// the two fit because both have seed 1 and the shape Cratered.
const MapRows BarrenGrounds = {
    {"Moon_albedo", 1, Cratered, {0x45423f, 0x66615c, 0x8f8981, 0xb0aaa0, 0xdcd6cc}},
    {"Rust_albedo", 22, {1.3f, 0.3f, 0.7f, 0}, {0x3d2620, 0x74402a, 0xb0653a, 0xcf9058, 0xecc79a}},
    {"Dune_albedo", 23, {1.8f, 0.5f, 0.5f, 0.15f}, {0x56412e, 0x8a6a45, 0xb8955f, 0xd6b981, 0xf0e0b8}},
    {"Slate_albedo", 24, {1.4f, 0.2f, 1, 0}, {0x35302f, 0x5a4c47, 0x83706a, 0xa8958a, 0xd8cbbd}},
};
const MapRows FrozenGrounds = {
    {"Glacier_albedo", 31, {1.6f, 0.4f, 0.3f, 0.55f}, {0x3f7aa6, 0x8fbbd6, 0xc8dfec, 0xe6f1f7, 0xffffff}},
    {"Floe_albedo", 32, {1.9f, 0.2f, 0.2f, 0.7f}, {0x96603f, 0xc4b5a3, 0xdcdcd8, 0xdde9ee, 0xf8fcff}},
    {"Frost_albedo", 33, {1.3f, 0.3f, 0.9f, 0.25f}, {0x4d6478, 0x8aa3b3, 0xbccfd6, 0xe2e9ea, 0xffffff}},
};
const MapRows LavaGrounds = {
    {"Lava1_albedo", 5, {2, 0.5f, 0.2f, 0.4f}, {0x120b0a, 0x261816, 0x3d2b26, 0x574037, 0x7a6253}},
    {"Lava2_albedo", 6, {1.7f, 0.7f, 0.3f, 0.3f}, {0x1a0d08, 0x351a10, 0x542a17, 0x6b4426, 0x9a7a3c}},
};
// These share their seed and shape with the relief of the same name; the lower half lies under the sea.
const MapRows EarthlikeGrounds = {
    {"Terra_albedo", 2, Continents, {0xc2b280, 0x4f7a33, 0x2c5a26, 0x8a7a48, 0xc9bda6}},
    {"Isles_albedo", 3, Islands, {0xd8c890, 0x5f8f3a, 0x2f6b34, 0x4a6b33, 0x9c8f78}},
    {"Steppe_albedo", 4, Continents, {0x8a9a55, 0x3f6a30, 0x7d8440, 0xc09a5c, 0xdcc9a4}},
};
const MapRows AlienGrounds = {
    {"Violet_albedo", 41, {1.7f, 0.6f, 0.5f, 0.5f}, {0x1b1233, 0x3d2a66, 0x6a4f96, 0x8f86b8, 0xcfd3e8}},
    {"Verdigris_albedo", 42, {2, 0.4f, 0.7f, 0.4f}, {0x0c2329, 0x1d4a52, 0x3f7a7a, 0x7fa89c, 0xd0e0d0}},
    {"Carbon_albedo", 43, {1.5f, 0.8f, 0.6f, 0.6f}, {0x10141f, 0x252e45, 0x43527a, 0x7383a8, 0xc4d0ea}},
    {"Iron_albedo", 8, {2.6f, 0.8f, 0.4f, 0.3f}, {0x1a1412, 0x332925, 0x54463f, 0x7a6a60, 0xa89a8e}},
};

// Shapes of giants: bands, turbulence, storms, contrast.
const MapRows Giants = {
    {"Jovian 1", 51, {7, 1, 5, 1}, {0x6b3f24, 0xa8703f, 0xd2a873, 0xecd9b4, 0xfaf4e4}},
    {"Jovian 2", 52, {9, 0.6f, 3, 0.8f}, {0x7d6238, 0xb3935a, 0xd9bf86, 0xeadcae, 0xf8f0d8}},
    {"Jovian 3", 53, {6, 1.3f, 6, 1.1f}, {0x59291c, 0x9c4f30, 0xc98a5c, 0xe6c9a6, 0xf4ece0}},
    {"Jovian 4", 54, {8, 0.9f, 4, 1}, {0x4a4a52, 0x857a70, 0xb8a48a, 0xdcd0ba, 0xf2f0ea}},
    {"Jovian 5", 55, {6, 1.2f, 5, 1.2f}, {0x40241a, 0x85502e, 0xc08a52, 0xe0bc8c, 0xf6e6cc}},
    {"Jovian 6", 56, {10, 0.8f, 5, 0.9f}, {0x5a5a36, 0x948c52, 0xc4b878, 0xe2dab0, 0xf6f4e0}},
    {"Cold Jovian 1", 61, {5, 0.8f, 4, 0.9f}, {0x142c78, 0x2450b0, 0x3f7cd6, 0x78aeea, 0xdcecfc}},
    {"Cold Jovian 2", 62, {6, 0.6f, 3, 0.8f}, {0x2f7486, 0x52a0b0, 0x82c6d0, 0xb2e0e4, 0xecfafa}},
    {"Cold Jovian 3", 63, {7, 1, 5, 0.9f}, {0x145052, 0x24807c, 0x48aea0, 0x8cd4c0, 0xe0f6ec}},
    {"Cold Jovian 4", 64, {6, 1.1f, 5, 1}, {0x32327a, 0x5658ae, 0x848ad2, 0xb4bcea, 0xeef0fc}},
    {"Cold Jovian 5", 65, {5, 1.3f, 6, 1.1f}, {0x0a1a52, 0x173a94, 0x2c64c8, 0x62a0e8, 0xd0e8ff}},
    {"Cold Jovian 6", 66, {8, 0.5f, 2, 0.8f}, {0x48657f, 0x7094b0, 0x9cbcd2, 0xc6dce8, 0xf2f8fc}},
    {"Cold Jovian 7", 67, {7, 1.2f, 5, 1.1f}, {0x222a5a, 0x465a96, 0x7c94bc, 0xc0c4cc, 0xf0e8d8}},
    {"Hot Jupiter 1", 71, {5, 1.6f, 7, 1.1f}, {0x2e0a06, 0x7c1e0c, 0xc84a14, 0xf08c2c, 0xffd88a}},
    {"Hot Jupiter 2", 72, {6, 1.4f, 6, 1}, {0x481c08, 0x96440e, 0xd8801e, 0xf6b846, 0xfff0b0}},
    {"Hot Jupiter 3", 73, {4, 2, 8, 1.2f}, {0x1c0a0e, 0x54141c, 0x9c2a22, 0xe05c30, 0xffb070}},
    {"Hot Jupiter 4", 74, {7, 1.3f, 5, 1.1f}, {0x24140e, 0x5c3018, 0xa05a26, 0xd8944a, 0xf8d8a0}},
    {"Hot Jupiter 5", 75, {5, 1.5f, 6, 1}, {0x4c1030, 0x922458, 0xd04c84, 0xf08cae, 0xffd8e2}},
    {"Hot Jupiter 6", 76, {6, 1.7f, 7, 1.2f}, {0x200c24, 0x5c1c3c, 0xb03c38, 0xec7c3c, 0xffd080}},
    {"Dark Red Jovian 1", 81, {6, 1.4f, 6, 1.1f}, {0x160506, 0x380b0c, 0x621614, 0x8e281c, 0xc8522c}},
    {"Dark Red Jovian 2", 82, {6, 1.4f, 6, 1.1f}, {0x0a090b, 0x181418, 0x2a2024, 0x462a28, 0x8a3420}},
    {"Brown Dwarf 1", 91, {6, 1.5f, 6, 1.3f}, {0x1e0a0c, 0x5a1c22, 0xa03c3c, 0xd8705c, 0xffb890}},
};

// Groups of spots: how many, the belts' latitudes from and to, the largest penumbra's radius in degrees.
const MapRows Sunspots = {{"Sunspots 1", 101, {16, 5, 40, 5}}, {"Sunspots 2", 102, {10, 8, 30, 4.5f}}};
// "Inverse 1" reads as 13 groups between latitudes 5 and 35, with penumbras up to 4 degrees. The
// painter is the same as for the dark spots, so the inversion is not in the map itself.
const MapRows InverseSunspots = {{"Inverse 1", 111, {13, 5, 35, 4}}, {"Inverse Sun", 112, {12, 6, 32, 3.6f}}};

// The Solar System's solid bodies that have been photographed, how rough and how bright they are drawn, and whether
// their seas and ice are those of the photograph.
struct SolarGround {
    // In lower case it is also the name of the picture: "Mars" loads mars.jpg.
    const char* name;
    const char* detail;
    float bumps;
    float exposure;
    // Decides both whether ice is marked in the picture and what _PaintedSeas tells the shader, so
    // the two agree.
    bool paintedSeas = false;
};
// The numbers are bumps, then exposure: Venus is drawn with no bumps and its picture as bright as
// it is, Ceres with bumps of 0.8 and its picture 1.7 times as bright.
constexpr SolarGround SolarGrounds[] = {
    {"Mercury", "PlanetDetail1", 1, 1.45f},       {"Venus", "", 0, 1},
    {"Earth", "PlanetDetail4", 0.5f, 1.1f, true}, {"Mars", "PlanetDetail5", 0.7f, 1.2f},
    {"Ceres", "PlanetDetail1", 0.8f, 1.7f},       {"Pluto", "PlanetDetail5", 0.6f, 1.3f},
};
// No probe has seen these: they get ground in the colours that telescopes measure.
const MapRows DistantDwarfs = {
    {"Haumea", 121, {1.3f, 0.2f, 0.6f, 0.1f}, {0x8a5a4c, 0xb4aeac, 0xd0d0d2, 0xe2e4e8, 0xf6f8fa}},
    {"Makemake", 122, {1.4f, 0.2f, 0.6f, 0}, {0x6e4030, 0xa46a4c, 0xc8926e, 0xe0b898, 0xf2dcc8}},
    {"Eris", 123, {1.4f, 0.2f, 0.6f, 0.1f}, {0x9c9894, 0xc2c0bc, 0xdad9d6, 0xebebea, 0xffffff}},
};

// Makes a map that holds its recipe and no pixels yet. The colours are unpacked one by one:
// 0x45423f becomes red 69, green 66 and blue 63 out of 255.
MapRef Painted(Painter painter, const MapRow& row) {
    MapRecipe recipe{painter, row.seed, row.shape};
    for (std::size_t i = 0; i < row.palette.size(); ++i) recipe.palette[i] = Color::Rgb(row.palette[i]);
    return std::make_shared<SurfaceMap>(row.name, recipe);
}

// Keeps the order of the table, which front() relies on. Passing the rows by value copies just a
// handle to them; the rows themselves last because the tables stand at namespace scope.
std::vector<MapRef> Painted(Painter painter, MapRows rows) {
    std::vector<MapRef> maps;
    for (const MapRow& row : rows) maps.push_back(Painted(painter, row));
    return maps;
}

MapRef Photographed(const std::string& name, bool paintedIce = false) {
    // The loader runs long after this call, so it holds its own copy of the name. A reference
    // would dangle, for instance to the temporary string made from "Saturn" in MakeBodyMaps.
    return std::make_shared<SurfaceMap>(
        name, [name, paintedIce] { return GlobeOfPhotograph(LoadPlanetPicture(ToLower(name) + ".jpg"), paintedIce); });
}

// Narrow rings of dark dust: ringlets of a pixel or two in a haze that all but vanishes, and one brighter ringlet
// near the outer edge. Seen from afar they are a faint thread, however strong the colour that tints them.
Bitmap PaintNarrowRing() {
    struct Ringlet {
        // Place and width are shares of the strip's length. At a distance of one width the ringlet
        // has fallen to about 37 percent of its alpha; 0.008 is roughly one of the 128 pixels.
        float at, width, alpha;
    };
    constexpr Ringlet Ringlets[] = {{0.08f, 0.008f, 0.07f}, {0.16f, 0.006f, 0.05f}, {0.27f, 0.01f, 0.08f},
                                    {0.41f, 0.006f, 0.05f}, {0.52f, 0.008f, 0.06f}, {0.66f, 0.01f, 0.09f},
                                    {0.89f, 0.022f, 0.3f}};
    Bitmap strip(128, 1);
    for (int x = 0; x < strip.width; ++x) {
        // The middle of the pixel, so t stays strictly between 0 and 1.
        const float t = (x + 0.5f) / strip.width;
        float alpha = 0.012f;
        for (const Ringlet& ringlet : Ringlets) {
            // Pixel 10 lies at t = 10.5 / 128 = 0.082, close to the first ringlet at 0.08: it gets
            // 0.07 * 0.94 on top of the haze of 0.012, about 0.078 in all.
            alpha += ringlet.alpha * std::exp(-(t - ringlet.at) * (t - ringlet.at) / (ringlet.width * ringlet.width));
        }
        // The haze and all the peaks together come to 0.712, so the limit starts to matter only if
        // the ringlets are made much stronger.
        strip.Set(x, 0, Color{0.5f, 0.5f, 0.5f, std::min(alpha, 1.0f)});
    }
    return strip;
}

// Relief and detail may be null, as for the photographed bodies, which have no relief, and the
// distant dwarfs, which have no detail map.
BodyMaterialRef Ground(const std::string& name, MapRef albedo, MapRef relief, MapRef detail, float bumps) {
    auto material = std::make_shared<BodyMaterial>();
    material->name = name;
    material->SetTexture("_MainTex", std::move(albedo));
    // The relief fills two slots, one for slopes and one for heights, so it is copied here and not
    // moved like the other maps.
    material->SetTexture("_BumpMap", relief);
    material->SetTexture("_HeightMap", relief);
    material->SetTexture("_NormalMapR", std::move(detail));
    material->SetFloat("_BumpScale", bumps);
    // A neutral start; SolarMaterials replaces it for the photographed bodies.
    material->SetFloat("_Exposure", 1);
    return material;
}

// Reads maps.details and maps.reliefs, so both must be filled before the call; an empty relief
// list would make front() undefined. The photographed bodies come first in the result, the distant
// dwarfs after them.
std::vector<BodyMaterialRef> SolarMaterials(const BodyMaps& maps) {
    std::vector<BodyMaterialRef> materials;
    for (const SolarGround& body : SolarGrounds) {
        materials.push_back(Ground(body.name, Photographed(body.name, body.paintedSeas), nullptr,
                                   FindTextureMap(body.detail, maps.details), body.bumps));
        materials.back()->SetFloat("_Exposure", body.exposure);
        materials.back()->SetFloat("_PaintedSeas", body.paintedSeas ? 1 : 0);
        materials.back()->SetFloat("_WaterSmoothness", 0.25f);
    }
    for (const MapRow& row : DistantDwarfs) {
        // All the dwarfs share the first relief, at 0.7 of its strength, and differ in their
        // colours.
        materials.push_back(Ground(row.name, Painted(Painter::Ground, row), maps.reliefs.front(), nullptr, 0.7f));
    }
    return materials;
}

}  // namespace

// Keeps no picture itself. Whoever needs one more than once holds on to it, as the Photograph skin
// of the small pictures does.
Bitmap LoadPlanetPicture(const std::string& file) {
    return Bitmap::Load(ResourcePath("assets/pictures/planets/" + file));
}

// The rows are evened out first, so the ice is marked on the picture in its final shape. The
// bitmap is moved through both steps.
Bitmap GlobeOfPhotograph(Bitmap photograph, bool paintedIce) {
    Bitmap map = EvenOutPolarRows(std::move(photograph));
    return paintedIce ? MarkPaintedIce(std::move(map)) : map;
}

// The initializers have to follow the order in which BodyMaps declares its members, or this does
// not compile. What depends on other lists is added afterwards.
BodyMaps MakeBodyMaps() {
    BodyMaps maps{
        .barren = Painted(Painter::Ground, BarrenGrounds),
        .frozen = Painted(Painter::Ground, FrozenGrounds),
        .lava = Painted(Painter::Ground, LavaGrounds),
        .earthlike = Painted(Painter::Ground, EarthlikeGrounds),
        .alien = Painted(Painter::Ground, AlienGrounds),
        .reliefs = Painted(Painter::Relief, Reliefs),
        .details = Painted(Painter::Relief, Details),
        .giants = Painted(Painter::Bands, Giants),
        .sunspots = Painted(Painter::Spots, Sunspots),
        .inverseSunspots = Painted(Painter::Spots, InverseSunspots),
        .variableSunspots = Painted(Painter::Vapour, MapRow{"Variable", 121, {1.7f, 0.56f, 0.3f, 0}}),
        .lightClouds = Painted(Painter::Vapour, MapRow{"Light clouds", 131, {3, 0.55f, 0.26f, 3}}),
        .denseClouds = Painted(Painter::Vapour, MapRow{"Dense clouds", 132, {3.2f, 0.43f, 0.32f, 3}}),
        .wideRing = std::make_shared<SurfaceMap>("Saturn ring", [] { return LoadPlanetPicture("saturn_rings.png"); }),
        .narrowRing = std::make_shared<SurfaceMap>("Uranus ring", PaintNarrowRing),
    };
    // Jupiter does not go through Photographed because its picture is retouched before the rows
    // about the poles are evened out.
    maps.giants.push_back(std::make_shared<SurfaceMap>(
        "Jupiter", [] { return GlobeOfPhotograph(RetouchJupiter(LoadPlanetPicture("jupiter.jpg")), false); }));
    for (const char* giant : {"Saturn", "Uranus", "Neptune"}) maps.giants.push_back(Photographed(giant));
    maps.plainGround = Ground("Generated", maps.barren.front(), maps.reliefs.front(), nullptr, 1);
    // Has to come after the initializers above, since it takes reliefs and details from the same
    // maps.
    maps.solarGrounds = SolarMaterials(maps);
    return maps;
}

}  // namespace Zentara::SectorScene::S3
