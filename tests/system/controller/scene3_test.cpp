/*
 * Drives the system view through its start, its opening of systems and its time slider, and
 * compares the title, the saved records, the sector and the orbits with what each step should
 * leave. Start builds the scene, so values that must be read at start-up go into Saves() before
 * it. Scripted answers are given to the server before the request that is to receive them. Ask
 * only sends a request, and the tests that use it run time or wait for the call themselves. The
 * packed files answer for known systems without a script.
 */
#include "engine/base/strings.h"
#include "support/system_scene_test.h"
#include "system/controller/packed_systems.h"

namespace Zentara::SectorScene::S3 {
namespace {

using testing::AnyOf;
using testing::HasSubstr;
using testing::Not;
using Scene3Test = SystemSceneTest;

// The name is pasted into the JSON as it is, so it must hold no quotes or backslashes. SECX is 4
// so that a test can tell this answer's sector from the default one.
std::string ReplyOf(const std::string& name) {
    return R"([{"SystemName":")" + name +
           R"(","SystemType":"Single Star","SECX":4,"SystemComponents":[{"Name":"Lone","Type":"Star"}]}])";
}

TEST_F(Scene3Test, StartsOnThePackedFilesAndForgetsTheNomenclatorVersion) {
    // Stored before Start, since it is the start that has to remove the key.
    Saves().Save("NomVer", 7);
    Start();
    EXPECT_FALSE(Saves().KeyExists("NomVer"));
    EXPECT_FALSE(CommonGlobals::spectralClasses.empty());
    EXPECT_EQ(Title(), SolarSystemName);
    EXPECT_FALSE(The<Scene3>().loadingParent->IsActiveSelf());

    // Nobody has touched the slider yet, so this also shows that the orbits turn from the start.
    const FloatingPosition before = Target("Earth").Position();
    RunFor(1);
    EXPECT_GT(glm::length(Target("Earth").Position() - before), 1e8);
}

// A single star starts at the slider's least speed, a multiple system at the natural one.
TEST_F(Scene3Test, EachSystemStartsAtTheSpeedOfItsKind) {
    Start();
    // The kinds alternate, so a speed left over from the system before would show up as a wrong
    // label.
    for (const auto& [system, speed] : {std::pair{"Alpha Centauri", "1 x"},
                                        {"The Solar System", "0.1 x"},
                                        {"Castor", "1 x"},
                                        {"TRAPPIST-1", "0.1 x"}}) {
        Open(system);
        EXPECT_EQ(Scene3Globals::Instance().CurrentOptionText->GetText(), speed) << system;
    }
}

// A stored mode that no toggle stands for is kept, and the toggles stay as the scene made them.
TEST_F(Scene3Test, TheStoredStarNameModeSwitchesItsToggle) {
    const struct {
        std::optional<int> stored;
        int mode;
        bool none, familiar, all;
    } cases[] = {{{}, 1, false, true, false},
                 {0, 0, true, false, false},
                 {1, 1, false, true, false},
                 {2, 2, false, false, true},
                 {5, 5, true, false, false}};
    for (const auto& with : cases) {
        SCOPED_TRACE(with.mode);
        // Removed first, so that the case without a stored value really starts without one,
        // whatever an earlier case has left behind.
        Saves().DeleteKey("AllStarNames");
        if (with.stored) Saves().Save("AllStarNames", *with.stored);
        // The mode is read while the scene starts, so each case needs a start of its own after its
        // value is saved.
        Start();
        const Scene3& controller = The<Scene3>();
        EXPECT_EQ(Scene3Globals::showAllStarNames, with.mode);
        EXPECT_EQ(controller.NoneStarNames->IsOn(), with.none);
        EXPECT_EQ(controller.FamiliarStarNames->IsOn(), with.familiar);
        EXPECT_EQ(controller.AllStarNames->IsOn(), with.all);
    }
}

TEST_F(Scene3Test, ASystemThatCannotBeHadLeavesTheLastOneOnShowUnderItsOwnName) {
    // The star that holds these planets comes on top of them, so the swarm has MostComponents + 1
    // components, one more than the limit.
    std::vector<std::string> bodies(MostComponents, R"({"Name":"b","Type":"Planet"})");
    const std::string swarm =
        R"([{"SystemName":"Nowhere","SystemType":"Single Star","SystemComponents":[{"Name":"Nowhere","Type":"Star",
        "Children":[)" +
        Join(bodies, ",") + "]}]}]";
    // Left open after the colon: the last case below puts the value 1 there, closes the orbit and
    // adds a type name of 3 << 20 = 3145728 characters, so that the answer is vast with a single
    // component.
    const std::string vast = R"([{"SystemName":"Nowhere","SystemType":"Single Star","OrbitalMechanics":{"SMAxis_au":)";
    Start();
    Open("Sirius");
    // In order: an error status, a record without components, another system's record, the Solar
    // System's record under a wrong request, too many components, and too many bytes.
    for (const FakeServer::Answer& answer : {FakeServer::Answer{404},
                                             {200, R"([{"SystemName":"Nowhere"}])"},
                                             {200, ReplyOf("Vega")},
                                             {200, ReplyOf(std::string(SolarSystemName))},
                                             {200, swarm},
                                             {200, vast + R"(1},"SystemComponents":[{"Name":"Nowhere","Type":")" +
                                                       std::string(3 << 20, 'x') + R"("}]}])"}}) {
        // Cut to 40 characters, as the last body is over three million long.
        SCOPED_TRACE(answer.body.substr(0, 40));
        server.Script({answer});
        Open("Nowhere");
        EXPECT_EQ(Title(), "Sirius");
        EXPECT_EQ(CommonGlobals::Instance().InfoPanelCurrentObject->GetText(), "Sirius");
        // Target throws for a body that is not there, so this shows that the bodies of Sirius are
        // still in the scene and not just its title.
        EXPECT_NO_THROW(Target("Sirius B"));
        // Nothing of another object, nor the swarm, is kept.
        const auto stored = Saves().Load<std::shared_ptr<ObjectInfo>>("ObjectInfo");
        EXPECT_THAT(stored->NAME, AnyOf("Sirius", "Nowhere"));
        EXPECT_LT(CountComponents(stored->COMPONENT), MostComponents);
        EXPECT_THAT(The<Scene3>().AUDistance->GetText(), Not(HasSubstr("inf")));
        // The server answered, so the user is not told that it cannot be reached.
        ASSERT_TRUE(Shows(CommonGlobals::Other(OtherString::UnusableAnswerTitle)));
        EXPECT_FALSE(Shows(CommonGlobals::Other(OtherString::OfflineTitle)));
        // The notice has to be dismissed before the next answer is tried, and the way to the
        // sector must be open again after it.
        Press(CommonGlobals::Other(OtherString::Confirm));
        RunFor(1);
        EXPECT_TRUE(FindTouchPoint("Sector"));
    }
    // The temporary server is gone at the end of this statement, so its address is one at which
    // nothing answers any more. That must give the offline notice and not the one for an unusable
    // answer.
    Config().ServerAddress = FakeServer().Address();
    Open("Nowhere");
    EXPECT_TRUE(Shows(CommonGlobals::Other(OtherString::OfflineTitle)));
    EXPECT_FALSE(Shows(CommonGlobals::Other(OtherString::UnusableAnswerTitle)));
    // The Solar System's record has a key of its own, which none of the refused answers may have
    // overwritten, not even the one that bore its name.
    EXPECT_TRUE(Describes(*Saves().Load<std::shared_ptr<ObjectInfo>>("ObjectInfoSol"), "Earth"));
}

// As three systems of an independent catalogue have it: the planet's orbit is drawn as a circle.
TEST_F(Scene3Test, ASystemWithAValueThatCannotBeOpensWithThatValueUnknown) {
    Start();
    // The eccentricity is negative and the period is zero, while the axis of 1.1 AU is usable. The
    // planet must still be a target, so one bad value may not cost the whole answer.
    server.Script({{200, R"([{"SystemName":"HD 155918","SystemType":"Single Star","SystemComponents":[{
        "Name":"HD 155918","Type":"Star","Children":[{"Name":"HD 155918 b","Type":"Planet",
        "OrbitalMechanics":{"Eccentricity":-0.0795,"SMAxis_au":1.1,"Period_days":0}}]}]}])"}});
    Open("HD 155918");
    EXPECT_EQ(Title(), "HD 155918");
    EXPECT_NO_THROW(Target("HD 155918 b"));
    EXPECT_FALSE(Shows(CommonGlobals::Other(OtherString::UnusableAnswerTitle)));
}

TEST_F(Scene3Test, OnlyTheSolarSystemsOwnRequestKeepsItsRecord) {
    Start();
    // Reads the save anew at each call, so the last check sees what the request has written.
    const auto kept = [] { return Saves().Load<std::shared_ptr<ObjectInfo>>("ObjectInfoSol"); };
    ASSERT_TRUE(Describes(*kept(), "Earth"));
    // Of what was asked, through a body, yet under the Solar System's name.
    server.Script({{200, R"([{"SystemName":"The Solar System","SystemType":"Single Star",
        "SystemComponents":[{"Name":"Nowhere","Type":"Star"}]}])"}});
    // The answer is shown under the name that it gives itself, with its star Nowhere, but the
    // record kept for the Solar System must still be the one with the Earth.
    Open("Nowhere");
    EXPECT_EQ(Title(), SolarSystemName);
    EXPECT_NO_THROW(Target("Nowhere"));
    EXPECT_TRUE(Describes(*kept(), "Earth"));
}

TEST_F(Scene3Test, TheShortCutToTheSolarSystemNeedsItsRecord) {
    Start();
    // Counts one exact path, with its spaces escaped. The tests below compare counts, so requests
    // made during the start do not matter.
    const auto asked = [&] {
        return std::ranges::count(server.Requests(), "/ObjectInfo2/The%20Solar%20System",
                                  &FakeServer::Received::target);
    };
    const auto before = asked();
    Open("The Solar System");
    EXPECT_EQ(asked(), before);

    // Once the record of Sirius has been loaded from the local files, going back to the Solar
    // System costs exactly one request.
    ASSERT_TRUE(The<Scene3>().UseLocalDatabase("Sirius"));
    Open("The Solar System");
    EXPECT_EQ(asked(), before + 1);
    EXPECT_EQ(Scene3Globals::objInfo->NAME, SolarSystemName);
}

TEST_F(Scene3Test, AnAnswerForASystemNoLongerWantedIsNotShown) {
    Start();
    server.Script({{200, ReplyOf("Late")}});
    Ask("Late");
    // Lets the answer arrive before the other system is opened, so that it is waiting there when
    // it is no longer wanted.
    WaitForHttpCalls(std::chrono::seconds(5));
    Open("The Solar System");
    EXPECT_EQ(Title(), SolarSystemName);

    Open("Late");
    EXPECT_EQ(Title(), "Late");
    EXPECT_EQ(Scene3Globals::sectorX, 4);
}

TEST_F(Scene3Test, APackedSystemIsGivenTheSectorThatItLiesIn) {
    Start();
    const SectorIndex neighbour{0, 1, 0};
    for (const auto& system : ReadPackedSector(neighbour)) {
        // Set again for each system, as a packed system may set the sector itself when it opens.
        Scene3Globals::SetSector(neighbour);
        Ask(system->NAME);
        RunFor(0.1f);
        ASSERT_EQ(Title(), system->NAME);
        ASSERT_EQ(Scene3Globals::Sector(), neighbour) << system->NAME;
    }

    // Neither system lies in this sector, so a sector that was merely left as it was would fail
    // both checks.
    Scene3Globals::SetSector({5, 5, 5});
    Open("TRAPPIST-1");
    EXPECT_EQ(Scene3Globals::Sector(), SectorIndex(0, 1, -1));
    Open("The Solar System");
    EXPECT_EQ(Scene3Globals::Sector(), SectorIndex(0));
}

TEST(PackedSystems, ASectorRecordGetsAStarForEachSpectralType) {
    // The counts do not multiply the stars: two of type D give one DA. L/T/Y becomes T, the order
    // of the types is kept, and the type stays Single Star although three stars come out.
    const auto system = WithPlainStars({.NAME = "Dim", .SPTYPES = {{"D", 2}, {"L/T/Y", 1}, {"K", 1}}});
    std::vector<std::string> classes;
    for (const auto& star : system->COMPONENT) classes.push_back(star->BASE1);
    EXPECT_THAT(classes, testing::ElementsAre("DA", "T", "K"));
    EXPECT_EQ(system->SYSTEMTYPE, "Single Star");
}

TEST_F(Scene3Test, TheSpeedFollowsTheSliderAndPauseStopsEverything) {
    // Below 40 the speed is a tenth of the slider's value, as 39.9 gives 3.99. It leaps to 10 at
    // 40, and from 500 at 89 to 90000 at 90, so the values on both sides of each leap are tried.
    for (const auto& [value, speed] :
         {std::pair{0.0f, 0.0f}, {39.9f, 3.99f}, {40, 10}, {60, 79}, {89, 500}, {90, 90000}, {100, 1e6f}})
        EXPECT_FLOAT_EQ(TimeSpeedFactor(value), speed) << value;

    Start();
    Press("Pause");
    // Compared for exact equality below, since a paused orbit may not creep at all.
    const double angle = Target("Mercury").Owner().Get<FloatingOrbit>().angle;
    RunFor(0.5f);
    EXPECT_EQ(Target("Mercury").Owner().Get<FloatingOrbit>().angle, angle);
    EXPECT_EQ(Scene3Globals::BeltScripts.front()->innerSpeed, 0);

    // A new speed only rescales: what is paused stays so until played.
    Scene3Globals::Instance().timeSlider->SetValue(10);
    RunFor(0.5f);
    // The slider's 10 gives a factor of 1, and the label shows it even while everything stands
    // still.
    EXPECT_TRUE(Shows("1 x"));
    EXPECT_EQ(Target("Mercury").Owner().Get<FloatingOrbit>().angle, angle);
    EXPECT_EQ(Scene3Globals::BeltScripts.front()->innerSpeed, 0);

    // The same button plays again what it paused.
    Press("Pause");
    RunFor(0.5f);
    EXPECT_NE(Target("Mercury").Owner().Get<FloatingOrbit>().angle, angle);
    EXPECT_GT(Scene3Globals::BeltScripts.front()->innerSpeed, 0);
}

}  // namespace
}  // namespace Zentara::SectorScene::S3
