/*
 * Sets up what the galaxy scene shows in space: the camera, the sky, the galaxy, the map of the
 * Orion arm and the close-ups. The parts are linked through the components in GalaxyCast, so the
 * order of building matters: the map looks up the galaxy's disk through Scene1Parent, which
 * AddGalaxyView sets. Named events start the spawners, which fill the galaxy and the map from the
 * templates given here and report back through onRebuilt. Lens and MapDetail then adjust the field
 * of view, the zoom limits, the glow and the symbols in every frame.
 */
#include "scenes/galaxy/galaxy_space.h"

#include "engine/device/screen.h"
#include "engine/scene/events.h"
#include "engine/space/backdrop.h"
#include "engine/space/billboard.h"
#include "engine/space/floating_scaler.h"
#include "engine/space/range_rings.h"
#include "galaxy/picking/camera_s1_common.h"
#include "galaxy/spawners/floating_spawner_galaxy.h"
#include "galaxy/spawners/floating_spawner_orion_map.h"
#include "scenes/galaxy/close_ups.h"
#include "scenes/galaxy/landmarks.h"
#include "scenes/galaxy/map_sprites.h"
#include "scenes/galaxy/milky_way.h"

namespace Zentara::GalaxyScene::S1 {
namespace {

using namespace Scenes;

// At the default zoom: the focal length over the shorter side of the screen.
constexpr float FocalRatio = 2;
// The map root's units to a parsec, and the parsecs from one of its rings to the next.
constexpr float MapUnitsPerParsec = 0.062f, RingStep = 500;
constexpr float MapSymbolSize = 0.026f;  // radians

// Keeps the shorter side of the screen equally wide in every shape of window, and lets only close-ups be magnified:
// in the other views a pinch scales the view itself.
class Lens : public Component {
public:
    Ref<Scene1> controller;

protected:
    void OnCreate() override {
        // Works out `widening`, which the starting field of view on the next line needs.
        OnFrame();
        Owner().Get<Camera>().fieldOfView = Owner().Get<PinchZoom>().widening * CameraS1Common::DefaultZoom;
    }
    void OnFrame() override {
        constexpr float Normal = CameraS1Common::DefaultZoom;
        auto& zoom = Owner().Get<PinchZoom>();
        // The vertical angle at which the focal length is twice the shorter side, as a multiple of
        // the default. A window of 1000 by 2000 gives 2 * atan(2000 / 4000), about 53 degrees;
        // turned to 2000 by 1000 it gives about 28, and the shorter side spans the same angle in
        // both.
        zoom.widening = 2 * Degrees(std::atan(Screen().Size().y / (2 * FocalRatio * Screen().ShorterSide()))) / Normal;
        const bool closeUp = controller->clusterRoot->IsEnabled();
        // Outside the close-ups both limits are equal, which pins the zoom at its default.
        zoom.zoomMin = closeUp ? Normal / 4 : Normal;
        zoom.zoomMax = closeUp ? Normal * 1.6f : Normal;
    }
};

// As the map is zoomed out its symbols shrink, and the galaxy about it comes into view.
class MapDetail : public Component {
public:
    Ref<FloatingSpawnerOrionMap> spawner;
    Ref<GalaxyDisk> glow;

protected:
    void OnFrame() override {
        // This component sits on the surroundings, so the parent is the map itself; 1 means the
        // map is at its normal scale.
        const float zoom = Owner().Parent()->localScale.x / NormalScale;
        // The glow is at 0.17 for a zoom of 0.07 and at 0.085 for 0.8. The root puts most of the
        // dimming at the start: at about 0.25, a quarter of the way, half of it is done.
        glow->brightness = Lerp(0.17f, 0.085f, std::sqrt(InverseLerp(0.07f, 0.8f, zoom)));
        // Symbols shrink more slowly than the map: at a quarter of the normal scale they keep half
        // their size. The limits take hold below a zoom of about 0.2 and above 1.96.
        const float size = MapSymbolSize * std::clamp(std::sqrt(zoom), 0.45f, 1.4f);
        // Goes through the spawner's present list each time, so newly built structures get the
        // right size too.
        for (const Ref<Object>& structure : spawner->Structures) structure->Get<FloatingScaler>().angularSize = size;
    }
};

// The camera stays where it is and the views turn before it. Returns the turntable of the close-ups.
Object& AddCamera(Object& root, const GalaxyCast& cast) {
    Object& rig = root.AddChild("Camera rig");
    // CameraS1Common works in units of its own. This scale makes its default position come out at
    // the depth of CameraHome.
    rig.localScale = Vec3(GalaxyWarpPin::CameraHome.z / CameraS1Common::DefaultPosition.z);
    Object& camera = rig.AddChild("Main Camera");
    cast.pin.worldCamera = camera.Add<Camera>();
    cast.pin.floatingCamera = camera.Add<FloatingCamera>();
    cast.pin.cameraFocusScript = camera.Add<CameraS3>();
    cast.pin.cameraFocusScript->rotationSpeed = 9;
    cast.pin.warp = camera.Add<FloatingWarp>();
    cast.pin.warp->point = cast.pin.floatingCamera;
    cast.pin.warp->warpSeconds = 1.35f * GalaxyWarpPin::VisitSeconds;

    auto& turntable = root.AddChild("Turntable").Add<PitchYaw>();
    turntable.turnsModel = true;
    // The model turns instead of the camera, so the camera's default pitch is applied with the
    // opposite sign.
    turntable.rest = Euler(-CameraS1Common::DefaultPitch, 0, 0);
    // Both limits move by the same angle, so the range of tilt keeps its width.
    turntable.pitchMin += CameraS1Common::DefaultPitch;
    turntable.pitchMax += CameraS1Common::DefaultPitch;

    auto& moves = camera.Add<CameraS1Common>();
    moves.cameraScript = turntable;
    moves.cameraZoomScript = camera.Add<PinchZoom>();
    moves.MainCameraRT = camera;
    moves.ResetCameraDefault();
    OnEvent("ResetCamera").Connect(moves, &CameraS1Common::ResetCameraDefault);
    OnEvent("View3D").Connect(turntable, [&moves, &turntable] {
        moves.ResetCameraDefault();
        turntable.Settle();
    });
    // Lens fetches the Camera and the PinchZoom from its own object, so both must have been added
    // before.
    camera.Add<Lens>().controller = cast.controller;
    return turntable.Owner();
}

void AddBackdrop(Object& root) {
    Object& sky = root.AddChild("Backdrop");
    auto& stars = sky.Add<BackdropStarfield>();
    stars.starCount = 16000;
    stars.brightness = 0.9f;
    sky.Add<BackdropMotion>();
}

Object& AddStructureRoot(Object& parent, double warpMetres) {
    Object& object = parent.AddChild("Structure");
    object.Add<FloatingObject>();
    object.Add<FloatingTarget>().warpDistance = Length::Metres(warpMetres);
    object.Add<TouchObjectCommon>();
    return object;
}

Object& AddSatelliteTemplate(Object& parent) {
    Object& satellite = AddStructureRoot(parent, 0.5);
    Object& cloud = satellite.AddChild("Cloud");
    auto& stars = cloud.Add<EllipticalStarfield>();
    // The count already includes this satellite, so the next one added gets another seed and a
    // different set of stars.
    stars.seed = parent.ChildCount();
    stars.radius = 3;
    stars.starRadiusMin = 0.08f;
    stars.starRadiusMax = 0.2f;
    stars.brightness = 0.7f;
    stars.starColors = {{{0, Color::Rgb(0xFFCFA0)}, {1, Color::Rgb(0xD6E2FF)}}};
    stars.haze = 0.6f;
    cloud.Add<NebulaStarfield>().starCount = 0;
    // However far it is, a speck stays under its name.
    Object& speck = satellite.AddChild("Speck");
    speck.Add<FloatingScaler>().angularSize = 0.026;
    speck.Add<Billboard>().sprite = SymbolSprite(MapSymbol::DwarfGalaxy);
    return satellite;
}

Object& AddMapTemplate(Object& parent) {
    Object& structure = AddStructureRoot(parent, 0.15);
    auto& scaler = structure.Add<FloatingScaler>();
    scaler.angularSize = MapSymbolSize;
    scaler.vanishesAtRange = true;
    // The symbol has to stay the first child, since TintByKind reaches it as Child(0).
    auto& symbol = structure.AddChild("Symbol").Add<Billboard>();
    // A symbol to begin with; AddMapView gives the spawner the sprites for clusters and nebulae.
    symbol.sprite = SymbolSprite(MapSymbol::Sun);
    symbol.size = 1.3f;
    symbol.whiteCore = 0.3f;
    symbol.queue = RenderQueue::Markers;
    return structure;
}

// A nebula's shape on the map is drawn by chance, so its colour has to tell what it is.
void TintByKind(const Object& structure) {
    const StructureRef& record = structure.Get<TouchObjectCommon>().GalObj;
    // A structure without a record keeps its colour. Kinds that are not nebulae get white.
    if (record) structure.Child(0).Get<Billboard>().color = NebulaTint(record->TYPE);
}

// The spawner stands beside the view and not inside it, so the view's scale and rotation do not
// apply to it. What it builds goes under the view's FloatingRoot, with `unitScale` converting its
// units to the view's.
template <class Spawner>
Spawner& AddSpawner(ViewMotion& view, Template recipe, float unitScale) {
    auto& spawner = view.Owner().Parent()->AddChild("Spawner").Add<Spawner>();
    spawner.templates = {std::move(recipe)};
    spawner.root = view.Owner().Get<FloatingRoot>();
    spawner.unitScale = unitScale;
    spawner.onRebuilt.Connect(view, &ViewMotion::SlideFrom);
    return spawner;
}

ViewMotion& AddGalaxyView(Object& root, const GalaxyCast& cast) {
    ViewMotion& view = ViewMotion::AddTo(root.AddChild("Galaxy"), NormalScale / 24, NormalScale * 6, 1.2f);
    view.portraitPose = Euler(0, 0, 58) * Euler(-47, 0, 0) * Euler(0, -32, 0);
    view.landscapePose = Euler(0, 0, 9) * Euler(-36, 0, 0) * Euler(0, -72, 0);
    cast.common.Scene1Parent = view.Owner();
    cast.controller.scene1Root = view.Owner().Get<FloatingRoot>();

    // Other code fetches this object by the index GalaxyChild::MilkyWay, so its place among the
    // children matters.
    Object& milkyWay = view.Owner().AddChild("Milky Way");
    // Must come before the landmarks, which look up the arms by name among its children.
    AddMilkyWay(milkyWay);
    AddLandmarks(milkyWay, cast.common, cast.globals);
    // Parsecs per spawn unit over parsecs per galaxy unit: if these were 1000 and 500, a distance
    // of 3 from the spawner would become 6 in the view.
    auto& spawner = AddSpawner<FloatingSpawnerGalaxy>(
        view, AddSatelliteTemplate, FloatingSpawnerGalaxy::ParsecsPerSpawnUnit / ParsecsPerGalaxyUnit);
    spawner.MilkyWay = milkyWay;
    spawner.onLabelled.Connect([](PinText& label) { PutOnPill(*label.title); });
    OnEvent("SpawnGalaxies").Connect(spawner, &FloatingSpawnerGalaxy::CreateSatelliteGalaxies);
    return view;
}

// Range rings about the Sun, over the faint glow of the galaxy at the same scale. Its units are parsecs.
Object& AddSurroundings(Object& map, GalaxyDisk& galaxy) {
    Object& surroundings = map.AddChild("Surroundings");
    surroundings.localScale = Vec3(MapUnitsPerParsec);
    surroundings.SetActive(false);
    auto& rings = surroundings.AddChild("Rings").Add<RangeRings>();
    // Six rings 500 parsecs apart reach out to 3000 parsecs, which is 186 of the map's units.
    rings.Owner().localScale = Vec3(RingStep);
    rings.count = 6;
    rings.color = Color::Rgb(0x7FB4FF, 0.42f);

    GalaxyDisk& glow = AddMilkyWayDisk(surroundings.AddChild("Glow"));
    glow.Owner().localScale = Vec3(ParsecsPerGalaxyUnit);
    // Shifts the galaxy so that the Sun's place in it falls on the centre of the rings. The offset
    // is scaled as well, because positions here are in parsecs.
    glow.Owner().localPosition = -SunInGalaxy * ParsecsPerGalaxyUnit;
    glow.twin = galaxy;
    surroundings.Add<MapDetail>().glow = glow;
    return surroundings;
}

ViewMotion& AddMapView(Object& root, const GalaxyCast& cast) {
    ViewMotion& view = ViewMotion::AddTo(root.AddChild("Orion map"), NormalScale / 20, NormalScale * 10, 0.8f);
    view.portraitPose = Euler(-62, 0, 0) * Euler(0, -90, 0);
    view.landscapePose = Euler(-48, 0, 0) * Euler(0, -90, 0);
    cast.globals.TwoDParent = view.Owner();
    cast.controller.twoDMapRoot = view.Owner().Get<FloatingRoot>();
    cast.controller.twoDMapRoot->SetEnabled(false);

    Object& surroundings = AddSurroundings(view.Owner(), *cast.common.Scene1Parent->FindInChildren<GalaxyDisk>());
    auto& spawner = AddSpawner<FloatingSpawnerOrionMap>(
        view, AddMapTemplate, MapUnitsPerParsec / FloatingSpawnerOrionMap::SpawnUnitsPerParsec);
    surroundings.Get<MapDetail>().spawner = spawner;
    spawner.OpenClusterSprite = SymbolSprite(MapSymbol::OpenCluster);
    spawner.GlobularClusterSprite = SymbolSprite(MapSymbol::GlobularCluster);
    spawner.NebulaSprites = CloudSprites();
    // The captured references stand for scene objects and not for locals, so they hold after this
    // function has returned.
    spawner.onRebuilt.Connect([&](Vec3) {
        // The rings are centred on the last structure of the list, so the spawner must put the Sun
        // there and the list must not be empty.
        surroundings.localPosition = spawner.Structures.back()->localPosition;
        for (const Ref<Object>& structure : spawner.Structures) TintByKind(*structure);
    });
    OnEvent("SpawnOrionArmMap").Connect(spawner, &FloatingSpawnerOrionMap::CreateStructure);
    return view;
}

}  // namespace

GalaxySpace AddGalaxySpace(Object& root, const GalaxyCast& cast) {
    AddBackdrop(root);
    ViewMotion& galaxy = AddGalaxyView(root, cast);
    ViewMotion& map = AddMapView(root, cast);
    FloatingSpawnerCluster& cluster = AddCloseUps(galaxy.Owner(), AddCamera(root, cast), cast.controller);
    return {galaxy, map, cluster};
}

void SetGalacticAtlases(Scene1GlobalsCommon& common) {
    SpriteAtlas photographs = SpriteAtlas::Load("assets/pictures/deep_sky");
    for (const char* type : {"Satellite Galaxy", "Open cluster", "Globular cluster", "Emission nebula",
                             "Reflection nebula", "Planetary nebula", "Dark nebula", "Supernova remnant"}) {
        // One atlas is loaded, and each pass stores a copy under another name, such as "Open
        // cluster RW".
        photographs.name = std::string(type) + " RW";
        common.GalacticAtlases.push_back(photographs);
    }
    common.defaultDwarfGalaxySprite = SymbolSprite(MapSymbol::DwarfGalaxy);
}

}  // namespace Zentara::GalaxyScene::S1
