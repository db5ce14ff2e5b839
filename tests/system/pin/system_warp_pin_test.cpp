/*
 * Flies the system view through its stages (visits, zooms onto a sub-system and the ways back) and
 * checks what is on show, where it stands on the screen and whether the orbits keep turning. A
 * test picks a target, presses an action, and runs time until the flight is over before it looks,
 * because the stage, the trails and the close-ups change during the flight. The pin, the scene's
 * lists of belts, trails and targets, and the screen are shared state, so counts are taken before
 * a flight and compared after it. A few tests read drawn pixels and open an offscreen window
 * first.
 */
#include <fmt/core.h>

#include <map>
#include <set>

#include "engine/device/window.h"
#include "engine/render/render_target.h"
#include "engine/space/draw/space_renderer.h"
#include "engine/ui/view.h"
#include "support/system_scene_test.h"
#include "system/builder/radial_velocity_sine.h"

namespace Zentara::SectorScene::S3 {
namespace {

class PinTest : public SystemSceneTest {
protected:
    // The half second between picking and pressing gives the card time to appear, as the action's
    // button is on it.
    void Choose(const std::string& name, std::string_view action) {
        Pin().Select(Target(name));
        RunFor(0.5f);
        Press(action);
    }
    // Counts what can really be seen: an object that is switched on under a parent that is off
    // does not count.
    static std::size_t Active(const ObjectList& objects) {
        return std::ranges::count_if(objects, [](const Ref<Object>& object) { return object->IsActiveInHierarchy(); });
    }
    // Looks at each close-up's own switch only, so one that was left on is counted even while its
    // parents are hidden.
    static std::size_t CloseUpsOnShow() {
        return std::ranges::count_if(Scene3Globals::Visuals,
                                     [](const Ref<Object>& visual) { return visual->IsActiveSelf(); });
    }
    static double Distance(const FloatingPosition& a, const FloatingPosition& b) { return glm::length(a - b); }
};

TEST_F(PinTest, OnlyCentresOfMassAreRefusedAndAFingerPicksAsItLands) {
    for (const char* name : {"MC", "Sirius AB MC", "Home ctf"}) EXPECT_FALSE(IsPickableName(name)) << name;

    Start();
    server.Script(
        {{200,
          R"([{"SystemName":"X","SystemType":"Single Star","SystemComponents":[{"Name":"LMC X-1","Type":"Star"}]}])"}});
    Open("X");
    // The finger lands 25 pixels beside the star and is not lifted, so the pick must allow for
    // some distance and may not wait for the release.
    Input().FingerDown(1, PointOf("LMC X-1") + Vec2(25, 0));
    Frame();
    EXPECT_EQ(Title(), "LMC X-1");
    // A drag that turns the view keeps it, and so does a touch far from every target.
    Input().FingerMove(1, {20, 300});
    Frame();
    Input().FingerUp(1);
    RunFor(1);
    EXPECT_EQ(Title(), "LMC X-1");
    Tap({20, 300});
    EXPECT_TRUE(Pin().currentTarget);
}

TEST_F(PinTest, AVisitEndsAtTheBodyAndLeavingRestoresTheView) {
    Start();
    Press("Pause");
    const std::size_t trails = Active(Scene3Globals::OrbitTrails), billboards = Active(Scene3Globals::Billboards);
    const std::size_t belts = Active(Scene3Globals::Belts);
    // With no belt on show the later comparison of belts would hold without proving anything.
    ASSERT_GT(belts, 0u);
    const Ref<FloatingTarget> mercury = Target("Mercury");
    Choose("Mercury", "Visit");
    RunFor(5);
    // Positions are in metres, so the ship ends within 10000 km of the planet.
    EXPECT_LT(Distance(Pin().RocketShip->Position(), mercury->Position()), 1e7);
    EXPECT_EQ(CloseUpsOnShow(), 1u);
    EXPECT_EQ(Active(Scene3Globals::OrbitTrails), 0u);
    // The belts stay in the close-up's sky.
    EXPECT_EQ(Active(Scene3Globals::Belts), belts);
    EXPECT_THAT(log, testing::Contains(testing::HasSubstr("visit_planet")));

    GoBack();
    RunFor(4.5f);
    EXPECT_EQ(CloseUpsOnShow(), 0u);
    EXPECT_EQ(Active(Scene3Globals::OrbitTrails), trails);
    EXPECT_EQ(Active(Scene3Globals::Billboards), billboards);
    EXPECT_EQ(Active(Scene3Globals::Belts), belts);
    EXPECT_LT(glm::distance(PointOf("Sun"), Screen().Size() / 2.0f), 1);
    // Paused before the visit, the planet must still be paused after it: neither the flight out
    // nor the one back may start the orbits again.
    EXPECT_EQ(mercury->Owner().Get<FloatingOrbit>().degreesPerSecond, 0);
}

// The bar's buttons come back after a visit's flight one by one, each in its own place, and none moves.
TEST_F(PinTest, TheBarsButtonsComeBackInPlaceAfterAVisit) {
    Start();
    std::map<std::string, float> places;
    Choose("Mars", "Visit");
    for (float t = 0; t < 6; t += 0.1f) {
        RunFor(0.1f);
        for (const VisibleLabel& label : VisibleLabels()) {
            for (const char* caption : {"Leave orbit", "Info", "Search"}) {
                if (label.text != caption) continue;
                // The first sighting of a caption stores its left edge, and try_emplace leaves
                // that value alone at later ones, so every later place is compared with the first.
                // A button that is not there yet is simply not compared.
                const auto [place, first] = places.try_emplace(caption, label.rect.min.x);
                EXPECT_EQ(place->second, label.rect.min.x) << caption << " at " << t << " s";
            }
        }
    }
    // All three captions must have been seen at some time, or the loop above would have checked
    // too little.
    EXPECT_EQ(places.size(), 3u);
}

TEST_F(PinTest, AVisitToABeltLeavesEveryBeltInItsSky) {
    Start();
    Choose("Asteroid belt", "Visit");
    RunFor(5);
    std::vector<std::string> shown;
    for (const Ref<Object>& belt : Scene3Globals::Belts) {
        if (belt->IsActiveInHierarchy()) shown.push_back(belt->name);
    }
    // Compares the names in the order of the list, so a missing belt, an extra one or a changed
    // order fails.
    EXPECT_EQ(shown, (std::vector<std::string>{"Asteroid belt", "Kuiper belt"}));
}

// The pixels to which the belts add more light than a faint point of their dust has: a rock drawn as a body covers
// many.
int PixelsLitByBelts() {
    // Switches all belts together and draws at once, without running time, so that everything else
    // is the same in both pictures and cancels out.
    const auto shoot = [](bool belts) {
        for (const Ref<Object>& belt : Scene3Globals::Belts) belt->SetActive(belts);
        Engine::BindScreen();
        Engine::ClearTarget(Colors::Black);
        Engine::DrawSpace();
        return Engine::ReadScreen();
    };
    // The picture with the belts comes second, which leaves them switched on for the rest of the
    // test.
    const Bitmap without = shoot(false), with = shoot(true);
    int lit = 0;
    for (int y = 0; y < with.height; ++y) {
        for (int x = 0; x < with.width; ++x) {
            const Color more = with.At(x, y) - without.At(x, y);
            // The gains of the three channels are added up: 0.2 + 0.1 + 0.05 = 0.35 counts as lit,
            // 0.1 + 0.1 + 0.05 = 0.25 does not.
            lit += more.r + more.g + more.b > 0.3f;
        }
    }
    return lit;
}

// No rock of the asteroid belt can be seen from Mars: a visit to a body shows the belts as faint points at most, while
// a visit to the belt itself stands among its rocks.
TEST_F(PinTest, OnlyABeltsOwnVisitSeesItsRocks) {
    // Pixels can only be read back from a real target, so a window of the screen's size is opened
    // before the scene starts.
    Engine::Window::Open({.width = Screen().width, .height = Screen().height, .offscreen = true});
    Start();
    for (const auto& [body, rocksSeen] : {std::pair{"Mars", false}, {"Asteroid belt", true}}) {
        Choose(body, "Visit");
        RunFor(5);
        if (rocksSeen) {
            EXPECT_GT(PixelsLitByBelts(), 2000) << body;
        } else {
            EXPECT_LT(PixelsLitByBelts(), 50) << body;
        }
        GoBack();
        // The flight back must be over before the next body can be chosen.
        RunFor(6);
    }
}

// A belt's visit looks over the belt at its star, whichever way the screen is turned. A belt has no close-up to turn:
// a drag turns the view itself, and what lay under the finger stays under it.
TEST_F(PinTest, ABeltsVisitFacesItsStarAndADragTurnsTheViewUnderTheFinger) {
    for (const ScreenState& screen : BothOrientations) {
        // Set before Start, so that the scene is laid out for this orientation from the beginning.
        Screen() = screen;
        Start();
        Choose("Asteroid belt", "Visit");
        RunFor(5);
        const Camera& camera = *Pin().worldCamera;
        const auto sun = std::ranges::find(Scene3Globals::FloatingTargets, "Sun",
                                           [](const Ref<FloatingTarget>& target) { return target->Owner().name; });
        // The floating camera first turns the place in space into one relative to the eye. The
        // projection then gives pixels in x and y, and a z above zero for what lies in front.
        const Vec3 sunOnScreen = camera.WorldToScreen(Pin().floatingCamera->CalculatePosition((*sun)->Position()));
        // In front, above the belt in the middle of the screen, and clear of the title.
        EXPECT_GT(sunOnScreen.z, 0) << screen.width;
        EXPECT_NEAR(sunOnScreen.x, screen.width / 2.0f, screen.width / 4.0f) << screen.width;
        EXPECT_GT(sunOnScreen.y, screen.height * 0.15f) << screen.width;
        EXPECT_LT(sunOnScreen.y, screen.height / 2.0f) << screen.width;

        // The drag goes a quarter of the shorter side across and three sixteenths of it down, so
        // it is equally long in both orientations.
        const Vec2 from = Screen().Size() / 2.0f, to = from + Vec2(4, 3) * (Screen().ShorterSide() / 16);
        // Taken before the finger lands: the direction in the sky that has to follow it.
        const Vec3 grasped = camera.ScreenToDirection(from);
        Input().FingerDown(1, from);
        // Moves in ten steps with a frame before each, as a real finger does. The frame after the
        // loop handles the last step before the finger is lifted.
        for (int step = 1; step <= 10; ++step) {
            Frame();
            Input().FingerMove(1, Lerp(from, to, step / 10.0f));
        }
        Frame();
        Input().FingerUp(1);
        RunFor(1);
        // A point so far out along the direction that a small shift of the camera hardly changes
        // where it lands on the screen.
        const Vec3 now = camera.WorldToScreen(grasped * 1e12f);
        EXPECT_NEAR(now.x, to.x, Screen().ShorterSide() / 20) << screen.width;
        EXPECT_NEAR(now.y, to.y, Screen().ShorterSide() / 20) << screen.width;
    }
}

// A pair AB whose members stand that far apart, and a third star C about the centre of all three.
std::string FarPairReply(float separationAu) {
    // Doubled braces come out as single ones. The one plain pair of braces takes the separation,
    // as the orbit of AB.
    return fmt::format(
        R"([{{"SystemName":"Far","SystemType":"Triple","OrbitalMechanics":{{"SMAxis_au":20000}},"SystemComponents":[)"
        R"({{"Name":"AB","Type":"Mass Center","OrbitalMechanics":{{"SMAxis_au":{}}},"Children":[)"
        R"({{"Name":"A","Type":"Star","Children":[{{"Name":"A b","Type":"Planet","OrbitalMechanics":{{"SMAxis_au":1}}}}]}},)"
        R"({{"Name":"B","Type":"Star"}}]}},{{"Name":"C","Type":"Star"}}]}}])",
        separationAu);
}

// The star of a visited planet lights it alone with its partner, once that pair is spread wider than 1000 AU.
TEST_F(PinTest, AFarFlungPairLightsItsOwnPlanets) {
    Start();
    // The switch lies between these two axes, whose halves are 1002 and 998 AU, just on either
    // side of 1000.
    for (const auto& [separation, othersLit] : {std::pair{2004.0f, false}, {1996.0f, true}}) {
        server.Script({{200, FarPairReply(separation)}});
        Open("Far");
        Choose("A b", "Visit");
        RunFor(4);
        ASSERT_EQ(Pin().CurrentStage(), Stage::Orbit);
        const auto lit = [](const std::string& star) {
            const auto point =
                std::ranges::find(Scene3Globals::FloatingTargets, star,
                                  [](const Ref<FloatingTarget>& target) { return target->Owner().name; });
            // A star counts as lit when the first child of its target is switched on.
            return (*point)->Owner().Child(0).IsActiveSelf();
        };
        // The partner B shines on the planet in both cases; only the third star C depends on the
        // separation.
        EXPECT_TRUE(lit("B")) << separation;
        EXPECT_EQ(lit("C"), othersLit) << separation;
        Press("Leave orbit");
        RunFor(5);
        // Leaving the orbit must give back the light that the visit took away.
        EXPECT_TRUE(lit("C")) << separation;
    }
}

// Hiding them again adds nothing to what was seen, so one showing brings back just the trails that were seen.
TEST_F(PinTest, TrailsHiddenTwiceComeBackAsTheyWereAfterOneShowing) {
    Start();
    Scene3Globals& globals = Scene3Globals::Instance();
    // One trail is switched off before the count, to stand for those that the user did not see. A
    // showing that simply switched on every trail would bring it back too.
    Object& unseen = *Scene3Globals::OrbitTrails.front();
    unseen.SetActive(false);
    const std::size_t seen = Active(Scene3Globals::OrbitTrails);
    globals.ToggleAllTrails(false);
    // If this second hiding took note of what is visible, it would note nothing and the showing
    // below would bring back no trail.
    globals.ToggleAllTrails(false);
    EXPECT_EQ(Active(Scene3Globals::OrbitTrails), 0u);
    globals.ToggleAllTrails(true);
    EXPECT_EQ(Active(Scene3Globals::OrbitTrails), seen);
    EXPECT_FALSE(unseen.IsActiveSelf());
}

TEST_F(PinTest, OrbitsGoOnTurningThroughAVisitAndAZoom) {
    Start();
    Open("Alpha Centauri");
    const FloatingOrbit& planet = Target("Proxima Centauri b").Owner().Get<FloatingOrbit>();
    for (const auto& [action, back] : {std::pair{"Visit", "Leave orbit"}, {"Centre", "Zoom out"}}) {
        Choose("Proxima Centauri", action);
        // Collects the stages passed on the way. At least two must turn up, or the orbits were
        // only watched while nothing was flying.
        std::set<Stage> stages;
        for (int step = 0; step < 12; ++step) {
            const double angle = planet.angle;
            RunFor(0.5f);
            stages.insert(Pin().CurrentStage());
            // Checked every half second for six seconds, so a stop during a single stage of the
            // flight is noticed.
            EXPECT_NE(planet.angle, angle) << action << " " << step;
        }
        EXPECT_GE(stages.size(), 2u) << action;
        Press(back);
        RunFor(6);
    }
}

TEST_F(PinTest, ASubSystemComesToTheCentreAloneAndGoesBack) {
    Start();
    Open("Alpha Centauri");
    // With the orbits stopped, any difference between the star's place before and after comes from
    // the zoom alone.
    Press("Pause");
    const FloatingPosition home = Target("Proxima Centauri").Position();
    const float distance = Pin().Scene3MaintainDistance->distance;
    Choose("Proxima Centauri", "Centre");
    RunFor(3.5f);
    // The zoom carries the star to the centre of mass, where it must lie within a metre.
    EXPECT_LT(Distance(Target("Proxima Centauri").Position(), Scene3Globals::Instance().MC->Position()), 1);
    // Twice the orbit of its planet b.
    EXPECT_TRUE(Shows("0.03584161 AU"));
    // Stars outside the sub-system are no targets while it is on show, so Target throws.
    EXPECT_THROW(Target("Toliman"), std::runtime_error);
    EXPECT_NO_THROW(Target("Proxima Centauri b"));

    GoBack();
    RunFor(6);
    EXPECT_NO_THROW(Target("Toliman"));
    // The tolerance is a ten-thousandth of the viewing distance, far too little to see.
    EXPECT_LT(Distance(Target("Proxima Centauri").Position(), home), distance * 1e-4);
}

// A pair is seen from half its distance to the centre of the system; a zoom starts from the last one's measure.
TEST_F(PinTest, ASubSystemIsSeenFromTheMeasureOfItsCentre) {
    Start();
    Open("Alpha Centauri");
    // The order matters: Proxima Centauri's tiny measure comes between the two members of the wide
    // pair, so a measure carried over from the zoom before would show in the next label.
    for (const auto& [body, distance] : {std::pair{"Toliman", "91.38592 AU"},
                                         {"Proxima Centauri", "0.03584161 AU"},
                                         {"Rigil Kentaurus", "91.38592 AU"}}) {
        Choose(body, "Centre");
        RunFor(3.5f);
        EXPECT_TRUE(Shows(distance)) << body;
        EXPECT_TRUE(Rect::At({}, Screen().Size()).Contains(PointOf(body))) << body;
        Press("Zoom out");
        RunFor(3.5f);
    }
}

TEST_F(PinTest, TheBodyThatWasPickedStaysOnScreenInItsSubSystem) {
    Start();
    Open("Capella");
    Choose("Capella Aa", "Centre");
    RunFor(3.5f);
    EXPECT_TRUE(Rect::At({}, Screen().Size()).Contains(PointOf("Capella Aa")));
    // On the screen alone is not enough: the two stars of the pair must also stand more than 150
    // pixels apart.
    EXPECT_GT(glm::distance(PointOf("Capella Aa"), PointOf("Capella Ab")), 150);
}

// A single star is seen from seven times its innermost orbit, any other system from twice the span of its widest pair.
TEST_F(PinTest, ASystemOpensAtTheDistanceOfItsLayoutWithItsStarsOnScreenAndItsPairsApart) {
    const struct {
        const char *system, *distance;
    } cases[] = {{"TRAPPIST-1", "0.0287006 AU"},
                 {"Fomalhaut", "3.463342 AU"},
                 {"Castor", "372.735 AU"},
                 {"Alpha Centauri", "6421.375 AU"},
                 {"The Solar System", "1 AU"}};
    Start();
    for (const auto& with : cases) {
        SCOPED_TRACE(with.system);
        Open(with.system);
        RunFor(2);
        EXPECT_TRUE(Shows(with.distance));
        for (const Ref<FloatingOrbit>& star : Scene3Globals::FloatingOrbits) {
            const std::string& name = star->Owner().name;
            // Names that cannot be picked, such as centres of mass, are passed over.
            if (IsPickableName(name)) {
                EXPECT_TRUE(Rect::At({}, Screen().Size()).Contains(PointOf(name))) << name;
            }
        }
    }
}

// However close a pair, each star is drawn on its own orbit and turns at the pace of the time scale.
TEST_F(PinTest, EachMemberOfACloseCompanionKeepsItsOwnOrbitAndPace) {
    Start();
    for (const char* member : {"Castor Ca", "Castor Cb"}) {
        Open("Castor");
        const FloatingOrbit& orbit = Target(member).Owner().Get<FloatingOrbit>();
        RunFor(0.5f);
        // The distance from the orbit's centre is divided by its radius, so the same 5 percent
        // holds for an orbit of any size.
        const double fromCentre = glm::length(orbit.Owner().Get<FloatingObject>().Position() - orbit.Centre());
        EXPECT_NEAR(fromCentre / orbit.radius.InMetres(), 1, 0.05) << member;
        // The pace depends on the angle, so it is worked out for the angle that the orbit has now,
        // with no frame in between.
        EXPECT_DOUBLE_EQ(orbit.degreesPerSecond, orbit.Owner().Get<RadialVelocitySine>().DegreesPerSecond(orbit.angle))
            << member;
    }
}

TEST_F(PinTest, OpeningASystemEndsAnyFlight) {
    Start();
    for (const char* action : {"Visit", "Centre"}) {
        // The other system is opened soon after the flight has begun, well into it, and after a
        // longer wait. Each time nothing of the flight may remain.
        for (const float seconds : {0.5f, 2.5f, 5.0f}) {
            Open("Alpha Centauri");
            Choose("Proxima Centauri", action);
            RunFor(seconds);
            Open("The Solar System");
            RunFor(4);
            EXPECT_EQ(CloseUpsOnShow(), 0u);
            EXPECT_LT(glm::distance(PointOf("Sun"), Screen().Size() / 2.0f), 1) << action << seconds;
            EXPECT_TRUE(FindTouchPoint("Sector")) << action << seconds;
        }
    }
}

// Every button is clicked whether it can be reached or not, as a late touch or another panel might.
TEST_F(PinTest, NoOrderOfOperationsLeavesTheUserStuck) {
    Start();
    std::vector<Button*> buttons = Pin().rect->Owner().FindAll<Button>();
    // The exits are added by name, so that they are certain to be among the clicked ones. One that
    // is listed twice is merely clicked more often.
    for (const auto& exit : {Pin().ExitOrbitButton, Pin().ExitSystemButton, Pin().ExitSubSystemButton})
        buttons.push_back(&exit->Get<Button>());
    std::erase_if(buttons, [](Button* button) { return button->Owner().name == "About this"; });
    std::set<Stage> seen;
    // A fixed seed makes every run take the same moves, so a failure can be repeated.
    RandomSource random(3);
    for (int move = 0; move < 500; ++move) {
        // Fetched anew for each move, because opening a system replaces the targets. The list can
        // be empty, and then there is no index to draw.
        const auto& targets = FloatingTarget::Instances();
        if (!targets.empty()) {
            // A target may have no place on the screen, and then there is no tap. Otherwise the
            // tap is kept to x from 0 to 539 and y from 200 to 700.
            if (const auto point = Pin().ScreenPosition(*targets[random.Range(0, static_cast<int>(targets.size()))]))
                Tap(glm::clamp(Vec2(*point), Vec2(0, 200), Vec2(539, 700)));
        }
        // The pointers were collected once at the beginning, so these buttons must live through
        // all the moves. The index relies on Range leaving out its upper bound.
        buttons[random.Range(0, static_cast<int>(buttons.size()))]->Click();
        // Asks at moves 0, 50 and so on up to 450, ten times in all, in whatever stage the walk
        // has reached.
        if (move % 50 == 0) Ask("Alpha Centauri");
        RunFor(random.Range(0.0f, 1.0f));
        seen.insert(Pin().CurrentStage());
    }
    // Shows that the walk got around: with fewer stages seen, the last check would say little.
    EXPECT_GE(seen.size(), 7u);
    RunFor(5);
    // Once any flight has had five seconds to end, one of the three ways onward must be on show.
    EXPECT_TRUE(Shows("Sector") || Shows("Zoom out") || Shows("Leave orbit"));
}

TEST_F(PinTest, TheCardMakesWayForTheSheets) {
    const struct {
        ScreenState screen;
        const char* sheet;
        bool roomLeft;
    } cases[] = {{{960, 540}, "About this", true}, {{960, 540}, "Search", true}, {{540, 960}, "Search", false}};
    for (const auto& with : cases) {
        SCOPED_TRACE(with.sheet);
        Screen() = with.screen;
        Start();
        Choose("Earth", with.sheet);
        RunFor(1);
        Object& card = *Pin().group->Owner().Find("Card");
        const View* sheet = nullptr;
        for (const char* name : {"InfoPanel", "SearchView"})
            if (View::Named(name).IsShown()) sheet = &View::Named(name);
        ASSERT_TRUE(sheet);
        // Compares the rectangles on the screen, since a card may be fully opaque and still lie
        // under the sheet.
        const bool clear = !RectOf(card).ScreenRect().Overlaps(sheet->GetRect().ScreenRect());
        EXPECT_EQ(clear && Pin().group->alpha > 0.9f, with.roomLeft);
        // Where there is no room the card itself must fade, and not merely be covered; the button
        // on it may then not be touched either.
        EXPECT_EQ(card.Get<CanvasGroup>().alpha > 0.9f, with.roomLeft);
        EXPECT_EQ(FindTouchPoint("Visit").has_value(), with.roomLeft);
    }
}

TEST_F(PinTest, InOrbitTheBodyStandsInTheRoomThatASideSheetLeaves) {
    Screen() = {960, 540};
    Start();
    Choose("Saturn", "Visit");
    RunFor(5);
    // Finds the visible close-up and projects its place in space. It throws when there is none, so
    // a missing body cannot pass for one at some position.
    const auto bodyOnScreen = [] {
        for (const Ref<Object>& closeUp : Scene3Globals::Visuals) {
            if (closeUp->IsActiveInHierarchy()) {
                const auto& eye = Camera::Main()->Owner().Get<FloatingCamera>();
                return Vec2(Camera::Main()->WorldToScreen(eye.CalculatePosition(PositionInSpace(*closeUp))));
            }
        }
        throw std::logic_error("no close-up on show");
    };
    EXPECT_LT(glm::distance(bodyOnScreen(), Screen().Size() / 2.0f), 2);

    Press("Info");
    RunFor(3);
    const Rect sheet = View::Named("InfoPanel").GetRect().ScreenRect();
    // The room runs from the left edge of the screen to the sheet, so its middle is half the
    // sheet's left edge: a sheet that begins at x = 600 puts the body at 300. The height stays
    // that of the screen's middle.
    EXPECT_NEAR(bodyOnScreen().x, sheet.min.x / 2, 2);
    EXPECT_NEAR(bodyOnScreen().y, Screen().height / 2, 2);

    GoBack();
    RunFor(3);
    // Closing the sheet must bring the body back to the middle of the whole screen.
    EXPECT_LT(glm::distance(bodyOnScreen(), Screen().Size() / 2.0f), 2);
}

TEST(SubSystems, KeepTheCentresMembersAndWhatIsNamedAfterIt) {
    const auto body = [](const char* name, RecordList<SystemComponent> children = {}) {
        return NewRecord(SystemComponent{.NAME = name, .CHILDREN = std::move(children)});
    };
    const RecordList<SystemComponent> system{body("Pair", {body("A"), body("B")}), body("C", {body("c1")}),
                                             body("Pair disk")};
    // The names returned are those that do not belong to the chosen centre, outer bodies before
    // their children. For the pair, A and B stay as its members and the disk stays because its
    // name begins with the pair's.
    EXPECT_THAT(CheckChildren("Pair MC", system), testing::ElementsAre("C", "c1"));
    // For C its child c1 stays, and the pair goes with its disk and both members.
    EXPECT_THAT(CheckChildren("C", system), testing::ElementsAre("Pair", "Pair disk", "A", "B"));
}

}  // namespace
}  // namespace Zentara::SectorScene::S3
