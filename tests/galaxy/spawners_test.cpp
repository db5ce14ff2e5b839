/*
 * Checks where the spawners put galaxies and structures, and how the close-up of a single
 * structure is shaped. Positions are compared as differences between targets, since centring moves
 * the whole scene. Close-ups are driven by the shared foundObj and a View3D event, and they reuse
 * one spawner, so each must undo what the one before it set.
 */
#include "engine/space/floating_scaler.h"
#include "galaxy/spawners/floating_spawner_cluster.h"
#include "galaxy/spawners/floating_spawner_galaxy.h"
#include "scenes/galaxy/milky_way.h"
#include "support/galaxy_scene_test.h"

namespace Zentara::GalaxyScene::S1 {
namespace {

class GalaxySpawners : public GalaxySceneTest {
protected:
    void SetUp() override { Start(); }

    // Subtracts before converting to Vec3, so that large coordinates do not cost the difference
    // its precision.
    static Vec3 Way(const std::string& from, const std::string& to) {
        return Vec3(Target(to).Position() - Target(from).Position());
    }

    // The order matters: the record is set and the close-up is made the active child before the
    // event that builds it from that record. The reference returned is to the same spawner on each
    // call, so one held from an earlier call shows the newest close-up.
    FloatingSpawnerCluster& CloseUp(GalacticObject structure) {
        Scene1GlobalsCommon::foundObj = NewRecord(std::move(structure));
        Scene1Globals::Instance().DeactivateExceptFor(GalaxyChild::ClusterCloseUp,
                                                      *Scene1GlobalsCommon::Instance().Scene1Parent);
        RaiseEvent("View3D");
        return The<FloatingSpawnerCluster>();
    }
    // A radius of 0 stands for an unmeasured member, and an empty name for one without a label.
    static std::shared_ptr<ChildrenInfo> Member(const char* name, float radius, Vec3 position = Vec3(0)) {
        return std::make_shared<ChildrenInfo>(1, name, "FFFFFF", radius, position);
    }
};

TEST_F(GalaxySpawners, ASatelliteKeepsItsPlaceInTheSkyHoweverTheViewIsTurnedZoomedAndCentred) {
    Object& root = *Scene1GlobalsCommon::Instance().Scene1Parent;
    // An arbitrary turn and zoom, which the calculation below has to cancel out exactly.
    root.localRotation = Euler(20, 130, -45);
    root.localScale *= 0.4f;
    for (const char* centre : {"nothing", "Large Magellanic Cloud", "Leo I"}) {
        CentreOn(centre);
        // Undoes the root's rotation and scale, then converts to parsecs, so the vector can be
        // compared with a fixed distance and direction on the sky.
        const Vec3 parsecs = Inverse(root.Rotation()) * Way("You are here", "Large Magellanic Cloud") /
                             root.localScale.x * Scenes::ParsecsPerGalaxyUnit;
        EXPECT_NEAR(glm::length(parsecs), 50100, 100) << centre;
        // atan2 gives about -79.5 degrees here, hence the added 360.
        EXPECT_NEAR(Degrees(std::atan2(parsecs.z, parsecs.x)) + 360, 280.5, 1) << centre;
        EXPECT_NEAR(Degrees(std::asin(parsecs.y / glm::length(parsecs))), -32.9, 1) << centre;
    }
    // The loop ended centred on this galaxy, so it must now lie at the origin.
    EXPECT_LT(glm::length(Target("Leo I").Owner().localPosition), 0.001f);
}

TEST_F(GalaxySpawners, TheSolarSystemKeepsItsDistanceWhereverTheMapIsCentred) {
    The<Scene1>().FlipScene(true);
    // Measured before any centring; afterwards it may differ by a thousandth of its length at
    // most.
    const Vec3 way = Way(KnownName::SolarSystem, "Pleiades");
    for (const char* centre : {"Pleiades", "Orion Nebula"}) {
        CentreOn(centre);
        EXPECT_LT(glm::distance(Way(KnownName::SolarSystem, "Pleiades"), way), glm::length(way) / 1000) << centre;
    }
}

TEST_F(GalaxySpawners, ARefreshBehindTheMapShowsNothingOfTheGalaxyView) {
    The<Scene1>().FlipScene(true);
    CentreOn("Pleiades");
    // Respawns the galaxies while the map is on show. They must not become pickable or show
    // labels, and the Milky Way must stay at its origin although the map is centred elsewhere.
    RaiseEvent("SpawnGalaxies");
    EXPECT_FALSE(Pin().PickNamed("Large Magellanic Cloud"));
    for (const Ref<Object>& label : Scene1Globals::Scene1Pins) EXPECT_FALSE(label->IsActiveSelf());
    EXPECT_EQ(The<FloatingSpawnerGalaxy>().MilkyWay->localPosition, Vec3(0));
}

TEST_F(GalaxySpawners, EachCloseUpIsShapedAfresh) {
    // A table with a single class makes the shape depend on the 0.3 given here and not on loaded
    // data.
    CommonGlobals::GalaxyTypes = {std::make_shared<GalaxyType>()};
    CommonGlobals::GalaxyTypes[0]->CATEGORIES = {NewRecord(NOM_GalaxyType{"dE3", 0.3f})};
    FloatingSpawnerCluster& closeUp = CloseUp({.TYPE = "Satellite Galaxy", .GALAXYTYPE = "dE3"});
    // Stretched by the class's value: 1 + 0.3 = 1.3.
    EXPECT_FLOAT_EQ(closeUp.Owner().localScale.z, 1.3f);
    EXPECT_FLOAT_EQ(closeUp.ellipticalScript->symmetry, 0.2f);

    CloseUp({.TYPE = "Globular cluster", .GALAXYTYPE = ""});
    // The stretch and symmetry of the galaxy before must be gone.
    EXPECT_EQ(closeUp.Owner().localScale, Vec3(1));
    EXPECT_EQ(closeUp.ellipticalScript->symmetry, 1);
    EXPECT_THAT(closeUp.ellipticalScript->starCount, testing::AllOf(testing::Ge(3000), testing::Lt(4000)));

    CloseUp(*Structure("Helix Nebula"));
    EXPECT_EQ(closeUp.nebulaScript->sourceTexture.Name(), "ngc_7293");
    // A nebula is drawn from its picture, so it has no generated stars and no slider to choose
    // among members.
    EXPECT_EQ(closeUp.ellipticalScript->starCount, 0);
    EXPECT_FALSE(closeUp.ClusterSlider->IsActiveSelf());
}

// The Orion Nebula's photograph burnt its Trapezium into a white heart; the stars drawn back lie on that heart, and
// go with the next close-up.
TEST_F(GalaxySpawners, TheStarsOfAPhotographsBurntHeartLieOnItAndGoWithIt) {
    FloatingSpawnerCluster& closeUp = CloseUp(*Structure("Orion Nebula"));
    const Bitmap& picture = closeUp.nebulaScript->sourceTexture.Pixels();
    ASSERT_GE(closeUp.nebulaScript->heartStars.size(), 4u);
    for (const Vec3& star : closeUp.nebulaScript->heartStars) {
        // Star positions run from -1 to 1 with y upwards, while picture rows count down from the
        // top: x = 0 is the middle column and y = 1 is row 0.
        const Color c = picture.At(static_cast<int>((star.x + 1) / 2 * picture.width),
                                   static_cast<int>((1 - star.y) / 2 * picture.height));
        // Testing the weakest channel demands near white; a strong single colour would not pass.
        EXPECT_GT(std::min({c.r, c.g, c.b}), 0.7f) << star.x << ", " << star.y;
    }
    CloseUp(*Structure("Helix Nebula"));
    EXPECT_TRUE(closeUp.nebulaScript->heartStars.empty());
}

TEST_F(GalaxySpawners, TheSliderChoosesTheMembersAndTheyCanBeCentredOn) {
    GalacticObject cluster{
        .TYPE = "Open cluster", .GALAXYTYPE = "", .CI = {Member("", 0), Member("Named", 0, {1, 2, 3})}};
    // No radius is known yet, so the slider starts at the named members. CloseUp takes a copy,
    // which leaves cluster free to be extended and shown again.
    EXPECT_EQ(CloseUp(cluster).savedType, MemberMode::Named);
    cluster.CI.push_back(Member("Measured", 6));
    FloatingSpawnerCluster& closeUp = CloseUp(cluster);
    // One measured member is enough to make known radii the starting choice.
    EXPECT_EQ(closeUp.savedType, MemberMode::KnownRadius);
    EXPECT_NEAR(Target("Measured").Owner().Get<FloatingScaler>().multiplier, 0.1, 1e-6);

    // The modes widen step by step: the measured member, then the named one as well, then the
    // nameless one, which adds a star but no label. Generated stars fill in only when all are
    // shown.
    for (const auto& [mode, stars, labels] : {std::tuple{0, 1u, 1u}, {1, 2u, 2u}, {2, 3u, 2u}}) {
        closeUp.SliderValues(mode);
        EXPECT_EQ(Scene1Globals::CustomStars.size(), stars);
        EXPECT_EQ(Scene1Globals::StarPins.size(), labels);
        EXPECT_EQ(closeUp.ellipticalScript->IsEnabled(), mode == MemberMode::All);
    }
    ASSERT_TRUE(Pin().PickNamed("Named"));
    // A member is not a structure of its own, so picking it leaves no record, yet it can be
    // centred on.
    EXPECT_FALSE(Scene1GlobalsCommon::foundObj);
    Pin().CenterObject->Click();
    EXPECT_LT(glm::length(Target("Named").Position() - closeUp.ClusterParent->Position()), 1e-4);
}

}  // namespace
}  // namespace Zentara::GalaxyScene::S1
