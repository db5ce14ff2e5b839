/*
 * Pins down single behaviours of the camera reset, the background's seed and two turning
 * components, each in a freshly started scene.
 */
#include "support/system_scene_test.h"
#include "system/sector/sector_camera.h"

namespace Zentara::SectorScene::S3 {
namespace {

using SmallBehavioursTest = SystemSceneTest;

TEST_F(SmallBehavioursTest, AResetKeepsTheWholeTurnsOfTheYaw) {
    Start();
    auto& camera = The<CameraS2>();
    // Whole turns are cut towards zero: 725.3 holds two, so 18 becomes 738, while -30 holds none
    // and gives 18, not -342.
    for (const auto& [before, after] : {std::pair{359.9f, 18.0f}, {725.3f, 738}, {-30, 18}}) {
        camera.cameraScript->yaw = before;
        camera.ResetCameraDefault();
        EXPECT_EQ(camera.cameraScript->yaw, after);
    }
}

TEST_F(SmallBehavioursTest, EachOtherSystemGetsASkyOfItsOwn) {
    Start();
    // Held by reference, so each check reads the current seed, while the copy below keeps the
    // first one.
    const BackdropStarfield& clouds = *The<GenerateBackground>().CloudScript;
    const int solar = clouds.seed;
    Open("The Solar System");
    EXPECT_EQ(clouds.seed, solar);
    Open("Sirius");
    EXPECT_NE(clouds.seed, solar);
}

TEST_F(SmallBehavioursTest, ABillboardFacesAwayFromTheCameraAndATiltTurns) {
    Start();
    Object& sign = world.Root().AddChild("Sign");
    sign.localPosition = Camera::Main()->Owner().Position() + Vec3(5, 0, 0);
    sign.Add<LookAtCamera>();
    Object& top = world.Root().AddChild("Top");
    top.Add<RotateAxisTilt>();
    RunFor(1);
    EXPECT_NEAR((sign.Rotation() * Vec3(0, 0, 1)).x, 1, 1e-4);
    // 348 is the same angle as -12.
    EXPECT_NEAR(EulerAngles(top.localRotation).y, 348, 0.5);
    EXPECT_NEAR(EulerAngles(top.localRotation).z, 4, 0.5);
}

}  // namespace
}  // namespace Zentara::SectorScene::S3
