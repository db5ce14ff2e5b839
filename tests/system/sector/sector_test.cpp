/*
 * Drives the sector map through its buttons, text fields and a scripted server, then reads back
 * icons, labels, targets and the request log. Cases call Start first, since the objects they look
 * up belong to the started scene, and RunFor gives that scene time to act on what was pressed.
 * Replies are queued before the step that is to fetch them.
 */
#include "support/system_scene_test.h"

namespace Zentara::SectorScene::S3 {
namespace {

using SectorTest = SystemSceneTest;
using testing::ElementsAre;

// Spectral types get one icon whatever their count, so three M stars give one, while two black
// holes in the summary give two.
TEST_F(SectorTest, RemnantsComeFirstAndEachSpectralTypeGetsOneIcon) {
    Start();
    const auto icons = [](CountMap summary, CountMap types) {
        return IconsOf(Systems(0, 0, 0, 0, "", summary, types, ""));
    };
    // Key and colour code are separate because they can differ: type D takes the colour of DA.
    const auto star = [](const char* key, const char* code) { return SystemIcon{key, CommonGlobals::GetColor(code)}; };
    EXPECT_THAT(icons({}, {{"M", 3}, {"G", 1}}), ElementsAre(star("G", "G"), star("M", "M")));
    EXPECT_THAT(icons({}, {{"UKN", 1}, {"G", 1}}), ElementsAre(SystemIcon{"UKN", Colors::Green}, star("G", "G")));
    EXPECT_THAT(icons({}, {{"L/T/Y", 2}}), ElementsAre(SystemIcon{"L/T/Y"}));
    EXPECT_THAT(
        icons({{"Magnetar", 1}, {"BlackHole", 2}}, {{"D", 1}}),
        ElementsAre(SystemIcon{"Black Hole"}, SystemIcon{"Black Hole"}, SystemIcon{"Magnetar"}, star("D", "DA")));
}

TEST_F(SectorTest, PlacesSystemsRoundTheOneLeftAndRelabelsWithoutARequest) {
    Start();
    server.Script(
        {{200,
          R"([{"SystemName":"The Solar System","X":1},{"SystemName":"L 726","X":2,"Y":3,"Z":-4},{"SystemName":"Luyten"}])"}});
    ShowSector();
    EXPECT_EQ(LastRequest().target, "/SystemsInSector2/0/0/0/");
    // Positions are measured from the Solar System's entry, with Y and Z swapped: X is 2 - 1 = 1,
    // and Y 3, Z -4 become -4, 3. One parsec is 5e11 scene units.
    const DVec3 parsecs = (Target("L 726").Position() - FloatingPosition{}) / 5e11;
    EXPECT_LT(glm::distance(parsecs, DVec3(1, -4, 3)), 1e-5);
    EXPECT_EQ(Scene3Globals::PinTexts.size(), 2u);

    const auto requests = server.Requests().size();
    The<Scene3>().AllStarNames->Click();
    EXPECT_EQ(Scene3Globals::PinTexts.size(), 3u);
    The<Scene3>().NoneStarNames->Click();
    RunFor(0.1f);
    EXPECT_EQ(Scene3Globals::PinTexts.size(), 0u);
    EXPECT_EQ(server.Requests().size(), requests);

    // A second start shows that the choice of labels outlives the scene.
    Start();
    EXPECT_TRUE(The<Scene3>().NoneStarNames->IsOn());
}

TEST_F(SectorTest, ASectorWithoutAPackedFileIsEmpty) {
    Start();
    ShowSector();
    ASSERT_FALSE(Scene3Globals::Systems.empty());
    auto& sector = The<FloatingSpawnerSector>();
    sector.ChangeSectorZ->SetText("5000");
    sector.setZ();
    // Not a whole number, so X stays 0, as the caption checked below shows.
    sector.ChangeSectorX->SetText("1.5");
    sector.setX();
    sector.minusY(true);
    RunFor(0.5f);
    EXPECT_TRUE(FloatingTarget::Instances().empty());
    EXPECT_TRUE(Shows("(0,-1,5000)"));
    EXPECT_EQ(Scene3Globals::Instance().directions[5]->GetText(), "-Z (0, -1, 4999)");
}

TEST_F(SectorTest, AnAnswerForASectorAlreadyLeftIsNotShown) {
    Start();
    ShowSector();
    server.Script({{200, R"([{"SystemName":"Stray","X":10}])"}});
    auto& sector = The<FloatingSpawnerSector>();
    sector.plusX(true);
    // The answer is in, but the scene has not run since, so stepping back makes it stale before it
    // can be shown.
    WaitForHttpCalls(std::chrono::seconds(5));
    sector.minusX(true);
    RunFor(0.5f);
    EXPECT_THROW(Target("Stray"), std::runtime_error);
    EXPECT_NO_THROW(Target("Sirius"));

    // Nor does it follow the user into a system, which is still found in the sector that was on show.
    sector.plusX(true);
    WaitForHttpCalls(std::chrono::seconds(5));
    server.Script({{404}});
    Open("Wolf 359");
    EXPECT_EQ(Title(), "Wolf 359");
    EXPECT_EQ(Scene3Globals::Sector(), SectorIndex(0));
    EXPECT_TRUE(FindTouchPoint("Sector"));
}

}  // namespace
}  // namespace Zentara::SectorScene::S3
