/*
 * Builds the scene of one system from its ObjectInfo. CreateSystem clears the former scene,
 * announces the new name, completes the orbit and creates either a single star or each component
 * of a multiple system, and then sets the viewing distance. Orbit points, labels and close-ups are
 * entered in lists of Scene3Globals as they are made, and ResetScene empties these before the next
 * system. "FinishLoading" is raised last, when everything is in place.
 */
#include "system/builder/floating_spawner_system.h"

#include <algorithm>

#include "core/shell/content_fitter_refresh.h"
#include "engine/scene/events.h"
#include "engine/space/zoom_controls.h"
#include "system/scene3_globals.h"

namespace Zentara::SectorScene::S3 {

// Both ends get the same colour and opacity, so nothing changes along the gradient.
Gradient PlainGradient(Color color, float alpha) {
    return Scene3Globals::CreateGradient(color, color, 0, 1, alpha, alpha, 0, 1);
}

void FloatingSpawnerSystem::CreateSystem(const std::shared_ptr<ObjectInfo>& objInfo) {
    ResetScene();
    SceneBackground->SetActive(true);
    // Must be set before anything is created, as a single star's viewing distance is worked out
    // from it at the end.
    smallestSMAxis = WidestInnerOrbit;
    AnnounceSystem(*objInfo);
    // The code below needs a first component. By now the former scene is gone and the new name is
    // on show, so a caller that catches this is left with an empty scene.
    if (objInfo->COMPONENT.empty()) throw std::invalid_argument(objInfo->NAME + " has no components");
    // Comes before the axis, period and eccentricity are read for the paths and the distance.
    CompleteSystemOrbit(*objInfo);

    const bool single = IsSingleStar(*objInfo);
    if (single) {
        SystemComponent& star = *objInfo->COMPONENT.front();
        const StellarOrbit path{.member = {.radius = star.RADIUS_SOL},
                                .isSingle = true,
                                .smaxis = objInfo->SMAXIS_AU,
                                .period = objInfo->PERIOD_DAYS,
                                .ecc = objInfo->ECCENTRICITY};
        CreateStellarObject(star, path, *MainMC);
    } else {
        CreateMultipleSystem(*objInfo);
    }

    Scene3Globals& globals = Scene3Globals::Instance();
    globals.RVScriptsSpeed();
    // A pair 3 AU apart is viewed from 6 AU, converted to metres; a single star from seven times
    // smallestSMAxis, as it stands once the star has been created.
    globals.Scene3->Get<DistanceKeeper>().distance =
        single ? smallestSMAxis * 7 : objInfo->SMAXIS_AU * AU_TO_Meters * 2;
    if (auto* target = MainMC->Owner().Find<FloatingTarget>()) target->Remove();
    // Set before the event, so that its handlers find the new system here.
    Scene3Globals::objInfo = objInfo;
    RaiseEvent("FinishLoading");
}

void FloatingSpawnerSystem::ResetScene() {
    DespawnAll();
    Scene3Globals::subSystemEntered = false;
    // This is the object current at the time of the call, not the one passed to CreateSystem. It
    // may be null, and then no background is asked for.
    const auto& current = CommonGlobals::currentObjectInfo;
    if (current && current->NAME != SolarSystemName) RaiseEvent("GenerateBackground");

    // The objects in the first three lists are destroyed along with their entries. The lists after
    // them are just emptied, so that nothing from the former system stays listed.
    CommonGlobals::DestroyObjectsInList(Scene3Globals::PinTexts);
    CommonGlobals::DestroyObjectsInList(Scene3Globals::Visuals);
    CommonGlobals::DestroyObjectsInList(Scene3Globals::Belts);
    Scene3Globals::FloatingTargets.clear();
    Scene3Globals::TemporaryTrails.clear();
    Scene3Globals::OrbitTrails.clear();
    Scene3Globals::FloatingOrbits.clear();
    Scene3Globals::SubStellarOrbits.clear();
    Scene3Globals::BeltScripts.clear();
    Scene3Globals::RVScripts.clear();
    Scene3Globals::Billboards.clear();
    CommonGlobals::ObjectTypes.clear();
    Scene3Globals::Instance().Scene3->SetRotation(Euler(-25, 0, 180));
}

void FloatingSpawnerSystem::AnnounceSystem(const ObjectInfo& objInfo) {
    Scene3Globals::Instance().timeSlider->SetValue(0);
    Text& label = *CommonGlobals::Instance().InfoPanelCurrentObject;
    label.SetText(objInfo.NAME);
    // Follows SetText, so that the layout is fitted to the new name; a parent without a fitter is
    // left alone.
    if (auto* fitter = label.Owner().Parent()->Find<ContentFitterRefresh>()) fitter->RefreshContentFitters();
    CommonGlobals::CurrentName = objInfo.NAME;
    Scene3Globals::sectorX = objInfo.SECTORX;
    Scene3Globals::sectorY = objInfo.SECTORY;
    Scene3Globals::sectorZ = objInfo.SECTORZ;
}

void FloatingSpawnerSystem::CreateMultipleSystem(const ObjectInfo& objInfo) {
    const float separation = objInfo.SMAXIS_AU;
    smallestSMAxis = separation * AU_TO_Meters;
    // Replaces the 0 that AnnounceSystem has set.
    Scene3Globals::Instance().timeSlider->SetValue(10);
    const auto [mass1, mass2] = GetMasses(objInfo.COMPONENT);
    // One path serves all the stars; `member` and `inverse` change from star to star.
    StellarOrbit path{
        .smaxis = separation, .period = objInfo.PERIOD_DAYS, .ecc = objInfo.ECCENTRICITY, .parentSum = separation};
    // Kepler's law would need the pair's separation, which may itself be made up.
    GiveMissingOrbits(objInfo.COMPONENT, std::nullopt, DrawCircumbinaryOrbit, separation);
    for (const auto& component : objInfo.COMPONENT) {
        if (IsSubStellar(*component)) {
            CreateSubStellarObject(*component, *MainMC);
            continue;
        }
        // `inverse` goes up after each star but not after a substellar component, which therefore
        // does not affect the orbits of the stars that follow.
        path.member = CalculateOrbit(path.inverse, separation, path.ecc, mass1, mass2);
        CreateStellarObject(*component, path, *MainMC);
        ++path.inverse;
    }
}

FloatingObject& FloatingSpawnerSystem::SpawnOrbitPoint(const std::string& name, FloatingObject& parent, float radius,
                                                       float angle, Vec3 tilt) {
    // Placed by the same radius, angle and tilt that its orbit receives below, so the point starts
    // out on that orbit.
    FloatingObject& spawned = SpawnAt(FloatingOrbit::CalculatePosition(parent, radius, angle, tilt));
    Object& point = spawned.Owner();
    auto& target = point.Get<FloatingTarget>();
    point.name = target.warpName = name;
    Scene3Globals::FloatingTargets.emplace_back(target);

    // A spawned point may already have an orbit, which is then given new values instead of a
    // second one being added.
    FloatingOrbit& orbit = point.Find<FloatingOrbit>() ? point.Get<FloatingOrbit>() : point.Add<FloatingOrbit>();
    orbit.parentPoint = parent;
    orbit.radius = Length::Metres(radius);
    orbit.angle = angle;
    orbit.tilt = tilt;
    return spawned;
}

// The close-up starts hidden under the rocket ship. Its entry in Visuals lets ResetScene destroy
// it.
Object& FloatingSpawnerSystem::AddCloseUp(const Template& recipe, const std::string& name) const {
    Object& closeUp = Instantiate(recipe, *RocketShip);
    closeUp.name = name;
    closeUp.SetActive(false);
    Scene3Globals::Visuals.emplace_back(closeUp);
    return closeUp;
}

// Takes its text from the point's name, so the point must be named first.
PinText& FloatingSpawnerSystem::AddLabel(Object& point, float kind, float size) const {
    PinText& label = PinText::Create(TextAboveTemplate, point.name, *Scene3Globals::Instance().PinHolder,
                                     point.Get<FloatingTarget>());
    size = std::max(size, 0.0f);
    // The fraction grows from 0 towards 1 with the size, so size ranks labels within a
    // whole-numbered kind: kind 2 with size 3 gives 2.75. Negative sizes are raised to 0 first, as
    // -1 would divide by zero.
    label.importance = kind + size / (size + 1);
    Scene3Globals::PinTexts.emplace_back(label.Owner());
    return label;
}

}  // namespace Zentara::SectorScene::S3
