/*
 * Picks targets in the galaxy scene by finger and by name, and checks the title, the selected
 * record, the visit, the highlight colours and the camera. Picking goes through one pin object,
 * which sets the title and the shared foundObj. The tests interrupt or repeat actions, because the
 * state left over from one pick must not spoil the next.
 */
#include "galaxy/picking/camera_s1_common.h"
#include "galaxy/spawners/floating_spawner_cluster.h"
#include "support/galaxy_scene_test.h"

namespace Zentara::GalaxyScene::S1 {
namespace {

class GalaxyPicking : public GalaxySceneTest {
protected:
    void SetUp() override { Start(); }
};

// The title falls back to the object's name, foundObj stays empty and there is nothing to visit.
// Centring on such a target must still work.
TEST_F(GalaxyPicking, ATargetWithoutAnIconOrARecordIsPickedLikeAnyOther) {
    Object& stranger = world.Root().AddChild("Stranger");
    stranger.localPosition = {0.8f, -1.2f, 0};
    // Tapping the projected position needs the target to be on the screen; value() throws
    // otherwise.
    Tap(Pin().ScreenPosition(stranger.Add<FloatingTarget>()).value());
    EXPECT_EQ(Title(), "Stranger");
    EXPECT_FALSE(Scene1GlobalsCommon::foundObj);
    EXPECT_FALSE(Pin().Visit->IsActive());
    Pin().CenterObject->Click();
}

// A finger that lands on a target to turn the view must leave the pick as it was; only a tap picks.
TEST_F(GalaxyPicking, AFingerPicksAsItLandsAndADragKeepsThePick) {
    Object& stranger = world.Root().AddChild("Stranger");
    stranger.localPosition = {0.8f, -1.2f, 0};
    const FloatingTarget& target = stranger.Add<FloatingTarget>();
    const Vec2 point = Pin().ScreenPosition(target).value();
    Input().FingerDown(1, point);
    Frame();
    // The finger is still down, so the pick was made on landing and not on lifting.
    EXPECT_EQ(Title(), "Stranger");
    Input().FingerMove(1, point + Vec2(120, 40));
    Frame();
    Input().FingerUp(1);
    RunFor(0.5f);
    EXPECT_EQ(Title(), "Stranger");
}

TEST_F(GalaxyPicking, AVisitEndsWhereItWasMeantToWhateverHappensOnTheWay) {
    ASSERT_TRUE(Pin().PickNamed("Large Magellanic Cloud"));
    Pin().Visit->Click();
    // Short enough to leave the visit under way, so that going back, another pick, a second visit
    // and a respawn all fall into it. The first destination must still win, with its neighbour
    // hidden and the camera at home.
    RunFor(0.3f);
    GoBack();
    Pin().PickNamed(KnownName::SunMarker);
    Pin().Visit->Click();
    RaiseEvent("SpawnGalaxies");
    RunFor(2);
    EXPECT_FALSE(Scene1Globals::is2DMap);
    EXPECT_EQ(The<FloatingSpawnerCluster>().currentObj->NAME, "Large Magellanic Cloud");
    EXPECT_EQ(Title(), "Large Magellanic Cloud");
    EXPECT_FALSE(Shows("Small Magellanic Cloud"));
    EXPECT_LT(glm::distance(Camera::Main()->Owner().Position(), GalaxyWarpPin::CameraHome), 1e-4f);
}

TEST_F(GalaxyPicking, AHighlightLeavesTheColoursAsItFoundThem) {
    const auto& stream = *Target("Monoceros Ring").Owner().FindInParents<TouchSpiralCommon>();
    // Sampled before any highlight, as the colour both star fields must return to.
    const Color plain = stream.spiralScript->starColors.Evaluate(0.9f);
    // Done twice each: deselecting with nothing selected must not change the colours, and a second
    // pick must not save the highlighted colours as the plain ones.
    for (int i = 0; i < 2; ++i) The<Scene1GlobalsCommon>().DeselectAllMilkyWay();
    for (int i = 0; i < 2; ++i) Pin().PickNamed("Monoceros Ring");
    EXPECT_EQ(Scene1GlobalsCommon::foundObj, Structure("Monoceros Ring"));
    for (const auto& field : {stream.spiralScript, stream.spiralSecondScript})
        EXPECT_NE(field->starColors.Evaluate(0.9f), plain);
    // Picking another arm is what ends the highlight.
    Pin().PickNamed("Perseus Arm");
    for (const auto& field : {stream.spiralScript, stream.spiralSecondScript})
        EXPECT_EQ(field->starColors.Evaluate(0.9f), plain);
}

TEST_F(GalaxyPicking, TheCameraResetKeepsWholeTurns) {
    auto& camera = The<CameraS1Common>();
    // The reset angle is 23.6 plus the whole turns, cut towards zero: 725 keeps 720 and gives
    // 743.6, -400.5 keeps -360 and gives -336.4, and 359.9 holds no whole turn.
    for (const auto& [before, after] : {std::pair{725.0f, 743.6f}, {-400.5f, -336.4f}, {359.9f, 23.6f}}) {
        camera.cameraScript->yaw = before;
        RaiseEvent("ResetCamera");
        EXPECT_FLOAT_EQ(camera.cameraScript->yaw, after);
    }
}

}  // namespace
}  // namespace Zentara::GalaxyScene::S1
