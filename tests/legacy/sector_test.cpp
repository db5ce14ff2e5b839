/*
 * Runs the legacy sector scene: drawing a sector's stars, searching with paged results and filling
 * the information panel. Sectors come from packed files, while searches go to a fake server whose
 * replies are scripted before the press that asks for them. The helpers start the scene, press and
 * let simulated time pass. Where a test checks the state between a press and its reply, it clicks
 * the button itself and reads the label before any time has run.
 */
#include "galaxy/picking/touch_highlights.h"
#include "legacy/panel/info_panel.h"
#include "legacy/sector/scene2_old.h"
#include "support/legacy_scene_test.h"

namespace Zentara::SectorScene::S2OLD {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class LegacySectorTest : public LegacySceneTest {
protected:
    Scene2OLD& StartSector() {
        Start(SceneName::LegacySector);
        return The<Scene2OLD>();
    }
    Scene2OLD& OpenSearch() {
        Scene2OLD& scene = StartSector();
        Press("Search");
        RunFor(0.5f);
        return scene;
    }
    // The replies have to be in place before the click; the 0.2 seconds then carry the request out
    // and its reply back.
    void Answer(std::vector<FakeServer::Answer> answers, Button& button) {
        server.Script(std::move(answers));
        button.Click();
        RunFor(0.2f);
    }
    void Select(const std::string& name) {
        The<Scene2OLD>().Owner().Find(name)->FindInChildren<GalaxyScene::Selectable>()->Select();
        RunFor(0.5f);
    }
    std::vector<std::string> StarNames() const {
        std::vector<std::string> names;
        for (const auto* star : world.Root().FindAll<GalaxyScene::TouchStar>()) names.push_back(star->Owner().name);
        return names;
    }
    static FakeServer::Answer Page(const std::string& count, const std::string& hit) {
        return {200, R"({"query":"q","count":)" + count + R"(,"result":[{"SystemName":")" + hit + R"("}]})"};
    }
};

TEST_F(LegacySectorTest, StartsOnThePackedFilesAndAMissingOneIsAnEmptySector) {
    Saves().Save("NomVer", 7);
    Scene2OLD& scene = StartSector();
    EXPECT_FALSE(Saves().KeyExists("NomVer"));
    EXPECT_FALSE(scene.loadingParent->IsActiveSelf());
    EXPECT_THAT(StarNames(), testing::Contains("Sirius"));

    Select("Sirius");
    // This sector has no packed file. That counts as a sector without stars: the old ones go and
    // the title resets, yet the current object stays set.
    scene.setCustomSector(900, 0, 0);
    RunFor(0.5f);
    EXPECT_THAT(StarNames(), ElementsAre());
    EXPECT_TRUE(scene.sectorScript->stars.empty());
    EXPECT_EQ(Title(), "Star map");
    EXPECT_TRUE(CommonGlobals::Instance().CurrentObject);
}

TEST_F(LegacySectorTest, OfTwoOverlappingRequestsOnlyTheLastIsDrawn) {
    Scene2OLD& scene = StartSector();
    scene.setCustomSector(2, 0, 0);
    RunFor(0.2f);
    // What sector (2, 0, 0) shows when no other load overlaps with it, to compare with below.
    const auto alone = StarNames();
    ASSERT_FALSE(alone.empty());

    scene.setCustomSector(1, 0, 0);
    // No time passes between the two calls, so they overlap: plusX goes from 1 to 2 before sector
    // 1 is drawn. If both were drawn, the names of sector 1 would join the list.
    scene.plusX();
    RunFor(0.2f);
    EXPECT_EQ(StarNames(), alone);
    EXPECT_EQ(scene.SectorLabel->GetText(), "Sector (2, 0, 0)");
}

TEST_F(LegacySectorTest, ASystemBecomesItsStarsAndItsRemnants) {
    Scene2OLD& scene = StartSector();
    const TemporaryDirectory packed;
    // The path is built from the sector's numbers: the folders are its first two, the file name
    // has all three.
    NamedSaveFile((packed.Path() / "LocalDB/1/2/1_2_3.bytes").string())
        .Save("SavedObjects",
              RecordList<ObjectInfo>{NewRecord(ObjectInfo{.NAME = "Triple",
                                                          .X = 11,
                                                          .Y = 22,
                                                          .Z = 33,
                                                          .SYSTEMSUMMARY = {{"Star", 2}, {"BlackHole", 1}},
                                                          .SPTYPES = {{"G", 2}}}),
                                     NewRecord(ObjectInfo{.NAME = "Mira",
                                                          .X = 10,
                                                          .Y = 20,
                                                          .Z = 30,
                                                          .SYSTEMSUMMARY = {{"VariableStar", 1}},
                                                          .SPTYPES = {{"UKN", 1}}})});
    SetPackedRoot(packed.Path());
    scene.setCustomSector(1, 2, 3);
    RunFor(0.2f);
    // The packed root is set outside the scene, so it is put back for the tests that follow.
    SetPackedRoot(ResourcePath("packed"));

    const auto& stars = scene.sectorScript->stars;
    // Two stars of Triple and one of Mira; the black hole becomes a child object instead of an
    // entry here.
    ASSERT_EQ(stars.size(), 3u);
    const Object& triple = *scene.NamedStarColliders.at(0);
    // Sector (1, 2, 3) has its origin at (10, 20, 30), so Triple at (11, 22, 33) is (1, 2, 3) away
    // from it. Times ten, and with the last two axes swapped, that is (10, 30, 20).
    EXPECT_EQ(triple.localPosition, Vec3(10, 30, 20));
    EXPECT_TRUE(triple.Find("BlackHole"));
    for (const Star& star : {stars[0], stars[1]}) {
        EXPECT_LT(glm::distance(star.position, triple.localPosition), 1.6f);
        EXPECT_EQ(star.color, CommonGlobals::GetColor("G"));
        EXPECT_EQ(star.pulseRange, 0);
    }
    // Mira lies exactly on the sector's origin. Its spectral type UKN gives green, and being a
    // variable star makes it pulse.
    EXPECT_EQ(stars[2].position, Vec3(0));
    EXPECT_EQ(stars[2].color, Colors::Green);
    EXPECT_GT(stars[2].pulseRange, 0);
}

TEST_F(LegacySectorTest, OnlyTheFiltersInUseAreSent) {
    Scene2OLD& scene = OpenSearch();
    // Typed while its toggle is off, so the star search must leave it out. The magnetar search
    // below turns its own toggle on and sends the same text, normalised to GJ 581.
    scene.NameInputField->SetText("gliese 581");
    // G is pressed twice and so is off again; the Wolf-Rayet chip is sent as W.
    for (const char* chip : {"Wolf-Rayet star", "UKN", "G", "G"})
        scene.StarTypeContent->Find(chip)->Get<Button>().Click();
    scene.StarConstellationToggle->SetOn(true);
    Answer({Page("1", "A")}, *scene.SearchButton);
    EXPECT_THAT(Scene2OLD::sptypes, ElementsAre("W", "UKN"));
    EXPECT_THAT(LastRequest().body,
                testing::AllOf(HasSubstr("=UKN"), HasSubstr("extConst=Andromeda"), Not(HasSubstr("name="))));

    Press("Back");
    Frame();
    Press("Magnetars");
    scene.MagnetarNameToggle->SetOn(true);
    Answer({Page("1", "A")}, *scene.SearchButton);
    EXPECT_THAT(LastRequest().body, testing::AllOf(HasSubstr("=Magnetar"), HasSubstr("name=GJ%20581"),
                                                   Not(HasSubstr("UKN")), Not(HasSubstr("extConst"))));
}

TEST_F(LegacySectorTest, AFailedSearchReturnsToIdleAndKeepsItsPage) {
    Scene2OLD& scene = OpenSearch();
    Answer({{500}}, *scene.SearchButton);
    EXPECT_EQ(Raised("Show Notification SearchOffline"), 1);
    EXPECT_FALSE(scene.LoadingAnimation->IsActiveSelf());
    EXPECT_TRUE(scene.SearchButton->interactable);

    Answer({Page("10", "First")}, *scene.SearchButton);
    Answer({{500}}, *scene.NextButton);
    // The failed page changes neither the label nor the position, so the next press asks for 6-10
    // again instead of going on past 10.
    EXPECT_EQ(scene.CountText->GetText(), "Results 1-5 of 10");
    EXPECT_TRUE(scene.NextButton->interactable);
    Answer({Page("10", "Sixth")}, *scene.NextButton);
    EXPECT_EQ(scene.CountText->GetText(), "Results 6-10 of 10");

    const auto sent = server.Requests().size();
    // 6-10 of 10 is the last page, so this press must send nothing.
    scene.NextButton->Click();
    RunFor(0.6f);
    EXPECT_EQ(server.Requests().size(), sent);
    EXPECT_TRUE(scene.PreviousButton->interactable);
    Answer({Page("10", "First")}, *scene.PreviousButton);
    // Raised by the search that succeeded and not by the pages turned after it.
    EXPECT_EQ(Raised("ShowResults"), 1);
}

// The page asked for counts from the press on, so a second press goes one page further.
TEST_F(LegacySectorTest, PagingMovesOnAtEachPress) {
    Scene2OLD& scene = OpenSearch();
    Answer({Page("20", "First")}, *scene.SearchButton);
    server.Script({Page("20", "Sixth"), Page("20", "Eleventh")});
    scene.NextButton->Click();
    EXPECT_EQ(scene.CountText->GetText(), "Results 6-10 of 20");
    scene.NextButton->Click();
    RunFor(0.5f);
    // The two requests may reach the server in either order.
    const auto requests = server.Requests();
    EXPECT_TRUE(
        std::ranges::any_of(requests, [](const auto& request) { return request.body.starts_with("skip=10&"); }));
    EXPECT_EQ(scene.CountText->GetText(), "Results 11-15 of 20");
}

// While a page loads, its label tells what is coming, and a new search knows no total before its first page.
TEST_F(LegacySectorTest, WhileAPageLoadsTheCountShowsTheResultsAskedFor) {
    Scene2OLD& scene = OpenSearch();
    Answer({Page("20", "First")}, *scene.SearchButton);
    Answer({Page("20", "Sixth")}, *scene.NextButton);
    server.Script({Page("20", "First")});
    scene.PreviousButton->Click();
    // The total of 20 is known from the same search, so it is in the label before the reply comes.
    EXPECT_EQ(scene.CountText->GetText(), "Results 1-5 of 20");
    RunFor(0.2f);
    server.Script({Page("3", "Other")});
    scene.SearchButton->Click();
    // The dots hold the place of the total until the reply brings 3, which also cuts the range
    // from 1-5 to 1-3.
    EXPECT_EQ(scene.CountText->GetText(), "Results 1-5 of \u2026");
    RunFor(0.2f);
    EXPECT_EQ(scene.CountText->GetText(), "Results 1-3 of 3");
}

TEST_F(LegacySectorTest, NeitherACancelledSearchNorAFailedCountLeavesASpinner) {
    Scene2OLD& scene = OpenSearch();
    server.Script({Page("1", "Unwanted")});
    scene.SearchButton->Click();
    // Cancelled before any time has passed; the run that follows gives the reply a chance to
    // arrive and be dropped.
    scene.Cancel();
    RunFor(0.2f);
    EXPECT_EQ(Raised("ShowResults"), 0);
    EXPECT_FALSE(scene.LoadingAnimation->IsActiveSelf());

    // The pending count causes a second request by the query q, and that one fails; the results of
    // the first stay.
    Answer({Page(R"("Pending")", "First"), {500}}, *scene.SearchButton);
    EXPECT_THAT(LastRequest().body, HasSubstr("searchString=q"));
    EXPECT_EQ(scene.ResultsText[0]->GetText(), "First");
    EXPECT_FALSE(scene.LoadingResults->IsActiveSelf());
}

TEST_F(LegacySectorTest, AfterAFailedRequestOnlyTheSystemsOwnRecordIsShown) {
    StartSector();
    // The saved record belongs to Sirius. It may fill the panel for Sirius when the request fails,
    // but for Procyon it has the wrong name, so only the title changes and the panel stays empty.
    Saves().Save("ObjectInfo", NewRecord(ObjectInfo{.NAME = "Sirius",
                                                    .SYSTEMTYPE = "Binary",
                                                    .COMPONENT = {NewRecord(SystemComponent{.NAME = "A"})}}));
    const InfoPanel& panel = The<InfoPanel>();
    Select("Sirius");
    EXPECT_THAT(panel.DBText->GetText(), HasSubstr("Binary"));

    Select("Procyon");
    EXPECT_EQ(Title(), "Procyon");
    EXPECT_EQ(panel.DBText->GetText(), "");
    EXPECT_TRUE(panel.InfoPanelObjects.empty());
    EXPECT_EQ(Raised("Show Notification OfflineDB"), 1);
}

TEST_F(LegacySectorTest, EveryComponentRowIsFollowedByItsOwnText) {
    StartSector();
    const auto body = [](const char* name, const char* type, NullableRecords<SystemComponent> children = {}) {
        return NewRecord(SystemComponent{.NAME = name, .TYPE = type, .CHILDREN = std::move(children)});
    };
    InfoPanel& panel = The<InfoPanel>();
    // The 2 is the child index at which the rows begin, and the loop below reads from the same
    // index. The mass centre AB and the planet b get no row, B comes above A, and Ring follows its
    // star.
    panel.addSystemComponent(
        2, *body("AB", "Mass Center",
                 {body("A", "Star", {body("b", "Planet"), body("Ring", "Disk")}), body("B", "Pulsar")}));

    const Object& content = *panel.DBText->Owner().Parent();
    std::vector<std::string> rows;
    for (int i = 0; i < std::ssize(panel.InfoPanelObjects); ++i)
        rows.push_back(content.Child(2 + i).FindInChildren<Text>()->GetText());
    EXPECT_THAT(rows, ElementsAre("B", "Type: Pulsar", "A", "Type: Star", "Ring", "Type: Disk"));
}

}  // namespace
}  // namespace Zentara::SectorScene::S2OLD
