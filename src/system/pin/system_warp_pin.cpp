/*
 * Turns touches into picks and keeps the stage that the visit and zoom code obeys. A new touch
 * goes through Pick, which answers in the system and sector views alone, to Select, which fills
 * the panel and buttons. Stage changes all pass through Enter, so controls, buttons and listeners
 * follow stage_. ResetFlight brings the camera back to rest for AwaitSystem, LeaveForSector and
 * the end of a visit, and leaves it to them to enter the next stage.
 */
#include "system/pin/system_warp_pin.h"

#include <algorithm>

#include "core/records/body_kinds.h"
#include "engine/base/strings.h"
#include "engine/device/device.h"
#include "engine/scene/events.h"
#include "engine/store/saves.h"
#include "system/builder/body_parts.h"
#include "system/scene3_globals.h"

namespace Zentara::SectorScene::S3 {
namespace {

constexpr float TravelSeconds = 1.2f;

// Its maps are then made by the time that a visit arrives.
void PrepareCloseUp(const std::string& name) {
    for (const Ref<Object>& visual : Scene3Globals::Visuals) {
        if (visual->name != name) continue;
        for (SpaceRenderer* renderer : visual->FindAll<SpaceRenderer>()) renderer->Prepare();
    }
}

}  // namespace

// Reads objInfo, so a system must have been built. Names such as "X AB b" and "X (AB) b" are
// refused.
bool CanBeCentred(const std::string& name) {
    return !IsSingleStar(*Scene3Globals::objInfo) && !Scene3Globals::subSystemEntered && !Contains(name, " AB ") &&
           !Contains(name, "(AB)");
}

bool IsPickableName(std::string_view name) {
    // "MC" needs its own test, as the suffix has a leading space that the bare name lacks.
    return name != "MC" && !name.ends_with(" MC") && !Contains(name, "ctf");
}

void SystemWarpPin::OnFrame() {
    for (const Finger& finger : Input().fingers) {
        if (finger.wentDown) HandleFingerDown(finger);
    }
}

// Each new touch picks, unless it lands on the interface.
void SystemWarpPin::HandleFingerDown(const Finger& finger) {
    if (finger.claimed || finger.synthetic) return;
    if (FloatingTarget* target = Pick(finger.position)) Select(*target);
}

bool SystemWarpPin::CanPick() const {
    // The stage alone is not enough: the root of the matching view must be switched on too. In the
    // other stages nothing can be picked, so a touch cannot change the target in mid-flight.
    const Scene3Globals& globals = Scene3Globals::Instance();
    return (stage_ == Stage::System && globals.Scene3->IsActiveSelf()) ||
           (stage_ == Stage::Sector && globals.Scene2->IsActiveSelf());
}

FloatingTarget* SystemWarpPin::Pick(Vec2 pickScreenPoint) {
    return CanPick() ? NearestTarget(pickScreenPoint) : nullptr;
}

bool SystemWarpPin::IsCandidate(const FloatingTarget& target) const {
    return IsPickableName(target.Owner().name);
}

void SystemWarpPin::Select(FloatingTarget& target) {
    const std::string name = target.Owner().name;
    const bool inSector = stage_ == Stage::Sector;
    RaiseEvent("Destroy 3D Arrow");
    if (SelectPairArrow) SelectPairArrow->SetActive(false);
    currentTarget = target;
    LookScript->target = target.Owner();
    ObjectIcon->Get<Image>().sprite = CommonGlobals::GetIconType(name);
    CommonGlobals::Instance().InfoPanelCurrentObject->SetText(name);
    CommonGlobals::Instance().TitleText->SetText(name);
    // For "Mars" this sends "Mars|Mars_(star)|Mars_(planet)".
    onQuery(name + "|" + name + "_(star)|" + name + "_(planet)");

    ObjectIcon->SetActive(!inSector);
    TopInfo->color.a = inSector ? 1 : 0;
    VisitS3Button->SetActive(!inSector);
    // The test for the sector comes first, since CanBeCentred needs a built system and there may
    // be none yet.
    CenterSystem->SetActive(!inSector && CanBeCentred(name));
    // Clears the rows of the last pick before ShowSummary adds new ones to the same list;
    // otherwise they would pile up.
    CommonGlobals::DestroyObjectsInList(savedPinInfo);
    if (inSector) {
        ShowSummary(name);
        Saves().Save("SystemNameToGO", name);
    } else {
        PrepareCloseUp(name);
    }
    cfr->RefreshContentFitters();
}

void SystemWarpPin::ShowSummary(const std::string& name) {
    for (const auto& system : Scene3Globals::Systems) {
        if (system->NAME == name)
            CommonGlobals::Instance().CreatePinInfo(*PinHeader, savedPinInfo, system->SYSTEMSUMMARY, 0);
    }
}

void SystemWarpPin::ResetTargetNoDelay() {
    currentTarget = nullptr;
    BG->SetActive(false);
}

void SystemWarpPin::CheckTutorialPhase() {
    if (stage_ == Stage::System && !Scene3Globals::subSystemEntered) ExitSystemButton->SetActive(true);
}

// The stage is stored first because ShowButtons and the listeners of onStage read it. The distance
// keeper also runs while zooming, as ZoomToPosition works by writing its distance.
void SystemWarpPin::Enter(Stage stage) {
    stage_ = stage;
    for (const Ref<Component>& control : touchControls) control->SetEnabled(stage == Stage::System);
    Scene3MaintainDistance->SetEnabled(stage == Stage::System || stage == Stage::Zooming);
    ShowButtons();
    onStage(stage);
}

void SystemWarpPin::ShowButtons() {
    const bool inSystem = stage_ == Stage::System, inOrbit = stage_ == Stage::Orbit;
    // Loading is not a flight by IsFlight, so it is excluded by name; the loading circle shows in
    // both cases.
    const bool atRest = stage_ != Stage::Loading && !IsFlight(stage_);
    ExitSystemButton->SetActive(inSystem && !Scene3Globals::subSystemEntered);
    ExitSubSystemButton->SetActive(inSystem && Scene3Globals::subSystemEntered);
    ExitOrbitButton->SetActive(inOrbit);
    slider->SetActive(inSystem);
    InfoButton->SetActive(inSystem);
    LoadingCircle->SetActive(!atRest);
    if (ExitTutorialButton) ExitTutorialButton->SetActive(atRest && CommonGlobals::duringTutorial);
}

// Tasks and warp are stopped first, so that neither goes on moving the camera after the values
// below are reset. The stage is left as it was, and the caller has to enter the next one.
void SystemWarpPin::ResetFlight() {
    StopAllTasks();
    warp->AbortWarp();
    ResetTargetNoDelay();
    StraightenLook();
    LookScript->SetEnabled(true);
    LookScript->SetCenterIt(false);
    LookScript->target = nullptr;
    LookScript->rotationSpeed = 1;
    scaleScript->SetEnabled(false);
    stopRotationScript->rocketPitchYaw = nullptr;
    RocketShip->Owner().localScale = Vec3(1);
    RocketShip->SetPosition({});
    Scene3Globals::ShowBeltRocksFor({});
}

// Works from any stage. Loading lasts until SystemBuilt is called.
void SystemWarpPin::AwaitSystem() {
    ResetFlight();
    Scene3Globals::ShowObject({}, false);
    Scene3Globals& globals = Scene3Globals::Instance();
    globals.MC->Owner().localPosition = Vec3(0);
    globals.Scene3->SetActive(true);
    globals.Scene2->SetActive(false);
    Enter(Stage::Loading);
}

bool SystemWarpPin::LeaveForSector() {
    if (stage_ != Stage::System) return false;
    ResetFlight();
    Scene3Globals::Instance().Scene3->SetActive(false);
    Scene3Globals::Instance().Scene2->SetActive(true);
    Enter(Stage::Sector);
    return true;
}

void SystemWarpPin::ZoomTransition() {
    if (stage_ != Stage::Sector) return;
    if (currentTarget) LogAnalyticsEvent("visit_system_s2", {{"sysname", currentTarget->Owner().name}});
    Enter(Stage::Travelling);
    warp->WarpTo(currentTarget);
    OnWarp();
    StartTask(DelayedView());
}

Task SystemWarpPin::DelayedView() {
    // With nothing picked there is no flight to wait for, and the events go out at once.
    if (currentTarget) {
        LookScript->target = currentTarget->Owner();
        LookScript->SetCenterIt(true);
        co_await Seconds{TravelSeconds};
    }
    // The controller answers with AwaitSystem, which switches the views.
    RaiseEvent("Trigger GetSystemInfo");
    RaiseEvent("Set SC3");
}

}  // namespace Zentara::SectorScene::S3
