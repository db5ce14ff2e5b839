/*
 * Flies the camera from the system view to one picked body and back. ResetCurrentTarget starts the
 * ResetTarget task, and ClickWarp launches the flight while that task is in its Approaching stage;
 * SetCurrentTarget, SetTarget and ClickWarpBack mirror this for the return. A call made in the
 * wrong stage launches no flight, so each pair has to run in that order. SavedTarget keeps the
 * body after the pick is dropped, and InitialPosition keeps where the centre of mass stood.
 */
#include <algorithm>
#include "engine/device/device.h"
#include "engine/scene/events.h"
#include "engine/space/billboard.h"
#include "system/builder/body_parts.h"
#include "system/pin/system_warp_pin.h"
#include "system/scene3_globals.h"

namespace Zentara::SectorScene::S3 {
namespace {

constexpr double FarCompanionMetres = 1.49598e14;

bool CarriesLight(const Object& point) {
    return point.Child(OrbitPointPart::Light).name == "Light";
}

// A body about a far-flung member of the system is lit by that member's group alone.
void DimDistantLights(const Object& point) {
    // When the parent has no orbit, or one of at most 1.49598e14 m, all lights stay as they are.
    // Beyond that, the lights left alone are those of points that share the parent's own parent.
    const FloatingOrbit* parentOrbit = point.Get<FloatingOrbit>().parentPoint->Owner().Find<FloatingOrbit>();
    if (!parentOrbit || parentOrbit->radius.InMetres() <= FarCompanionMetres) return;
    for (const Ref<FloatingTarget>& target : Scene3Globals::FloatingTargets) {
        const Object& other = target->Owner();
        if (other.Get<FloatingOrbit>().parentPoint != parentOrbit->parentPoint && CarriesLight(other))
            other.Child(OrbitPointPart::Light).SetActive(false);
    }
}

bool IsRemnant(const Object& point) {
    if (!CarriesLight(point)) return false;
    const std::string& sprite = point.Child(OrbitPointPart::Billboard).Get<Billboard>().sprite.Name();
    return sprite == "Pulsar" || sprite == "Magnetar" || sprite == "BlackHole";
}

}  // namespace

void SystemWarpPin::ResetCurrentTarget() {
    if (stage_ != Stage::System || !currentTarget) return;
    ++FirstRun;
    BG->SetActive(false);
    if (WarpToText) WarpToText->SetActive(false);
    StartTask(ResetTarget());
}

void SystemWarpPin::ClickWarp() {
    if (stage_ != Stage::Approaching) return;
    InitialPosition = Scene3Globals::Instance().MC->Position();
    LookScript->SetCenterIt(true);
    warp->WarpTo(currentTarget);
    OnWarp();
}

Task SystemWarpPin::ResetTarget() {
    Scene3Globals& globals = Scene3Globals::Instance();
    // ShowCloseUp reads the body from here, so it does not depend on currentTarget, which is
    // cleared on arrival.
    SavedTarget = currentTarget;
    Object& point = SavedTarget->Owner();
    LogAnalyticsEvent("visit_planet", {{"planetname", point.name}});
    Enter(Stage::Approaching);
    Scene3Globals::ShowBeltRocksFor(point.name);
    globals.ToggleAllBillboards(false);
    // A star's light, or a planet's billboard: the camera has something to fly at.
    point.Child(0).SetActive(true);
    co_await Seconds{2};

    // Repeated because a planet's billboard was shown again for the approach, and the close-up now
    // takes its place.
    globals.ToggleAllBillboards(false);
    globals.ToggleAllTrails(false);
    const Ref<Object> go = ShowCloseUp();
    StartTask(CommonGlobals::MoveObjectCloser(go));
    tip_ = StartTask(CommonGlobals::Instance().CheckTipExists(go->name));
    co_await Seconds{1};

    if (CarriesLight(point)) point.Child(OrbitPointPart::Billboard).SetActive(false);
    DimDistantLights(point);
    scaleScript->SetEnabled(true);
    CameraLookScript->sensitivity = go->Find<PitchYaw>() ? lookSensitivity : lookAloneSensitivity;
    CameraLookScript->SetEnabled(true);
    currentTarget = nullptr;
    Enter(Stage::Orbit);
    co_await Seconds{0.75f};

    // The user can leave during the last wait. SetTarget has then already hidden BG and detached
    // the rotation, and going on would undo both.
    if (stage_ != Stage::Orbit) co_return;
    InfoButton->SetActive(true);
    stopRotationScript->rocketPitchYaw = go->Find<PitchYaw>();
    BG->SetActive(IsRemnant(point));
}

Object& SystemWarpPin::ShowCloseUp() {
    LookScript->SetEnabled(false);
    // Turned before it is seen, and brought in along the line of sight, the close-up arrives without a jump.
    const Quat sight = LookScript->Owner().Rotation();
    const Quat plane = Scene3Globals::Instance().MC->Owner().Rotation() * Euler(0, 0, 180);
    // The ship is the close-up's parent, so its turn is sight * plane. Undoing plane on the local
    // position leaves sight * (0, 0, 100), a point straight ahead of the look.
    RocketShip->Owner().SetRotation(sight * plane);
    Object& go = *Scene3Globals::ShowObject(SavedTarget->Owner().name, true);
    go.localPosition = Inverse(plane) * go.localPosition;
    return go;
}

// Hands the free look's direction to the camera's parent. The rotation is copied before pitch and
// yaw are zeroed; the other way round, the direction would be lost and the view would jump.
void SystemWarpPin::StraightenLook() {
    LookScript->Owner().SetRotation(CameraLookScript->Owner().Rotation());
    CameraLookScript->pitch = CameraLookScript->yaw = 0;
    CameraLookScript->Settle();
    CameraLookScript->SetEnabled(false);
}

void SystemWarpPin::SetCurrentTarget() {
    if (stage_ != Stage::Orbit) return;
    currentTarget = InitialTarget;
    StraightenLook();
    LookScript->SetEnabled(true);
    StartTask(SetTarget());
}

void SystemWarpPin::ClickWarpBack() {
    // Whatever the stage, the centre of mass goes back to where the last visit found it.
    StartTask(DelayedMCPosition());
    if (stage_ != Stage::Leaving) return;
    warp->WarpTo(InitialTarget);
    OnWarp();
}

Task SystemWarpPin::SetTarget() {
    Scene3Globals& globals = Scene3Globals::Instance();
    Enter(Stage::Leaving);
    tip_.Stop();
    BG->SetActive(false);
    stopRotationScript->rocketPitchYaw = nullptr;
    Scene3Globals::ShowObject({}, false);
    globals.ToggleAllBillboards(true);
    RaiseEvent("Activate Light");
    // The camera backs away from the body, and then turns to the system as it will rest.
    co_await Seconds{0.6f};
    LookScript->target = globals.MC->Owner();
    globals.ToggleAllTrails(true);
    co_await Seconds{2.4f};

    onBackInSystem();
    co_await Seconds{1};

    Scene3Globals::TemporaryTrails.clear();
    globals.FixStuttering();
    // ResetFlight calls StopAllTasks, and this task is among them, so no wait may follow it. It
    // comes 4 s after the start, late enough for the 3.2 s wait of DelayedMCPosition to have
    // ended.
    ResetFlight();
    Enter(Stage::System);
}

Task SystemWarpPin::DelayedMCPosition() {
    co_await Seconds{3.2f};
    Scene3Globals::Instance().MC->SetPosition(InitialPosition);
}

}  // namespace Zentara::SectorScene::S3
