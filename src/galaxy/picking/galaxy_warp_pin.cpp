/*
 * Turns a touch or a name into the current target, and a press of the visit button into a flight
 * to it. Both ways of picking end in Select, which sets the current object and the found record
 * before ArmButtons reads that record to choose what the buttons do. A visit runs as one task: the
 * camera follows the target for VisitSeconds, is put home, and only then does the view change. A
 * press starts nothing while such a task runs or when there is no current target.
 */
#include "galaxy/picking/galaxy_warp_pin.h"

#include "engine/scene/events.h"
#include "galaxy/state/scene1_globals.h"

namespace Zentara::GalaxyScene::S1 {
namespace {

// A long arm has many targets, which share the record of an object above them.
StructureRef RecordOf(const Object& target) {
    // Children are searched first, so a record below the target wins over one shared from above.
    // With neither, the result is null.
    const TouchObjectCommon* holder = target.FindInChildren<TouchObjectCommon>();
    if (!holder) holder = target.FindInParents<TouchObjectCommon>();
    return holder ? holder->GalObj : nullptr;
}

}  // namespace

void GalaxyWarpPin::OnFrame() {
    for (const Finger& finger : Input().fingers) {
        if (finger.wentDown) HandleFingerDown(finger);
    }
}

// Each new touch picks, unless it lands on the interface.
void GalaxyWarpPin::HandleFingerDown(const Finger& finger) {
    if (!finger.claimed && !finger.synthetic) Pick(finger.position);
}

void GalaxyWarpPin::Pick(Vec2 pickScreenPoint) {
    if (FloatingTarget* target = NearestTarget(pickScreenPoint)) Select(*target);
}

bool GalaxyWarpPin::PickNamed(const std::string& name) {
    for (FloatingTarget* target : FloatingTarget::Instances()) {
        if (target->Owner().name != name) continue;
        Select(*target);
        return true;
    }
    return false;
}

void GalaxyWarpPin::Select(FloatingTarget& target) {
    currentTarget = target;
    const std::string name = target.Owner().name;
    // The Sun's marker stands for the Orion arm in the icon and as the current object, but
    // ArmButtons still gets the marker's own name, which it tests for.
    const std::string subject = name == KnownName::SunMarker ? KnownName::OrionArm : name;
    ObjectIcon->sprite = CommonGlobals::GetIconType(subject);
    SetCurrentObject(subject);
    // A star's record is cleared even if an ancestor holds one, so that ArmButtons doesn't treat
    // the star as the structure around it.
    Scene1GlobalsCommon::foundObj = ObjectIcon->sprite.Name() == PinIcon::Star ? nullptr : RecordOf(target.Owner());
    ArmButtons(name);
    onPicked();
}

void GalaxyWarpPin::ArmButtons(const std::string& name) {
    const StructureRef structure = Scene1GlobalsCommon::foundObj;
    // Hidden first, and shown again only by ArmVisit, so a case that returns without arming a
    // visit leaves the control hidden.
    TargetIcon->Owner().Parent()->SetActive(false);
    if (name == KnownName::SunMarker) return ArmVisit([this] { return DelayedGoToOrionArm(); });
    if (name == KnownName::SolarSystem) return;
    if (structure) {
        if (Scene1Globals::Exists3D(structure)) ArmVisit([this, structure] { return DelayedView(structure); });
        return ArmCenter(RedrawMap);
    }
    // Two titles joined by a bar: for "Vega" the query is "Vega|Vega_(star)".
    infoPanel->QueryWikipedia(name + "|" + name + "_(star)");
    ArmCenter([] { RaiseEvent("Recreate cluster with displacement"); });
}

void GalaxyWarpPin::ArmVisit(std::function<Task()> journey) {
    TargetIcon->sprite = GoIcon;
    RectOf(*TargetIcon).rotation = 90;
    TargetIcon->Owner().Parent()->SetActive(true);
    // Without this, the journeys armed by earlier picks would still hang on the button.
    Visit->onClick.Clear();
    Visit->onClick.Connect(*this, [this, journey] {
        if (IsVisiting() || !currentTarget) return;
        visit_ = StartTask(journey());
        Scene1Globals::Instance().TogglePins(false);
        OrionArmButton->SetActive(false);
        ClickWarp();
    });
}

void GalaxyWarpPin::ArmCenter(std::function<void()> action) {
    CenterObject->onClick.Clear();
    CenterObject->onClick.Connect(*this, [this, action] {
        action();
        // The rebuild has replaced the target.
        PickNamed(CurrentObjectName());
    });
}

void GalaxyWarpPin::RedrawMap() {
    Scene1Globals::Instance().TwoDParent->localScale = Vec3(NormalScale);
    Scene1Globals::RespawnView();
}

void GalaxyWarpPin::ClickWarp() {
    if (!currentTarget) return;
    if (warp) warp->WarpTo(currentTarget);
    onWarp();
}

// Both journeys await this before they change anything else, so the scene is switched with the
// camera already at CameraHome and the focus and warp released.
Task GalaxyWarpPin::FlyToTarget() {
    cameraFocusScript->target = currentTarget->Owner();
    cameraFocusScript->SetCenterIt(true);
    co_await Seconds{VisitSeconds};
    cameraFocusScript->target = nullptr;
    cameraFocusScript->SetCenterIt(false);
    if (warp) warp->AbortWarp();
    floatingCamera->SetPosition(FloatingPosition::FromMetres(CameraHome));
}

Task GalaxyWarpPin::DelayedGoToOrionArm() {
    co_await FlyToTarget();
    OrionArmButton->SetActive(true);
    SetCurrentObject(KnownName::SolarSystem);
    RaiseEvent("FlipScene");
    RaiseEvent("ResetCurrentTarget");
}

Task GalaxyWarpPin::DelayedView(StructureRef structure) {
    co_await FlyToTarget();
    // Something else may have been picked on the way.
    Scene1GlobalsCommon::foundObj = structure;
    SetCurrentObject(structure->NAME);

    Scene1Globals& globals = Scene1Globals::Instance();
    const Object& galaxyRoot = GalaxyRoot();
    // The Galactic Center has a close-up child of its own; other structures share the cluster one.
    const int closeUp =
        structure->NAME == KnownName::GalacticCenter ? GalaxyChild::CenterCloseUp : GalaxyChild::ClusterCloseUp;
    ExitButton->SetActive(true);
    SetChildrenActive(*globals.TwoDParent, false);
    globals.TogglePins(false);
    globals.DeactivateExceptFor(closeUp, galaxyRoot);
    StartTask(CommonGlobals::MoveObjectCloser(galaxyRoot.Child(closeUp)));
    RaiseEvent("View3D");
    RaiseEvent("ResetCamera");
    // Until the next pick the visit button does nothing, since its handler and ClickWarp both test
    // the target.
    currentTarget = nullptr;
}

}  // namespace Zentara::GalaxyScene::S1
