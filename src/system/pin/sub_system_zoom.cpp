/*
 * Zooms the system view into the sub-system around a picked body, and out again. CloneWarp hangs
 * the centre's orbit on MC and hides what does not belong; two tasks then run side by side,
 * DelayedWarp shrinking the orbit until the centre lies on MC and ZoomToPosition changing the
 * camera's distance. CloneWarpBack runs the same two tasks the other way, from the values that
 * CloneWarp stored in entered_. The stage stays Zooming until DelayedWarp ends.
 */
#include <algorithm>
#include <cmath>

#include "engine/base/strings.h"
#include "engine/scene/clock.h"
#include "engine/space/orbit_line.h"
#include "system/builder/floating_spawner_system.h"
#include "system/pin/system_warp_pin.h"
#include "system/scene3_globals.h"

namespace Zentara::SectorScene::S3 {
namespace {

constexpr float CentredAngle = -90;
constexpr int FollowingSpeed = 8;
// From this many times its reach, a whole orbit fits the shorter side of the screen.
constexpr float FittingRatio = 2.45f;

// Both zoom tasks advance by this step, which keeps them together. At a time scale of 1 it adds up
// to 1 in about two seconds.
float ZoomStep() {
    return Time().delta * Time().timeScale * 0.5f;
}

// The orbit's radius in metres when it is the centre's, a member's or that of a group it is named after; else 0.
float RelatedRadius(const FloatingOrbit& orbit, const std::string& centre) {
    // The prefix test runs both ways: for the centre "X A", the orbits of "X A b" and of "X" give
    // their radius, and that of "X B" gives 0.
    const std::string& name = orbit.Owner().name;
    return centre.starts_with(name) || name.starts_with(centre) ? static_cast<float>(orbit.radius.InMetres()) : 0;
}

void ShowOrbitLine(const FloatingOrbit& orbit, bool shown) {
    orbit.Owner().FindInChildren<OrbitLine>()->Owner().SetActive(shown);
}

// Changes the point that the orbit circles without moving its body.
void Reparent(FloatingOrbit& orbit, FloatingPoint& parent) {
    // The centre has to be read while the old parent is still set. The offset is kept in the
    // orbit's own plane, hence the inverse turn of the difference.
    const FloatingPosition centre = orbit.Centre();
    orbit.parentPoint = parent;
    orbit.offset = Inverse(orbit.Plane()) * Vec3(centre - parent.Position());
}

// The measure of the zoom comes from how far the centre lies from its own parent, and may stand the camera among the
// centre's own stars, with them off the screen; then it stands back until their orbits fit.
float ClearOfMembers(const FloatingPoint& centre, float distance) {
    for (const Ref<FloatingOrbit>& orbit : Scene3Globals::FloatingOrbits) {
        if (orbit->parentPoint.Get() != &centre) continue;
        // Radius plus offset is the farthest that the member can get from the centre. A reach of
        // 4e11 m asks for a distance of at least 9.8e11 m.
        const double reach = orbit->radius.InMetres() + glm::length(DVec3(orbit->offset));
        distance = std::max(distance, static_cast<float>(reach) * FittingRatio);
    }
    return distance;
}

void ShowAllComponents() {
    for (const Ref<Object>& label : Scene3Globals::PinTexts) label->SetActive(true);
    for (const auto* orbits : {&Scene3Globals::FloatingOrbits, &Scene3Globals::SubStellarOrbits}) {
        for (const Ref<FloatingOrbit>& orbit : *orbits) orbit->Owner().SetActive(true);
    }
}

}  // namespace

std::vector<std::string> CheckChildren(const std::string& name, const RecordList<SystemComponent>& components) {
    // For "X A MC" the base is "X A", so "X A b" is left out of the result and "X B" is put in.
    const std::string base = ReplaceAll(name, " MC", "");
    std::vector<std::string> found;
    for (const auto& component : components) {
        if (component->NAME != name && !Contains(component->NAME, base)) found.push_back(component->NAME);
    }
    for (const auto& component : components) {
        // The children of the base component are members whatever they are called, so the search
        // does not go down into them.
        if (component->NAME == base) continue;
        for (std::string& below : CheckChildren(name, component->CHILDREN)) found.push_back(std::move(below));
    }
    return found;
}

void SystemWarpPin::CloneWarp() {
    if (stage_ != Stage::System || Scene3Globals::subSystemEntered || !currentTarget) return;
    Object& circled = currentTarget->Owner().Get<FloatingOrbit>().parentPoint->Owner();
    // A body that circles MC directly is the centre itself; for any other, the centre is what it
    // circles. Picking a planet of a star thus enters the star's sub-system.
    Object& centre = circled.name == "MC" ? currentTarget->Owner() : circled;
    auto& orbit = centre.Get<FloatingOrbit>();
    // Stored before Reparent changes the parent and the offset. The angle is cut to less than one
    // turn, 1000 degrees becoming 280, so that the zoom does not spin through the whole turns.
    entered_ = {.orbit = orbit,
                .InitialParent = orbit.parentPoint,
                .scaler = centre.Find<FloatingScaler>(),
                .angle = static_cast<float>(std::fmod(orbit.angle, 360)),
                .radius = static_cast<float>(orbit.radius.InMetres()),
                .currentDistance = Scene3MaintainDistance->distance,
                .localPosition = orbit.offset};
    if (entered_.scaler) entered_.currentScale = std::exchange(entered_.scaler->range, Length::AU(20));

    Scene3Globals::subSystemEntered = true;
    Enter(Stage::Zooming);
    Reparent(orbit, *Scene3Globals::Instance().MC);
    LookScript->target = centre;
    LookScript->SetCenterIt(true);
    HideOtherComponents(centre.name);
    ShowOrbitLine(orbit, false);
    const float distance = smallestSMAxis.value_or(FloatingSpawnerSystem::WidestInnerOrbit);
    StartTask(ZoomToPosition(entered_.currentDistance, ClearOfMembers(centre.Get<FloatingPoint>(), distance)));
    // The starting offset is read after Reparent, so the first frame finds the centre where it
    // was. Radius and offset both end at zero, which puts it on MC.
    StartTask(DelayedWarp({entered_.angle, entered_.radius, orbit.offset}, {CentredAngle, 0, Vec3(0)}));
}

// Hides the labels and orbits of outsiders and, in the same pass, measures the related orbits for
// the camera's distance. From FloatingOrbits the measure grows to half the largest radius; a
// sub-stellar orbit smaller than the measure then sets it to twice its own radius. Radii of 4e11
// and 1e12 give 5e11, and a sub-stellar one of 2e11 turns that into 4e11. When CheckChildren finds
// no outsiders, nothing is measured and the former value stays.
void SystemWarpPin::HideOtherComponents(const std::string& centre) {
    for (const std::string& name : CheckChildren(centre, Scene3Globals::objInfo->COMPONENT)) {
        for (const Ref<Object>& label : Scene3Globals::PinTexts) {
            if (label->name == name) label->SetActive(false);
        }
        for (const Ref<FloatingOrbit>& orbit : Scene3Globals::FloatingOrbits) {
            const float radius = RelatedRadius(*orbit, centre);
            if (orbit->Owner().name == name || orbit->Owner().name == name + " MC") {
                orbit->Owner().SetActive(false);
            } else if (radius > 1 && (!smallestSMAxis || *smallestSMAxis < radius * 0.5f)) {
                smallestSMAxis = radius * 0.5f;
            }
        }
        for (const Ref<FloatingOrbit>& orbit : Scene3Globals::SubStellarOrbits) {
            const float radius = RelatedRadius(*orbit, centre);
            if (orbit->Owner().name == name) orbit->Owner().SetActive(false);
            if (radius > 1 && (!smallestSMAxis || *smallestSMAxis > radius)) smallestSMAxis = radius * 2;
        }
    }
}

void SystemWarpPin::CloneWarpBack() {
    if (stage_ != Stage::System || !Scene3Globals::subSystemEntered) return;
    Scene3Globals::subSystemEntered = false;
    Enter(Stage::Zooming);
    ShowAllComponents();
    FloatingOrbit& orbit = *entered_.orbit;
    // The radius is still 0 here, so the new offset alone holds the centre in place until
    // DelayedWarp moves it back.
    Reparent(orbit, *entered_.InitialParent);
    Scene3Globals::Instance().ToggleAllTrails(true);
    ShowOrbitLine(orbit, false);
    if (entered_.scaler) entered_.scaler->range = entered_.currentScale;
    StartTask(DelayedWarp({CentredAngle, 0, orbit.offset}, {entered_.angle, entered_.radius, entered_.localPosition}));
    StartTask(ZoomToPosition(Scene3MaintainDistance->distance, entered_.currentDistance));
}

Task SystemWarpPin::DelayedWarp(OrbitPose from, OrbitPose to) {
    LookScript->rotationSpeed = FollowingSpeed;
    for (float t = 0; t < 1;) {
        t += ZoomStep();
        entered_.orbit->angle = Lerp(from.angle, to.angle, t);
        entered_.orbit->radius = Length::Metres(Lerp(from.radius, to.radius, t));
        entered_.orbit->offset = t < 1 ? Lerp(from.offset, to.offset, t) : to.offset;
        // The added part is cut to a whole number: nothing below t = 0.1, 5 at t = 0.55. The speed
        // therefore climbs faster towards the end.
        LookScript->rotationSpeed += static_cast<int>(t * 10);
        co_await NextFrame{};
    }
    // The radius ends at 0 on the way in, where there is no orbit to draw, so the line comes back
    // on the way out.
    ShowOrbitLine(*entered_.orbit, to.radius > 0);
    co_await Seconds{1};

    LookScript->rotationSpeed = 1;
    // The camera stays turned as the zoom has left it.
    LookScript->CenterIt = false;
    Enter(Stage::System);
}

Task SystemWarpPin::ZoomToPosition(float fromDistance, float toDistance) {
    // The pick can go now: CloneWarp has already taken the centre and its orbit from it.
    ResetTargetNoDelay();
    for (float t = 0; t < 1;) {
        t += ZoomStep();
        // Weighted, not stepped from the start: the two ends may be a million times apart.
        Scene3MaintainDistance->distance = fromDistance * (1 - Clamp01(t)) + toDistance * Clamp01(t);
        co_await NextFrame{};
    }
    co_await Seconds{1};
    Scene3Globals::Instance().FixStuttering();
}

}  // namespace Zentara::SectorScene::S3
