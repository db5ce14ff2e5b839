/*
 * Checks how the builder turns system records into orbiting, scaled and drawn bodies, from
 * hand-made records, from catalogue replies in JSON and from the real catalogue. A test passes a
 * record to CreateSystem on the fixture's rig, then reads the result from Scene3Globals, whose
 * lists describe the system built last. Since a build replaces the one before it, loops over cases
 * reuse one rig and look at the last entry of a list. Tests of motion also run frames, and an
 * error caught in a frame fails the test at teardown.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/replies/system_reply.h"
#include "engine/scene/events.h"
#include "engine/space/bodies/gas_giant.h"
#include "engine/space/bodies/ring.h"
#include "engine/space/bodies/space_light.h"
#include "engine/space/floating_scaler.h"
#include "engine/space/orbit_line.h"
#include "engine/store/saves.h"
#include "support/catalogue_systems.h"
#include "support/system_rig.h"
#include "support/world_test.h"
#include "system/builder/planet_looks.h"
#include "system/builder/star_surface.h"

namespace Zentara::SectorScene::S3 {
namespace {

// Instances serve as plain function pointers in the table of star kinds, so the signature must
// stay bool(Object&).
template <class Part>
bool Has(Object& closeUp) {
    return closeUp.FindInChildren<Part>() != nullptr;
}

// Holds one rig for the whole test, record makers for its input, and readers of the global lists
// for its output. The readers that take the last entry need a build before them, as back() on an
// empty list is undefined.
class Builder : public WorldTest {
protected:
    // An axis of 0 stands for an unknown orbit, which the builder has to fill in.
    static std::shared_ptr<SystemComponent> PlanetAt(const char* name, float au, float days = 360) {
        return NewRecord(SystemComponent{.NAME = name, .TYPE = "Planet", .SMAXIS_AU = au, .PERIOD_DAYS = days});
    }
    // A body that is not a star of its own is hung under a star named Host, while any other stands
    // directly in the system. Either way the body under test is the last in the system, which
    // LastCloseUp and LastSprite rely on.
    void BuildAlone(const SystemComponent& body) {
        rig.builder.CreateSystem(
            SystemOf("Single Star", {IsSubStellar(body) ? StarWith("Host", {NewRecord(body)}) : NewRecord(body)}));
    }
    Object& Point(const char* name) { return *Ref(rig.builder.Owner().Find(name)); }
    static Object& LastCloseUp() { return *Scene3Globals::Visuals.back(); }
    static std::string LastSprite() {
        return Scene3Globals::FloatingTargets.back()->Owner().FindInChildren<Billboard>()->sprite.Name();
    }
    // Gives the names of the scene objects, not the warp names, so a pair's centre appears with
    // its "MC" suffix.
    static std::vector<std::string> TargetNames() {
        std::vector<std::string> names;
        for (const FloatingTarget* target : FloatingTarget::Instances()) names.push_back(target->Owner().name);
        return names;
    }
    // A division by a zero mass or period, or the root of a negative number, would end up as NaN
    // or infinity in a position, so this one check covers many faulty figures.
    static void ExpectFinitePositions() {
        for (const auto& target : Scene3Globals::FloatingTargets)
            EXPECT_TRUE(target->Position().IsFinite()) << target->warpName;
    }

    // AU; NaN for no such body.
    static double OrbitOf(std::string_view name) {
        // The first target of that name counts. The NaN returned for an absent body makes every
        // comparison with it false, so the calling expectation fails instead of passing by
        // accident.
        for (const auto& target : Scene3Globals::FloatingTargets) {
            if (target->warpName == name) return target->Owner().Get<FloatingOrbit>().radius.InMetres() / AU_TO_Meters;
        }
        return std::nan("");
    }
    // Records as a catalogue that sends zeros for what it does not know would give them.
    static std::shared_ptr<ObjectInfo> SystemFromReply(const char* type, const std::string& components) {
        // The reply is an array with a single system. The components are pasted in as they are, so
        // they must be JSON objects separated by commas; doubled braces are fmt's way of writing
        // one literal brace.
        return ReadObjectReply(Json::Parse(
            fmt::format(R"([{{"SystemName":"Sample","SystemType":"{}","SystemComponents":[{}]}}])", type, components)));
    }
    // The mass is text because it goes unquoted into the JSON, where "0" becomes the number 0.
    // Without children the array is simply empty.
    static std::string StarFromReply(const char* name, const char* solarMasses, const std::string& children = "") {
        return fmt::format(R"({{"Name":"{}","Type":"Star","PhysicalQuantities":{{"Radius_sol":0,"Mass_sol":{}}},)"
                           R"("Children":[{}]}})",
                           name, solarMasses, children);
    }
    // Only the axis and the period vary; the axis range, radius and mass are zero, so nothing else
    // in the reply can hint at the orbit.
    static std::string BodyFromReply(const char* name, const char* type, const char* au, const char* days) {
        return fmt::format(
            R"({{"Name":"{}","Type":"{}","OrbitalMechanics":{{"SMAxis_au":{},"Period_days":{},)"
            R"("SMAxisMin_AU":0,"SMAxisMax_AU":0}},"PhysicalQuantities":{{"Radius_earth":0,"Mass_earth":0}}}})",
            name, type, au, days);
    }

    // The world belongs to the base class and is therefore already constructed when the rig is
    // added to its root.
    SystemRig rig = AddSystemRig(world.Root());
};

// Follows two builds on the same rig: a nested system first, then a smaller one that must leave
// nothing of the first behind.
TEST_F(Builder, BuildsATreeOfPairsAndReplacesItWithTheNextSystem) {
    int finished = 0;
    OnEvent("FinishLoading").Connect([&] { ++finished; });
    // A pair is an ordinary record with two stars as children, made a pair by its type, which is
    // changed afterwards because StarWith sets "Star".
    const auto pair = StarWith("AB", {StarWith("A", {PlanetAt("A b", 0.1f)}), StarWith("B")});
    pair->TYPE = "Mass Center";
    const auto system = SystemOf("Triple", {pair, StarWith("C"), PlanetAt("Far", 0)});
    system->SMAXIS_AU = 20;
    rig.builder.CreateSystem(system);

    // A parent comes before its children and each branch is finished before the next: the pair's
    // centre, A with its planet, B, then the other components.
    EXPECT_THAT(TargetNames(), testing::ElementsAre("AB MC", "A", "A b", "B", "C", "Far"));
    // One text fewer than there are targets; the pair's centre has no scaler either.
    EXPECT_EQ(Scene3Globals::PinTexts.size(), 5u);
    EXPECT_FALSE(Point("AB MC").Find<FloatingScaler>());
    EXPECT_NEAR(glm::length(PositionInSpace(Point("A")) - PositionInSpace(Point("B"))) / AU_TO_Meters, 4, 1e-3);
    // Far was given no axis, so the builder chose one and wrote it back into the record. It lies
    // beyond the system's separation of 20.
    EXPECT_THAT(system->COMPONENT[2]->SMAXIS_AU, testing::AllOf(testing::Ge(25), testing::Le(60)));
    EXPECT_EQ(pair->CHILDREN[0]->PARENT_SMAXIS_AU, 44);
    // In metres this is 40 AU, twice the system's separation of 20.
    EXPECT_FLOAT_EQ(rig.zoom.distance, 5.98392e12f);
    // The build itself sets the slider, as the rig only gives it a range.
    EXPECT_EQ(Scene3Globals::Instance().timeSlider->Value(), 10);

    // A frame runs before the counting, so objects that the second build discarded are gone by
    // then. Two bodies mean two children of the ship and two pins; any leftover of the first
    // system would raise these counts.
    const auto next = SystemOf("Single Star", {StarWith("Sun", {PlanetAt("Near", 0.5f)})});
    next->NAME = "The Solar System";
    rig.builder.CreateSystem(next);
    Step();
    EXPECT_THAT(TargetNames(), testing::ElementsAre("Sun", "Near"));
    EXPECT_EQ(rig.ship.Owner().ChildCount(), 2);
    EXPECT_EQ(Scene3Globals::Instance().PinHolder->ChildCount(), 2);
    EXPECT_FLOAT_EQ(rig.zoom.distance, 3.5f * AU_TO_Meters);
    // Only the Solar System's own request keeps it, not whatever record bears its name.
    EXPECT_FALSE(Saves().KeyExists("ObjectInfoSol"));

    // A single star needs a component and a binary needs two. Neither failed build raises
    // FinishLoading, so the count stays at the two builds that succeeded.
    EXPECT_THROW(rig.builder.CreateSystem(SystemOf("Single Star", {})), std::invalid_argument);
    EXPECT_THROW(rig.builder.CreateSystem(SystemOf("Binary", {StarWith("A")})), std::invalid_argument);
    EXPECT_EQ(finished, 2);
}

// Uses real records to reach combinations that no hand-made case covers. The assertions stop at
// the first system that fails, and the trace names it.
TEST_F(Builder, BuildsEveryMultipleOrPlanetarySystemOfTheCatalogue) {
    const CatalogueSystems catalogue;
    const std::vector<std::string> names = catalogue.NamesWithSeveralBodies();
    // Without this bound an empty or shortened list would let the loop pass with little or nothing
    // tested.
    ASSERT_GT(names.size(), 3000u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        ASSERT_NO_THROW(rig.builder.CreateSystem(catalogue.Get(name)));
        // Frames run before the positions are read, so the bodies' own motion is covered as well
        // as their first placement.
        Step(2);
        ASSERT_GE(Scene3Globals::FloatingTargets.size(), 2u);
        ASSERT_TRUE(rig.zoom.distance > 0 && std::isfinite(rig.zoom.distance));
        ExpectFinitePositions();
    }
    // Puts the number of systems into the test report.
    RecordProperty("systems", static_cast<int>(names.size()));
}

// Its period gives it one about its star, by Kepler's third law, and a star of unknown mass counts as the Sun; a body
// of which not even that is known goes beyond all the others.
TEST_F(Builder, GivesABodyOfUnknownOrbitOneByItsPeriodElseOneBeyondTheOthers) {
    // With the axis in AU, the period in years and the mass in Suns, the axis cubed equals mass
    // times period squared. A period of 365.25 days is one year, so one solar mass gives 1 AU and
    // eight give the cube root of 8, which is 2 AU.
    const struct {
        const char* solarMasses;
        double yearAu;
    } cases[] = {{"0", 1}, {"8", 2}};
    for (const auto& with : cases) {
        SCOPED_TRACE(with.solarMasses);
        // Inner has both figures and Outer only an axis, and both must keep the axis they were
        // given. Lost has neither and stands before Outer in the list, so its place must also take
        // account of bodies that come after it.
        const std::string bodies =
            BodyFromReply("Inner", "Planet", "0.05", "4") + "," + BodyFromReply("Year", "Planet", "0", "365.25") + "," +
            BodyFromReply("Lost", "Planet", "0", "0") + "," + BodyFromReply("Outer", "Planet", "2", "0");
        rig.builder.CreateSystem(SystemFromReply("Single Star", StarFromReply("Host", with.solarMasses, bodies)));
        EXPECT_NEAR(OrbitOf("Inner"), 0.05, 1e-6);
        EXPECT_NEAR(OrbitOf("Year"), with.yearAu, 1e-3);
        EXPECT_NEAR(OrbitOf("Outer"), 2, 1e-6);
        // The widest known orbit is 2 AU, and a quarter more is 2.5; the bound lies slightly lower
        // to allow for rounding.
        EXPECT_GE(OrbitOf("Lost"), 2.49);
    }
}

// As the Solar System would be drawn by a catalogue that gave nothing but zeros for it, and as a pair would be that
// such a catalogue gave bodies about both its stars.
TEST_F(Builder, SpreadsOutBodiesOfUnknownOrbitInTheirOrder) {
    const std::pair<const char*, const char*> bodies[] = {
        {"Mercury", "Planet"},      {"Venus", "Planet"},   {"Earth", "Planet"},  {"Mars", "Planet"},
        {"Belt", "Asteroid field"}, {"Jupiter", "Planet"}, {"Saturn", "Planet"}, {"Uranus", "Planet"}};
    std::string list;
    // Both the axis and the period are zero, so only the order in the list is left to place the
    // bodies by.
    for (const auto& [name, type] : bodies) list += (list.empty() ? "" : ",") + BodyFromReply(name, type, "0", "0");
    // In the binary the bodies stand beside the stars as components of the system, not as children
    // of one star, and so go about both.
    const std::pair<const char*, std::string> systems[] = {
        {"Single Star", StarFromReply("Sun", "0", list)},
        {"Binary", StarFromReply("A", "0") + "," + StarFromReply("B", "0") + "," + list},
    };
    for (const auto& [type, components] : systems) {
        rig.builder.CreateSystem(SystemFromReply(type, components));
        // Starting from 0 requires the first body to have an orbit above zero too.
        double inner = 0;
        for (const auto& [name, kind] : bodies) {
            // Each orbit must be about a quarter wider than the one before: after a body at 1 AU
            // the next must lie beyond 1.249 AU. A body that was not found gives NaN, which fails
            // here and, carried on as the inner orbit, at the next body as well.
            EXPECT_GT(OrbitOf(name), inner * 1.249) << type << " " << name;
            inner = OrbitOf(name);
        }
    }
}

TEST_F(Builder, SurvivesRepeatedNamesAndFiguresThatMakeNoSense) {
    // The belt shares its star's name, and its inner edge lies far outside its outer one.
    const auto belt =
        NewRecord(SystemComponent{.NAME = "Sun", .TYPE = "Debris disk", .SMAXISMIN_AU = 9e7f, .SMAXISMAX_AU = 10});
    // The period is zero, and an ellipse needs an eccentricity below 1: with 1.2, one minus its
    // square is -0.44, which has no real root.
    const auto comet = PlanetAt("Comet", 1, 0);
    comet->ECCENTRICITY = 1.2f;
    const auto system =
        SystemOf("Binary", {StarWith("Sun", {comet, belt}), StarWith("B", {StarWith("Lone companion")})});
    // With both masses zero, a pair split by its share of the total would divide zero by zero.
    for (const auto& star : system->COMPONENT) star->MASS_SOL = star->PERIOD_DAYS = 0;
    rig.builder.CreateSystem(system);
    RunFor(0.5f);

    // Sun, its comet and its belt, B and the companion: the repeated name does not merge two
    // bodies into one target.
    EXPECT_EQ(Scene3Globals::FloatingTargets.size(), 5u);
    ExpectFinitePositions();
    // Types are kept by name, so the belt called Sun must not overwrite the star's entry.
    EXPECT_EQ(CommonGlobals::ObjectTypes.at("Sun"), "singleStar");
    // LayOutBelt counts 150 asteroids for each AU of the two radii's sum, which would be about
    // 13.5 billion here, so the number drawn has to stop at the limit.
    EXPECT_EQ(Scene3Globals::BeltScripts.at(0)->DrawnAsteroids(), Belt::MostAsteroids);
}

// Two planets with the same axis and period differ only in direction, so their turns must be equal
// and opposite.
TEST_F(Builder, PlanetsMoveTheirOwnWayRoundAndStopWithTheirMotion) {
    const auto backwards = PlanetAt("Backwards", 1);
    backwards->ORBIT_RETROGRADE = true;
    rig.builder.CreateSystem(SystemOf("Single Star", {StarWith("Host", {PlanetAt("Forwards", 1), backwards})}));
    const FloatingOrbit &first = Point("Forwards").Get<FloatingOrbit>(),
                        &second = Point("Backwards").Get<FloatingOrbit>();
    // Only the change of angle is tested, because a planet need not start at zero.
    const double firstStart = first.angle, secondStart = second.angle;
    // Setting the slider comes first; RVScriptsSpeed then passes its value on to the motions.
    Scene3Globals::Instance().timeSlider->SetValue(40);
    Scene3Globals::Instance().RVScriptsSpeed();
    RunFor(1);
    // The second run must add nothing: motions that went on would reach about 20 degrees. The
    // tolerance of 0.2 leaves room for one frame, which at 10 degrees a second is 0.17.
    for (const auto& motion : Scene3Globals::RVScripts) motion->SetEnabled(false);
    RunFor(1);
    EXPECT_NEAR(first.angle - firstStart, 10, 0.2);
    EXPECT_NEAR(second.angle - secondStart, -10, 0.2);
}

TEST_F(Builder, GivesEachKindOfStarItsSpriteAndCloseUp) {
    // The icon is the entry expected in ObjectTypes, the function looks for the part that marks
    // the close-up, and the scaling is the expected multiplier of the body's scaler.
    const struct {
        const char *type, *base, *sprite, *icon;
        bool (*closeUp)(Object&);
        bool prominences, light;
        double scaling;
    } cases[] = {
        {"Stellar black hole", "", "BlackHole", "blackhole", Has<BlackHole>, false, true, 0.3},
        {"Soft Gamma Repeater", "", "Magnetar", "magnetar", Has<FieldLines>, false, true, 0.3},
        {"Neutron star", "", "Pulsar", "PSR", Has<GasStream>, false, true, 0.5},
        {"Radio pulsar", "", "Pulsar", "PSR", Has<GasStream>, false, true, 0.5},
        {"Herbig Ae star", "A", "EnvelopedStar", "singleStar", Has<GasEnvelope>, true, true, 1},
        {"Young star", "DA", "Billboard1", "singleStar", Has<StarSurface>, true, true, 1},
        {"Young brown dwarf", "L", "Ldwarf", "singleStar", Has<Corona>, false, true, 1},
        {"Brown dwarf", "T", "Tdwarf", "singleStar", Has<GasGiant>, false, false, 1},
    };
    for (const auto& kind : cases) {
        SCOPED_TRACE(kind.type);
        BuildAlone({.NAME = "X", .TYPE = kind.type, .BASE1 = kind.base});
        EXPECT_EQ(LastSprite(), kind.sprite);
        EXPECT_EQ(CommonGlobals::ObjectTypes.at("X"), kind.icon);
        EXPECT_TRUE(kind.closeUp(LastCloseUp()));
        EXPECT_EQ(Has<Prominence>(LastCloseUp()), kind.prominences);
        // The envelope belongs to the enveloped sprite alone, so the two must agree in every row,
        // also where the table looks for another part.
        EXPECT_EQ(Has<GasEnvelope>(LastCloseUp()), LastSprite() == "EnvelopedStar");
        // Nothing is stepped after the build, so the last row, which expects no light, also
        // requires the light of the row before to be gone at once.
        EXPECT_EQ(SpaceLight::First() != nullptr, kind.light);
        EXPECT_FLOAT_EQ(Point("X").Get<FloatingScaler>().multiplier, kind.scaling);
    }
}

// Its range grows with the orbit and the body; a giant of another star than the Sun is drawn half as large again.
TEST_F(Builder, ScalesAPlanetByItsOrbitAndAGiantOfAnotherStarTheMore) {
    // The factor for giants shows in rows with the same axis: 0.24 at 1 AU becomes 0.36, and 0.35
    // at 100 AU becomes 0.525.
    const struct {
        const char* type;
        float au;
        double scaling;
    } cases[] = {{"Terrestrial", 0.1f, 0.204}, {"Terrestrial", 1, 0.24},  {"Terrestrial", 100, 0.35},
                 {"Gas Giant", 1, 0.36},       {"Ice Giant", 100, 0.525}, {"Gas Giant", 100, 0.525}};
    for (const auto& with : cases) {
        BuildAlone({.NAME = "X b", .TYPE = "Planet", .PLANETTYPE = with.type, .SMAXIS_AU = with.au});
        EXPECT_NEAR(Point("X b").Get<FloatingScaler>().multiplier, with.scaling, 1e-6) << with.type << " " << with.au;
    }
}

// The warmth of its zone, else the kind of belt, else plain yellow.
TEST_F(Builder, ColoursAnOrbitByItsZoneOrItsKindOfBelt) {
    // The rows also fix the precedence: a hot asteroid field takes the colour of its zone, not of
    // its kind. "Temperate" has no colour of its own and falls through to yellow.
    const struct {
        const char *type, *zone;
        Color color;
    } cases[] = {{"Planet", "Cold", Color::Rgb(0x9eeeff)},
                 {"Planet", "Ultra hot", Color::Rgb(0xff453d)},
                 {"Planet", "Hot", Color::Rgb(0xff8d60)},
                 {"Planet", "Warm", Color::Rgb(0x60ff6e)},
                 {"Asteroid field", "Hot", Color::Rgb(0xff8d60)},
                 {"Asteroid field", "", Color::Rgb(0xc3aa85)},
                 {"Debris disk", "", Color::Rgb(0xffedd2)},
                 {"Dust disk", "", Color::Rgb(0xffedd2)},
                 {"Circumbinary disk", "", Color::Rgb(0xffedd2)},
                 {"Planet", "Temperate", Colors::Yellow},
                 {"Dwarf planet", "", Colors::Yellow}};
    for (const auto& with : cases) {
        BuildAlone({.NAME = "X b", .TYPE = with.type, .ZONECLASS = with.zone, .SMAXIS_AU = 2});
        const auto* line = Scene3Globals::FloatingTargets.back()->Owner().FindInChildren<OrbitLine>();
        ASSERT_TRUE(line) << with.type;
        const Gradient& colors = line->colors;
        // Both ends are compared, since a line that faded or changed colour along its length would
        // differ at one of them. Whatever the colour, its opacity is 0.3.
        for (const float time : {0.0f, 1.0f}) {
            Color expected = with.color;
            expected.a = 0.3f;
            EXPECT_EQ(colors.Evaluate(time), expected) << with.type << " " << with.zone;
        }
    }
}

// The Sun's narrow rings have their own picture, shape and colour; a ring of any other planet is as wide as its record
// says.
TEST_F(Builder, ShapesTheSunsNarrowRingsAndSizesAnyOther) {
    // An empty colour or shadow means that the row makes no demand on it. The name alone selects
    // the special shapes, as these planets stand under a star called Host and have no ring size;
    // for "X b" the size of 3 becomes the outer radius.
    const struct {
        const char* name;
        float ringSize;
        int segments;
        float inner, outer;
        std::optional<Color> color;
        bool narrowPicture;
        std::optional<bool> shadow;
    } cases[] = {
        {"Saturn", 0, 32, 1.5f, 2.5f, {}, false, {}},
        {"Uranus", 0, 8, 1.9f, 2, Colors::Cyan, true, false},
        {"Jupiter", 0, 8, 1.36f, 1.51f, Colors::Grey, true, false},
        {"Haumea", 0, 8, 1.9f, 2, Colors::Grey, true, true},
        {"X b", 3, 32, 0, 3, {}, false, {}},
    };
    for (const auto& with : cases) {
        SCOPED_TRACE(with.name);
        BuildAlone({.NAME = with.name, .TYPE = "Planet", .RINGSIZE = with.ringSize, .SMAXIS_AU = 1});
        const auto* ring = LastCloseUp().FindInChildren<Ring>();
        ASSERT_TRUE(ring);
        EXPECT_EQ(ring->segments, with.segments);
        EXPECT_FLOAT_EQ(ring->innerRadius, with.inner);
        EXPECT_FLOAT_EQ(ring->outerRadius, with.outer);
        EXPECT_EQ(ring->texture == rig.builder.uranusRing, with.narrowPicture);
        // Where the table has no value, the ring's own is compared with itself and the check
        // passes.
        EXPECT_EQ(ring->color, with.color.value_or(ring->color));
        EXPECT_EQ(ring->castsShadow, with.shadow.value_or(ring->castsShadow));
    }
    // Neither a known name nor a ring size: no ring may appear.
    BuildAlone({.NAME = "Y b", .TYPE = "Planet", .SMAXIS_AU = 1});
    EXPECT_FALSE(LastCloseUp().FindInChildren<Ring>());
}

// A given water emission is the level; without one a frozen world has a little water, a water world is covered, and a
// lava world has lava seas only from 1500 K.
TEST_F(Builder, FloodsAPlanetAsItsRecordOrItsKindSays) {
    // Equal bounds demand an exact level, unequal ones a range. The rows at 1499 and 1500 K stand
    // on either side of the lava limit, and the last shows that a given emission counts even below
    // it.
    const struct {
        const char* subtype;
        float emission, kelvin, least, most;
    } cases[] = {
        {"Frozen world", 0, 0, 0, 0.1f},        {"Frozen world", 0.5f, 0, 0.5f, 0.5f}, {"Water world", 0, 0, 1, 1},
        {"Water world", 0.3f, 0, 0.3f, 0.3f},   {"Lava world", 0, 1499, 0, 0},         {"Lava world", 0, 1500, 0, 0.2f},
        {"Lava world", 0.7f, 1499, 0.7f, 0.7f},
    };
    for (const auto& with : cases) {
        float highest = 0;
        // Some levels are random, so each case is built twenty times; every draw must stay within
        // the bounds, and the highest is kept for the check below.
        for (int draw = 0; draw < 20; ++draw) {
            BuildAlone({.NAME = "X b",
                        .TYPE = "Planet",
                        .PLANETTYPE = "Terrestrial",
                        .PLANETSUBTYPE = with.subtype,
                        .WATER_EMISSION = with.emission,
                        .EST_TEMPERATURE = with.kelvin,
                        .SMAXIS_AU = 1});
            const float level = LastCloseUp().Get<Planet>().waterLevel;
            EXPECT_THAT(level, testing::AllOf(testing::Ge(with.least), testing::Le(with.most)))
                << with.subtype << " " << with.emission << " " << with.kelvin;
            highest = std::max(highest, level);
        }
        // A drawn level is drawn anew for each planet.
        if (with.least < with.most) {
            // Fails only if all twenty draws gave the lowest level, as they would if the level
            // were fixed.
            EXPECT_GT(highest, with.least) << with.subtype << " " << with.kelvin;
        }
    }
}

TEST_F(Builder, GivesEachKindOfPlanetItsSpriteAndEveryMapItAsksFor) {
    // Neighbouring rows close in on the limits: a density of 0.16 is still puffy but 0.2 is not,
    // and 850 K gives lava where 849 K does not. Three names contain a plus sign, yet only
    // B1257+12 gets the pplanet sprite, so the sign alone must not decide. The puffy row also
    // shows that a gas giant need not be banded.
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
    // Twenty rounds give a choice that varies between builds the chance to come up, so a picture
    // that cannot be loaded is less likely to slip through.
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
            // A banded body has a GasGiant in place of the Planet component. This must hold before
            // the next check, which reads the map from one or the other.
            ASSERT_EQ(LastCloseUp().Find<Planet>() == nullptr, kind.banded);
            // An empty type marks a body known by its name, such as Earth, whose picture is the
            // main texture; the other solid planets are checked for their height map.
            ASSERT_TRUE(kind.banded ? LastCloseUp().FindInChildren<GasGiant>()->mainTexture
                                    : LastCloseUp().Get<Planet>().material->GetTexture(kind.type[0] ? "_HeightMap"
                                                                                                    : "_MainTex"));
            // Runs the new body for a frame, so that an error raised while it updates is caught
            // and reported at teardown.
            Step();
        }
    }
}

TEST_F(Builder, AYellowStarIsWarmedAndAPulsatingOneSwingsBackAndForth) {
    BuildAlone({.NAME = "X", .TYPE = "Star", .PULSE = "Short"});
    auto& look = *LastCloseUp().FindInChildren<CopyMaterial>();
    // Called directly, so the colour does not depend on what the build chose. A hue of 0.165 is
    // about 59 degrees, which is yellow.
    look.StellarObject(Color::FromHsv(0.165f, 0.6f, 1), "Inverse");
    EXPECT_EQ(look.Owner().Get<StarSurface>().material.GetColor("_Color"), Color::Rgb(0x4d4a23));
    look.StellarObject(Colors::Red, "Other");
    // Red given to the star does not reach the corona unchanged: its horizon has a hue of 35
    // degrees, an orange.
    EXPECT_EQ(look.corona->depth.horizonColor, Color::FromHsv(35 / 360.0f, 1, 1));

    // The close-up must be active for its pulse to run. The radius stands near 1.8 after 0.3
    // seconds and is back near 1.5 after 0.6, so a swing in one direction only would fail the
    // second check.
    LastCloseUp().SetActive(true);
    RunFor(0.3f);
    EXPECT_NEAR(look.Prominence1->radiusMax, 1.8, 0.02);
    RunFor(0.3f);
    EXPECT_NEAR(look.Prominence1->radiusMax, 1.5, 0.04);
}

}  // namespace
}  // namespace Zentara::SectorScene::S3
