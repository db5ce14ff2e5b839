/*
 * Tests movement and display over huge distances: split positions, warps, orbits, spawning, marker
 * sizes and finger gestures. The fixture ties a floating camera to a ship, so moving the ship
 * moves the view. Tests add points to the world, let frames pass, and then measure either
 * distances between floating positions or, through OnScreen, where an object lands in pixels.
 */
#include "engine/device/input.h"
#include "engine/space/floating_orbit.h"
#include "engine/space/floating_scaler.h"
#include "engine/space/floating_spawner.h"
#include "engine/space/floating_warp.h"
#include "engine/space/rotation_controls.h"
#include "engine/space/zoom_controls.h"
#include "support/world_test.h"

namespace Engine {
namespace {

class Space : public WorldTest {
protected:
    Space() { eye.carrier = ship; }

    FloatingObject& AddPoint(Object& parent, DVec3 metres = DVec3(0)) {
        auto& point = parent.AddChild("Point").Add<FloatingObject>();
        point.SetPosition(FloatingPosition::FromMetres(metres));
        return point;
    }
    // Goes from the position in space to one relative to the floating camera before projecting, so
    // the large numbers are gone by the time pixels are computed.
    Vec3 OnScreen(const Object& object) { return camera.WorldToScreen(eye.CalculatePosition(PositionInSpace(object))); }
    // Two fingers land, move in one frame and lift; then the damping runs out.
    void MoveFingers(Vec2 firstStep, Vec2 secondStep) {
        // The fingers land 200 pixels apart on either side of the screen's centre at 270, 480.
        const Vec2 first{170, 480}, second{370, 480};
        const auto frame = [this] {
            Input().BeginFrame(FrameSeconds);
            Step();
        };
        Input().FingerDown(1, first);
        Input().FingerDown(2, second);
        // The landing gets a frame of its own, so the move in the next one has a starting point to
        // be measured from.
        frame();
        Input().FingerMove(1, first + firstStep);
        Input().FingerMove(2, second + secondStep);
        frame();
        // Clears the whole input state, so a later call can land fingers 1 and 2 anew.
        Input() = {};
        RunFor(3);
    }

    // These members are initialised in the order written, and that order matters: the ship and the
    // camera are added to the root, and the eye to the camera's owner. AddPoint already runs at
    // this stage, so it must not use any member declared below.
    Object& root = world.Root();
    FloatingObject& ship = AddPoint(root);
    Camera& camera = root.AddChild("Camera").Add<Camera>();
    FloatingCamera& eye = camera.Owner().Add<FloatingCamera>();
};

TEST(FloatingPosition, KeepsMillimetresAtTheFarSideOfTheGalaxy) {
    const FloatingPosition far = FloatingPosition::FromMetres({7e20, -7e20, 0});
    // Near 7e20 metres neighbouring doubles are about 131 kilometres apart, so a millimetre
    // survives only because a position is split into a cell and an offset. Going back three whole
    // cells from zero must show up in the cell alone.
    const FloatingPosition beside = far + DVec3(0.001, 0.002, -3 * FloatingPosition::CellSize);
    EXPECT_NEAR((beside - far).x, 0.001, 1e-7);
    EXPECT_NEAR((beside - far).y, 0.002, 1e-7);
    EXPECT_EQ(beside.cell.z, -3);
}

TEST_F(Space, AWarpEndsBesideAMovingTargetWithoutJitterAndLeavesTheRestInPlace) {
    FloatingObject& view = AddPoint(root, {0, 0, 3e15});
    const FloatingPosition viewAt = view.Position();
    Object& planet = AddPoint(view.Owner()).Owner();
    auto& orbit = planet.Add<FloatingOrbit>();
    orbit.parentPoint = view;
    orbit.radius = Length::Metres(1e15);
    // On this radius the target moves by roughly 8.7e13 metres a second, so the warp has to follow
    // it rather than fly to where it was at the start.
    orbit.degreesPerSecond = 5;
    auto& target = planet.Add<FloatingTarget>();
    target.warpDistance = Length::Metres(100);
    auto& warp = root.Add<FloatingWarp>();
    warp.point = ship;

    warp.WarpTo(target);
    RunFor(1);
    EXPECT_TRUE(warp.IsWarping());
    while (warp.IsWarping()) Step();
    EXPECT_NEAR(glm::length(target.Position() - ship.Position()), 100, 1e-3);
    // Compared exactly: the flight must move the ship and not shift the surroundings instead.
    EXPECT_EQ(view.Position(), viewAt);

    Object& closeUp = ship.Owner().AddChild("Close-up");
    closeUp.localPosition = {1, 1, 0};
    // A point one unit off the line of sight appears this many pixels from the centre. Screen y
    // grows downwards, so the point above the centre has the smaller y.
    const float offCentre = camera.FocalLength() / eye.carrierDistance;
    EXPECT_NEAR(OnScreen(closeUp).x, 270 + offCentre, 0.01);
    EXPECT_NEAR(OnScreen(closeUp).y, 480 - offCentre, 0.01);
}

// A target that is seen across from a point of its plane: the flight swings round it, never nearer than its warp
// distance, to rest beyond it, raised above the plane on the side that it came from.
TEST_F(Space, AWarpThatFacesAPointRestsAcrossTheTargetFromItOnTheSideItCameFrom) {
    // One flight starts above the target's plane and one below it, and each must come to rest on
    // its own side.
    for (const double side : {1.0, -1.0}) {
        Object& star = AddPoint(root).Owner();
        star.localRotation = Euler(30, 40, 0);
        // The star's own axes span the tilted plane, so the results hold for any orientation and
        // not just for the world's axes.
        const DVec3 normal(star.Rotation() * Vec3(0, 1, 0)), outward(star.Rotation() * Vec3(1, 0, 0));
        auto& target = AddPoint(star, outward * 1e11).Owner().Add<FloatingTarget>();
        target.warpDistance = Length::Metres(3e10);
        target.restFacing = star.Get<FloatingObject>();
        target.restAboveDegrees = 12;
        // The ship starts halfway between star and target, about 5.4e10 metres from the target,
        // and has to get round to the far side.
        ship.SetPosition(FloatingPosition::FromMetres(outward * 0.5e11 + normal * (side * 2e10)));
        auto& warp = root.Add<FloatingWarp>();
        warp.point = ship;

        warp.WarpTo(target);
        double nearest = 1e30;
        while (warp.IsWarping()) {
            Step();
            // Measured at each step, because the final distance alone would not reveal a path that
            // cut through the target.
            nearest = std::min(nearest, glm::length(ship.Position() - target.Position()));
        }
        const DVec3 rest = ship.Position() - target.Position();
        EXPECT_GT(nearest, 3e10 * 0.999) << side;
        EXPECT_NEAR(glm::length(rest), 3e10, 1e3) << side;
        // Resting 12 degrees above the plane puts the ship 0.208 of the warp distance off it and
        // 0.978 of it outward. The positive outward share places it beyond the target as seen from
        // the star.
        EXPECT_NEAR(glm::dot(rest, normal) / 3e10, side * std::sin(Radians(12.0)), 1e-6) << side;
        EXPECT_NEAR(glm::dot(rest, outward) / 3e10, std::cos(Radians(12.0)), 1e-6) << side;
        // The warp and the star go before the next round, so that the second flight meets nothing
        // of the first.
        warp.Remove();
        star.DestroyNow();
    }
}

TEST_F(Space, AStoppedOrbitAndAPlainFloatingChildBothTurnWithTheirView) {
    FloatingObject& view = AddPoint(root, {0, 0, 100});
    FloatingObject& child = AddPoint(view.Owner(), {10, 0, 100});
    FloatingObject& moon = AddPoint(root);
    auto& orbit = moon.Owner().Add<FloatingOrbit>();
    orbit.parentPoint = view;
    orbit.radius = Length::Metres(10);
    orbit.oblateness = 0.5f;
    orbit.offset = {3, 0, 0};
    orbit.degreesPerSecond = 90;
    // While disabled the orbit must not advance despite its speed, but it still has to place the
    // moon relative to the view.
    orbit.SetEnabled(false);

    view.Owner().localRotation = Euler(0, 0, 90);
    RunFor(1);
    // A quarter turn about z carries the child's 10 along x over to y.
    EXPECT_LT(glm::length(child.Position() - view.Position() - DVec3(0, 10, 0)), 1e-4);
    // The offset of 3 turns from x to y in the same way. The radius of 10, halved by the
    // oblateness, lies along z, which this turn leaves as it is.
    EXPECT_LT(glm::length(moon.Position() - view.Position() - DVec3(0, 3, 5)), 1e-4);
}

TEST_F(Space, ASpawnerKeepsItsObjectsWhileHiddenAndDropsThemWhenDisabledOrLeftBehind) {
    auto& spawner = root.AddChild("Spawner").Add<FloatingSpawner>();
    spawner.range = Length::Metres(50);
    spawner.templates = {
        [this](Object& parent) -> Object& { return AddPoint(parent).Owner().Add<FloatingTarget>().Owner(); }};

    Ref<FloatingObject> spawned = spawner.SpawnAt({});
    // Hiding takes the spawned target out of Instances without destroying it, so it is back once
    // the spawner is shown, with nothing spawned anew.
    spawner.Owner().SetActive(false);
    EXPECT_TRUE(FloatingTarget::Instances().empty());
    spawner.Owner().SetActive(true);
    EXPECT_EQ(FloatingTarget::Instances().size(), 1u);
    // Disabling drops the object at once: the handle is empty before another frame passes.
    spawner.SetEnabled(false);
    EXPECT_FALSE(spawned);

    spawner.SetEnabled(true);
    spawned = spawner.SpawnAt({});
    Step();
    // At 100 metres the ship is twice the range away, so the object has to be gone within two
    // frames.
    ship.SetPosition(FloatingPosition::FromMetres({100, 0, 0}));
    Step(2);
    EXPECT_FALSE(spawned);
}

TEST_F(Space, AScaledMarkerKeepsItsSizeOnScreenWhateverItsParentsScale) {
    Object& view = root.AddChild("View");
    view.localScale = Vec3(0.03f);
    Object& marker = AddPoint(view, {0, 0, 1e6}).Owner();
    auto& scaler = marker.Add<FloatingScaler>();
    scaler.range = Length::AU(1);
    Step();
    // The size in the world must be the angular size times the distance of 1e6, with the parent's
    // scale of 0.03 cancelled out.
    EXPECT_NEAR(marker.Scale().x / 1e6, scaler.angularSize, 1e-4);

    // The marker now sits at the very end of the range, where it must have shrunk to nothing.
    scaler.range = Length::Metres(1e6);
    scaler.vanishesAtRange = true;
    Step();
    EXPECT_EQ(marker.Scale().x, 0);
}

TEST_F(Space, AViewFollowsTheFingers) {
    Object& view = AddPoint(root).Owner();
    auto& keeper = view.Add<DistanceKeeper>();
    view.Add<PinchGesture>().onPinch.Connect(keeper, &DistanceKeeper::Pinch);
    view.Add<DragGesture>().onDrag.Connect(view.Add<ManualRotation>(), &ManualRotation::Rotate);
    view.Add<TwistRotation>();
    Object& front = view.AddChild("Front");
    Object& side = view.AddChild("Side");
    front.localPosition = {0, 0, -1};
    side.localPosition = {1, 0, 0};

    // The gap grows from 200 to 400 pixels while the middle and the angle stay, so this is a pure
    // pinch.
    MoveFingers({-100, 0}, {100, 0});
    EXPECT_NEAR(view.Position().z, 5, 1e-3);

    // The fingers go from side by side to one above the other, still 200 pixels apart: a quarter
    // turn without a pinch. The point at the right must follow the right finger to the top.
    MoveFingers({100, 100}, {-100, -100});
    EXPECT_NEAR(OnScreen(side).x, 270, 0.1);
    EXPECT_LT(OnScreen(side).y, 400);

    // Both fingers move alike, so gap and angle stay and only the drag acts; the front point has
    // to go along to the right and down.
    MoveFingers({60, 60}, {60, 60});
    EXPECT_GT(OnScreen(front).x, 280);
    EXPECT_GT(OnScreen(front).y, 490);
}

}  // namespace
}  // namespace Engine
