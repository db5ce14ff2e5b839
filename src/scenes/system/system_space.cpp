/*
 * Builds the ship, the camera, the system view and the sector view, and adjusts the camera in each
 * frame for the screen's shape and the open sheets. AddSystemSpace calls its helpers in a fixed
 * order, because they pass components on through the pin: AddShip sets RocketShip, which AddCamera
 * takes as the carrier, and AddCamera sets LookScript, which AddSectorCamera needs. Touch
 * components gather in pin.touchControls. Stage changes set the lens angle, the warp time and
 * whether the sector flight is enabled.
 */
#include "scenes/system/system_space.h"

#include <cmath>

#include "engine/device/screen.h"
#include "engine/scene/clock.h"
#include "engine/scene/events.h"
#include "engine/space/billboard.h"
#include "scenes/system/bodies/system_builder.h"
#include "scenes/theme/overlays.h"
#include "system/scene3_globals.h"
#include "system/sector/scene2_globals_common.h"

namespace Zentara::SectorScene::S3 {
namespace {

// Degrees across the shorter side of the screen.
constexpr float WideLens = 54, CloseUpLens = 38;
constexpr int FlightTurnSpeed = 3;

// Holds the angle of the screen's shorter side, so that what fits upright also fits sideways.
class Lens : public Component {
public:
    float degrees = WideLens;

protected:
    void OnFrame() override {
        // Unscaled time keeps the zoom of the lens independent of any scaling of the clock.
        shown_ = Lerp(shown_, degrees, DampFactor(2.5f, Time().unscaledDelta));
        // Turns the angle of the shorter side into the vertical one that the camera takes. At 54
        // degrees, a screen 1920 wide and 1080 high keeps 54, while one 1080 wide and 1920 high
        // gets about 84.
        const float halfHeight = std::tan(Radians(shown_ / 2)) * Screen().height / Screen().ShorterSide();
        Owner().Get<Camera>().fieldOfView = 2 * Degrees(std::atan(halfHeight));
    }

private:
    float shown_ = WideLens;
};

// In orbit, moves the eye sideways so that the body shows in the middle of what the open sheets leave free. Sheets
// that leave too little room are not made room for.
class SheetLens : public Component {
public:
    Ref<SystemWarpPin> pin;

protected:
    void OnLateFrame() override {
        shift_ = Lerp(shift_, WantedShift(), DampFactor(GlideDamping, Time().unscaledDelta));
        const Object* body = ShownCloseUp();
        const Vec3 ahead = Owner().Rotation() * Vec3(0, 0, 1);
        // Depth is measured along the view axis rather than straight to the body. Without a body
        // it is 0, which makes the side step 0 as well.
        const float depth = body ? glm::dot(Vec3(PositionInSpace(*body) - PositionInSpace(Owner())), ahead) : 0;
        // A pixel covers depth divided by focal length: at 1000 metres and a focal length of 500
        // pixels, that is 2 metres.
        const float metresPerPixel = depth / Owner().Get<Camera>().FocalLength();
        // The eye moves against the wanted shift. To show the body 100 pixels further right at 2
        // metres per pixel, it steps 200 metres left. The y needs no change of sign, since it
        // points down on screen.
        Owner().Get<FloatingCamera>().sideStep = Vec2(-shift_.x, shift_.y) * metresPerPixel;
    }
    // Before the camera takes its place.
    int FrameOrder() const override { return SpaceOrder::Camera - 1; }

private:
    static constexpr float GlideDamping = 5;  // per second

    static const Object* ShownCloseUp() {
        for (const Ref<Object>& closeUp : Scene3Globals::Visuals) {
            // Entries can be empty or hidden, and the first that is neither is used.
            if (closeUp && closeUp->IsActiveInHierarchy()) return closeUp.Get();
        }
        return nullptr;
    }
    // On screen, from the middle of the screen to that of the room; y down.
    Vec2 WantedShift() const {
        // Outside an orbit the goal is zero, so the shift eases back instead of jumping.
        if (pin->CurrentStage() != Stage::Orbit) return Vec2(0);
        return Theme::ShiftIntoRoom({Theme::UncoveredBySheets({{0, 0}, Screen().Size()})});
    }

    Vec2 shift_{0};
};

void AddShip(Object& root, SystemWarpPin& pin) {
    Object& ship = root.AddChild("RocketShip");
    pin.RocketShip = ship.Add<FloatingObject>();
    pin.warp = ship.Add<FloatingWarp>();
    pin.warp->point = pin.RocketShip;
    // The flight out of an orbit takes 3 seconds, any other 2.
    pin.onStage.Connect([&pin](Stage stage) { pin.warp->warpSeconds = stage == Stage::Leaving ? 3 : 2; });
    pin.scaleScript = ship.Add<PinchScale>();
    pin.scaleScript->SetEnabled(false);
    pin.stopRotationScript = ship.Add<StopRotation>();

    Object& home = root.AddChild("Home ctf");
    home.Add<FloatingObject>();
    pin.InitialTarget = home.Add<FloatingTarget>();
    pin.InitialTarget->warpDistance = Length::Metres(0);
    // Listed, it would lie in the middle of the screen and take the taps meant for the star there.
    pin.InitialTarget->SetEnabled(false);
}

void AddCamera(Object& root, SystemWarpPin& pin) {
    Object& head = root.AddChild("Head");
    pin.LookScript = head.Add<CameraS3>();
    pin.OnWarp.Connect([&pin] { pin.LookScript->rotationSpeed = FlightTurnSpeed; });

    Object& eye = head.AddChild("Camera");
    pin.worldCamera = eye.Add<Camera>();
    pin.floatingCamera = eye.Add<FloatingCamera>();
    // Reads the ship's FloatingObject, so AddShip has to come first.
    pin.floatingCamera->carrier = pin.RocketShip;
    pin.CameraLookScript = eye.Add<PitchYaw>();
    // Starts disabled, so at first the eye turns only with the head above it.
    pin.CameraLookScript->SetEnabled(false);
    eye.Add<SheetLens>().pin = pin;
    pin.onStage.Connect([&lens = eye.Add<Lens>()](Stage stage) {
        lens.degrees = stage == Stage::Approaching || stage == Stage::Orbit ? CloseUpLens : WideLens;
    });
}

void TurnByTouch(Object& object, SystemWarpPin& pin) {
    auto& drag = object.Add<DragGesture>();
    auto& rotation = object.Add<ManualRotation>();
    drag.onDrag.Connect(rotation, &ManualRotation::Rotate);
    // Appended rather than assigned, because the sky and the system view both register their
    // controls in this list.
    pin.touchControls.insert(pin.touchControls.end(), {drag, rotation, object.Add<TwistRotation>()});
}

Object& AddSystemSky(Object& root, SystemWarpPin& pin) {
    Object& sky = AddBackdrop(root);
    TurnByTouch(sky, pin);
    auto& generator = sky.Add<GenerateBackground>();
    // Relies on the backdrop's first two children being its star field and its cloud field, in
    // that order.
    generator.StarScript = sky.Child(0).Get<BackdropStarfield>();
    generator.CloudScript = sky.Child(1).Get<BackdropStarfield>();
    OnEvent("GenerateBackground").Connect(generator, &GenerateBackground::Generate);
    return sky;
}

Object& AddSystemView(Object& root, SystemWarpPin& pin) {
    Object& view = root.AddChild("System view");
    view.Add<FloatingObject>();
    auto& zoom = view.Add<DistanceKeeper>();
    zoom.distance = FloatingSpawnerSystem::WidestInnerOrbit;
    zoom.distanceMin = 1e8f;
    zoom.distanceMax = 1e17f;
    auto& pinch = view.Add<PinchGesture>();
    pinch.onPinch.Connect(zoom, &DistanceKeeper::Pinch);
    // BindController passes this on to the controller, and FlyIn reads its distance as the place
    // where the camera comes to rest.
    pin.Scene3MaintainDistance = zoom;
    pin.touchControls.emplace_back(pinch);
    TurnByTouch(view, pin);
    return view;
}

// Serves as the sector builder's template, so it must return a complete star under the given
// parent.
Object& AddSectorStar(Object& parent) {
    Object& star = parent.AddChild("System");
    star.Add<FloatingObject>();
    star.Add<FloatingTarget>().warpDistance = Length::Metres(1e9);
    auto& icon = star.AddChild("Icon").Add<Billboard>();
    icon.sprite = Scene3Globals::Instance().DefaultStarSprite;
    icon.whiteCore = 0.9f;
    auto& scaler = star.Add<FloatingScaler>();
    // Scales the icon's object alone, so the star's own object, which carries the target, keeps
    // its size.
    scaler.target = icon.Owner();
    // Well inside the sector, so that the far stars are the smaller ones.
    scaler.range = Length::AU(8);
    scaler.multiplier = 1.25;
    return star;
}

CameraS2& AddSectorCamera(Object& view, SystemWarpPin& pin) {
    Object& pivot = view.AddChild("Pivot");
    pivot.Add<Scene2GlobalsCommon>();
    auto& orbit = pivot.Add<PitchYaw>();
    auto& flight = pivot.Add<SectorFlight>();
    flight.damping = 5;
    flight.seat = pivot.AddChild("Seat");
    // The head and the ship are shared with the system view, so the pin must already hold both.
    flight.head = pin.LookScript->Owner();
    flight.ship = pin.RocketShip;
    // Enabled in Stage::Sector alone, so that it does not steer the shared head and ship in other
    // stages.
    pin.onStage.Connect([&flight](Stage stage) { flight.SetEnabled(stage == Stage::Sector); });

    auto& camera = pivot.Add<CameraS2>();
    camera.cameraScript = orbit;
    camera.cameraZoomScript = flight;
    camera.MainCameraRT = flight.seat;
    return camera;
}

// Fainter than a system's sky, so that the sector's own stars stand out.
void AddSectorSky(Object& view) {
    const Object& sky = AddBackdrop(view);
    // Multiplies what the backdrop has set, so differences between its fields remain: 1 becomes
    // 0.55 and 0.5 becomes 0.275.
    for (BackdropStarfield* field : sky.FindAll<BackdropStarfield>()) field->brightness *= 0.55f;
}

}  // namespace

SystemSpace AddSystemSpace(Object& root, SystemWarpPin& pin) {
    // Scene3Globals must already be in the scene, and TextAboveTemplate set, before this runs;
    // AddParts sees to both.
    Scene3Globals& globals = Scene3Globals::Instance();
    AddShip(root, pin);
    AddCamera(root, pin);

    Object& system = AddSystemView(root, pin);
    auto& centre = system.AddChild("MC").Add<FloatingObject>();
    globals.Scene3 = system;
    globals.MC = centre;
    auto& systemBuilder = AddSystemBuilder({system, centre, pin.RocketShip->Owner(), AddSystemSky(root, pin),
                                            CommonGlobals::Instance().TextAboveTemplate});

    Object& sector = root.AddChild("Sector view");
    // The scene starts in the system view, and the sector is built hidden beside it.
    sector.SetActive(false);
    globals.Scene2 = sector;
    globals.Scene2Parent = sector.Add<FloatingObject>();
    auto& sectorBuilder = sector.Add<FloatingSpawnerSector>();
    sectorBuilder.templates = {AddSectorStar};
    AddSectorSky(sector);
    CameraS2& camera = AddSectorCamera(sector, pin);
    auto& flight = camera.Owner().Get<SectorFlight>();
    // When the sector moves, the flight is told through this signal, so the builder needs no
    // reference to the camera.
    sectorBuilder.onMoved.Connect(flight, &SectorFlight::GlideFrom);
    return {system, sector, system.Get<PinchGesture>(), systemBuilder, sectorBuilder, camera, flight};
}

}  // namespace Zentara::SectorScene::S3
