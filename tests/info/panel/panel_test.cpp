#include "core/records/records.h"
#include "scenes/shared/info_sheet.h"
#include "support/request_test.h"

namespace Zentara {
namespace {

struct PanelTest : RequestTest {
    PanelTest() {
        const BuildScope scope;
        const Scenes::Shell shell = Scenes::AddShell(world.Root(), Scenes::SystemOtherStrings());
        shell.globals.TitleText = Theme::AddValue(shell.hud, "Title");
        panel = world.Root().Add<NewInfoPanel>();
        Scenes::AddInfoSheet(shell, *panel);
        Scenes::FinishShell(shell);
    }
    void Open(const std::string& name) {
        CommonGlobals::Instance().InfoPanelCurrentObject->SetText(name);
        panel->ShowInfo();
        panel->CreateInfoPanelSections();
    }
    void Settle() {
        for (int frame = 0; frame < 4; ++frame, Step()) WaitForHttpCalls(std::chrono::seconds(5));
    }
    static std::string Title() { return CommonGlobals::Instance().TitleText->GetText(); }

    Ref<NewInfoPanel> panel;
};

TEST_F(PanelTest, MissingRecordsGiveEmptySectionsAndComparingTwiceAddsNothing) {
    Open("Earth");
    panel->CreateComparison();
    panel->CreateStatistics();
    panel->ShowChart(1);
    EXPECT_EQ(panel->SystemInfoText->ChildCount() + panel->StatisticsSection->ChildCount(), 0);
    EXPECT_FALSE(panel->NextStatsButton->IsActiveSelf());

    const auto planet = [](const char* name) { return NewRecord(SystemComponent{.NAME = name, .TYPE = "Planet"}); };
    const auto system = NewRecord(ObjectInfo{
        .NAME = "The Solar System", .SYSTEMTYPE = "Single Star", .COMPONENT = {planet("Earth"), planet("Jupiter")}});
    Saves().Save("ObjectInfo", system);
    const auto comparedRows = [this] {
        panel->CreateComparison();
        Step();
        return panel->CompareInfoText->ChildCount();
    };
    Open("Earth");
    EXPECT_EQ(comparedRows(), 0);
    Saves().Save("ObjectInfoSol", system);
    const int rows = comparedRows();
    EXPECT_GT(rows, 0);
    EXPECT_EQ(comparedRows(), rows);
}

// A tap on a body's icon brings the end of the panel, where its facts are, into view.
TEST_F(PanelTest, ABodysFactsAreScrolledToTheEnd) {
    RecordList<SystemComponent> bodies;
    for (const char* name : {"A", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"}) {
        bodies.push_back(NewRecord(SystemComponent{
            .NAME = name, .TYPE = "Planet", .RADIUS_EARTH = 2, .MASS_EARTH = 3, .EST_TEMPERATURE = 300}));
    }
    Saves().Save(
        "ObjectInfo",
        NewRecord(ObjectInfo{.NAME = "Kepler-90", .SYSTEMTYPE = "Single Star", .DISTANCE_PC = 3, .COMPONENT = bodies}));
    Open("Kepler-90");
    Step();
    panel->ComponentsContent->Children().back()->Get<Button>().Click();
    RunFor(1);
    EXPECT_GT(panel->InfoPanelContent->MaxOffset(), 0);
    EXPECT_EQ(panel->InfoPanelContent->Offset(), panel->InfoPanelContent->MaxOffset());
}

// The last introduction to arrive names the panel, whatever named it meanwhile.
TEST_F(PanelTest, OnlyTheLatestIntroductionIsShownAndItTitlesThePanel) {
    Step();
    FakeServer encyclopedia(FakeServer::Protocol::Http);
    Config().englishEncyclopediaAddress = encyclopedia.Address();
    encyclopedia.Script({{200, R"({"query":{"pageids":["7"],"pages":{"7":{"title":"Vega","extract":"A  star."}}}})"}});
    panel->QueryWikipedia("Vega|Vega_(star)");
    Settle();
    EXPECT_EQ(Title() + panel->wikiText->GetText(), "VegaA star.");
    EXPECT_EQ(LastRequest().target, "/ObjectInfo2/Vega");

    panel->QueryWikipedia("Vega");
    CommonGlobals::Instance().TitleText->SetText("Sirius");
    Settle();
    EXPECT_EQ(Title(), "Vega");

    panel->QueryWikipedia("Vega");
    Config().englishEncyclopediaAddress.clear();
    panel->QueryWikipedia("Alpha_Centauri|x|y");
    Settle();
    EXPECT_EQ(Title() + panel->wikiText->GetText(), "Alpha Centauri");
    EXPECT_FALSE(panel->WikiButton->IsActiveSelf());
}

}  // namespace
}  // namespace Zentara
