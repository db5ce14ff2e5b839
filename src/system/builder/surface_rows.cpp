/*
 * Draws the look of a planet's surface at random within the bounds of its kind. DrawSurfaceRow
 * picks one function from the planet's record; that function writes textures and numbers straight
 * to the draft's material, clouds, atmosphere and billboard, and returns the remaining colours and
 * numbers as a SurfaceRow. The small helpers at the top do the single draws. Values in a braced
 * row are drawn from left to right, so moving a field or adding a draw changes which numbers the
 * later ones receive.
 */
#include "system/builder/draws.h"
#include "system/builder/planet_looks.h"

namespace Zentara::SectorScene::S3 {
namespace {

constexpr Vec3 ClearSunset{2, 1.3f, 1};
constexpr Vec3 PaleSunset{1, 2.11f, 0.81f};
// Read with at(), which throws if the list holds fewer than eight maps.
constexpr int MoltenCrustHeightMap = 7;
// PulsarPlanet drops the last alien ground to keep this one for chthonian planets, which matches
// index 3 as long as the list has four entries. Change the list and both places need a look.
constexpr int ChthonianAlbedo = 3;

// The float parameters matter: Between(1, 4) can give 2.7, whereas Random().Range(1, 4) with whole
// numbers draws a whole number.
float Between(float from, float to) {
    return Random().Range(from, to);
}

// The upper bound is left out of a whole-number draw, so the result is 0 or 1.
bool CoinFlip() {
    return Random().Range(0, 2) == 1;
}

Color Hex(std::uint32_t rrggbb) {
    return Color::Rgb(rrggbb);
}

Vec3 TintedSunset(float red) {
    return {red, Between(0.4f, 4), Between(1, 4)};
}

Vec3 DustySunset() {
    return {Between(1, 4), Between(-5, -1), Between(-5, -1)};
}

// Zero in the record means that no value is given. A fallback written as a draw is made by the
// caller before this test, so it uses up a random number even when the record wins.
float GivenWaterOr(const PlanetDraft& d, float fallback) {
    return d.sc.WATER_EMISSION != 0 ? d.sc.WATER_EMISSION : fallback;
}

void DrawFloat(const PlanetDraft& d, const char* parameter, float from, float to) {
    d.material->SetFloat(parameter, Between(from, to));
}

void DrawMap(const PlanetDraft& d, const char* parameter, const std::vector<MapRef>& list) {
    d.material->SetTexture(parameter, PickOf(list));
}

// Picks a number and looks the map up by name: 4 leads to "PlanetDetail4".
void DrawDetail(const PlanetDraft& d, const std::vector<int>& numbers) {
    d.material->SetTexture("_NormalMapR",
                           FindTextureMap("PlanetDetail" + std::to_string(PickOf(numbers)), d.builder.Detail));
}

// Ground and relief are drawn separately and need not belong together; Earthlike picks its own
// instead, because there they must match.
void DrawGround(const PlanetDraft& d, const char* billboard, const std::vector<MapRef>& albedos) {
    d.billboard.sprite = BodySprite(billboard);
    DrawMap(d, "_MainTex", albedos);
    DrawMap(d, "_BumpMap", d.builder.Normal);
}

// Destroys the object that carries the clouds, so a row must not touch d.clouds after this call.
void RemoveClouds(const PlanetDraft& d) {
    d.clouds->Owner().DestroyNow();
}

// Gives the deep colour.
Color DrawOcean(const PlanetDraft& d, float fromDegrees, float toDegrees) {
    // One hue serves both depths, so the shallows are a paler, brighter shade of the deep: a draw
    // of 180 degrees gives 0.5 for each.
    const float hue = Between(fromDegrees, toDegrees) / 360;
    auto& water = d.visual.Get<WaterGradient>();
    water.deep = Color::FromHsv(hue, 1, 0.74f);
    water.shallow = Color::FromHsv(hue, 0.78f, 1);
    DrawFloat(d, "_BumpScale", 0.7f, 1.7f);
    DrawDetail(d, {4, 8});
    d.extraLayer->SetActive(CoinFlip());
    return water.deep;
}

// An airless crust that the melt below shows through.
void ExposeMelt(const PlanetDraft& d, float leastEmission, float mostEmission) {
    d.material->SetTexture("_HeightMap", d.builder.Height.at(MoltenCrustHeightMap));
    // With a single number to pick from this is a fixed choice, and it replaces a detail map drawn
    // earlier, as for the pulsar planets.
    DrawDetail(d, {14});
    DrawFloat(d, "_WaterEmission", leastEmission, mostEmission);
    d.material->SetFloat("_WaterSharpness", -2.5f);
    // The atmosphere is hidden and not destroyed, so it can still be reached afterwards.
    d.atmosphere->Owner().SetActive(false);
}

SurfaceRow PuffyPlanet(const PlanetDraft& d) {
    d.billboard.sprite = BodySprite("puffy");
    RemoveClouds(d);
    d.atmosphere->scattering = false;
    d.atmosphere->innerFog = 0.8f;
    // The three colours share this hue and differ in saturation and value alone, so the planet
    // looks tinted as a whole.
    const float hue = Random().Value();
    return {"Puffy planet",
            Color::FromHsv(hue, 0.33f, 0.85f),
            Color::FromHsv(hue, 0.14f, 0.75f),
            Color::FromHsv(hue, 0.23f, 0.72f),
            0.15f,
            0.01f,
            3,
            0,
            2,
            TintedSunset(5),
            PaleSunset};
}

// Water from the record wins over the small draw of up to 0.1.
SurfaceRow FrozenWorld(const PlanetDraft& d) {
    DrawGround(d, "frozenworld", d.builder.FrozenAlbedo);
    DrawMap(d, "_HeightMap", d.builder.Height);
    DrawDetail(d, {4, 5, 8});
    DrawFloat(d, "_GlossMapScale", 0, 0.35f);
    return {"Frozen World",
            Hex(0x92d8d9),
            Hex(0xa4b4be),
            Hex(0x8dabb7),
            Between(0.02f, 0.03f),
            0.01f,
            Between(1.6f, 2),
            GivenWaterOr(d, Between(0, 0.1f)),
            2,
            TintedSunset(5),
            PaleSunset};
}

SurfaceRow Earthlike(const PlanetDraft& d) {
    d.billboard.sprite = BodySprite("earthlike");
    if (CoinFlip()) d.clouds->texture = d.builder.denseClouds;
    const Color sea = DrawOcean(d, 150, 240);
    const MapRef land = PickOf(d.builder.EarthlikeAlbedo);
    // The part of the name before the first underscore ties the three maps together: a ground
    // called A1_x looks for A1 among the normal and height maps. A name without an underscore is
    // used whole.
    const std::string family = land->name.substr(0, land->name.find('_'));
    d.material->SetTexture("_MainTex", land);
    d.material->SetTexture("_BumpMap", FindTextureMap(family, d.builder.Normal));
    d.material->SetTexture("_HeightMap", FindTextureMap(family, d.builder.Height));
    return {"Earth-like",
            sea,
            sea,
            Hex(0x21e0a6),
            Between(0.02f, 0.03f),
            Between(0.01f, 0.02f),
            Between(1.6f, 2),
            Between(0.02f, 0.6f),
            2,
            ClearSunset,
            TintedSunset(1)};
}

SurfaceRow Venusian(const PlanetDraft& d) {
    DrawGround(d, "venus", d.builder.BarrenAlbedo);
    DrawMap(d, "_HeightMap", d.builder.Height);
    // Clears the detail map, which the other rocky kinds draw from a list.
    d.material->SetTexture("_NormalMapR", nullptr);
    DrawFloat(d, "_Metallic", 0, 0.4f);
    d.clouds->texture = d.builder.denseClouds;
    d.clouds->color = Hex(0xb29a7a);
    d.clouds->radius = 1.04f;
    d.atmosphere->lit = true;
    return {"Venusian",
            Hex(0xecd19b),
            Hex(0xffb153),
            Hex(0xeee4a3),
            Between(0.1f, 0.15f),
            0.03f,
            1,
            0,
            2,
            {Between(-0.5f, 0.5f), Between(-1, 1), Between(-2, 2)},
            {1.59f, 1.41f, 0.81f}};
}

SurfaceRow WaterWorld(const PlanetDraft& d) {
    // An albedo of "Frozen" changes the ground, the gloss and the three colours together; the
    // ocean, clouds and height map stay the same for both sorts.
    const bool frozen = d.sc.ALBEDO == "Frozen";
    DrawGround(d, "waterworld", frozen ? d.builder.FrozenAlbedo : d.builder.EarthlikeAlbedo);
    DrawOcean(d, 170, 220);
    d.clouds->texture = d.builder.denseClouds;
    d.material->SetTexture("_HeightMap", FindTextureMap("Lava1", d.builder.Height));
    if (frozen) DrawFloat(d, "_GlossMapScale", 0, 0.35f);
    return {"Water World",
            Hex(frozen ? 0x85dbf1 : 0x20d5db),
            Hex(frozen ? 0x51b1fa : 0x5175fa),
            Hex(frozen ? 0x7aa7d6 : 0x21e0a6),
            Between(0.02f, 0.03f),
            0.01f,
            3,
            GivenWaterOr(d, 1),
            2,
            {Between(1.6f, 2), 1.3f, 1},
            TintedSunset(1)};
}

// What the two kinds of lava world share.
SurfaceRow Lava(const PlanetDraft& d, float height, float waterLevel) {
    DrawGround(d, "lavaworld", d.builder.LavaAlbedo);
    DrawMap(d, "_HeightMap", d.builder.Height);
    DrawFloat(d, "_Metallic", 0, 0.4f);
    DrawFloat(d, "_WaterEmission", 0.2f, 0.3f);
    d.extraLayer->SetActive(true);
    RemoveClouds(d);
    // The row stops after the water level, so the fields behind it take the defaults of
    // SurfaceRow.
    return {"Lava World", Hex(0xe59692), Hex(0xa83539), Hex(0xff0000), height, 0.01f, 1.79f, waterLevel};
}

SurfaceRow LavaWorld(const PlanetDraft& d) {
    DrawDetail(d, {2, 12, 14});
    DrawFloat(d, "_Smoothness", 0, 0.2f);
    // Drawn in a statement of its own because C++ does not fix the order in which function
    // arguments are evaluated; with both draws in the call, height and water could swap their
    // random numbers.
    const float height = Between(0.02f, 0.03f);
    // At 1500 or more the level is drawn between 0 and 0.2, below that it is 0, and a level in the
    // record overrides both.
    return Lava(d, height, GivenWaterOr(d, d.sc.EST_TEMPERATURE >= 1500 ? Between(0, 0.2f) : 0));
}

SurfaceRow HotLava(const PlanetDraft& d) {
    DrawDetail(d, {1, 5, 6});
    DrawFloat(d, "_Smoothness", 0, 0.4f);
    return Lava(d, 0.02f, 0);
}

SurfaceRow Chthonian(const PlanetDraft& d) {
    d.billboard.sprite = BodySprite("chthonian");
    DrawFloat(d, "_Metallic", 0, 0.5f);
    DrawFloat(d, "_Smoothness", 0, 0.12f);
    DrawFloat(d, "_BumpScale", 0, 1.5f);
    // Ground and relief are fixed entries here, so chthonian planets differ from each other in
    // their numbers and sunset, not in their maps.
    d.material->SetTexture("_MainTex", d.builder.AlienAlbedo.at(ChthonianAlbedo));
    d.material->SetTexture("_BumpMap", d.builder.Normal.at(0));
    ExposeMelt(d, 0.5f, 1);
    RemoveClouds(d);
    return {"Chthonian", Hex(0xffd2aa), Hex(0xca9e77), Hex(0xf6b686), 0.01f, -0.04f, 1, 0.45f,
            2,           DustySunset(), PaleSunset};
}

// Serves two callers: terrestrial planets of no listed subtype that are too cool for lava, with
// hot set, and planets of any other type, with it unset. No height map is set in either case.
SurfaceRow Barren(const PlanetDraft& d, bool hot) {
    DrawGround(d, hot ? "hotbarren" : "unknown", d.builder.BarrenAlbedo);
    DrawDetail(d, {1, 5, 6});
    DrawFloat(d, "_Metallic", 0, 0.4f);
    RemoveClouds(d);
    if (hot) {
        return {"Hot Barren",  Hex(0xffd2aa), Hex(0xca9e77), Hex(0xf6b686), 0.03f, Between(0.015f, 0.02f), 1, 0, 2,
                DustySunset(), PaleSunset};
    }
    return {"Barren", Hex(0x856241), Hex(0x856241), Hex(0x856241), 0.03f, Between(0.01f, 0.015f), 1, 0,
            2,        DustySunset(), PaleSunset};
}

SurfaceRow PulsarPlanet(const PlanetDraft& d) {
    // The last of the alien grounds is the chthonian planets' alone.
    std::vector<MapRef> albedos = d.builder.AlienAlbedo;
    // The list is a copy, so the builder's own stays whole. The test is needed because pop_back on
    // an empty vector is undefined.
    if (!albedos.empty()) albedos.pop_back();
    DrawGround(d, "pplanet", albedos);
    DrawDetail(d, {1, 5, 6});
    RemoveClouds(d);
    const Color horizon = Hex(0x49e7e1), inner = Hex(0x51a5fa), outer = Hex(0x2d84d6);
    const Vec3 sunset{-5, 2, 2};
    // One planet in five, when the draw from 0 to 4 gives 4, shows its melt and has no visible
    // air; the others get a height map and a random gloss.
    if (Random().Range(0, 5) == 4) {
        ExposeMelt(d, 0.1f, 0.2f);
        d.extraLayer->DestroyNow();
        return {"Pulsar planet", horizon, inner, outer, 0.01f, -0.04f, 1, 0.45f, 2, ClearSunset, sunset};
    }
    DrawMap(d, "_HeightMap", d.builder.Height);
    DrawFloat(d, "_GlossMapScale", 0, 0.5f);
    return {"Pulsar planet", horizon, inner, outer, Between(0.01f, 0.015f), Between(0.02f, 0.03f), 1.2f, 0, 5,
            ClearSunset,     sunset};
}

}  // namespace

// The order of the tests is the rule. A giant is puffy whatever its type says, a planet that is
// not terrestrial is plain barren, and a pulsar's planet ignores its subtype. What the table does
// not list is split by temperature: 850 gives lava, 849 hot barren ground.
SurfaceRow DrawSurfaceRow(PlanetDraft& draft) {
    constexpr std::pair<std::string_view, SurfaceRow (*)(const PlanetDraft&)> BySubtype[] = {
        {"Frozen world", FrozenWorld}, {"Earthlike", Earthlike},  {"Venusian", Venusian},
        {"Water world", WaterWorld},   {"Lava world", LavaWorld}, {"Chthonian planet", Chthonian}};
    const SystemComponent& sc = draft.sc;
    if (IsGiantPlanet(sc)) return PuffyPlanet(draft);
    if (sc.PLANETTYPE != "Terrestrial") return Barren(draft, false);
    if (IsPulsarPlanetName(sc.NAME)) return PulsarPlanet(draft);
    for (const auto& [subtype, draw] : BySubtype) {
        if (sc.PLANETSUBTYPE == subtype) return draw(draft);
    }
    return sc.EST_TEMPERATURE >= 850 ? HotLava(draft) : Barren(draft, true);
}

}  // namespace Zentara::SectorScene::S3
