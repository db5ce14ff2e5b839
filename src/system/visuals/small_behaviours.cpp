/*
 * Turns scene objects away from the camera or spins them each frame, and draws random seeds, star
 * counts and colours for a system's sky. AwayFromCamera needs a main camera, so both of its
 * callers test for one first.
 */
#include "system/visuals/small_behaviours.h"

#include "engine/scene/clock.h"
#include "system/builder/draws.h"
#include "system/builder/floating_spawner_system.h"
#include "system/scene3_globals.h"

namespace Zentara {
namespace {

Quat AwayFromCamera(const Object& object) {
    return LookRotation(Vec3(PositionInSpace(object) - PositionInSpace(Camera::Main()->Owner())));
}

void Turn(Object& object, Vec3 degrees) {
    // Multiplying on the right turns the object about its own axes; normalising stops rounding
    // errors from building up over many frames.
    object.localRotation = glm::normalize(object.localRotation * Euler(degrees));
}

}  // namespace

void LookAtCamera::OnFrame() {
    if (Camera::Main()) Owner().SetRotation(AwayFromCamera(Owner()));
}

void LookAtCameraY::OnFrame() {
    if (Camera::Main()) Turn(Owner(), {0, AwayFromCamera(Owner()).y, 0});
}

void RotateAxisTilt::OnFrame() {
    // With the default speed and angles, half a second gives -6 degrees about y and 2 about z.
    Turn(Owner(), Vec3(0, angle1, angle2) * Time().delta * rotSpeed);
}

void SectorScene::S3::GenerateBackground::Generate() {
    constexpr int SeedLimit = 99999999;
    RandomSource& random = Random();
    StarScript->seed = random.Range(-SeedLimit, SeedLimit);
    CloudScript->seed = random.Range(-SeedLimit, SeedLimit);
    StarScript->starCount = random.Range(2000, 5000);
    // The panel must already name the visited system when this runs, as its text decides the star
    // count below.
    const bool solar = CommonGlobals::Instance().InfoPanelCurrentObject->GetText() == SolarSystemName;
    CloudScript->starCount = solar ? 50 : random.Range(50, 125);
    CloudScript->radius = static_cast<float>(random.Range(200, 400));

    const Color cloud{random.Value(), random.Value(), random.Value()};
    const Color stars{0, random.Range(0.0f, 0.5f), 1};
    const Color accent = PickOf(defaultColors);
    CloudScript->starColors = Scene3Globals::CreateGradient(cloud, accent, random.Range(0.0f, 0.75f), 1, 1, 1, 0, 1);
    StarScript->starColors = PlainGradient(stars);
}

}  // namespace Zentara
