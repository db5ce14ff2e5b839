/*
 * Puts the builder of star systems into the scene and gives it what it draws with.
 * AddSystemBuilder makes the body maps once, hands sprites and maps to the builder and the shared
 * globals, and then stores the templates, which are functions that take a parent and return the
 * new object. The warm-up instantiates some of those templates, so it comes last. AddBackdrop
 * stands apart from this and builds the two layers of the sky.
 */
#include "scenes/system/bodies/system_builder.h"

#include "engine/space/backdrop.h"
#include "scenes/system/bodies/body_maps.h"
#include "scenes/system/bodies/body_sprites.h"
#include "scenes/system/bodies/body_templates.h"
#include "system/scene3_globals.h"

namespace Zentara::SectorScene::S3 {
namespace {

void SetSprites(FloatingSpawnerSystem& builder, Scene3Globals& globals) {
    SetBillboardSprites(CommonGlobals::Instance());
    // A belt or a disk shows as its ring of points and its lane of dust: no one spot of it stands for the whole.
    builder.DefaultDiskSprite = {};
    builder.WhiteDwarfSprite = NamedBodySprite("Billboard1");
    builder.EnvelopedStarSprite = NamedBodySprite("EnvelopedStar");
    globals.DefaultStarSprite = NamedBodySprite("Billboard4");
    globals.UnknownStarSprite = NamedBodySprite("UnknownStar");
    globals.BlackHoleSprite = NamedBodySprite("BlackHole");
    globals.PulsarSprite = NamedBodySprite("Pulsar");
    globals.MagnetarSprite = NamedBodySprite("Magnetar");
    globals.LdwarfStarSprite = NamedBodySprite("Ldwarf");
    globals.TdwarfStarSprite = NamedBodySprite("Tdwarf");
    globals.YdwarfStarSprite = NamedBodySprite("Ydwarf");
}

void SetMaps(FloatingSpawnerSystem& builder, Scene3Globals& globals, const BodyMaps& maps) {
    builder.BarrenAlbedo = maps.barren;
    builder.FrozenAlbedo = maps.frozen;
    builder.LavaAlbedo = maps.lava;
    builder.EarthlikeAlbedo = maps.earthlike;
    builder.AlienAlbedo = maps.alien;
    builder.Normal = builder.Height = maps.reliefs;
    builder.Detail = maps.details;
    builder.uranusRing = maps.narrowRing;
    builder.denseClouds = maps.denseClouds;
    builder.CopyMat = maps.plainGround;
    globals.PlanetMaterials = maps.solarGrounds;
    globals.PlanetCubemaps = maps.giants;
}

// Some makers need the maps and some need only a parent; `with` turns the first sort into the
// second. The function it returns holds its own copy of the shared pointer, so the maps live as
// long as a template that uses them, well after AddSystemBuilder has returned. A plain reference
// to the maps would dangle by then.
void SetTemplates(FloatingSpawnerSystem& builder, const std::shared_ptr<const BodyMaps>& maps) {
    const auto with = [&maps](Object& (*add)(Object&, const BodyMaps&)) -> Template {
        return [add, maps](Object& parent) -> Object& { return add(parent, *maps); };
    };
    builder.templates = {AddOrbitPoint};
    builder.StarTemplate = with(AddStar);
    builder.PulsarTemplate = AddPulsar;
    builder.MagnetarTemplate = with(AddMagnetar);
    builder.BlackHoleTemplate = AddBlackHoleFrame;
    builder.ActualBlackHole = AddLensedDisk;
    builder.VisualTemplate = with(AddPlanet);
    builder.JovianTemplate = with(AddJovian);
    builder.JovianTailTemplate = with(AddJovianWithTail);
    builder.RingTemplate = with(AddRing);
    builder.AuroraTemplate = AddAurora;
    builder.BeltTemplate = AddBelt;
}

// One body for each shader, so that none is compiled in the middle of a visit.
void AddWarmUp(const FloatingSpawnerSystem& builder) {
    Object& samples = World::Get().Root().AddChild("Shader warm-up");
    samples.Add<RendererWarmUp>();
    for (const Template& recipe : {builder.StarTemplate, builder.VisualTemplate, builder.JovianTemplate,
                                   builder.RingTemplate, builder.ActualBlackHole}) {
        // Each sample is switched off as soon as it is made, while its parent, which carries the
        // RendererWarmUp, stays active.
        Instantiate(recipe, samples).SetActive(false);
    }
}

}  // namespace

FloatingSpawnerSystem& AddSystemBuilder(const SystemBuilderParts& parts) {
    auto& builder = parts.holder.Add<FloatingSpawnerSystem>();
    builder.MainMC = parts.mainMC;
    builder.RocketShip = parts.rocketShip;
    builder.SceneBackground = parts.background;
    builder.TextAboveTemplate = parts.labelTemplate;
    const auto maps = std::make_shared<const BodyMaps>(MakeBodyMaps());
    SetSprites(builder, Scene3Globals::Instance());
    SetMaps(builder, Scene3Globals::Instance(), *maps);
    SetTemplates(builder, maps);
    // Reads the templates from the builder, so it has to follow SetTemplates.
    AddWarmUp(builder);
    return builder;
}

Object& AddBackdrop(Object& parent) {
    Object& sky = parent.AddChild("Backdrop");
    // The order of the two AddChild calls counts, because the header promises the stars as child 0
    // and the clouds as child 1. A further layer belongs after both.
    auto& stars = sky.AddChild("Stars").Add<BackdropStarfield>(BackdropStarfield::Kind::Stars);
    stars.starCount = 4500;
    auto& clouds = sky.AddChild("Clouds").Add<BackdropStarfield>(BackdropStarfield::Kind::Clouds);
    clouds.seed = 5;
    clouds.starCount = 50;
    // Colour stops at 0, 0.6 and 1: blue, a more violet blue, then salmon.
    clouds.starColors = {{{0, Color::Rgb(0x2f5cff)}, {0.6f, Color::Rgb(0x6a6cff)}, {1, Color::Rgb(0xff9a8a)}}};
    return sky;
}

}  // namespace Zentara::SectorScene::S3
