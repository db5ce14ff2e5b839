#include <gmock/gmock.h>

#include "engine/scene/events.h"
#include "engine/space/bodies/gas_giant.h"
#include "engine/space/bodies/space_light.h"
#include "engine/space/floating_scaler.h"
#include "engine/store/saves.h"
#include "support/catalogue_systems.h"
#include "support/system_rig.h"
#include "support/world_test.h"
#include "system/builder/planet_looks.h"
#include "system/builder/star_surface.h"

namespace Zentara::SectorScene::S3 {
namespace {

template <class Part>
bool Has(Object& closeUp) {
    return closeUp.FindInChildren<Part>() != nullptr;
}

class Builder : public WorldTest {
protected:
    static std::shared_ptr<SystemComponent> PlanetAt(const char* name, float au, float days = 360) {
        return NewRecord(SystemComponent{.NAME = name, .TYPE = "Planet", .SMAXIS_AU = au, .PERIOD_DAYS = days});
    }
    void BuildAlone(const SystemComponent& body) {
        rig.builder.CreateSystem(
            SystemOf("Single Star", {IsSubStellar(body) ? StarWith("Host", {NewRecord(body)}) : NewRecord(body)}));
    }
    Object& Point(const char* name) { return *Ref(rig.builder.Owner().Find(name)); }
    static Object& LastCloseUp() { return *Scene3Globals::Visuals.back(); }
    static std::string LastSprite() {
        return Scene3Globals::FloatingTargets.back()->Owner().FindInChildren<Billboard>()->sprite.Name();
    }
    static std::vector<std::string> TargetNames() {
        std::vector<std::string> names;
        for (const FloatingTarget* target : FloatingTarget::Instances()) names.push_back(target->Owner().name);
        return names;
    }
    static void ExpectFinitePositions() {
        for (const auto& target : Scene3Globals::FloatingTargets)
            EXPECT_TRUE(target->Position().IsFinite()) << target->warpName;
    }

    SystemRig rig = AddSystemRig(world.Root());
};

TEST_F(Builder, BuildsATreeOfPairsAndReplacesItWithTheNextSystem) {
    int finished = 0;
    OnEvent("FinishLoading").Connect([&] { ++finished; });
    const auto pair = StarWith("AB", {StarWith("A", {PlanetAt("A b", 0.1f)}), StarWith("B")});
    pair->TYPE = "Mass Center";
    const auto system = SystemOf("Triple", {pair, StarWith("C"), PlanetAt("Far", 0)});
    system->SMAXIS_AU = 20;
    rig.builder.CreateSystem(system);

    EXPECT_THAT(TargetNames(), testing::ElementsAre("AB MC", "A", "A b", "B", "C", "Far"));
    EXPECT_EQ(Scene3Globals::PinTexts.size(), 5u);
    EXPECT_FALSE(Point("AB MC").Find<FloatingScaler>());
    EXPECT_NEAR(glm::length(PositionInSpace(Point("A")) - PositionInSpace(Point("B"))) / AU_TO_Meters, 4, 1e-3);
    EXPECT_THAT(system->COMPONENT[2]->SMAXIS_AU, testing::AllOf(testing::Ge(25), testing::Le(60)));
    EXPECT_EQ(pair->CHILDREN[0]->PARENT_SMAXIS_AU, 44);
    EXPECT_FLOAT_EQ(rig.zoom.distance, 5.98392e12f);
    EXPECT_EQ(Scene3Globals::Instance().timeSlider->Value(), 10);

    const auto next = SystemOf("Single Star", {StarWith("Sun", {PlanetAt("Near", 0.5f)})});
    next->NAME = "The Solar System";
    rig.builder.CreateSystem(next);
    Step();
    EXPECT_THAT(TargetNames(), testing::ElementsAre("Sun", "Near"));
    EXPECT_EQ(rig.ship.Owner().ChildCount(), 2);
    EXPECT_EQ(Scene3Globals::Instance().PinHolder->ChildCount(), 2);
    EXPECT_FLOAT_EQ(rig.zoom.distance, 3.5f * AU_TO_Meters);
    EXPECT_EQ(Saves().Load<std::shared_ptr<ObjectInfo>>("ObjectInfoSol")->SMAXIS_AU, 0);

    EXPECT_THROW(rig.builder.CreateSystem(SystemOf("Single Star", {})), std::invalid_argument);
    EXPECT_THROW(rig.builder.CreateSystem(SystemOf("Binary", {StarWith("A")})), std::invalid_argument);
    EXPECT_EQ(finished, 2);
}

TEST_F(Builder, BuildsEveryMultipleOrPlanetarySystemOfTheCatalogue) {
    const CatalogueSystems catalogue;
    const std::vector<std::string> names = catalogue.NamesWithSeveralBodies();
    ASSERT_GT(names.size(), 3000u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        ASSERT_NO_THROW(rig.builder.CreateSystem(catalogue.Get(name)));
        Step(2);
        ASSERT_GE(Scene3Globals::FloatingTargets.size(), 2u);
        ASSERT_TRUE(rig.zoom.distance > 0 && std::isfinite(rig.zoom.distance));
        ExpectFinitePositions();
    }
    RecordProperty("systems", static_cast<int>(names.size()));
}

TEST_F(Builder, SurvivesRepeatedNamesAndFiguresThatMakeNoSense) {
    const auto belt =
        NewRecord(SystemComponent{.NAME = "Sun", .TYPE = "Debris disk", .SMAXISMIN_AU = 9e7f, .SMAXISMAX_AU = 10});
    const auto comet = PlanetAt("Comet", 1, 0);
    comet->ECCENTRICITY = 1.2f;
    const auto system =
        SystemOf("Binary", {StarWith("Sun", {comet, belt}), StarWith("B", {StarWith("Lone companion")})});
    for (const auto& star : system->COMPONENT) star->MASS_SOL = star->PERIOD_DAYS = 0;
    rig.builder.CreateSystem(system);
    RunFor(0.5f);

    EXPECT_EQ(Scene3Globals::FloatingTargets.size(), 5u);
    ExpectFinitePositions();
    EXPECT_EQ(CommonGlobals::ObjectTypes.at("Sun"), "singleStar");
    EXPECT_EQ(Scene3Globals::BeltScripts.at(0)->DrawnAsteroids(), Belt::MostAsteroids);
}

TEST_F(Builder, PlanetsMoveTheirOwnWayRoundAndStopWithTheirMotion) {
    const auto backwards = PlanetAt("Backwards", 1);
    backwards->ORBIT_RETROGRADE = true;
    rig.builder.CreateSystem(SystemOf("Single Star", {StarWith("Host", {PlanetAt("Forwards", 1), backwards})}));
    const FloatingOrbit &first = Point("Forwards").Get<FloatingOrbit>(),
                        &second = Point("Backwards").Get<FloatingOrbit>();
    const double firstStart = first.angle, secondStart = second.angle;
    Scene3Globals::Instance().timeSlider->SetValue(40);
    Scene3Globals::Instance().RVScriptsSpeed();
    RunFor(1);
    for (const auto& motion : Scene3Globals::RVScripts) motion->SetEnabled(false);
    RunFor(1);
    EXPECT_NEAR(first.angle - firstStart, 10, 0.2);
    EXPECT_NEAR(second.angle - secondStart, -10, 0.2);
}

TEST_F(Builder, GivesEachKindOfStarItsSpriteAndCloseUp) {
    const struct {
        const char *type, *base, *sprite, *icon;
        bool (*closeUp)(Object&);
        bool prominences, light;
    } cases[] = {
        {"Stellar black hole", "", "BlackHole", "blackhole", Has<BlackHole>, false, true},
        {"Soft Gamma Repeater", "", "Magnetar", "magnetar", Has<FieldLines>, false, true},
        {"Neutron star", "", "Pulsar", "PSR", Has<GasStream>, false, true},
        {"Herbig Ae star", "A", "EnvelopedStar", "singleStar", Has<GasEnvelope>, true, true},
        {"Young star", "DA", "Billboard1", "singleStar", Has<StarSurface>, true, true},
        {"Young brown dwarf", "L", "Ldwarf", "singleStar", Has<Corona>, false, true},
        {"Brown dwarf", "T", "Tdwarf", "singleStar", Has<GasGiant>, false, false},
    };
    for (const auto& kind : cases) {
        SCOPED_TRACE(kind.type);
        BuildAlone({.NAME = "X", .TYPE = kind.type, .BASE1 = kind.base});
        EXPECT_EQ(LastSprite(), kind.sprite);
        EXPECT_EQ(CommonGlobals::ObjectTypes.at("X"), kind.icon);
        EXPECT_TRUE(kind.closeUp(LastCloseUp()));
        EXPECT_EQ(Has<Prominence>(LastCloseUp()), kind.prominences);
        EXPECT_EQ(Has<GasEnvelope>(LastCloseUp()), LastSprite() == "EnvelopedStar");
        EXPECT_EQ(SpaceLight::First() != nullptr, kind.light);
    }
}

TEST_F(Builder, GivesEachKindOfPlanetItsSpriteAndEveryMapItAsksFor) {
    const struct {
        const char *name, *type, *subtype;
        float density, kelvin;
        const char* sprite;
        bool banded;
    } cases[] = {
        {"Earth", "", "", 0, 0, "icon_earth", false},
        {"Uranus", "", "", 0, 0, "icon_uranus", true},
        {"X b", "Gas Giant", "Hot Jupiter", 0.16f, 0, "puffy", false},
        {"X b", "Gas Giant", "Hot Jupiter", 0.2f, 0, "hotjovian", true},
        {"X b", "Gas Giant", "Jupiter-like", 0, 0, "icon_jovian", true},
        {"X b", "Ice Giant", "Neptune-like", 0, 0, "coldjovian", true},
        {"B1257+12 b", "Terrestrial", "Earthlike", 0, 0, "pplanet", false},
        {"BD+20 2457 b", "Terrestrial", "Earthlike", 0, 0, "earthlike", false},
        {"J03+1", "Terrestrial", "Water world", 0, 0, "waterworld", false},
        {"X b", "Terrestrial", "Super-Earth", 0, 850, "lavaworld", false},
        {"X b", "Terrestrial", "Super-Earth", 0, 849, "hotbarren", false},
        {"X b", "Unknown", "", 0, 0, "unknown", false},
    };
    for (int draw = 0; draw < 20; ++draw) {
        for (const auto& kind : cases) {
            SCOPED_TRACE(kind.sprite);
            BuildAlone({.NAME = kind.name,
                        .TYPE = "Planet",
                        .PLANETTYPE = kind.type,
                        .PLANETSUBTYPE = kind.subtype,
                        .EST_TEMPERATURE = kind.kelvin,
                        .DENSITY = kind.density,
                        .SMAXIS_AU = 1,
                        .RETROGRADE = true});
            ASSERT_EQ(LastSprite(), kind.sprite);
            ASSERT_EQ(LastCloseUp().Find<Planet>() == nullptr, kind.banded);
            ASSERT_TRUE(kind.banded ? LastCloseUp().FindInChildren<GasGiant>()->mainTexture
                                    : LastCloseUp().Get<Planet>().material->GetTexture(kind.type[0] ? "_HeightMap"
                                                                                                    : "_MainTex"));
            Step();
        }
    }
}

TEST_F(Builder, AYellowStarIsWarmedAndAPulsatingOneSwingsBackAndForth) {
    BuildAlone({.NAME = "X", .TYPE = "Star", .PULSE = "Short"});
    auto& look = *LastCloseUp().FindInChildren<CopyMaterial>();
    look.StellarObject(Color::FromHsv(0.165f, 0.6f, 1), "Inverse");
    EXPECT_EQ(look.Owner().Get<StarSurface>().material.GetColor("_Color"), Color::Rgb(0x4d4a23));
    look.StellarObject(Colors::Red, "Other");
    EXPECT_EQ(look.corona->depth.horizonColor, Color::FromHsv(35 / 360.0f, 1, 1));

    LastCloseUp().SetActive(true);
    RunFor(0.3f);
    EXPECT_NEAR(look.Prominence1->radiusMax, 1.8, 0.02);
    RunFor(0.3f);
    EXPECT_NEAR(look.Prominence1->radiusMax, 1.5, 0.04);
}

}  // namespace
}  // namespace Zentara::SectorScene::S3
