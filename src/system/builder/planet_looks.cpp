/*
 * Dresses a planet's close-up and its billboard by changing the parts that the template has
 * already put there. CalculatePlanetParameters gathers those parts in a PlanetDraft and sends it
 * down one of two paths: prepared looks for bodies with a material or cubemap of their own name,
 * drawn looks for the rest. On both paths, banded giants trade their ground, air and clouds for a
 * gas body, while solid and puffy planets end in SetPlanetParameters. These two endings exclude
 * each other, because the first removes components that the second needs.
 */
#include "system/builder/planet_looks.h"

#include <fmt/core.h>

#include "engine/base/strings.h"
#include "engine/space/bodies/gas_giant.h"
#include "engine/space/bodies/ribbons.h"
#include "engine/space/rotation_controls.h"
#include "system/builder/body_parts.h"
#include "system/builder/draws.h"
#include "system/scene3_globals.h"

namespace Zentara::SectorScene::S3 {
namespace {

// The maps and billboards of the hot giants whose colour is known.
struct HotGiantLook {
    std::string_view color;
    const char* cubemap;
    const char* billboard;
};
// MakeBandedGiant compares colours as whole strings, so "Dark red" does not also match "Dark".
constexpr HotGiantLook HotGiantLooks[] = {
    {"Blue", "Cold Jovian 5", "coldjovian"},
    {"Pink", "Hot Jupiter 5", "hotjovian"},
    {"Dark red", "Dark Red Jovian 1", "icon_dark"},
    {"Dark", "Dark Red Jovian 2", "icon_dark"},
};

// The aurora is returned so that the caller can adjust its shape after the colour is set.
Aurora& AddAurora(const PlanetDraft& draft, Object& parent, Color color) {
    auto& aurora = Instantiate(draft.builder.AuroraTemplate, parent).Get<Aurora>();
    aurora.colors = PlainGradient(color);
    return aurora;
}

// Puts a body of gas in the place of the ground, the air and the clouds.
GasGiant& ReplaceWithGiant(const PlanetDraft& draft, const Template& recipe) {
    // The air must still exist here, so this may run only once for a draft. The clouds are tested
    // because MakePreparedBody has already destroyed them for the solar giants. Afterwards the
    // close-up has no Planet or WaterGradient, so SetPlanetParameters must not follow.
    draft.atmosphere->Owner().DestroyNow();
    if (draft.clouds) draft.clouds->Owner().DestroyNow();
    draft.visual.Get<WaterGradient>().Remove();
    draft.visual.Get<WaterTexture>().Remove();
    draft.visual.Get<Planet>().Remove();
    return Instantiate(recipe, draft.visual).Get<GasGiant>();
}

void DrawFlow(GasGiant& giant, bool jupiterLike) {
    giant.flowStrength = Random().Range(1.0f, jupiterLike ? 1.5f : 2.0f);
    giant.flowSpeed = jupiterLike ? Random().Range(3.0f, 5.0f) : Random().Range(5.0f, 10.0f);
}

void MakeSolarGiant(const PlanetDraft& draft) {
    const std::string& name = draft.sc.NAME;
    GasGiant& giant = ReplaceWithGiant(draft, draft.builder.JovianTemplate);
    Object& body = giant.Owner();
    DrawFlow(giant, name == "Jupiter");
    giant.mainTexture = Scene3Globals::GetCubemap(name);
    if (name == "Uranus") {
        // The tilt stays on the close-up while the spin moves to the gas body inside it, so that
        // turning and tilting act on separate objects.
        draft.visual.Get<AutoRotation>().Remove();
        draft.visual.Get<PitchYaw>().Remove();
        draft.visual.localRotation = Euler(90, 0, 0);
        body.Add<AutoRotation>().speed = 5;
    } else if (name == "Saturn") {
        // Two auroras with different `startTop` values take the place of the one that comes with
        // the template.
        body.Child(JovianPart::Aurora).DestroyNow();
        AddAurora(draft, body, Colors::Magenta).startTop = 1;
        AddAurora(draft, body, Colors::Red).startTop = 0;
    }
}

void MakePreparedBody(const PlanetDraft& draft) {
    const std::string& name = draft.sc.NAME;
    draft.atmosphere->depth.innerEase = ShellDepth::Ease::Smoothstep;
    if (name != "Earth") draft.clouds->Owner().DestroyNow();
    // Returns before the surface code below, which would look for the Planet component that
    // MakeSolarGiant takes away.
    if (name == "Jupiter" || name == "Saturn" || name == "Uranus" || name == "Neptune") return MakeSolarGiant(draft);

    // This category matches no branch in SetPlanetParameters, so these bodies keep the template's
    // water colours and `rayleigh`. Names that are not listed below, such as Ceres, use the
    // defaults of the row.
    SurfaceRow row{.category = "Sol Planet"};
    const auto tint = [&row](Color color) { row.horizonColor = row.innerColor = row.outerColor = color; };
    if (name == "Earth") {
        draft.clouds->texture = draft.builder.denseClouds;
        AddAurora(draft, draft.visual, Colors::Green).radiusMax = 1.1f;
        tint(Colors::Cyan);
        row.height = 0.02f;
        row.waterLevel = 1;
    } else if (name == "Mars") {
        tint(Color::Rgb(0xff5204));
        row.height = 0.02f;
        row.scatterSunset = {0.5f, 0.9f, 1};
    } else if (name == "Mercury" || name == "Venus") {
        tint(Color::Rgb(name == "Mercury" ? 0x856241 : 0xbc9864));
    } else if (name == "Pluto") {
        row.scatterSunset = {0, 0.8f, 1};
    } else if (name == "Haumea") {
        // Scales from the current height, so a uniform scale of 10 becomes 6, 6, 10: a body
        // stretched along its third axis.
        draft.visual.localScale = Vec3(0.6f, 0.6f, 1) * draft.visual.localScale.y;
    }
    SetPlanetParameters(draft, row);
}

// The steps run from general to specific, and a later one overwrites an earlier one: the looks of
// a hot giant replace those of its subtype, and a ring replaces any billboard chosen before. A
// giant whose recorded colour is not in HotGiantLooks keeps the look it has by then.
void MakeBandedGiant(const PlanetDraft& draft) {
    const SystemComponent& sc = draft.sc;
    GasGiant& giant = ReplaceWithGiant(draft, draft.builder.JovianTemplate);
    const auto dress = [&](const std::string& cubemap, const char* billboard) {
        giant.mainTexture = Scene3Globals::GetCubemap(cubemap);
        draft.billboard.sprite = BodySprite(billboard);
    };
    const auto oneOf = [](const char* family, int count) {
        // Numbers start at 1, so a family of 6 asks for Range(1, 7) and yields names such as
        // "Jovian 3".
        return fmt::format("{} {}", family, Random().Range(1, count + 1));
    };
    const bool jupiterLike = sc.PLANETSUBTYPE == "Jupiter-like", neptuneLike = sc.PLANETSUBTYPE == "Neptune-like";

    if (jupiterLike || neptuneLike || IsHotGiant(sc)) DrawFlow(giant, jupiterLike);
    if (jupiterLike) dress(oneOf("Jovian", 6), "icon_jovian");
    if (neptuneLike) dress(oneOf("Cold Jovian", 7), "coldjovian");
    if (IsHotGiant(sc)) {
        if (sc.COLOR.empty()) dress(oneOf("Hot Jupiter", 6), "hotjovian");
        for (const HotGiantLook& look : HotGiantLooks) {
            if (sc.COLOR == look.color) dress(look.cubemap, look.billboard);
        }
    }
    // Only Jupiter-like and Neptune-like giants draw for an aurora. For the others the test stops
    // early, no random number is used up and the aurora is switched off.
    giant.Owner().Child(JovianPart::Aurora).SetActive((jupiterLike || neptuneLike) && Random().Range(0, 2) == 1);
    if (sc.RINGSIZE != 0) draft.billboard.sprite = BodySprite("icon_ring");
}

void MakeGeneratedBody(PlanetDraft& draft) {
    const SystemComponent& sc = draft.sc;
    // The first axis keeps its full size: with an oblateness of 0.1, a uniform scale of 10 becomes
    // 10, 9, 9.
    if (sc.OBLATENESS != 0)
        draft.visual.localScale = Vec3(1, 1 - sc.OBLATENESS, 1 - sc.OBLATENESS) * draft.visual.localScale.y;
    // The material is copied because the values drawn below belong to this body alone; setting
    // them on the builder's CopyMat would change the source for later planets.
    draft.material = std::make_shared<BodyMaterial>(*draft.builder.CopyMat);
    BodyMaterial& material = *draft.material;
    material.SetFloat("_GlossMapScale", Random().Range(0.0f, 0.2f));
    material.SetFloat("_BumpScale", Random().Range(0.6f, 1.5f));
    material.SetFloat("_WaterSmoothness", Random().Range(0.0f, 0.3f));
    material.SetFloat("_WaterEmission", 0);

    if (IsGiantPlanet(sc)) {
        material.SetFloat("_Metallic", Random().Value());
        // Giants turn at 0.4 times the speed that the close-up came with.
        draft.visual.Get<AutoRotation>().speed /= 2.5f;
        if (sc.TAIL) {
            ReplaceWithGiant(draft, draft.builder.JovianTailTemplate);
            draft.billboard.sprite = BodySprite("joviantail");
            return;
        }
        // Puffy giants fall through to the surface row at the end, since they keep their air and
        // Planet component. The other giants finish in MakeBandedGiant.
        if (!IsPuffy(sc)) return MakeBandedGiant(draft);
    } else if (sc.PLANETTYPE == "Terrestrial") {
        material.SetFloat("_Metallic", Random().Range(0.0f, 0.2f));
    } else if (sc.PLANETTYPE != "Unknown") {
        return;
    }
    // DrawSurfaceRow runs to its end before SetPlanetParameters starts, so its changes to the
    // draft are already there when the material and the air are set.
    SetPlanetParameters(draft, DrawSurfaceRow(draft));
}

}  // namespace

void CalculatePlanetParameters(const FloatingSpawnerSystem& builder, Object& visual, Billboard& billboard,
                               const SystemComponent& sc) {
    PlanetDraft draft{builder,
                      sc,
                      visual,
                      billboard,
                      visual.Child(PlanetPart::Atmosphere).Get<Atmosphere>(),
                      visual.Child(PlanetPart::Clouds).Get<CloudSphere>(),
                      visual.Child(PlanetPart::ExtraLayer),
                      Scene3Globals::GetMaterial(sc.NAME)};
    // Done before the looks are chosen, because the clouds may be destroyed on either path.
    draft.clouds->Owner().localRotation = DrawHalfTurns();
    // A material or a cubemap under the body's name is enough for the prepared path. The solar
    // giants, for instance, take their cubemap by name there.
    draft.material || Scene3Globals::GetCubemap(sc.NAME) ? MakePreparedBody(draft) : MakeGeneratedBody(draft);
}

// "Mars_2" is found as "Mars", and a name without "_" is compared whole, as is one that begins
// with "_". The order of the list decides between several matches.
MapRef FindTextureMap(std::string_view name, const std::vector<MapRef>& list) {
    for (const MapRef& map : list) {
        const std::size_t cut = map->name.find('_');
        if (map->name.substr(0, cut == 0 ? std::string::npos : cut) == name) return map;
    }
    return nullptr;
}

Sprite BodySprite(const std::string& name) {
    const CommonGlobals& globals = CommonGlobals::Instance();
    return globals.GetObjectSprite(globals.BillboardSprites, name);
}

// The close-up must still have its Planet, its WaterGradient and its air, so this is not for
// bodies that went through ReplaceWithGiant. The branches touch only what is special to a
// category; other categories keep the template's water colours, `rayleigh` and ease, or what was
// set before the call.
void SetPlanetParameters(const PlanetDraft& draft, const SurfaceRow& row) {
    auto& planet = draft.visual.Get<Planet>();
    planet.material = draft.material;
    planet.displacement = row.displacement;
    // A row with zero displacement switches the feature off as well as setting its amount to 0.
    planet.displaces = row.displacement != 0;
    planet.waterLevel = row.waterLevel;

    Atmosphere& air = *draft.atmosphere;
    auto& water = draft.visual.Get<WaterGradient>();
    // Matches any category that contains the word, while the branches after it compare the whole
    // name.
    if (Contains(row.category, "Barren")) {
        air.depth.innerEase = ShellDepth::Ease::Smoothstep;
    } else if (row.category == "Venusian") {
        air.depth.innerEase = ShellDepth::Ease::Exponential;
        air.rayleigh = 0.1f;
    } else if (row.category == "Lava World" || row.category == "Chthonian") {
        air.rayleigh = 0.1f;
        air.color = Color::Rgb(0x985f51);
        water.shallow = Color::Rgb(row.category == "Chthonian" ? 0xcf3c10 : 0xf8ad00);
        water.deep = Color::Rgb(0xcf1020);
    } else if (row.category == "Pulsar planet") {
        water.shallow = Color::FromHsv(Random().Range(140.0f, 280.0f) / 360, 0.78f, 1);
    }
    air.depth.horizonColor = row.horizonColor;
    air.depth.innerColor = row.innerColor;
    air.depth.outerColor = row.outerColor;
    air.depth.innerAlphaSharpness = row.innerAlphaSharpness;
    air.lightingSunset = row.lightingSunset;
    air.scatteringSunset = row.scatterSunset;
    air.height = row.height;
    air.scatteringStrength = row.scatteringStrength;
}

}  // namespace Zentara::SectorScene::S3
