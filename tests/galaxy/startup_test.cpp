/*
 * Runs the galaxy scene's start and its download steps against a fake server and checks what ends
 * up in the shown tree, the saved keys and the dialogs. The steps meet in shared state: saved
 * versions such as GStructVer, GStructVerServer and NomVer, and the statics of Scene1GlobalsCommon
 * and Scene1Globals. A saved version vouches for the data stored with it, so several tests plant
 * one first, run a start or a refresh, and then ask whether it was kept, replaced or removed.
 * Answers come from an ordered script where the order of requests is known, and otherwise from a
 * function that picks them by address.
 */
#include "engine/device/device.h"
#include "engine/space/starfields/spiral_starfield.h"
#include "galaxy/languages/languages_s1.h"
#include "galaxy/startup/startup_steps.h"
#include "support/galaxy_scene_test.h"

namespace Zentara::GalaxyScene::S1 {
namespace {

using testing::ElementsAre;
using GalaxyStartUp = GalaxySceneTest;

constexpr const char* OneCluster = R"([{"Name": "New", "Type": "Open cluster", "X": 5}])";
constexpr const char* Version4 = R"([{"Objects": 9, "GalacticStructuresVersion": 4, "NomenclatorVersion": 0}])";

TEST_F(GalaxyStartUp, OnlyAWholeReplyReplacesTheTree) {
    const auto request = [this](FakeServer::Answer answer) {
        server.Script({answer});
        Finish(Scene1GlobalsCommon::POSTGalacticStructures(ServerUri(Endpoint::Structures), "de",
                                                           {"Region", "Satellite Galaxy"}, Note()));
    };
    request({200, OneCluster});
    EXPECT_THAT(outcomes, ElementsAre(true));
    // The types travel as an indexed array in a form body, so brackets and spaces arrive
    // percent-encoded.
    EXPECT_EQ(LastRequest().body, "language=de&type%5b0%5d=Region&type%5b1%5d=Satellite%20Galaxy");

    // Three ways to fail: an error status with a perfectly good body, a refusal with no body, and
    // a success whose second element is a number. In the last, "Half" parses before the 7 is met,
    // so a reader that filled the tree as it went would leave "Half" in it.
    for (const FakeServer::Answer& bad :
         {FakeServer::Answer{500, OneCluster}, {401, ""}, {200, R"([{"Name": "Half", "Type": "Region"}, 7])"}}) {
        request(bad);
        EXPECT_THAT(outcomes, ElementsAre(false)) << bad.body;
        // The tree in memory and its saved copy are replaced together or not at all, so both must
        // still hold "New".
        for (const auto& tree :
             {Scene1GlobalsCommon::GalacticTree, Saves().Load<RecordList<GalacticObject>>("GalacticStructures")}) {
            ASSERT_EQ(tree.size(), 1u);
            EXPECT_EQ(tree[0]->NAME, "New");
        }
    }
}

// The older galaxy scene asks for some types only; that tree must not pass for the server's whole one.
TEST_F(GalaxyStartUp, OnlyTheWholeTreeTakesTheServersVersion) {
    Saves().Save("GStructVerServer", 4);
    const std::pair<std::vector<std::string>, std::optional<int>> cases[] = {
        {{}, 4},
        {{"Region", "Satellite Galaxy"}, std::nullopt},
    };
    for (const auto& [types, version] : cases) {
        // Planted anew for each case: a 3 left afterwards would mean that the refresh did not
        // touch the key, which neither case expects.
        Saves().Save("GStructVer", 3);
        server.Script({{200, OneCluster}});
        Finish(RefreshStructures(types));
        EXPECT_EQ(Saves().KeyExists("GStructVer") ? std::optional(Saves().Load<int>("GStructVer")) : std::nullopt,
                  version);
    }
}

TEST_F(GalaxyStartUp, OnlyTheSolarSystemsOwnRecordIsKeptAsIt) {
    // It describes what was asked, through one of its bodies, but is not the Solar System.
    server.AnswerWith([](const FakeServer::Received& request) -> FakeServer::Answer {
        if (!request.target.starts_with(Endpoint::ObjectRecord)) return {404};
        return {200, R"([{"SystemName":"Nowhere","SystemComponents":[{"Name":"The Solar System"}]}])"};
    });
    Start();
    // The record is still stored as the object asked for; just the second key, which stands for
    // the Solar System, depends on the record's own SystemName.
    EXPECT_EQ(Saves().Load<std::shared_ptr<ObjectInfo>>("ObjectInfo")->NAME, "Nowhere");
    EXPECT_FALSE(Saves().KeyExists("ObjectInfoSol"));
}

TEST_F(GalaxyStartUp, ThePackedTreeDropsTheVersionSoThatTheServersIsFetchedOnceItIsBack) {
    Saves().Save("GStructVer", 4);
    Start();
    EXPECT_TRUE(The<Scene1>().serverIsDown);
    EXPECT_FALSE(The<Scene1>().loadingParent->IsActiveSelf());
    EXPECT_TRUE(Structure("Pleiades"));

    server.Script({{200, Version4}, {200, OneCluster}, {200, Version4}});
    // The first round reads version 4, finds no saved version to match it and goes on to download
    // the tree, so Structures is asked last. The second round finds 4 on both sides and stops
    // after Statistics. Had the start kept the planted 4, the first round would have stopped there
    // too, with the packed tree still shown.
    for (const std::string_view lastAsked : {Endpoint::Structures, Endpoint::Statistics}) {
        RaiseEvent("Trigger Nomenclators");
        RunFor(0.5f);
        EXPECT_EQ(LastRequest().target, lastAsked);
        EXPECT_EQ(Saves().Load<int>("GStructVer"), 4);
        EXPECT_EQ(Scene1Globals::categories.size(), 1u);
    }
}

TEST_F(GalaxyStartUp, AFailedFirstDownloadFallsBackToThePackedTree) {
    // By address, as the start's requests race each other to the server.
    server.AnswerWith([](const FakeServer::Received& request) -> FakeServer::Answer {
        if (request.target == Endpoint::Statistics) return {200, Version4};
        return {request.target == Endpoint::Structures ? 500 : 404};
    });
    Start();
    EXPECT_TRUE(Structure("Pleiades"));
    // With no version saved beside the packed tree, a later comparison with the server's cannot
    // come out equal.
    EXPECT_FALSE(Saves().KeyExists("GStructVer"));
}

// A server that answers every request well, and yet leaves no structure to show, is not gone: here the stored tree
// was lost from a damaged save file, which kept the version of that tree.
TEST_F(GalaxyStartUp, ATreeThatEveryReplyLeftEmptyIsToldAsAnUnusableAnswer) {
    // Equal to the version that the server reports below, so the versions alone give no reason to
    // download a tree.
    Saves().Save("GStructVer", 4);
    server.AnswerWith([](const FakeServer::Received& request) -> FakeServer::Answer {
        if (request.target == Endpoint::Statistics) return {200, Version4};
        if (request.target.starts_with(Endpoint::LanguageList))
            return {200, R"({"data":{"languages":[{"language":"de","name":"Deutsch"}]}})"};
        return {200, R"([{"SystemName":"The Solar System","SystemComponents":[{"Name":"Sun","Type":"Star"}]}])"};
    });
    world.LoadScene(SceneName::Galaxy);
    RunFor(0.5f);
    EXPECT_TRUE(Structure("Pleiades"));
    EXPECT_TRUE(Shows(CommonGlobals::Other(OtherString::UnusableAnswerTitle)));
    EXPECT_FALSE(Shows(CommonGlobals::Other(OtherString::OfflineTitle)));
}

TEST_F(GalaxyStartUp, StarCountsFollowTheMemoryBands) {
    // Both edges of the middle band belong to it: 2200 and 1300 give the same counts, while 2201
    // and 1299 fall outside. The nebula count does not simply shrink with memory, as it goes from
    // 750 back up to 1000 in the lowest band.
    for (const auto& [megabytes, spiralStars, nebulaStars] :
         {std::tuple{2201, 3000, 1500}, {2200, 1500, 750}, {1300, 1500, 750}, {1299, 1000, 1000}}) {
        Object& group = world.Root().AddChild("Group");
        const auto& spiral = group.AddChild("Arm").Add<SpiralStarfield>();
        const auto& nebula = group.AddChild("Gas").Add<NebulaStarfield>();
        Device().memoryMegabytes = megabytes;
        ScaleStarfieldsToMemory(group);
        EXPECT_EQ(spiral.starCount, spiralStars) << megabytes;
        EXPECT_EQ(nebula.starCount, nebulaStars) << megabytes;
    }
}

TEST_F(GalaxyStartUp, TheSceneOpensOnTheGalaxyWhateverViewItWasLeftIn) {
    Start();
    // The flag for the flat map is static and outlives the scene, so the second start has to reset
    // it.
    The<Scene1>().FlipScene(true);
    Start();
    EXPECT_FALSE(Scene1Globals::is2DMap);
    Press("Near the Sun");
    EXPECT_TRUE(Pin().PickNamed("Pleiades"));
}

TEST_F(GalaxyStartUp, TheFewerNomenclatorsOfALanguageChangeDoNotPassForTheFullSet) {
    Start();
    Saves().Save("NomVer", 7);
    Structure("Pleiades")->TRANSLATED_NAME = "Pléyades";
    // Held from before the change, so that the last check looks at this very structure and not at
    // one looked up afterwards.
    const StructureRef translated = Structure("Pleiades");
    server.Script({{200, R"([{"SUBTYPE": "GalaxyType", "CODE": "S", "NAME": "Spiral"}])"}});
    Languages::Instance().ChgLang("de");
    RunFor(0.5f);
    EXPECT_THAT(Saves().Load<std::string>("Nomenclators"), testing::HasSubstr("Spiral"));
    EXPECT_FALSE(Saves().KeyExists("NomVer"));
    EXPECT_TRUE(translated->TRANSLATED_NAME.IsAbsent());
}

}  // namespace
}  // namespace Zentara::GalaxyScene::S1
