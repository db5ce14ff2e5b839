/*
 * Carries out the commands of the galaxy scene across its three views: the galaxy, the flat map
 * and the close-up of one structure. Which view is on show is read anew from is2DMap and the roots
 * that are enabled, not stored here. Picking touches three things that have to agree, namely the
 * pin's target, the landmark highlight and the current object's name. OnLateFrame follows the
 * views each frame, and Flight runs as a task beside it while a visit lasts.
 */
#include "scenes/galaxy/navigator.h"

#include "engine/device/screen.h"
#include "engine/scene/clock.h"
#include "engine/scene/events.h"
#include "scenes/galaxy/landmarks.h"

namespace Zentara::GalaxyScene::S1 {
namespace {

// The streams run far outside the disk.
constexpr float StreamZoom = 0.52f;

// From the centre of the galaxy view, in its units.
Vec3 MilkyWayOffset() {
    return GalaxyRoot().Child(GalaxyChild::MilkyWay).localPosition;
}

}  // namespace

bool Navigator::StepOut() {
    // During a visit the key counts as used but does nothing, so it can't interrupt the flight.
    if (pin->IsVisiting()) return true;
    if (InCloseUp()) {
        Scene1Globals::Instance().Exit3DView();
    } else if (Scene1Globals::is2DMap) {
        SwitchMap();
    } else {
        return false;
    }
    return true;
}

void Navigator::SwitchMap() {
    Deselect();
    controller->FlipScene(true);
    GlideHome();
}

void Navigator::LeaveCloseUp() {
    // The name has to be read while the close-up is still enabled. ViewSubject then gives the
    // structure in it, which PickCurrent can look for among the pins at the end.
    SetCurrentObject(ViewSubject());
    controller->Exit3DView();
    cluster->DestroyNames();
    Scene1Globals::Instance().TogglePins(true);
    pin->ExitButton->SetActive(false);
    pin->OrionArmButton->SetActive(true);
    PickCurrent();
}

void Navigator::ResetView() {
    Deselect();
    if (!InCloseUp()) {
        Scene1Globals::RespawnView();
        return GlideHome();
    }
    RaiseEvent("ResetCamera");
    if (cluster->ClusterSlider->IsActiveSelf()) cluster->CheckDisplacement();
}

void Navigator::Deselect() {
    pin->ResetCurrentTarget();
    HighlightLandmark(nullptr);
    SetCurrentObject(ViewSubject());
}

void Navigator::PickCurrent() {
    if (pin->PickNamed(CurrentObjectName())) return;
    // Unlike Deselect, this leaves the current object's name alone.
    pin->ResetCurrentTarget();
    HighlightLandmark(nullptr);
}

void Navigator::GlideHome() {
    if (Scene1Globals::is2DMap) return map->GlideHome();
    if (SamePosition(MilkyWayOffset(), Vec3(0))) return galaxy->GlideHome(IsStreamPicked() ? StreamZoom : 1);
    // A satellite is best seen with the Milky Way behind it, beside the pin's card.
    const Vec3 behind = Screen().IsLandscape() ? Vec3(-0.5f, 0, 1) : Vec3(0, 0.42f, 1);
    // The first turn undone, then the second, brings the Milky Way's direction onto `behind`:
    // about 27 degrees to the side in landscape, about 23 degrees up in portrait.
    galaxy->GlideTo(LookRotation(behind) * Inverse(LookRotation(MilkyWayOffset())));
}

bool Navigator::IsStreamPicked() const {
    const auto* part = pin->currentTarget ? pin->currentTarget->Owner().FindInParents<TouchSpiralCommon>() : nullptr;
    return part && part->spiralSecondScript;
}

std::string Navigator::ViewSubject() const {
    if (InCloseUp()) return cluster->currentObj->NAME;
    return Scene1Globals::is2DMap ? KnownName::SolarSystem : KnownName::MilkyWayTitle;
}

Task Navigator::Flight() {
    // A visit must be under way when the task starts. The veil stays clear until the last 0.25
    // seconds of it and is full at the cut.
    constexpr float FadeOutSeconds = 0.25f, FadeInSeconds = 0.4f;
    veil->blocksTouches = true;
    for (float seconds = 0; pin->IsVisiting(); seconds += Time().delta) {
        veil->color.a = InverseLerp(GalaxyWarpPin::VisitSeconds - FadeOutSeconds, GalaxyWarpPin::VisitSeconds, seconds);
        co_await NextFrame{};
    }
    veil->blocksTouches = false;
    HighlightLandmark(nullptr);
    if (!InCloseUp()) GlideHome();
    for (float left = 1; left > 0;) {
        left -= Time().delta / FadeInSeconds;
        // The last pass goes below zero, and the clamp leaves the veil exactly clear.
        veil->color.a = Clamp01(left);
        co_await NextFrame{};
    }
}

void Navigator::OnLateFrame() {
    SetAllActive(ofGalaxy, controller->scene1Root->IsEnabled());
    SetAllActive(ofMap, controller->twoDMapRoot->IsEnabled());
    SetAllActive(ofCloseUp, InCloseUp());
    // A target can vanish with its view or in a rebuild, and its pick must not outlive it.
    if (pin->currentTarget && !pin->currentTarget->IsActive()) Deselect();
}

}  // namespace Zentara::GalaxyScene::S1
